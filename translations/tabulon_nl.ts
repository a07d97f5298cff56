<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Hidden picture</source>
        <translation>Verborgen plaatje</translation>
    </message>
    <message>
        <source>Photograph of a grey cat</source>
        <translation>Foto van een grijze kat</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>BRELLAX logo</source>
        <translation>BRELLAX-logo</translation>
    </message>
    <message>
        <source>Program icon frame</source>
        <translation>Rand van het programmapictogram</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmapictogram</translation>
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
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation>Dankwoord...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>Zo verwijder je het...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Licentie...</translation>
    </message>
    <message>
        <source>Web site %1</source>
        <translation>Website %1</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>Feedback</source>
        <translation>Jouw mening</translation>
    </message>
    <message>
        <source>I like it!</source>
        <translation>Leuk!</translation>
    </message>
    <message>
        <source>Smiling face</source>
        <translation>Lachend gezicht</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>Niet leuk!</translation>
    </message>
    <message>
        <source>Sad face</source>
        <translation>Verdrietig gezicht</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>We zijn heel blij met jouw mening.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>Wat vond je leuk of niet leuk?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>Mijn e-mail meesturen:</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Versturen</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Statistics</source>
        <translation>Uitslag</translation>
    </message>
    <message>
        <source>Statistics picture</source>
        <translation>Plaatje bij de uitslag</translation>
    </message>
    <message>
        <source>Total Questions:</source>
        <translation>Sommen in totaal:</translation>
    </message>
    <message>
        <source>Total Questions</source>
        <translation>Sommen in totaal</translation>
    </message>
    <message>
        <source>Correct Answers:</source>
        <translation>Goede antwoorden:</translation>
    </message>
    <message>
        <source>Correct Answers</source>
        <translation>Goede antwoorden</translation>
    </message>
    <message>
        <source>Wrong Answers:</source>
        <translation>Foute antwoorden:</translation>
    </message>
    <message>
        <source>Wrong Answers</source>
        <translation>Foute antwoorden</translation>
    </message>
    <message>
        <source>Success:</source>
        <translation>Score:</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Score</translation>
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
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Play sounds:</source>
        <translation>Geluiden afspelen:</translation>
    </message>
    <message>
        <source>Play sounds: Yes</source>
        <translation>Geluiden afspelen: ja</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Play sounds: No</source>
        <translation>Geluiden afspelen: nee</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Wind:</source>
        <translation>Wind:</translation>
    </message>
    <message>
        <source>Play Wind sound</source>
        <translation>Windgeluid afspelen</translation>
    </message>
    <message>
        <source>Wind sound file</source>
        <translation>Bestand van het windgeluid</translation>
    </message>
    <message>
        <source>Open Wind sound</source>
        <translation>Windgeluid openen</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Openen...</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Goed:</translation>
    </message>
    <message>
        <source>Play Correct sound</source>
        <translation>Geluid voor &quot;Goed&quot; afspelen</translation>
    </message>
    <message>
        <source>Correct sound file</source>
        <translation>Bestand van het geluid voor &quot;Goed&quot;</translation>
    </message>
    <message>
        <source>Open Correct sound</source>
        <translation>Geluid voor &quot;Goed&quot; openen</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Fout:</translation>
    </message>
    <message>
        <source>Play Wrong sound</source>
        <translation>Geluid voor &quot;Fout&quot; afspelen</translation>
    </message>
    <message>
        <source>Wrong sound file</source>
        <translation>Bestand van het geluid voor &quot;Fout&quot;</translation>
    </message>
    <message>
        <source>Open Wrong sound</source>
        <translation>Geluid voor &quot;Fout&quot; openen</translation>
    </message>
    <message>
        <source>Next:</source>
        <translation>Volgende:</translation>
    </message>
    <message>
        <source>Play Next sound</source>
        <translation>Geluid voor &quot;Volgende&quot; afspelen</translation>
    </message>
    <message>
        <source>Next sound file</source>
        <translation>Bestand van het geluid voor &quot;Volgende&quot;</translation>
    </message>
    <message>
        <source>Open Next sound</source>
        <translation>Geluid voor &quot;Volgende&quot; openen</translation>
    </message>
    <message>
        <source>Colors:</source>
        <translation>Kleuren:</translation>
    </message>
    <message>
        <source>7 + 5</source>
        <translation>7 + 5</translation>
    </message>
    <message>
        <source>Colour preview</source>
        <translation>Voorbeeld van de kleuren</translation>
    </message>
    <message>
        <source>Question shadow colour</source>
        <translation>Schaduwkleur van de som</translation>
    </message>
    <message>
        <source>Correct shadow colour</source>
        <translation>Schaduwkleur van &quot;Goed&quot;</translation>
    </message>
    <message>
        <source>Wrong shadow colour</source>
        <translation>Schaduwkleur van &quot;Fout&quot;</translation>
    </message>
    <message>
        <source>Question colour</source>
        <translation>Kleur van de som</translation>
    </message>
    <message>
        <source>Correct colour</source>
        <translation>Kleur van &quot;Goed&quot;</translation>
    </message>
    <message>
        <source>Wrong colour</source>
        <translation>Kleur van &quot;Fout&quot;</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>tabulon</name>
    <message>
        <source>M&amp;ore</source>
        <translation>M&amp;eer</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>&lt;&lt;&lt; &amp;Menu</source>
        <translation>&lt;&lt;&lt; M&amp;enu</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;&gt;</source>
        <translation>&amp;Verder &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Verder</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Plussommen</translation>
    </message>
    <message>
        <source>&amp;Addition (+)</source>
        <translation>&amp;Plussommen (+)</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Minsommen</translation>
    </message>
    <message>
        <source>&amp;Subtraction (-)</source>
        <translation>&amp;Minsommen (-)</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Keersommen</translation>
    </message>
    <message>
        <source>&amp;Multiplication (x)</source>
        <translation>&amp;Keersommen (×)</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Deelsommen</translation>
    </message>
    <message>
        <source>&amp;Division (÷)</source>
        <translation>&amp;Deelsommen (:)</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Makkelijk</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Makkelijk</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Gemiddeld</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Moeilijk</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>M&amp;oeilijk</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licentie</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Bestand niet gevonden!</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>Dit e-mailadres klopt niet!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Gelukt</translation>
    </message>
    <message>
        <source>The style &quot;Cyan Night&quot; can&apos;t be applied; the default look is used.</source>
        <translation>De stijl &quot;Cyan Night&quot; kan niet worden gebruikt; het gewone uiterlijk wordt gebruikt.</translation>
    </message>
    <message>
        <source>Your feedback is received.<byte value="xd"/><byte value="xd"/>Thank you!</source>
        <translation>Je mening is aangekomen.<byte value="xd"/><byte value="xd"/>Bedankt!</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.<byte value="xd"/><byte value="xd"/>Please try again later.</source>
        <translation>Er ging iets mis. Je mening kon niet worden verstuurd.<byte value="xd"/><byte value="xd"/>Probeer het later nog eens.</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>%1 afspelen</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Onbekende fout.</translation>
    </message>
    <message>
        <source>IMPORTANT</source>
        <translation>BELANGRIJK</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>Klik om %1 %2 te downloaden</translation>
    </message>
    <message>
        <source>%1 feedback</source>
        <translation>Jouw mening over %1</translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%Ln minuut</numerusform>
            <numerusform>%Ln minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%Ln minuut</numerusform>
            <numerusform>%Ln minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%Ln seconde</numerusform>
            <numerusform>%Ln seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%Ln seconde</numerusform>
            <numerusform>%Ln seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>nog %1</translation>
    </message>
    <message>
        <source>%1 %2 left</source>
        <translation>nog %1 %2</translation>
    </message>
    <message>
        <source>Wrong: %1</source>
        <translation>Fout: %1</translation>
    </message>
    <message>
        <source>%1: %2, best score %3</source>
        <translation>%1: %2, beste score %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1   Best: %2</source>
        <translation>%1   Beste: %2</translation>
    </message>
    <message>
        <source>Time is up</source>
        <translation>De tijd is om</translation>
    </message>
    <message>
        <source>A sprint lasts 60, 120 or 300 seconds.</source>
        <translation>Een sprint duurt 60, 120 of 300 seconden.</translation>
    </message>
    <message>
        <source>A question&apos;s time is 5, 10 or 20 seconds.</source>
        <translation>Een som duurt 5, 10 of 20 seconden.</translation>
    </message>
    <message>
        <source>Give the plan a name.</source>
        <translation>Geef het plan een naam.</translation>
    </message>
    <message>
        <source>A plan&apos;s name is one line of at most 60 characters.</source>
        <translation>De naam van een plan is één regel van hoogstens 60 tekens.</translation>
    </message>
    <message>
        <source>Choose at least one operation.</source>
        <translation>Kies minstens één soort sommen.</translation>
    </message>
    <message>
        <source>Choose at least one table for multiplication or division.</source>
        <translation>Kies minstens één tafel voor keer- of deelsommen.</translation>
    </message>
    <message>
        <source>The tables go from 0 to 12.</source>
        <translation>De tafels gaan van 0 tot 12.</translation>
    </message>
    <message>
        <source>Each range goes from a smaller to a larger number, within 0 to 999.</source>
        <translation>Elk bereik gaat van een kleiner naar een groter getal, tussen 0 en 999.</translation>
    </message>
    <message>
        <source>A set has 10, 20, 30 or 50 questions.</source>
        <translation>Een ronde heeft 10, 20, 30 of 50 sommen.</translation>
    </message>
    <message>
        <source>Division needs a table other than 0.</source>
        <translation>Voor deelsommen is een andere tafel dan 0 nodig.</translation>
    </message>
    <message>
        <source>Every subtraction of these ranges goes below zero: allow it, or change the ranges.</source>
        <translation>Elke minsom van deze bereiken komt onder nul: sta dat toe of verander de bereiken.</translation>
    </message>
    <message>
        <source>%1 gives fewer than four different answers here: add tables, widen the ranges or type the answers.</source>
        <translation>%1: hier zijn minder dan vier verschillende antwoorden. Neem meer tafels, grotere bereiken of typ de antwoorden.</translation>
    </message>
    <message>
        <source>A learner needs a name</source>
        <translation>Een leerling heeft een naam nodig</translation>
    </message>
    <message>
        <source>The name is not valid text</source>
        <translation>De naam is geen geldige tekst</translation>
    </message>
    <message>
        <source>The name may not hold line breaks or control characters</source>
        <translation>De naam mag geen regeleinden of stuurtekens bevatten</translation>
    </message>
    <message>
        <source>The name is longer than %1 characters</source>
        <translation>De naam is langer dan %1 tekens</translation>
    </message>
    <message>
        <source>Unnamed learner</source>
        <translation>Leerling zonder naam</translation>
    </message>
    <message>
        <source>There is already a learner named &quot;%1&quot;</source>
        <translation>Er is al een leerling met de naam ‘%1’</translation>
    </message>
    <message>
        <source>First learner</source>
        <translation>Eerste leerling</translation>
    </message>
    <message>
        <source>%1 (removed)</source>
        <translation>%1 (verwijderd)</translation>
    </message>
    <message>
        <source>%1 (practising now)</source>
        <translation>%1 (oefent nu)</translation>
    </message>
    <message>
        <source>That learner is no longer there</source>
        <translation>Die leerling is er niet meer</translation>
    </message>
    <message>
        <source>%1 is practising now. Switch to another learner first</source>
        <translation>%1 oefent nu. Wissel eerst naar een andere leerling</translation>
    </message>
    <message>
        <source>Remove %1 from the list?<byte value="xd"/><byte value="xd"/>Their progress is kept, and &quot;Restore&quot; brings them back.</source>
        <translation>%1 uit de lijst verwijderen?<byte value="xd"/><byte value="xd"/>De voortgang blijft bewaard, en ‘Terugzetten’ haalt %1 weer terug.</translation>
    </message>
    <message>
        <source>Remove Learner</source>
        <translation>Leerling verwijderen</translation>
    </message>
    <message>
        <source>%1 was removed. Restore them first</source>
        <translation>%1 is verwijderd. Zet %1 eerst terug</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>The practice history is kept in &quot;%2&quot;; nothing is lost.</source>
        <translation>%1.<byte value="xd"/>De oefengeschiedenis blijft in ‘%2’; er gaat niets verloren.</translation>
    </message>
    <message>
        <source>The practice history &quot;%1&quot; could not be saved: %2</source>
        <translation>De oefengeschiedenis ‘%1’ kon niet worden opgeslagen: %2</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program</source>
        <translation>geschreven door een nieuwere versie van het programma</translation>
    </message>
    <message>
        <source>The practice history &quot;%1&quot; could not be read: %2</source>
        <translation>De oefengeschiedenis ‘%1’ kon niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;. %2</source>
        <translation>De map ‘%1’ kan niet worden gemaakt. %2</translation>
    </message>
    <message>
        <source>No learner &quot;%1&quot;</source>
        <translation>Geen leerling ‘%1’</translation>
    </message>
    <message>
        <source>The learner&apos;s name file &quot;%1&quot; can&apos;t be read</source>
        <translation>Het naambestand van de leerling ‘%1’ kan niet worden gelezen</translation>
    </message>
    <message>
        <source>Cannot create the learner&apos;s folder &quot;%1&quot;. %2</source>
        <translation>De map van de leerling ‘%1’ kan niet worden gemaakt. %2</translation>
    </message>
    <message>
        <source>Cannot find a free folder for a new learner</source>
        <translation>Er is geen vrije map te vinden voor een nieuwe leerling</translation>
    </message>
    <message>
        <source>The only learner can&apos;t be removed</source>
        <translation>De enige leerling kan niet worden verwijderd</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot;. %2</source>
        <translation>‘%1’ kan niet worden verwijderd. %2</translation>
    </message>
    <message>
        <source>Cannot find the program&apos;s folder: %1</source>
        <translation>De map van het programma is niet te vinden: %1</translation>
    </message>
    <message>
        <source>Cannot find the user&apos;s configuration folder: HOME is not set</source>
        <translation>De instellingenmap van de gebruiker is niet te vinden: HOME is niet ingesteld</translation>
    </message>
    <message>
        <source>Cannot find the user&apos;s data folder: HOME is not set</source>
        <translation>De gegevensmap van de gebruiker is niet te vinden: HOME is niet ingesteld</translation>
    </message>
    <message>
        <source>The practice history could not be read</source>
        <translation>De oefengeschiedenis kon niet worden gelezen</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>‘%1’ kan niet worden verplaatst naar ‘%2’: %3</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Het bestand ‘%1’ kan niet worden gemaakt. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Het bestand ‘%1’ kan niet worden gelezen. %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than 1 MiB</source>
        <translation>Het bestand ‘%1’ is groter dan 1 MiB</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a regular file</source>
        <translation>‘%1’ is geen gewoon bestand</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not valid UTF-8 text (byte %2)</source>
        <translation>Het bestand ‘%1’ is geen geldige UTF-8-tekst (byte %2)</translation>
    </message>
    <message>
        <source>A setting&apos;s value cannot hold a line break</source>
        <translation>De waarde van een instelling mag geen regeleinde bevatten</translation>
    </message>
    <message>
        <source>%1. Cannot rename it to &quot;%2&quot;. %3</source>
        <translation>%1. Hernoemen naar ‘%2’ lukt niet. %3</translation>
    </message>
</context>
<context>
    <name>tabulon::LanguageDialog</name>
    <message>
        <source>System language</source>
        <translation>Taal van het systeem</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>&amp;Language of Tabulon:</source>
        <translation>&amp;Taal van Tabulon:</translation>
    </message>
</context>
<context>
    <name>tabulon::PlanDialog</name>
    <message>
        <source>No clock</source>
        <translation>Zonder klok</translation>
    </message>
    <message>
        <source>Sprint of 1 minute</source>
        <translation>Sprint van 1 minuut</translation>
    </message>
    <message>
        <source>Sprint of 2 minutes</source>
        <translation>Sprint van 2 minuten</translation>
    </message>
    <message>
        <source>Sprint of 5 minutes</source>
        <translation>Sprint van 5 minuten</translation>
    </message>
    <message>
        <source>5 seconds a question</source>
        <translation>5 seconden per som</translation>
    </message>
    <message>
        <source>10 seconds a question</source>
        <translation>10 seconden per som</translation>
    </message>
    <message>
        <source>20 seconds a question</source>
        <translation>20 seconden per som</translation>
    </message>
    <message>
        <source>&amp;Addition (+)</source>
        <translation>&amp;Plussommen (+)</translation>
    </message>
    <message>
        <source>S&amp;ubtraction (-)</source>
        <translation>&amp;Minsommen (-)</translation>
    </message>
    <message>
        <source>&amp;Multiplication (x)</source>
        <translation>&amp;Keersommen (×)</translation>
    </message>
    <message>
        <source>&amp;Division (÷)</source>
        <translation>&amp;Deelsommen (:)</translation>
    </message>
    <message>
        <source>New Plan</source>
        <translation>Nieuw plan</translation>
    </message>
    <message>
        <source>Edit Plan</source>
        <translation>Plan wijzigen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Naam:</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Soorten sommen</translation>
    </message>
    <message>
        <source>Tables for multiplication and division</source>
        <translation>Tafels voor keer- en deelsommen</translation>
    </message>
    <message>
        <source>Table of %1</source>
        <translation>Tafel van %1</translation>
    </message>
    <message>
        <source>Numbers for addition and subtraction</source>
        <translation>Getallen voor plus- en minsommen</translation>
    </message>
    <message>
        <source>First number from</source>
        <translation>Eerste getal van</translation>
    </message>
    <message>
        <source>First number to</source>
        <translation>Eerste getal tot</translation>
    </message>
    <message>
        <source>Second number from</source>
        <translation>Tweede getal van</translation>
    </message>
    <message>
        <source>Second number to</source>
        <translation>Tweede getal tot</translation>
    </message>
    <message>
        <source>&amp;First number from</source>
        <translation>&amp;Eerste getal van</translation>
    </message>
    <message>
        <source>S&amp;econd number from</source>
        <translation>T&amp;weede getal van</translation>
    </message>
    <message>
        <source>to</source>
        <translation>tot</translation>
    </message>
    <message>
        <source>Subtraction may go &amp;below zero</source>
        <translation>Minsommen mogen &amp;onder nul komen</translation>
    </message>
    <message numerus="yes">
        <source>%n questions</source>
        <translation>
            <numerusform>%Ln som</numerusform>
            <numerusform>%Ln sommen</numerusform>
        </translation>
    </message>
    <message>
        <source>Four choices</source>
        <translation>Vier antwoorden om te kiezen</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Zelf typen</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Lengte:</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>Ans&amp;wers:</source>
        <translation>&amp;Antwoorden:</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antwoorden</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Tijd:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>S&amp;how the right answer after a miss</source>
        <translation>&amp;Goede antwoord laten zien na een fout</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Bewaren</translation>
    </message>
</context>
<context>
    <name>tabulon::PlanListDialog</name>
    <message>
        <source>Practice Plans</source>
        <translation>Oefenplannen</translation>
    </message>
    <message>
        <source>Saved plans</source>
        <translation>Bewaarde plannen</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nieuw...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Wijzigen...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Ve&amp;rwijderen</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Beginnen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;luiten</translation>
    </message>
    <message>
        <source>Delete Plan</source>
        <translation>Plan verwijderen</translation>
    </message>
    <message>
        <source>Delete the plan &quot;%1&quot; and its best score? Its answers stay in the practice history.</source>
        <translation>Het plan ‘%1’ en de beste score verwijderen? De antwoorden blijven in de oefengeschiedenis.</translation>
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
        <translation>Tijd over</translation>
    </message>
    <message>
        <source>Practice pl&amp;ans...</source>
        <translation>&amp;Oefenplannen...</translation>
    </message>
</context>
<context>
    <name>tabulon::ProgressChart</name>
    <message>
        <source>Progress by day</source>
        <translation>Vooruitgang per dag</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Right at the first click (%)</source>
        <translation>Meteen goed (%)</translation>
    </message>
    <message>
        <source>Median time (s)</source>
        <translation>Middelste tijd (s)</translation>
    </message>
    <message>
        <source>% right</source>
        <translation>% goed</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconden</translation>
    </message>
    <message numerus="yes">
        <source>%n days from %1 to %2. Latest day: %3 right, median time %4.</source>
        <translation>
            <numerusform>%Ln dag van %1 tot %2. Laatste dag: %3 goed, middelste tijd %4.</numerusform>
            <numerusform>%Ln dagen van %1 tot %2. Laatste dag: %3 goed, middelste tijd %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day from %1 to %2. Latest day: %3 right, median time %4.</source>
        <translation>
            <numerusform>%Ln dag van %1 tot %2. Laatste dag: %3 goed, middelste tijd %4.</numerusform>
            <numerusform>%Ln dagen van %1 tot %2. Laatste dag: %3 goed, middelste tijd %4.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulon::ProgressPdf</name>
    <message>
        <source>Cannot write &quot;%1&quot;. %2</source>
        <translation>‘%1’ kan niet worden geschreven. %2</translation>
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
        <translation>Nog geen sommen bij %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n question</source>
        <translation>
            <numerusform>%Ln som</numerusform>
            <numerusform>%Ln sommen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n questions</source>
        <translation>
            <numerusform>%Ln som</numerusform>
            <numerusform>%Ln sommen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day</source>
        <translation>
            <numerusform>%Ln dag</numerusform>
            <numerusform>%Ln dagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%Ln dag</numerusform>
            <numerusform>%Ln dagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n click</source>
        <translation>
            <numerusform>%Ln klik</numerusform>
            <numerusform>%Ln klikken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clicks</source>
        <translation>
            <numerusform>%Ln klik</numerusform>
            <numerusform>%Ln klikken</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, all time: %3 on %4, %5 right at the first click (%6 in all).</source>
        <translation>%1, %2, vanaf het begin: %3 op %4, %5 meteen goed (%6 in totaal).</translation>
    </message>
    <message>
        <source>All operations and levels together: no clicks yet.</source>
        <translation>Alle soorten sommen en niveaus samen: nog geen klikken.</translation>
    </message>
    <message>
        <source>All operations and levels together: %1, %2.</source>
        <translation>Alle soorten sommen en niveaus samen: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n right click</source>
        <translation>
            <numerusform>%Ln goede klik</numerusform>
            <numerusform>%Ln goede klikken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n right clicks</source>
        <translation>
            <numerusform>%Ln goede klik</numerusform>
            <numerusform>%Ln goede klikken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong click</source>
        <translation>
            <numerusform>%Ln foute klik</numerusform>
            <numerusform>%Ln foute klikken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong clicks</source>
        <translation>
            <numerusform>%Ln foute klik</numerusform>
            <numerusform>%Ln foute klikken</numerusform>
        </translation>
    </message>
    <message>
        <source>right, but %1</source>
        <translation>goed, maar %1</translation>
    </message>
    <message>
        <source>missed</source>
        <translation>fout</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>known</source>
        <translation>kent je</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>moeilijk</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>aan het leren</translation>
    </message>
    <message>
        <source>not asked yet</source>
        <translation>nog niet gevraagd</translation>
    </message>
    <message>
        <source>chance now %1 %, not due within a year</source>
        <translation>kans nu %1 %, een jaar lang niet aan de beurt</translation>
    </message>
    <message>
        <source>chance now %1 %, due now</source>
        <translation>kans nu %1 %, nu aan de beurt</translation>
    </message>
    <message>
        <source>chance now %1 %, next due %2</source>
        <translation>kans nu %1 %, weer aan de beurt op %2</translation>
    </message>
    <message>
        <source>Each cell: the chance now of a right answer within 3 s, in per cent.</source>
        <translation>Elk vakje: de kans in procenten dat het antwoord nu binnen 3 s goed is.</translation>
    </message>
    <message>
        <source>Nothing is due now.</source>
        <translation>Nu is niets aan de beurt.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 en nog %Ln</numerusform>
            <numerusform>%1 en nog %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Due now: %1.</source>
        <translation>Nu aan de beurt: %1.</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation>Nog geen antwoorden.</translation>
    </message>
    <message>
        <source>%1, %2 right at the first click, median time %3.</source>
        <translation>%1, %2 meteen goed, middelste tijd %3.</translation>
    </message>
    <message>
        <source>Best sprint score: %1.</source>
        <translation>Beste sprint: %1.</translation>
    </message>
</context>
<context>
    <name>tabulon::ReportText</name>
    <message>
        <source>Period covered: no practice yet</source>
        <translation>Periode: nog niet geoefend</translation>
    </message>
    <message>
        <source>Period covered: %1 to %2</source>
        <translation>Periode: %1 tot %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>A deleted plan: %1</source>
        <translation>Een verwijderd plan: %1</translation>
    </message>
    <message>
        <source>Progress report: %1</source>
        <translation>Voortgangsrapport: %1</translation>
    </message>
    <message>
        <source>Made on %1</source>
        <translation>Gemaakt op %1</translation>
    </message>
    <message>
        <source>Practice plans</source>
        <translation>Oefenplannen</translation>
    </message>
    <message>
        <source>Weakest facts: none now</source>
        <translation>Moeilijkste sommen: nu geen</translation>
    </message>
    <message>
        <source>Weakest facts</source>
        <translation>Moeilijkste sommen</translation>
    </message>
    <message>
        <source>Weakest facts in the standard sets: none now</source>
        <translation>Moeilijkste sommen buiten de plannen: nu geen</translation>
    </message>
    <message>
        <source>Weakest facts in the standard sets</source>
        <translation>Moeilijkste sommen buiten de plannen</translation>
    </message>
    <message>
        <source>%1: %2 (%3 missed)</source>
        <translation>%1: %2 (%3 fout)</translation>
    </message>
    <message>
        <source>K</source>
        <comment>known</comment>
        <translation>K</translation>
    </message>
    <message>
        <source>W</source>
        <comment>weak</comment>
        <translation>M</translation>
    </message>
    <message>
        <source>L</source>
        <comment>learning</comment>
        <translation>L</translation>
    </message>
    <message>
        <source>Multiplication and division facts, Easy: %1 known, %2 weak, %3 learning</source>
        <translation>Keer- en deelsommen, Makkelijk: %1 kent je, %2 moeilijk, %3 aan het leren</translation>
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
        <translation>Meteen goed:</translation>
    </message>
    <message>
        <source>Missed:</source>
        <translation>Fout:</translation>
    </message>
    <message>
        <source>Median time per question:</source>
        <translation>Middelste tijd per som:</translation>
    </message>
    <message>
        <source>Best score so far:</source>
        <translation>Beste score tot nu toe:</translation>
    </message>
    <message>
        <source>A new best score!</source>
        <translation>Nieuwe beste score!</translation>
    </message>
</context>
<context>
    <name>tabulon::TAppForm</name>
    <message>
        <source>Question shadow</source>
        <translation>Schaduw van de som</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Result shadow</source>
        <translation>Schaduw van de uitslag</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Uitslag</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Toets %1</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Antwoord %1</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>Update Notifications</source>
        <translation>Meldingen over nieuwe versies</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Hulp op internet</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Instellingen...</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Mening sturen...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Over...</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Vooruitgang...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>The new language shows when Tabulon starts again.</source>
        <translation>De nieuwe taal verschijnt als Tabulon opnieuw start.</translation>
    </message>
    <message>
        <source>&amp;Learners...</source>
        <translation>&amp;Leerlingen...</translation>
    </message>
    <message>
        <source>Lan&amp;guage...</source>
        <translation>&amp;Taal...</translation>
    </message>
    <message>
        <source>Progress - %1</source>
        <translation>Vooruitgang - %1</translation>
    </message>
</context>
<context>
    <name>tabulon::TForm4</name>
    <message>
        <source>Hard to read: contrast %1:1 (3:1 needed)</source>
        <translation>Moeilijk te lezen: contrast %1:1 (3:1 nodig)</translation>
    </message>
</context>
<context>
    <name>tabulon::TLearnerChooser</name>
    <message>
        <source>Who is practising?</source>
        <translation>Wie gaat er oefenen?</translation>
    </message>
    <message>
        <source>&amp;Choose your name:</source>
        <translation>&amp;Kies je naam:</translation>
    </message>
    <message>
        <source>Learners</source>
        <translation>Leerlingen</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Beginnen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Stoppen</translation>
    </message>
</context>
<context>
    <name>tabulon::TLearnersForm</name>
    <message>
        <source>Learners</source>
        <translation>Leerlingen</translation>
    </message>
    <message>
        <source>&amp;Learners on this computer:</source>
        <translation>&amp;Leerlingen op deze computer:</translation>
    </message>
    <message>
        <source>Learners on this computer</source>
        <translation>Leerlingen op deze computer</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Toevoegen...</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>&amp;Hernoemen...</translation>
    </message>
    <message>
        <source>Re&amp;move...</source>
        <translation>&amp;Verwijderen...</translation>
    </message>
    <message>
        <source>Res&amp;tore</source>
        <translation>Te&amp;rugzetten</translation>
    </message>
    <message>
        <source>&amp;Switch To</source>
        <translation>&amp;Wisselen naar</translation>
    </message>
    <message>
        <source>&amp;Overview...</source>
        <translation>&amp;Overzicht...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Sl&amp;uiten</translation>
    </message>
    <message>
        <source>Add Learner</source>
        <translation>Leerling toevoegen</translation>
    </message>
    <message>
        <source>&amp;Name of the new learner:</source>
        <translation>&amp;Naam van de nieuwe leerling:</translation>
    </message>
    <message>
        <source>Rename Learner</source>
        <translation>Leerling hernoemen</translation>
    </message>
    <message>
        <source>&amp;New name:</source>
        <translation>&amp;Nieuwe naam:</translation>
    </message>
</context>
<context>
    <name>tabulon::TNewVer</name>
    <message>
        <source>Update notice</source>
        <translation>Melding over een nieuwe versie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>NIEUWE VERSIE</translation>
    </message>
</context>
<context>
    <name>tabulon::TOverviewForm</name>
    <message>
        <source>Learners&apos; Overview</source>
        <translation>Overzicht van de leerlingen</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Leerling</translation>
    </message>
    <message>
        <source>Sets this week</source>
        <translation>Rondes deze week</translation>
    </message>
    <message>
        <source>Right first try</source>
        <translation>Meteen goed</translation>
    </message>
    <message>
        <source>Facts known</source>
        <translation>Sommen gekend</translation>
    </message>
    <message>
        <source>Facts weak</source>
        <translation>Moeilijke sommen</translation>
    </message>
    <message>
        <source>Best sprints</source>
        <translation>Beste sprints</translation>
    </message>
    <message>
        <source>Last practice</source>
        <translation>Laatst geoefend</translation>
    </message>
    <message>
        <source>Learners side by side</source>
        <translation>Leerlingen naast elkaar</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Vooruitgang...</translation>
    </message>
    <message>
        <source>Print &amp;Report...</source>
        <translation>&amp;Rapport afdrukken...</translation>
    </message>
    <message>
        <source>&amp;Export Answers...</source>
        <translation>Antwoorden &amp;exporteren...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;luiten</translation>
    </message>
    <message>
        <source>Progress - %1</source>
        <translation>Vooruitgang - %1</translation>
    </message>
    <message>
        <source>Save Progress Report</source>
        <translation>Voortgangsrapport bewaren</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-documenten (*.pdf)</translation>
    </message>
    <message>
        <source>The progress report of %1 was saved to &quot;%2&quot;.</source>
        <translation>Het voortgangsrapport van %1 is bewaard in ‘%2’.</translation>
    </message>
    <message>
        <source>Export Answers</source>
        <translation>Antwoorden exporteren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>The answers of %1 were saved to &quot;%2&quot;.</source>
        <translation>De antwoorden van %1 zijn bewaard in ‘%2’.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nooit</translation>
    </message>
</context>
<context>
    <name>tabulon::TProgressForm</name>
    <message>
        <source>Progress</source>
        <translation>Vooruitgang</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Soort som</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>&amp;Operation:</source>
        <translation>&amp;Soort som:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Niveau:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Overzicht</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Vanaf het begin</translation>
    </message>
    <message>
        <source>Weak now</source>
        <translation>Nog oefenen</translation>
    </message>
    <message>
        <source>Fact</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Gezien</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Middelste tijd</translation>
    </message>
    <message>
        <source>Lately</source>
        <translation>Laatst</translation>
    </message>
    <message>
        <source>Missed most, last %1 days of practice</source>
        <translation>Vaakst fout, laatste %1 oefendagen</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Missed most</source>
        <translation>Vaakst fout</translation>
    </message>
    <message>
        <source>Mistakes of the last set</source>
        <translation>Fouten van de laatste ronde</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Jouw antwoord</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Goed antwoord</translation>
    </message>
    <message>
        <source>Easy facts</source>
        <translation>Makkelijke sommen</translation>
    </message>
    <message>
        <source>Facts of</source>
        <translation>Sommen met</translation>
    </message>
    <message>
        <source>Easy facts by their two numbers</source>
        <translation>Makkelijke sommen per twee getallen</translation>
    </message>
    <message>
        <source>Ask &amp;weak facts more often</source>
        <translation>Moeilijke sommen vaker v&amp;ragen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;luiten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>The practice history could not be read; see above.</source>
        <translation>De oefengeschiedenis kon niet worden gelezen; zie hierboven.</translation>
    </message>
    <message>
        <source>No answers yet. Play a set, and your progress shows here.</source>
        <translation>Nog geen antwoorden. Speel een ronde, dan zie je hier hoe je vooruitgaat.</translation>
    </message>
    <message>
        <source> Choose another operation or level above.</source>
        <translation> Kies hierboven een andere soort som of een ander niveau.</translation>
    </message>
    <message>
        <source>No weak facts yet.</source>
        <translation>Nog geen moeilijke sommen.</translation>
    </message>
    <message>
        <source>No weak facts now: the last three showings of each fact were right within 3 s.</source>
        <translation>Nu geen moeilijke sommen: de laatste drie keer was elke som binnen 3 s goed.</translation>
    </message>
    <message>
        <source>No question missed in the last %1 days of practice.</source>
        <translation>Geen som fout in de laatste %1 oefendagen.</translation>
    </message>
    <message>
        <source>No mistakes in the last set.</source>
        <translation>Geen fouten in de laatste ronde.</translation>
    </message>
    <message>
        <source>: %1, shown %2, missed %3</source>
        <translation>: %1, %2 keer gezien, %3 keer fout</translation>
    </message>
    <message>
        <source>: not a question at Easy</source>
        <translation>: geen som van niveau Makkelijk</translation>
    </message>
    <message>
        <source>Reading your practice history…</source>
        <translation>Je oefengeschiedenis wordt gelezen…</translation>
    </message>
    <message>
        <source>Questions:</source>
        <translation>Sommen:</translation>
    </message>
    <message>
        <source>As the le&amp;vels say</source>
        <translation>Zoals de ni&amp;veaus zeggen</translation>
    </message>
    <message>
        <source>Ada&amp;ptive practice</source>
        <translation>Oefenen op &amp;maat</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Plan summary</source>
        <translation>Overzicht van het plan</translation>
    </message>
    <message>
        <source>Pl&amp;an:</source>
        <translation>&amp;Plan:</translation>
    </message>
</context>
</TS>
