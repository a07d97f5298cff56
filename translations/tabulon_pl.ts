<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Hidden picture</source>
        <translation>Ukryty obrazek</translation>
    </message>
    <message>
        <source>Photograph of a grey cat</source>
        <translation>Zdjęcie szarego kota</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>BRELLAX logo</source>
        <translation>Logo BRELLAX</translation>
    </message>
    <message>
        <source>Program icon frame</source>
        <translation>Ramka ikony programu</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Ikona programu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation>Podziękowania...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>Jak odinstalować...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Licencja...</translation>
    </message>
    <message>
        <source>Web site %1</source>
        <translation>Strona internetowa %1</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>Feedback</source>
        <translation>Twoja opinia</translation>
    </message>
    <message>
        <source>I like it!</source>
        <translation>Podoba mi się!</translation>
    </message>
    <message>
        <source>Smiling face</source>
        <translation>Uśmiechnięta buzia</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>Nie podoba mi się!</translation>
    </message>
    <message>
        <source>Sad face</source>
        <translation>Smutna buzia</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>Bardzo ucieszy nas twoja opinia.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>Co ci się podobało, a co nie?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>Dołącz mój e-mail:</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Statistics</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Statistics picture</source>
        <translation>Obrazek wyników</translation>
    </message>
    <message>
        <source>Total Questions:</source>
        <translation>Wszystkie pytania:</translation>
    </message>
    <message>
        <source>Total Questions</source>
        <translation>Wszystkie pytania</translation>
    </message>
    <message>
        <source>Correct Answers:</source>
        <translation>Dobre odpowiedzi:</translation>
    </message>
    <message>
        <source>Correct Answers</source>
        <translation>Dobre odpowiedzi</translation>
    </message>
    <message>
        <source>Wrong Answers:</source>
        <translation>Złe odpowiedzi:</translation>
    </message>
    <message>
        <source>Wrong Answers</source>
        <translation>Złe odpowiedzi</translation>
    </message>
    <message>
        <source>Success:</source>
        <translation>Wynik:</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Options</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Play sounds:</source>
        <translation>Odtwarzaj dźwięki:</translation>
    </message>
    <message>
        <source>Play sounds: Yes</source>
        <translation>Odtwarzaj dźwięki: tak</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Play sounds: No</source>
        <translation>Odtwarzaj dźwięki: nie</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Wind:</source>
        <translation>Wiatr:</translation>
    </message>
    <message>
        <source>Play Wind sound</source>
        <translation>Odtwórz dźwięk wiatru</translation>
    </message>
    <message>
        <source>Wind sound file</source>
        <translation>Plik dźwięku wiatru</translation>
    </message>
    <message>
        <source>Open Wind sound</source>
        <translation>Otwórz dźwięk wiatru</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Otwórz...</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Dobrze:</translation>
    </message>
    <message>
        <source>Play Correct sound</source>
        <translation>Odtwórz dźwięk „Dobrze”</translation>
    </message>
    <message>
        <source>Correct sound file</source>
        <translation>Plik dźwięku „Dobrze”</translation>
    </message>
    <message>
        <source>Open Correct sound</source>
        <translation>Otwórz dźwięk „Dobrze”</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Źle:</translation>
    </message>
    <message>
        <source>Play Wrong sound</source>
        <translation>Odtwórz dźwięk „Źle”</translation>
    </message>
    <message>
        <source>Wrong sound file</source>
        <translation>Plik dźwięku „Źle”</translation>
    </message>
    <message>
        <source>Open Wrong sound</source>
        <translation>Otwórz dźwięk „Źle”</translation>
    </message>
    <message>
        <source>Next:</source>
        <translation>Dalej:</translation>
    </message>
    <message>
        <source>Play Next sound</source>
        <translation>Odtwórz dźwięk „Dalej”</translation>
    </message>
    <message>
        <source>Next sound file</source>
        <translation>Plik dźwięku „Dalej”</translation>
    </message>
    <message>
        <source>Open Next sound</source>
        <translation>Otwórz dźwięk „Dalej”</translation>
    </message>
    <message>
        <source>Colors:</source>
        <translation>Kolory:</translation>
    </message>
    <message>
        <source>7 + 5</source>
        <translation>7 + 5</translation>
    </message>
    <message>
        <source>Colour preview</source>
        <translation>Podgląd kolorów</translation>
    </message>
    <message>
        <source>Question shadow colour</source>
        <translation>Kolor cienia pytania</translation>
    </message>
    <message>
        <source>Correct shadow colour</source>
        <translation>Kolor cienia „Dobrze”</translation>
    </message>
    <message>
        <source>Wrong shadow colour</source>
        <translation>Kolor cienia „Źle”</translation>
    </message>
    <message>
        <source>Question colour</source>
        <translation>Kolor pytania</translation>
    </message>
    <message>
        <source>Correct colour</source>
        <translation>Kolor „Dobrze”</translation>
    </message>
    <message>
        <source>Wrong colour</source>
        <translation>Kolor „Źle”</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>tabulon</name>
    <message>
        <source>M&amp;ore</source>
        <translation>&amp;Więcej</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>&lt;&lt;&lt; &amp;Menu</source>
        <translation>&lt;&lt;&lt; &amp;Menu</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;&gt;</source>
        <translation>&amp;Dalej &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Dodawanie</translation>
    </message>
    <message>
        <source>&amp;Addition (+)</source>
        <translation>&amp;Dodawanie (+)</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Odejmowanie</translation>
    </message>
    <message>
        <source>&amp;Subtraction (-)</source>
        <translation>&amp;Odejmowanie (-)</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Mnożenie</translation>
    </message>
    <message>
        <source>&amp;Multiplication (x)</source>
        <translation>&amp;Mnożenie (·)</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Dzielenie</translation>
    </message>
    <message>
        <source>&amp;Division (÷)</source>
        <translation>Dz&amp;ielenie (:)</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Łatwy</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>Ł&amp;atwy</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średni</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>Ś&amp;redni</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Trudny</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Trudny</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Dobrze</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Źle</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licencja</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Nie znaleziono pliku!</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>Nieprawidłowy adres e-mail!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Udało się</translation>
    </message>
    <message>
        <source>The style &quot;Cyan Night&quot; can&apos;t be applied; the default look is used.</source>
        <translation>Nie można zastosować stylu „Cyan Night”; używany jest zwykły wygląd.</translation>
    </message>
    <message>
        <source>Your feedback is received.<byte value="xd"/><byte value="xd"/>Thank you!</source>
        <translation>Otrzymaliśmy twoją opinię.<byte value="xd"/><byte value="xd"/>Dziękujemy!</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.<byte value="xd"/><byte value="xd"/>Please try again later.</source>
        <translation>Coś poszło nie tak. Nie udało się wysłać twojej opinii.<byte value="xd"/><byte value="xd"/>Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>Odtwórz %1</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Nieznany błąd.</translation>
    </message>
    <message>
        <source>IMPORTANT</source>
        <translation>WAŻNE</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>Kliknij, aby pobrać %1 %2</translation>
    </message>
    <message>
        <source>%1 feedback</source>
        <translation>Twoja opinia o programie %1</translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%Ln minuta</numerusform>
            <numerusform>%Ln minuty</numerusform>
            <numerusform>%Ln minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%Ln minuta</numerusform>
            <numerusform>%Ln minuty</numerusform>
            <numerusform>%Ln minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%Ln sekunda</numerusform>
            <numerusform>%Ln sekundy</numerusform>
            <numerusform>%Ln sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%Ln sekunda</numerusform>
            <numerusform>%Ln sekundy</numerusform>
            <numerusform>%Ln sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>zostało %1</translation>
    </message>
    <message>
        <source>%1 %2 left</source>
        <translation>zostało %1 %2</translation>
    </message>
    <message>
        <source>Wrong: %1</source>
        <translation>Źle: %1</translation>
    </message>
    <message>
        <source>%1: %2, best score %3</source>
        <translation>%1: %2, najlepszy wynik %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1   Best: %2</source>
        <translation>%1   Rekord: %2</translation>
    </message>
    <message>
        <source>Time is up</source>
        <translation>Koniec czasu</translation>
    </message>
    <message>
        <source>A sprint lasts 60, 120 or 300 seconds.</source>
        <translation>Sprint trwa 60, 120 albo 300 sekund.</translation>
    </message>
    <message>
        <source>A question&apos;s time is 5, 10 or 20 seconds.</source>
        <translation>Na jedno działanie jest 5, 10 albo 20 sekund.</translation>
    </message>
    <message>
        <source>Give the plan a name.</source>
        <translation>Nadaj planowi nazwę.</translation>
    </message>
    <message>
        <source>A plan&apos;s name is one line of at most 60 characters.</source>
        <translation>Nazwa planu to jedna linijka, najwyżej 60 znaków.</translation>
    </message>
    <message>
        <source>Choose at least one operation.</source>
        <translation>Wybierz co najmniej jedno działanie.</translation>
    </message>
    <message>
        <source>Choose at least one table for multiplication or division.</source>
        <translation>Wybierz co najmniej jedną tabliczkę do mnożenia lub dzielenia.</translation>
    </message>
    <message>
        <source>The tables go from 0 to 12.</source>
        <translation>Tabliczki są od 0 do 12.</translation>
    </message>
    <message>
        <source>Each range goes from a smaller to a larger number, within 0 to 999.</source>
        <translation>Każdy zakres idzie od mniejszej do większej liczby, od 0 do 999.</translation>
    </message>
    <message>
        <source>A set has 10, 20, 30 or 50 questions.</source>
        <translation>Seria ma 10, 20, 30 albo 50 działań.</translation>
    </message>
    <message>
        <source>Division needs a table other than 0.</source>
        <translation>Do dzielenia potrzebna jest tabliczka inna niż 0.</translation>
    </message>
    <message>
        <source>Every subtraction of these ranges goes below zero: allow it, or change the ranges.</source>
        <translation>Każde odejmowanie z tych zakresów schodzi poniżej zera: pozwól na to albo zmień zakresy.</translation>
    </message>
    <message>
        <source>%1 gives fewer than four different answers here: add tables, widen the ranges or type the answers.</source>
        <translation>%1: tu jest mniej niż cztery różne odpowiedzi. Dodaj tabliczki, poszerz zakresy albo wpisuj odpowiedzi.</translation>
    </message>
    <message>
        <source>A learner needs a name</source>
        <translation>Uczeń musi mieć imię</translation>
    </message>
    <message>
        <source>The name is not valid text</source>
        <translation>Imię nie jest poprawnym tekstem</translation>
    </message>
    <message>
        <source>The name may not hold line breaks or control characters</source>
        <translation>Imię nie może zawierać podziałów wiersza ani znaków sterujących</translation>
    </message>
    <message>
        <source>The name is longer than %1 characters</source>
        <translation>Imię ma więcej niż %1 znaków</translation>
    </message>
    <message>
        <source>Unnamed learner</source>
        <translation>Uczeń bez imienia</translation>
    </message>
    <message>
        <source>There is already a learner named &quot;%1&quot;</source>
        <translation>Jest już uczeń o imieniu „%1”</translation>
    </message>
    <message>
        <source>First learner</source>
        <translation>Pierwszy uczeń</translation>
    </message>
    <message>
        <source>%1 (removed)</source>
        <translation>%1 (usunięto z listy)</translation>
    </message>
    <message>
        <source>%1 (practising now)</source>
        <translation>%1 (teraz ćwiczy)</translation>
    </message>
    <message>
        <source>That learner is no longer there</source>
        <translation>Tego ucznia już nie ma</translation>
    </message>
    <message>
        <source>%1 is practising now. Switch to another learner first</source>
        <translation>%1 teraz ćwiczy. Najpierw przełącz na innego ucznia</translation>
    </message>
    <message>
        <source>Remove %1 from the list?<byte value="xd"/><byte value="xd"/>Their progress is kept, and &quot;Restore&quot; brings them back.</source>
        <translation>Usunąć ucznia %1 z listy?<byte value="xd"/><byte value="xd"/>Postępy zostaną zachowane, a „Przywróć” przywróci %1 na listę.</translation>
    </message>
    <message>
        <source>Remove Learner</source>
        <translation>Usuń ucznia</translation>
    </message>
    <message>
        <source>%1 was removed. Restore them first</source>
        <translation>%1: usunięto z listy. Najpierw przywróć</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>The practice history is kept in &quot;%2&quot;; nothing is lost.</source>
        <translation>%1.<byte value="xd"/>Historia ćwiczeń zostaje w „%2”; nic nie ginie.</translation>
    </message>
    <message>
        <source>The practice history &quot;%1&quot; could not be saved: %2</source>
        <translation>Nie udało się zapisać historii ćwiczeń „%1”: %2</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program</source>
        <translation>zapisała ją nowsza wersja programu</translation>
    </message>
    <message>
        <source>The practice history &quot;%1&quot; could not be read: %2</source>
        <translation>Nie udało się odczytać historii ćwiczeń „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;. %2</source>
        <translation>Nie można utworzyć folderu „%1”. %2</translation>
    </message>
    <message>
        <source>No learner &quot;%1&quot;</source>
        <translation>Nie ma ucznia „%1”</translation>
    </message>
    <message>
        <source>The learner&apos;s name file &quot;%1&quot; can&apos;t be read</source>
        <translation>Nie można odczytać pliku z imieniem ucznia „%1”</translation>
    </message>
    <message>
        <source>Cannot create the learner&apos;s folder &quot;%1&quot;. %2</source>
        <translation>Nie można utworzyć folderu ucznia „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot find a free folder for a new learner</source>
        <translation>Nie można znaleźć wolnego folderu dla nowego ucznia</translation>
    </message>
    <message>
        <source>The only learner can&apos;t be removed</source>
        <translation>Nie można usunąć jedynej osoby z listy</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot;. %2</source>
        <translation>Nie można usunąć „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot find the program&apos;s folder: %1</source>
        <translation>Nie można znaleźć folderu programu: %1</translation>
    </message>
    <message>
        <source>Cannot find the user&apos;s configuration folder: HOME is not set</source>
        <translation>Nie można znaleźć folderu ustawień użytkownika: zmienna HOME nie jest ustawiona</translation>
    </message>
    <message>
        <source>Cannot find the user&apos;s data folder: HOME is not set</source>
        <translation>Nie można znaleźć folderu danych użytkownika: zmienna HOME nie jest ustawiona</translation>
    </message>
    <message>
        <source>The practice history could not be read</source>
        <translation>Nie udało się odczytać historii ćwiczeń</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Nie można przenieść „%1” do „%2”: %3</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Nie można utworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Nie można odczytać pliku „%1”. %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than 1 MiB</source>
        <translation>Plik „%1” jest większy niż 1 MiB</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a regular file</source>
        <translation>„%1” nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not valid UTF-8 text (byte %2)</source>
        <translation>Plik „%1” nie jest poprawnym tekstem UTF-8 (bajt %2)</translation>
    </message>
    <message>
        <source>A setting&apos;s value cannot hold a line break</source>
        <translation>Wartość ustawienia nie może zawierać podziału wiersza</translation>
    </message>
    <message>
        <source>%1. Cannot rename it to &quot;%2&quot;. %3</source>
        <translation>%1. Nie można zmienić jego nazwy na „%2”. %3</translation>
    </message>
</context>
<context>
    <name>tabulon::LanguageDialog</name>
    <message>
        <source>System language</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>&amp;Language of Tabulon:</source>
        <translation>&amp;Język programu Tabulon:</translation>
    </message>
</context>
<context>
    <name>tabulon::PlanDialog</name>
    <message>
        <source>No clock</source>
        <translation>Bez zegara</translation>
    </message>
    <message>
        <source>Sprint of 1 minute</source>
        <translation>Sprint 1 minuta</translation>
    </message>
    <message>
        <source>Sprint of 2 minutes</source>
        <translation>Sprint 2 minuty</translation>
    </message>
    <message>
        <source>Sprint of 5 minutes</source>
        <translation>Sprint 5 minut</translation>
    </message>
    <message>
        <source>5 seconds a question</source>
        <translation>5 sekund na działanie</translation>
    </message>
    <message>
        <source>10 seconds a question</source>
        <translation>10 sekund na działanie</translation>
    </message>
    <message>
        <source>20 seconds a question</source>
        <translation>20 sekund na działanie</translation>
    </message>
    <message>
        <source>&amp;Addition (+)</source>
        <translation>Dod&amp;awanie (+)</translation>
    </message>
    <message>
        <source>S&amp;ubtraction (-)</source>
        <translation>&amp;Odejmowanie (-)</translation>
    </message>
    <message>
        <source>&amp;Multiplication (x)</source>
        <translation>&amp;Mnożenie (·)</translation>
    </message>
    <message>
        <source>&amp;Division (÷)</source>
        <translation>&amp;Dzielenie (:)</translation>
    </message>
    <message>
        <source>New Plan</source>
        <translation>Nowy plan</translation>
    </message>
    <message>
        <source>Edit Plan</source>
        <translation>Zmień plan</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nazwa:</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Działania</translation>
    </message>
    <message>
        <source>Tables for multiplication and division</source>
        <translation>Tabliczki do mnożenia i dzielenia</translation>
    </message>
    <message>
        <source>Table of %1</source>
        <translation>Tabliczka %1</translation>
    </message>
    <message>
        <source>Numbers for addition and subtraction</source>
        <translation>Liczby do dodawania i odejmowania</translation>
    </message>
    <message>
        <source>First number from</source>
        <translation>Pierwsza liczba od</translation>
    </message>
    <message>
        <source>First number to</source>
        <translation>Pierwsza liczba do</translation>
    </message>
    <message>
        <source>Second number from</source>
        <translation>Druga liczba od</translation>
    </message>
    <message>
        <source>Second number to</source>
        <translation>Druga liczba do</translation>
    </message>
    <message>
        <source>&amp;First number from</source>
        <translation>&amp;Pierwsza liczba od</translation>
    </message>
    <message>
        <source>S&amp;econd number from</source>
        <translation>Dr&amp;uga liczba od</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Subtraction may go &amp;below zero</source>
        <translation>Odejmowanie może zejść poniżej &amp;zera</translation>
    </message>
    <message numerus="yes">
        <source>%n questions</source>
        <translation>
            <numerusform>%Ln działanie</numerusform>
            <numerusform>%Ln działania</numerusform>
            <numerusform>%Ln działań</numerusform>
        </translation>
    </message>
    <message>
        <source>Four choices</source>
        <translation>Cztery odpowiedzi do wyboru</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Wpisywane</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>D&amp;ługość:</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Ans&amp;wers:</source>
        <translation>Odpo&amp;wiedzi:</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Odpowiedzi</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Czas:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>S&amp;how the right answer after a miss</source>
        <translation>Pokaż dobrą odpowiedź po &amp;błędzie</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Zapi&amp;sz</translation>
    </message>
</context>
<context>
    <name>tabulon::PlanListDialog</name>
    <message>
        <source>Practice Plans</source>
        <translation>Plany ćwiczeń</translation>
    </message>
    <message>
        <source>Saved plans</source>
        <translation>Zapisane plany</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nowy...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>Z&amp;mień...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Zam&amp;knij</translation>
    </message>
    <message>
        <source>Delete Plan</source>
        <translation>Usuń plan</translation>
    </message>
    <message>
        <source>Delete the plan &quot;%1&quot; and its best score? Its answers stay in the practice history.</source>
        <translation>Usunąć plan „%1” i jego najlepszy wynik? Odpowiedzi zostaną w historii ćwiczeń.</translation>
    </message>
</context>
<context>
    <name>tabulon::PlanPart</name>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Pozostały czas</translation>
    </message>
    <message>
        <source>Practice pl&amp;ans...</source>
        <translation>Pl&amp;any ćwiczeń...</translation>
    </message>
</context>
<context>
    <name>tabulon::ProgressChart</name>
    <message>
        <source>Progress by day</source>
        <translation>Postępy dzień po dniu</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Right at the first click (%)</source>
        <translation>Dobrze za pierwszym razem (%)</translation>
    </message>
    <message>
        <source>Median time (s)</source>
        <translation>Mediana czasu (s)</translation>
    </message>
    <message>
        <source>% right</source>
        <translation>% dobrze</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekundy</translation>
    </message>
    <message numerus="yes">
        <source>%n days from %1 to %2. Latest day: %3 right, median time %4.</source>
        <translation>
            <numerusform>%Ln dzień od %1 do %2. Ostatni dzień: %3 dobrze, mediana czasu %4.</numerusform>
            <numerusform>%Ln dni od %1 do %2. Ostatni dzień: %3 dobrze, mediana czasu %4.</numerusform>
            <numerusform>%Ln dni od %1 do %2. Ostatni dzień: %3 dobrze, mediana czasu %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day from %1 to %2. Latest day: %3 right, median time %4.</source>
        <translation>
            <numerusform>%Ln dzień od %1 do %2. Ostatni dzień: %3 dobrze, mediana czasu %4.</numerusform>
            <numerusform>%Ln dni od %1 do %2. Ostatni dzień: %3 dobrze, mediana czasu %4.</numerusform>
            <numerusform>%Ln dni od %1 do %2. Ostatni dzień: %3 dobrze, mediana czasu %4.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulon::ProgressPdf</name>
    <message>
        <source>Cannot write &quot;%1&quot;. %2</source>
        <translation>Nie można zapisać „%1”. %2</translation>
    </message>
</context>
<context>
    <name>tabulon::ProgressTexts</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>No questions answered yet at %1, %2.</source>
        <translation>Jeszcze nie ma odpowiedzi: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n question</source>
        <translation>
            <numerusform>%Ln pytanie</numerusform>
            <numerusform>%Ln pytania</numerusform>
            <numerusform>%Ln pytań</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n questions</source>
        <translation>
            <numerusform>%Ln pytanie</numerusform>
            <numerusform>%Ln pytania</numerusform>
            <numerusform>%Ln pytań</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day</source>
        <translation>
            <numerusform>%Ln dniu</numerusform>
            <numerusform>%Ln dniach</numerusform>
            <numerusform>%Ln dniach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%Ln dniu</numerusform>
            <numerusform>%Ln dniach</numerusform>
            <numerusform>%Ln dniach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n click</source>
        <translation>
            <numerusform>%Ln kliknięcie</numerusform>
            <numerusform>%Ln kliknięcia</numerusform>
            <numerusform>%Ln kliknięć</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clicks</source>
        <translation>
            <numerusform>%Ln kliknięcie</numerusform>
            <numerusform>%Ln kliknięcia</numerusform>
            <numerusform>%Ln kliknięć</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, all time: %3 on %4, %5 right at the first click (%6 in all).</source>
        <translation>%1, %2, od początku: %3 w %4, %5 dobrze za pierwszym razem (razem %6).</translation>
    </message>
    <message>
        <source>All operations and levels together: no clicks yet.</source>
        <translation>Wszystkie działania i poziomy razem: jeszcze nie ma kliknięć.</translation>
    </message>
    <message>
        <source>All operations and levels together: %1, %2.</source>
        <translation>Wszystkie działania i poziomy razem: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n right click</source>
        <translation>
            <numerusform>%Ln dobre kliknięcie</numerusform>
            <numerusform>%Ln dobre kliknięcia</numerusform>
            <numerusform>%Ln dobrych kliknięć</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n right clicks</source>
        <translation>
            <numerusform>%Ln dobre kliknięcie</numerusform>
            <numerusform>%Ln dobre kliknięcia</numerusform>
            <numerusform>%Ln dobrych kliknięć</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong click</source>
        <translation>
            <numerusform>%Ln złe kliknięcie</numerusform>
            <numerusform>%Ln złe kliknięcia</numerusform>
            <numerusform>%Ln złych kliknięć</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong clicks</source>
        <translation>
            <numerusform>%Ln złe kliknięcie</numerusform>
            <numerusform>%Ln złe kliknięcia</numerusform>
            <numerusform>%Ln złych kliknięć</numerusform>
        </translation>
    </message>
    <message>
        <source>right, but %1</source>
        <translation>dobrze, ale %1</translation>
    </message>
    <message>
        <source>missed</source>
        <translation>błędne</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>known</source>
        <translation>opanowane</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>trudne</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>w nauce</translation>
    </message>
    <message>
        <source>not asked yet</source>
        <translation>jeszcze nie było</translation>
    </message>
    <message>
        <source>chance now %1 %, not due within a year</source>
        <translation>szansa teraz %1 %, nie wraca przez rok</translation>
    </message>
    <message>
        <source>chance now %1 %, due now</source>
        <translation>szansa teraz %1 %, wraca teraz</translation>
    </message>
    <message>
        <source>chance now %1 %, next due %2</source>
        <translation>szansa teraz %1 %, wraca %2</translation>
    </message>
    <message>
        <source>Each cell: the chance now of a right answer within 3 s, in per cent.</source>
        <translation>Każde pole: szansa w procentach, że teraz odpowiesz dobrze w ciągu 3 s.</translation>
    </message>
    <message>
        <source>Nothing is due now.</source>
        <translation>Teraz nic nie wraca.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 i jeszcze %Ln</numerusform>
            <numerusform>%1 i jeszcze %Ln</numerusform>
            <numerusform>%1 i jeszcze %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>Due now: %1.</source>
        <translation>Teraz wracają: %1.</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation>Jeszcze nie ma odpowiedzi.</translation>
    </message>
    <message>
        <source>%1, %2 right at the first click, median time %3.</source>
        <translation>%1, %2 dobrze za pierwszym razem, mediana czasu %3.</translation>
    </message>
    <message>
        <source>Best sprint score: %1.</source>
        <translation>Najlepszy sprint: %1.</translation>
    </message>
</context>
<context>
    <name>tabulon::ReportText</name>
    <message>
        <source>Period covered: no practice yet</source>
        <translation>Okres: jeszcze bez ćwiczeń</translation>
    </message>
    <message>
        <source>Period covered: %1 to %2</source>
        <translation>Okres: od %1 do %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>A deleted plan: %1</source>
        <translation>Usunięty plan: %1</translation>
    </message>
    <message>
        <source>Progress report: %1</source>
        <translation>Raport postępów: %1</translation>
    </message>
    <message>
        <source>Made on %1</source>
        <translation>Utworzono %1</translation>
    </message>
    <message>
        <source>Practice plans</source>
        <translation>Plany ćwiczeń</translation>
    </message>
    <message>
        <source>Weakest facts: none now</source>
        <translation>Najtrudniejsze działania: teraz żadne</translation>
    </message>
    <message>
        <source>Weakest facts</source>
        <translation>Najtrudniejsze działania</translation>
    </message>
    <message>
        <source>Weakest facts in the standard sets: none now</source>
        <translation>Najtrudniejsze działania poza planami: teraz żadne</translation>
    </message>
    <message>
        <source>Weakest facts in the standard sets</source>
        <translation>Najtrudniejsze działania poza planami</translation>
    </message>
    <message>
        <source>%1: %2 (%3 missed)</source>
        <translation>%1: %2 (%3 błędnie)</translation>
    </message>
    <message>
        <source>K</source>
        <comment>known</comment>
        <translation>O</translation>
    </message>
    <message>
        <source>W</source>
        <comment>weak</comment>
        <translation>T</translation>
    </message>
    <message>
        <source>L</source>
        <comment>learning</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>Multiplication and division facts, Easy: %1 known, %2 weak, %3 learning</source>
        <translation>Mnożenie i dzielenie, Łatwy: %1 opanowane, %2 trudne, %3 w nauce</translation>
    </message>
</context>
<context>
    <name>tabulon::SprintSummaryDialog</name>
    <message>
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message>
        <source>Right at the first try:</source>
        <translation>Dobrze za pierwszym razem:</translation>
    </message>
    <message>
        <source>Missed:</source>
        <translation>Błędy:</translation>
    </message>
    <message>
        <source>Median time per question:</source>
        <translation>Mediana czasu na działanie:</translation>
    </message>
    <message>
        <source>Best score so far:</source>
        <translation>Najlepszy wynik do tej pory:</translation>
    </message>
    <message>
        <source>A new best score!</source>
        <translation>Nowy rekord!</translation>
    </message>
</context>
<context>
    <name>tabulon::TAppForm</name>
    <message>
        <source>Question shadow</source>
        <translation>Cień pytania</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Result shadow</source>
        <translation>Cień wyniku</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Klawisz %1</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Odpowiedź %1</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>Update Notifications</source>
        <translation>Powiadomienia o nowej wersji</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Pomoc w internecie</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Ustawienia...</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Wyślij opinię...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programie...</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Postępy...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>The new language shows when Tabulon starts again.</source>
        <translation>Nowy język pojawi się po ponownym uruchomieniu programu Tabulon.</translation>
    </message>
    <message>
        <source>&amp;Learners...</source>
        <translation>&amp;Uczniowie...</translation>
    </message>
    <message>
        <source>Lan&amp;guage...</source>
        <translation>&amp;Język...</translation>
    </message>
    <message>
        <source>Progress - %1</source>
        <translation>Postępy - %1</translation>
    </message>
</context>
<context>
    <name>tabulon::TForm4</name>
    <message>
        <source>Hard to read: contrast %1:1 (3:1 needed)</source>
        <translation>Trudno przeczytać: kontrast %1:1 (potrzeba 3:1)</translation>
    </message>
</context>
<context>
    <name>tabulon::TLearnerChooser</name>
    <message>
        <source>Who is practising?</source>
        <translation>Kto ćwiczy?</translation>
    </message>
    <message>
        <source>&amp;Choose your name:</source>
        <translation>&amp;Wybierz swoje imię:</translation>
    </message>
    <message>
        <source>Learners</source>
        <translation>Uczniowie</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Wyjd&amp;ź</translation>
    </message>
</context>
<context>
    <name>tabulon::TLearnersForm</name>
    <message>
        <source>Learners</source>
        <translation>Uczniowie</translation>
    </message>
    <message>
        <source>&amp;Learners on this computer:</source>
        <translation>&amp;Uczniowie na tym komputerze:</translation>
    </message>
    <message>
        <source>Learners on this computer</source>
        <translation>Uczniowie na tym komputerze</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Dodaj...</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>Zmień &amp;nazwę...</translation>
    </message>
    <message>
        <source>Re&amp;move...</source>
        <translation>U&amp;suń...</translation>
    </message>
    <message>
        <source>Res&amp;tore</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>&amp;Switch To</source>
        <translation>Przełą&amp;cz na</translation>
    </message>
    <message>
        <source>&amp;Overview...</source>
        <translation>P&amp;odsumowanie...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Add Learner</source>
        <translation>Dodaj ucznia</translation>
    </message>
    <message>
        <source>&amp;Name of the new learner:</source>
        <translation>&amp;Imię nowego ucznia:</translation>
    </message>
    <message>
        <source>Rename Learner</source>
        <translation>Zmień imię ucznia</translation>
    </message>
    <message>
        <source>&amp;New name:</source>
        <translation>&amp;Nowe imię:</translation>
    </message>
</context>
<context>
    <name>tabulon::TNewVer</name>
    <message>
        <source>Update notice</source>
        <translation>Powiadomienie o nowej wersji</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>NOWA WERSJA</translation>
    </message>
</context>
<context>
    <name>tabulon::TOverviewForm</name>
    <message>
        <source>Learners&apos; Overview</source>
        <translation>Podsumowanie uczniów</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Uczeń</translation>
    </message>
    <message>
        <source>Sets this week</source>
        <translation>Rundy w tym tygodniu</translation>
    </message>
    <message>
        <source>Right first try</source>
        <translation>Dobrze za pierwszym razem</translation>
    </message>
    <message>
        <source>Facts known</source>
        <translation>Umiane działania</translation>
    </message>
    <message>
        <source>Facts weak</source>
        <translation>Trudne działania</translation>
    </message>
    <message>
        <source>Best sprints</source>
        <translation>Najlepsze sprinty</translation>
    </message>
    <message>
        <source>Last practice</source>
        <translation>Ostatnie ćwiczenie</translation>
    </message>
    <message>
        <source>Learners side by side</source>
        <translation>Uczniowie obok siebie</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Postępy...</translation>
    </message>
    <message>
        <source>Print &amp;Report...</source>
        <translation>&amp;Drukuj raport...</translation>
    </message>
    <message>
        <source>&amp;Export Answers...</source>
        <translation>&amp;Eksportuj odpowiedzi...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Progress - %1</source>
        <translation>Postępy - %1</translation>
    </message>
    <message>
        <source>Save Progress Report</source>
        <translation>Zapisz raport postępów</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Dokumenty PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The progress report of %1 was saved to &quot;%2&quot;.</source>
        <translation>Raport postępów ucznia %1 zapisano w „%2”.</translation>
    </message>
    <message>
        <source>Export Answers</source>
        <translation>Eksportuj odpowiedzi</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>The answers of %1 were saved to &quot;%2&quot;.</source>
        <translation>Odpowiedzi ucznia %1 zapisano w „%2”.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nigdy</translation>
    </message>
</context>
<context>
    <name>tabulon::TProgressForm</name>
    <message>
        <source>Progress</source>
        <translation>Postępy</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Działanie</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>&amp;Operation:</source>
        <translation>&amp;Działanie:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Poziom:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Od początku</translation>
    </message>
    <message>
        <source>Weak now</source>
        <translation>Do powtórki</translation>
    </message>
    <message>
        <source>Fact</source>
        <translation>Działanie</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Pokazane</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Błędne</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Mediana czasu</translation>
    </message>
    <message>
        <source>Lately</source>
        <translation>Ostatnio</translation>
    </message>
    <message>
        <source>Missed most, last %1 days of practice</source>
        <translation>Najczęstsze błędy, ostatnie %1 dni ćwiczeń</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Teraz</translation>
    </message>
    <message>
        <source>Missed most</source>
        <translation>Najczęstsze błędy</translation>
    </message>
    <message>
        <source>Mistakes of the last set</source>
        <translation>Błędy z ostatniej serii</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Twoja odpowiedź</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Dobra odpowiedź</translation>
    </message>
    <message>
        <source>Easy facts</source>
        <translation>Łatwe działania</translation>
    </message>
    <message>
        <source>Facts of</source>
        <translation>Działania:</translation>
    </message>
    <message>
        <source>Easy facts by their two numbers</source>
        <translation>Łatwe działania według ich dwóch liczb</translation>
    </message>
    <message>
        <source>Ask &amp;weak facts more often</source>
        <translation>&amp;Częściej pytaj o trudne działania</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The practice history could not be read; see above.</source>
        <translation>Nie udało się odczytać historii ćwiczeń; zobacz wyżej.</translation>
    </message>
    <message>
        <source>No answers yet. Play a set, and your progress shows here.</source>
        <translation>Jeszcze nie ma odpowiedzi. Zagraj jedną serię, a tu zobaczysz swoje postępy.</translation>
    </message>
    <message>
        <source> Choose another operation or level above.</source>
        <translation> Wybierz wyżej inne działanie lub poziom.</translation>
    </message>
    <message>
        <source>No weak facts yet.</source>
        <translation>Jeszcze nie ma trudnych działań.</translation>
    </message>
    <message>
        <source>No weak facts now: the last three showings of each fact were right within 3 s.</source>
        <translation>Teraz nie ma trudnych działań: trzy ostatnie razy każde było dobrze w ciągu 3 s.</translation>
    </message>
    <message>
        <source>No question missed in the last %1 days of practice.</source>
        <translation>Żadnego błędu w ostatnich %1 dniach ćwiczeń.</translation>
    </message>
    <message>
        <source>No mistakes in the last set.</source>
        <translation>Brak błędów w ostatniej serii.</translation>
    </message>
    <message>
        <source>: %1, shown %2, missed %3</source>
        <translation>: %1, pokazane %2 razy, błędne %3 razy</translation>
    </message>
    <message>
        <source>: not a question at Easy</source>
        <translation>: to nie jest pytanie z poziomu Łatwy</translation>
    </message>
    <message>
        <source>Reading your practice history…</source>
        <translation>Czytam twoją historię ćwiczeń…</translation>
    </message>
    <message>
        <source>Questions:</source>
        <translation>Pytania:</translation>
    </message>
    <message>
        <source>As the le&amp;vels say</source>
        <translation>Według p&amp;oziomów</translation>
    </message>
    <message>
        <source>Ada&amp;ptive practice</source>
        <translation>&amp;Ćwiczenia dopasowane</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Plan summary</source>
        <translation>Podsumowanie planu</translation>
    </message>
    <message>
        <source>Pl&amp;an:</source>
        <translation>P&amp;lan:</translation>
    </message>
</context>
</TS>
