<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Hidden picture</source>
        <translation>Verstecktes Bild</translation>
    </message>
    <message>
        <source>Photograph of a grey cat</source>
        <translation>Foto einer grauen Katze</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>BRELLAX logo</source>
        <translation>BRELLAX-Logo</translation>
    </message>
    <message>
        <source>Program icon frame</source>
        <translation>Rahmen des Programmsymbols</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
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
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation>Danksagungen...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>So entfernst du das Programm...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Lizenz...</translation>
    </message>
    <message>
        <source>Web site %1</source>
        <translation>Webseite %1</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>Feedback</source>
        <translation>Rückmeldung</translation>
    </message>
    <message>
        <source>I like it!</source>
        <translation>Das mag ich!</translation>
    </message>
    <message>
        <source>Smiling face</source>
        <translation>Lächelndes Gesicht</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>Das mag ich nicht!</translation>
    </message>
    <message>
        <source>Sad face</source>
        <translation>Trauriges Gesicht</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>Wir freuen uns sehr über deine Rückmeldung.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>Was hat dir gefallen, was nicht?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>Meine E-Mail mitschicken:</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Statistics</source>
        <translation>Auswertung</translation>
    </message>
    <message>
        <source>Statistics picture</source>
        <translation>Bild zur Auswertung</translation>
    </message>
    <message>
        <source>Total Questions:</source>
        <translation>Alle Aufgaben:</translation>
    </message>
    <message>
        <source>Total Questions</source>
        <translation>Alle Aufgaben</translation>
    </message>
    <message>
        <source>Correct Answers:</source>
        <translation>Richtig:</translation>
    </message>
    <message>
        <source>Correct Answers</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong Answers:</source>
        <translation>Falsch:</translation>
    </message>
    <message>
        <source>Wrong Answers</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Success:</source>
        <translation>Erfolg:</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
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
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Play sounds:</source>
        <translation>Töne abspielen:</translation>
    </message>
    <message>
        <source>Play sounds: Yes</source>
        <translation>Töne abspielen: Ja</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Play sounds: No</source>
        <translation>Töne abspielen: Nein</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Wind:</source>
        <translation>Wind:</translation>
    </message>
    <message>
        <source>Play Wind sound</source>
        <translation>Windton abspielen</translation>
    </message>
    <message>
        <source>Wind sound file</source>
        <translation>Datei des Windtons</translation>
    </message>
    <message>
        <source>Open Wind sound</source>
        <translation>Windton öffnen</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Richtig:</translation>
    </message>
    <message>
        <source>Play Correct sound</source>
        <translation>Ton für „Richtig“ abspielen</translation>
    </message>
    <message>
        <source>Correct sound file</source>
        <translation>Datei des Tons für „Richtig“</translation>
    </message>
    <message>
        <source>Open Correct sound</source>
        <translation>Ton für „Richtig“ öffnen</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Falsch:</translation>
    </message>
    <message>
        <source>Play Wrong sound</source>
        <translation>Ton für „Falsch“ abspielen</translation>
    </message>
    <message>
        <source>Wrong sound file</source>
        <translation>Datei des Tons für „Falsch“</translation>
    </message>
    <message>
        <source>Open Wrong sound</source>
        <translation>Ton für „Falsch“ öffnen</translation>
    </message>
    <message>
        <source>Next:</source>
        <translation>Weiter:</translation>
    </message>
    <message>
        <source>Play Next sound</source>
        <translation>Ton für „Weiter“ abspielen</translation>
    </message>
    <message>
        <source>Next sound file</source>
        <translation>Datei des Tons für „Weiter“</translation>
    </message>
    <message>
        <source>Open Next sound</source>
        <translation>Ton für „Weiter“ öffnen</translation>
    </message>
    <message>
        <source>Colors:</source>
        <translation>Farben:</translation>
    </message>
    <message>
        <source>7 + 5</source>
        <translation>7 + 5</translation>
    </message>
    <message>
        <source>Colour preview</source>
        <translation>Farbvorschau</translation>
    </message>
    <message>
        <source>Question shadow colour</source>
        <translation>Schattenfarbe der Aufgabe</translation>
    </message>
    <message>
        <source>Correct shadow colour</source>
        <translation>Schattenfarbe von „Richtig“</translation>
    </message>
    <message>
        <source>Wrong shadow colour</source>
        <translation>Schattenfarbe von „Falsch“</translation>
    </message>
    <message>
        <source>Question colour</source>
        <translation>Farbe der Aufgabe</translation>
    </message>
    <message>
        <source>Correct colour</source>
        <translation>Farbe von „Richtig“</translation>
    </message>
    <message>
        <source>Wrong colour</source>
        <translation>Farbe von „Falsch“</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tabulon</name>
    <message>
        <source>M&amp;ore</source>
        <translation>M&amp;ehr</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>&lt;&lt;&lt; &amp;Menu</source>
        <translation>&lt;&lt;&lt; &amp;Menü</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;&gt;</source>
        <translation>&amp;Weiter &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>&amp;Addition (+)</source>
        <translation>&amp;Plus (+)</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>&amp;Subtraction (-)</source>
        <translation>&amp;Minus (-)</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>&amp;Multiplication (x)</source>
        <translation>M&amp;al (·)</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Geteilt</translation>
    </message>
    <message>
        <source>&amp;Division (÷)</source>
        <translation>&amp;Geteilt (:)</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>Mi&amp;ttel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Schwer</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Datei nicht gefunden!</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>Diese E-Mail-Adresse stimmt nicht!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Geschafft</translation>
    </message>
    <message>
        <source>The style &quot;Cyan Night&quot; can&apos;t be applied; the default look is used.</source>
        <translation>Das Aussehen „Cyan Night“ lässt sich nicht verwenden; das normale Aussehen wird benutzt.</translation>
    </message>
    <message>
        <source>Your feedback is received.<byte value="xd"/><byte value="xd"/>Thank you!</source>
        <translation>Deine Rückmeldung ist angekommen.<byte value="xd"/><byte value="xd"/>Danke!</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.<byte value="xd"/><byte value="xd"/>Please try again later.</source>
        <translation>Etwas ist schiefgegangen. Deine Rückmeldung konnte nicht gesendet werden.<byte value="xd"/><byte value="xd"/>Bitte versuch es später noch einmal.</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>%1 abspielen</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
    <message>
        <source>IMPORTANT</source>
        <translation>WICHTIG</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>Klick hier, um %1 %2 zu laden</translation>
    </message>
    <message>
        <source>%1 feedback</source>
        <translation>Rückmeldung zu %1</translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%Ln Minute</numerusform>
            <numerusform>%Ln Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%Ln Minute</numerusform>
            <numerusform>%Ln Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%Ln Sekunde</numerusform>
            <numerusform>%Ln Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%Ln Sekunde</numerusform>
            <numerusform>%Ln Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>%1 %2 left</source>
        <translation>noch %1 %2</translation>
    </message>
    <message>
        <source>Wrong: %1</source>
        <translation>Falsch: %1</translation>
    </message>
    <message>
        <source>%1: %2, best score %3</source>
        <translation>%1: %2, Bestleistung %3</translation>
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
        <translation>Zeit ist um</translation>
    </message>
    <message>
        <source>A sprint lasts 60, 120 or 300 seconds.</source>
        <translation>Ein Sprint dauert 60, 120 oder 300 Sekunden.</translation>
    </message>
    <message>
        <source>A question&apos;s time is 5, 10 or 20 seconds.</source>
        <translation>Für eine Aufgabe gibt es 5, 10 oder 20 Sekunden.</translation>
    </message>
    <message>
        <source>Give the plan a name.</source>
        <translation>Gib dem Plan einen Namen.</translation>
    </message>
    <message>
        <source>A plan&apos;s name is one line of at most 60 characters.</source>
        <translation>Der Name eines Plans ist eine Zeile mit höchstens 60 Zeichen.</translation>
    </message>
    <message>
        <source>Choose at least one operation.</source>
        <translation>Wähle mindestens eine Rechenart.</translation>
    </message>
    <message>
        <source>Choose at least one table for multiplication or division.</source>
        <translation>Wähle mindestens eine Reihe für Mal oder Geteilt.</translation>
    </message>
    <message>
        <source>The tables go from 0 to 12.</source>
        <translation>Die Reihen gehen von 0 bis 12.</translation>
    </message>
    <message>
        <source>Each range goes from a smaller to a larger number, within 0 to 999.</source>
        <translation>Jeder Bereich geht von einer kleineren zu einer größeren Zahl, zwischen 0 und 999.</translation>
    </message>
    <message>
        <source>A set has 10, 20, 30 or 50 questions.</source>
        <translation>Eine Runde hat 10, 20, 30 oder 50 Aufgaben.</translation>
    </message>
    <message>
        <source>Division needs a table other than 0.</source>
        <translation>Für Geteilt brauchst du eine Reihe außer der 0.</translation>
    </message>
    <message>
        <source>Every subtraction of these ranges goes below zero: allow it, or change the ranges.</source>
        <translation>Jede Minusaufgabe dieser Bereiche geht unter null: Erlaube das oder ändere die Bereiche.</translation>
    </message>
    <message>
        <source>%1 gives fewer than four different answers here: add tables, widen the ranges or type the answers.</source>
        <translation>%1 gibt hier weniger als vier verschiedene Ergebnisse: Nimm mehr Reihen, größere Bereiche oder tippe die Antworten.</translation>
    </message>
    <message>
        <source>A learner needs a name</source>
        <translation>Ein Kind braucht einen Namen</translation>
    </message>
    <message>
        <source>The name is not valid text</source>
        <translation>Der Name ist kein gültiger Text</translation>
    </message>
    <message>
        <source>The name may not hold line breaks or control characters</source>
        <translation>Der Name darf keine Zeilenumbrüche oder Steuerzeichen enthalten</translation>
    </message>
    <message>
        <source>The name is longer than %1 characters</source>
        <translation>Der Name ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>Unnamed learner</source>
        <translation>Kind ohne Namen</translation>
    </message>
    <message>
        <source>There is already a learner named &quot;%1&quot;</source>
        <translation>Es gibt schon ein Kind mit dem Namen „%1“</translation>
    </message>
    <message>
        <source>First learner</source>
        <translation>Erstes Kind</translation>
    </message>
    <message>
        <source>%1 (removed)</source>
        <translation>%1 (entfernt)</translation>
    </message>
    <message>
        <source>%1 (practising now)</source>
        <translation>%1 (übt gerade)</translation>
    </message>
    <message>
        <source>That learner is no longer there</source>
        <translation>Dieses Kind ist nicht mehr da</translation>
    </message>
    <message>
        <source>%1 is practising now. Switch to another learner first</source>
        <translation>%1 übt gerade. Wechsle zuerst zu einem anderen Kind</translation>
    </message>
    <message>
        <source>Remove %1 from the list?<byte value="xd"/><byte value="xd"/>Their progress is kept, and &quot;Restore&quot; brings them back.</source>
        <translation>%1 aus der Liste entfernen?<byte value="xd"/><byte value="xd"/>Der Fortschritt bleibt gespeichert, und „Zurückholen“ holt %1 wieder zurück.</translation>
    </message>
    <message>
        <source>Remove Learner</source>
        <translation>Kind entfernen</translation>
    </message>
    <message>
        <source>%1 was removed. Restore them first</source>
        <translation>%1 wurde entfernt. Hol %1 zuerst zurück</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>The practice history is kept in &quot;%2&quot;; nothing is lost.</source>
        <translation>%1.<byte value="xd"/>Der Übungsverlauf bleibt in „%2“; nichts geht verloren.</translation>
    </message>
    <message>
        <source>The practice history &quot;%1&quot; could not be saved: %2</source>
        <translation>Der Übungsverlauf „%1“ konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program</source>
        <translation>er wurde von einer neueren Version des Programms geschrieben</translation>
    </message>
    <message>
        <source>The practice history &quot;%1&quot; could not be read: %2</source>
        <translation>Der Übungsverlauf „%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;. %2</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>No learner &quot;%1&quot;</source>
        <translation>Es gibt kein Kind „%1“</translation>
    </message>
    <message>
        <source>The learner&apos;s name file &quot;%1&quot; can&apos;t be read</source>
        <translation>Die Namensdatei „%1“ des Kindes kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot create the learner&apos;s folder &quot;%1&quot;. %2</source>
        <translation>Der Ordner des Kindes „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>Cannot find a free folder for a new learner</source>
        <translation>Für ein neues Kind ist kein freier Ordner zu finden</translation>
    </message>
    <message>
        <source>The only learner can&apos;t be removed</source>
        <translation>Das einzige Kind kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot;. %2</source>
        <translation>„%1“ kann nicht gelöscht werden. %2</translation>
    </message>
    <message>
        <source>Cannot find the program&apos;s folder: %1</source>
        <translation>Der Ordner des Programms ist nicht zu finden: %1</translation>
    </message>
    <message>
        <source>Cannot find the user&apos;s configuration folder: HOME is not set</source>
        <translation>Der Einstellungsordner des Benutzers ist nicht zu finden: HOME ist nicht gesetzt</translation>
    </message>
    <message>
        <source>Cannot find the user&apos;s data folder: HOME is not set</source>
        <translation>Der Datenordner des Benutzers ist nicht zu finden: HOME ist nicht gesetzt</translation>
    </message>
    <message>
        <source>The practice history could not be read</source>
        <translation>Der Übungsverlauf konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>„%1“ kann nicht nach „%2“ verschoben werden: %3</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden. %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than 1 MiB</source>
        <translation>Die Datei „%1“ ist größer als 1 MiB</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a regular file</source>
        <translation>„%1“ ist keine normale Datei</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not valid UTF-8 text (byte %2)</source>
        <translation>Die Datei „%1“ ist kein gültiger UTF-8-Text (Byte %2)</translation>
    </message>
    <message>
        <source>A setting&apos;s value cannot hold a line break</source>
        <translation>Der Wert einer Einstellung darf keinen Zeilenumbruch enthalten</translation>
    </message>
    <message>
        <source>%1. Cannot rename it to &quot;%2&quot;. %3</source>
        <translation>%1. Umbenennen in „%2“ ist nicht möglich. %3</translation>
    </message>
</context>
<context>
    <name>tabulon::LanguageDialog</name>
    <message>
        <source>System language</source>
        <translation>Sprache des Systems</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>&amp;Language of Tabulon:</source>
        <translation>&amp;Sprache von Tabulon:</translation>
    </message>
</context>
<context>
    <name>tabulon::PlanDialog</name>
    <message>
        <source>No clock</source>
        <translation>Ohne Uhr</translation>
    </message>
    <message>
        <source>Sprint of 1 minute</source>
        <translation>Sprint von 1 Minute</translation>
    </message>
    <message>
        <source>Sprint of 2 minutes</source>
        <translation>Sprint von 2 Minuten</translation>
    </message>
    <message>
        <source>Sprint of 5 minutes</source>
        <translation>Sprint von 5 Minuten</translation>
    </message>
    <message>
        <source>5 seconds a question</source>
        <translation>5 Sekunden pro Aufgabe</translation>
    </message>
    <message>
        <source>10 seconds a question</source>
        <translation>10 Sekunden pro Aufgabe</translation>
    </message>
    <message>
        <source>20 seconds a question</source>
        <translation>20 Sekunden pro Aufgabe</translation>
    </message>
    <message>
        <source>&amp;Addition (+)</source>
        <translation>&amp;Plus (+)</translation>
    </message>
    <message>
        <source>S&amp;ubtraction (-)</source>
        <translation>M&amp;inus (-)</translation>
    </message>
    <message>
        <source>&amp;Multiplication (x)</source>
        <translation>&amp;Mal (·)</translation>
    </message>
    <message>
        <source>&amp;Division (÷)</source>
        <translation>&amp;Geteilt (:)</translation>
    </message>
    <message>
        <source>New Plan</source>
        <translation>Neuer Plan</translation>
    </message>
    <message>
        <source>Edit Plan</source>
        <translation>Plan ändern</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Rechenarten</translation>
    </message>
    <message>
        <source>Tables for multiplication and division</source>
        <translation>Reihen für Mal und Geteilt</translation>
    </message>
    <message>
        <source>Table of %1</source>
        <translation>%1er-Reihe</translation>
    </message>
    <message>
        <source>Numbers for addition and subtraction</source>
        <translation>Zahlen für Plus und Minus</translation>
    </message>
    <message>
        <source>First number from</source>
        <translation>Erste Zahl von</translation>
    </message>
    <message>
        <source>First number to</source>
        <translation>Erste Zahl bis</translation>
    </message>
    <message>
        <source>Second number from</source>
        <translation>Zweite Zahl von</translation>
    </message>
    <message>
        <source>Second number to</source>
        <translation>Zweite Zahl bis</translation>
    </message>
    <message>
        <source>&amp;First number from</source>
        <translation>&amp;Erste Zahl von</translation>
    </message>
    <message>
        <source>S&amp;econd number from</source>
        <translation>Zwei&amp;te Zahl von</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Subtraction may go &amp;below zero</source>
        <translation>Minus darf &amp;unter null gehen</translation>
    </message>
    <message numerus="yes">
        <source>%n questions</source>
        <translation>
            <numerusform>%Ln Aufgabe</numerusform>
            <numerusform>%Ln Aufgaben</numerusform>
        </translation>
    </message>
    <message>
        <source>Four choices</source>
        <translation>Vier Antworten zur Wahl</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Selbst tippen</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Länge:</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Ans&amp;wers:</source>
        <translation>&amp;Antworten:</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Zeit:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>S&amp;how the right answer after a miss</source>
        <translation>&amp;Richtige Antwort nach einem Fehler zeigen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
</context>
<context>
    <name>tabulon::PlanListDialog</name>
    <message>
        <source>Practice Plans</source>
        <translation>Übungspläne</translation>
    </message>
    <message>
        <source>Saved plans</source>
        <translation>Gespeicherte Pläne</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Ändern...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Delete Plan</source>
        <translation>Plan löschen</translation>
    </message>
    <message>
        <source>Delete the plan &quot;%1&quot; and its best score? Its answers stay in the practice history.</source>
        <translation>Den Plan „%1“ und seine Bestleistung löschen? Seine Antworten bleiben im Übungsverlauf.</translation>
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
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>Practice pl&amp;ans...</source>
        <translation>Übungs&amp;pläne...</translation>
    </message>
</context>
<context>
    <name>tabulon::ProgressChart</name>
    <message>
        <source>Progress by day</source>
        <translation>Fortschritt nach Tagen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Right at the first click (%)</source>
        <translation>Beim ersten Klick richtig (%)</translation>
    </message>
    <message>
        <source>Median time (s)</source>
        <translation>Mittlere Zeit (s)</translation>
    </message>
    <message>
        <source>% right</source>
        <translation>% richtig</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message numerus="yes">
        <source>%n days from %1 to %2. Latest day: %3 right, median time %4.</source>
        <translation>
            <numerusform>%Ln Tag von %1 bis %2. Letzter Tag: %3 richtig, mittlere Zeit %4.</numerusform>
            <numerusform>%Ln Tage von %1 bis %2. Letzter Tag: %3 richtig, mittlere Zeit %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day from %1 to %2. Latest day: %3 right, median time %4.</source>
        <translation>
            <numerusform>%Ln Tag von %1 bis %2. Letzter Tag: %3 richtig, mittlere Zeit %4.</numerusform>
            <numerusform>%Ln Tage von %1 bis %2. Letzter Tag: %3 richtig, mittlere Zeit %4.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulon::ProgressPdf</name>
    <message>
        <source>Cannot write &quot;%1&quot;. %2</source>
        <translation>„%1“ kann nicht geschrieben werden. %2</translation>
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
        <translation>%1 %</translation>
    </message>
    <message>
        <source>No questions answered yet at %1, %2.</source>
        <translation>Noch keine Aufgaben bei %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n question</source>
        <translation>
            <numerusform>%Ln Aufgabe</numerusform>
            <numerusform>%Ln Aufgaben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n questions</source>
        <translation>
            <numerusform>%Ln Aufgabe</numerusform>
            <numerusform>%Ln Aufgaben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day</source>
        <translation>
            <numerusform>%Ln Tag</numerusform>
            <numerusform>%Ln Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%Ln Tag</numerusform>
            <numerusform>%Ln Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n click</source>
        <translation>
            <numerusform>%Ln Klick</numerusform>
            <numerusform>%Ln Klicks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clicks</source>
        <translation>
            <numerusform>%Ln Klick</numerusform>
            <numerusform>%Ln Klicks</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, all time: %3 on %4, %5 right at the first click (%6 in all).</source>
        <translation>%1, %2, bisher: %3 an %4, %5 beim ersten Klick richtig (%6 insgesamt).</translation>
    </message>
    <message>
        <source>All operations and levels together: no clicks yet.</source>
        <translation>Alle Rechenarten und Stufen zusammen: noch keine Klicks.</translation>
    </message>
    <message>
        <source>All operations and levels together: %1, %2.</source>
        <translation>Alle Rechenarten und Stufen zusammen: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n right click</source>
        <translation>
            <numerusform>%Ln richtiger Klick</numerusform>
            <numerusform>%Ln richtige Klicks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n right clicks</source>
        <translation>
            <numerusform>%Ln richtiger Klick</numerusform>
            <numerusform>%Ln richtige Klicks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong click</source>
        <translation>
            <numerusform>%Ln falscher Klick</numerusform>
            <numerusform>%Ln falsche Klicks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong clicks</source>
        <translation>
            <numerusform>%Ln falscher Klick</numerusform>
            <numerusform>%Ln falsche Klicks</numerusform>
        </translation>
    </message>
    <message>
        <source>right, but %1</source>
        <translation>richtig, aber %1</translation>
    </message>
    <message>
        <source>missed</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>known</source>
        <translation>sicher</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>schwierig</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>am Üben</translation>
    </message>
    <message>
        <source>not asked yet</source>
        <translation>noch nicht gefragt</translation>
    </message>
    <message>
        <source>chance now %1 %, not due within a year</source>
        <translation>Chance jetzt %1 %, ein Jahr lang nicht dran</translation>
    </message>
    <message>
        <source>chance now %1 %, due now</source>
        <translation>Chance jetzt %1 %, jetzt dran</translation>
    </message>
    <message>
        <source>chance now %1 %, next due %2</source>
        <translation>Chance jetzt %1 %, wieder dran am %2</translation>
    </message>
    <message>
        <source>Each cell: the chance now of a right answer within 3 s, in per cent.</source>
        <translation>Jedes Feld: die Chance in Prozent, dass die Antwort jetzt in 3 s richtig ist.</translation>
    </message>
    <message>
        <source>Nothing is due now.</source>
        <translation>Gerade ist nichts dran.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 und %Ln weitere</numerusform>
            <numerusform>%1 und %Ln weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Due now: %1.</source>
        <translation>Jetzt dran: %1.</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation>Noch keine Antworten.</translation>
    </message>
    <message>
        <source>%1, %2 right at the first click, median time %3.</source>
        <translation>%1, %2 beim ersten Klick richtig, mittlere Zeit %3.</translation>
    </message>
    <message>
        <source>Best sprint score: %1.</source>
        <translation>Bester Sprint: %1.</translation>
    </message>
</context>
<context>
    <name>tabulon::ReportText</name>
    <message>
        <source>Period covered: no practice yet</source>
        <translation>Zeitraum: noch nicht geübt</translation>
    </message>
    <message>
        <source>Period covered: %1 to %2</source>
        <translation>Zeitraum: %1 bis %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>A deleted plan: %1</source>
        <translation>Ein gelöschter Plan: %1</translation>
    </message>
    <message>
        <source>Progress report: %1</source>
        <translation>Fortschrittsbericht: %1</translation>
    </message>
    <message>
        <source>Made on %1</source>
        <translation>Erstellt am %1</translation>
    </message>
    <message>
        <source>Practice plans</source>
        <translation>Übungspläne</translation>
    </message>
    <message>
        <source>Weakest facts: none now</source>
        <translation>Schwierigste Aufgaben: gerade keine</translation>
    </message>
    <message>
        <source>Weakest facts</source>
        <translation>Schwierigste Aufgaben</translation>
    </message>
    <message>
        <source>Weakest facts in the standard sets: none now</source>
        <translation>Schwierigste Aufgaben außerhalb der Pläne: gerade keine</translation>
    </message>
    <message>
        <source>Weakest facts in the standard sets</source>
        <translation>Schwierigste Aufgaben außerhalb der Pläne</translation>
    </message>
    <message>
        <source>%1: %2 (%3 missed)</source>
        <translation>%1: %2 (%3 falsch)</translation>
    </message>
    <message>
        <source>K</source>
        <comment>known</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>W</source>
        <comment>weak</comment>
        <translation>X</translation>
    </message>
    <message>
        <source>L</source>
        <comment>learning</comment>
        <translation>Ü</translation>
    </message>
    <message>
        <source>Multiplication and division facts, Easy: %1 known, %2 weak, %3 learning</source>
        <translation>Mal- und Geteiltaufgaben, Leicht: %1 sicher, %2 schwierig, %3 am Üben</translation>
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
        <translation>Gleich richtig:</translation>
    </message>
    <message>
        <source>Missed:</source>
        <translation>Falsch:</translation>
    </message>
    <message>
        <source>Median time per question:</source>
        <translation>Mittlere Zeit pro Aufgabe:</translation>
    </message>
    <message>
        <source>Best score so far:</source>
        <translation>Bisher beste Leistung:</translation>
    </message>
    <message>
        <source>A new best score!</source>
        <translation>Neue Bestleistung!</translation>
    </message>
</context>
<context>
    <name>tabulon::TAppForm</name>
    <message>
        <source>Question shadow</source>
        <translation>Schatten der Aufgabe</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Result shadow</source>
        <translation>Schatten des Ergebnisses</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Taste %1</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Antwort %1</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Update Notifications</source>
        <translation>Hinweise auf neue Versionen</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Hilfe im Internet</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Rückmeldung senden...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Fortschritt...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>The new language shows when Tabulon starts again.</source>
        <translation>Die neue Sprache erscheint, wenn Tabulon das nächste Mal startet.</translation>
    </message>
    <message>
        <source>&amp;Learners...</source>
        <translation>&amp;Lernende...</translation>
    </message>
    <message>
        <source>Lan&amp;guage...</source>
        <translation>&amp;Sprache...</translation>
    </message>
    <message>
        <source>Progress - %1</source>
        <translation>Fortschritt - %1</translation>
    </message>
</context>
<context>
    <name>tabulon::TForm4</name>
    <message>
        <source>Hard to read: contrast %1:1 (3:1 needed)</source>
        <translation>Schwer zu lesen: Kontrast %1:1 (3:1 nötig)</translation>
    </message>
</context>
<context>
    <name>tabulon::TLearnerChooser</name>
    <message>
        <source>Who is practising?</source>
        <translation>Wer übt gerade?</translation>
    </message>
    <message>
        <source>&amp;Choose your name:</source>
        <translation>&amp;Wähle deinen Namen:</translation>
    </message>
    <message>
        <source>Learners</source>
        <translation>Lernende</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>tabulon::TLearnersForm</name>
    <message>
        <source>Learners</source>
        <translation>Lernende</translation>
    </message>
    <message>
        <source>&amp;Learners on this computer:</source>
        <translation>&amp;Lernende auf diesem Computer:</translation>
    </message>
    <message>
        <source>Learners on this computer</source>
        <translation>Lernende auf diesem Computer</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <source>Re&amp;move...</source>
        <translation>&amp;Entfernen...</translation>
    </message>
    <message>
        <source>Res&amp;tore</source>
        <translation>&amp;Zurückholen</translation>
    </message>
    <message>
        <source>&amp;Switch To</source>
        <translation>&amp;Wechseln</translation>
    </message>
    <message>
        <source>&amp;Overview...</source>
        <translation>Ü&amp;bersicht...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Add Learner</source>
        <translation>Lernende hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Name of the new learner:</source>
        <translation>&amp;Name des neuen Kindes:</translation>
    </message>
    <message>
        <source>Rename Learner</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>&amp;New name:</source>
        <translation>&amp;Neuer Name:</translation>
    </message>
</context>
<context>
    <name>tabulon::TNewVer</name>
    <message>
        <source>Update notice</source>
        <translation>Hinweis auf eine neue Version</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>NEUE VERSION DA</translation>
    </message>
</context>
<context>
    <name>tabulon::TOverviewForm</name>
    <message>
        <source>Learners&apos; Overview</source>
        <translation>Überblick über die Lernenden</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Sets this week</source>
        <translation>Runden diese Woche</translation>
    </message>
    <message>
        <source>Right first try</source>
        <translation>Gleich richtig</translation>
    </message>
    <message>
        <source>Facts known</source>
        <translation>Kann es</translation>
    </message>
    <message>
        <source>Facts weak</source>
        <translation>Noch schwierig</translation>
    </message>
    <message>
        <source>Best sprints</source>
        <translation>Beste Sprints</translation>
    </message>
    <message>
        <source>Last practice</source>
        <translation>Zuletzt geübt</translation>
    </message>
    <message>
        <source>Learners side by side</source>
        <translation>Lernende nebeneinander</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Fortschritt...</translation>
    </message>
    <message>
        <source>Print &amp;Report...</source>
        <translation>&amp;Bericht drucken...</translation>
    </message>
    <message>
        <source>&amp;Export Answers...</source>
        <translation>Antworten &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Progress - %1</source>
        <translation>Fortschritt - %1</translation>
    </message>
    <message>
        <source>Save Progress Report</source>
        <translation>Fortschrittsbericht speichern</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>The progress report of %1 was saved to &quot;%2&quot;.</source>
        <translation>Der Fortschrittsbericht von %1 wurde in „%2“ gespeichert.</translation>
    </message>
    <message>
        <source>Export Answers</source>
        <translation>Antworten exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The answers of %1 were saved to &quot;%2&quot;.</source>
        <translation>Die Antworten von %1 wurden in „%2“ gespeichert.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
</context>
<context>
    <name>tabulon::TProgressForm</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Rechenart</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>&amp;Operation:</source>
        <translation>&amp;Rechenart:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>S&amp;tufe:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Überblick</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Insgesamt</translation>
    </message>
    <message>
        <source>Weak now</source>
        <translation>Noch zu üben</translation>
    </message>
    <message>
        <source>Fact</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Gezeigt</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Mittlere Zeit</translation>
    </message>
    <message>
        <source>Lately</source>
        <translation>Zuletzt</translation>
    </message>
    <message>
        <source>Missed most, last %1 days of practice</source>
        <translation>Am häufigsten falsch, letzte %1 Übungstage</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Missed most</source>
        <translation>Am häufigsten falsch</translation>
    </message>
    <message>
        <source>Mistakes of the last set</source>
        <translation>Fehler der letzten Runde</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Deine Antwort</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Easy facts</source>
        <translation>Leichte Aufgaben</translation>
    </message>
    <message>
        <source>Facts of</source>
        <translation>Aufgaben zu</translation>
    </message>
    <message>
        <source>Easy facts by their two numbers</source>
        <translation>Leichte Aufgaben nach ihren zwei Zahlen</translation>
    </message>
    <message>
        <source>Ask &amp;weak facts more often</source>
        <translation>Schwierige Aufgaben &amp;öfter stellen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The practice history could not be read; see above.</source>
        <translation>Die Übungsgeschichte ließ sich nicht lesen; siehe oben.</translation>
    </message>
    <message>
        <source>No answers yet. Play a set, and your progress shows here.</source>
        <translation>Noch keine Antworten. Spiel eine Runde, dann siehst du hier deinen Fortschritt.</translation>
    </message>
    <message>
        <source> Choose another operation or level above.</source>
        <translation> Wähle oben eine andere Rechenart oder Stufe.</translation>
    </message>
    <message>
        <source>No weak facts yet.</source>
        <translation>Noch keine schwierigen Aufgaben.</translation>
    </message>
    <message>
        <source>No weak facts now: the last three showings of each fact were right within 3 s.</source>
        <translation>Gerade keine schwierigen Aufgaben: Die letzten drei Male war jede Aufgabe in 3 s richtig.</translation>
    </message>
    <message>
        <source>No question missed in the last %1 days of practice.</source>
        <translation>In den letzten %1 Übungstagen war keine Aufgabe falsch.</translation>
    </message>
    <message>
        <source>No mistakes in the last set.</source>
        <translation>Keine Fehler in der letzten Runde.</translation>
    </message>
    <message>
        <source>: %1, shown %2, missed %3</source>
        <translation>: %1, %2-mal gezeigt, %3-mal falsch</translation>
    </message>
    <message>
        <source>: not a question at Easy</source>
        <translation>: keine Aufgabe der Stufe Leicht</translation>
    </message>
    <message>
        <source>Reading your practice history…</source>
        <translation>Deine Übungsgeschichte wird gelesen…</translation>
    </message>
    <message>
        <source>Questions:</source>
        <translation>Aufgaben:</translation>
    </message>
    <message>
        <source>As the le&amp;vels say</source>
        <translation>&amp;Nach den Stufen</translation>
    </message>
    <message>
        <source>Ada&amp;ptive practice</source>
        <translation>&amp;Angepasst üben</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Plan summary</source>
        <translation>Überblick über den Plan</translation>
    </message>
    <message>
        <source>Pl&amp;an:</source>
        <translation>&amp;Plan:</translation>
    </message>
</context>
</TS>
