<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photograph of a grey cat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRELLAX logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program icon frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web site %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I like it!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smiling face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sad face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Questions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct Answers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct Answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong Answers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong Answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play sounds:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play sounds: Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play sounds: No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Wind sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind sound file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Wind sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Correct sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct sound file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Correct sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Wrong sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong sound file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Wrong sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Next sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next sound file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Next sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 + 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question shadow colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct shadow colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong shadow colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabulon</name>
    <message>
        <source>M&amp;ore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt;&lt; &amp;Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Addition (+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Subtraction (-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Multiplication (x)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Division (÷)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your feedback is received.<byte value="xd"/><byte value="xd"/>Thank you!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.<byte value="xd"/><byte value="xd"/>Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The style &quot;Cyan Night&quot; can&apos;t be applied; the default look is used.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabulon::LanguageDialog</name>
    <message>
        <source>System language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language of Tabulon:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabulon::ProgressChart</name>
    <message>
        <source>Progress by day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 days from %2 to %3. Latest day: %4 right, median time %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right at the first click (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median time (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabulon::TAppForm</name>
    <message>
        <source>Question shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new language shows when Tabulon starts again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabulon::TNewVer</name>
    <message>
        <source>Update notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabulon::TProgressForm</name>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Operation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weak now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lately</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missed most, last %1 days of practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missed most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mistakes of the last set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy facts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facts of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy facts by their two numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask &amp;weak facts more often</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask weak facts more often</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The practice history could not be read; see above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answers yet. Play a set, and your progress shows here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Choose another operation or level above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No weak facts yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No weak facts now: the last three showings of each fact were right within 3 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No question missed in the last %1 days of practice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mistakes in the last set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: %1, shown %2, missed %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: not a question at Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading your practice history…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
