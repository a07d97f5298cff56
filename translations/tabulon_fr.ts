<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Hidden picture</source>
        <translation>Image cachée</translation>
    </message>
    <message>
        <source>Photograph of a grey cat</source>
        <translation>Photo d&apos;un chat gris</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>BRELLAX logo</source>
        <translation>Logo BRELLAX</translation>
    </message>
    <message>
        <source>Program icon frame</source>
        <translation>Cadre de l&apos;icône du programme</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation>Remerciements...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>Comment désinstaller...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Licence...</translation>
    </message>
    <message>
        <source>Web site %1</source>
        <translation>Site web %1</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>Feedback</source>
        <translation>Ton avis</translation>
    </message>
    <message>
        <source>I like it!</source>
        <translation>J&apos;aime bien !</translation>
    </message>
    <message>
        <source>Smiling face</source>
        <translation>Visage souriant</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>Je n&apos;aime pas !</translation>
    </message>
    <message>
        <source>Sad face</source>
        <translation>Visage triste</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>Ton avis nous fera très plaisir.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>Qu&apos;est-ce que tu as aimé ou pas aimé ?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>Joindre mon e-mail :</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Statistics</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Statistics picture</source>
        <translation>Image des résultats</translation>
    </message>
    <message>
        <source>Total Questions:</source>
        <translation>Questions en tout :</translation>
    </message>
    <message>
        <source>Total Questions</source>
        <translation>Questions en tout</translation>
    </message>
    <message>
        <source>Correct Answers:</source>
        <translation>Réponses justes :</translation>
    </message>
    <message>
        <source>Correct Answers</source>
        <translation>Réponses justes</translation>
    </message>
    <message>
        <source>Wrong Answers:</source>
        <translation>Réponses fausses :</translation>
    </message>
    <message>
        <source>Wrong Answers</source>
        <translation>Réponses fausses</translation>
    </message>
    <message>
        <source>Success:</source>
        <translation>Réussite :</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Réussite</translation>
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
        <translation>Options</translation>
    </message>
    <message>
        <source>Play sounds:</source>
        <translation>Jouer les sons :</translation>
    </message>
    <message>
        <source>Play sounds: Yes</source>
        <translation>Jouer les sons : oui</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Play sounds: No</source>
        <translation>Jouer les sons : non</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Wind:</source>
        <translation>Vent :</translation>
    </message>
    <message>
        <source>Play Wind sound</source>
        <translation>Jouer le son du vent</translation>
    </message>
    <message>
        <source>Wind sound file</source>
        <translation>Fichier du son du vent</translation>
    </message>
    <message>
        <source>Open Wind sound</source>
        <translation>Ouvrir le son du vent</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Juste :</translation>
    </message>
    <message>
        <source>Play Correct sound</source>
        <translation>Jouer le son « Juste »</translation>
    </message>
    <message>
        <source>Correct sound file</source>
        <translation>Fichier du son « Juste »</translation>
    </message>
    <message>
        <source>Open Correct sound</source>
        <translation>Ouvrir le son « Juste »</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Faux :</translation>
    </message>
    <message>
        <source>Play Wrong sound</source>
        <translation>Jouer le son « Faux »</translation>
    </message>
    <message>
        <source>Wrong sound file</source>
        <translation>Fichier du son « Faux »</translation>
    </message>
    <message>
        <source>Open Wrong sound</source>
        <translation>Ouvrir le son « Faux »</translation>
    </message>
    <message>
        <source>Next:</source>
        <translation>Suivant :</translation>
    </message>
    <message>
        <source>Play Next sound</source>
        <translation>Jouer le son « Suivant »</translation>
    </message>
    <message>
        <source>Next sound file</source>
        <translation>Fichier du son « Suivant »</translation>
    </message>
    <message>
        <source>Open Next sound</source>
        <translation>Ouvrir le son « Suivant »</translation>
    </message>
    <message>
        <source>Colors:</source>
        <translation>Couleurs :</translation>
    </message>
    <message>
        <source>7 + 5</source>
        <translation>7 + 5</translation>
    </message>
    <message>
        <source>Colour preview</source>
        <translation>Aperçu des couleurs</translation>
    </message>
    <message>
        <source>Question shadow colour</source>
        <translation>Couleur de l&apos;ombre de la question</translation>
    </message>
    <message>
        <source>Correct shadow colour</source>
        <translation>Couleur de l’ombre de « Juste »</translation>
    </message>
    <message>
        <source>Wrong shadow colour</source>
        <translation>Couleur de l’ombre de « Faux »</translation>
    </message>
    <message>
        <source>Question colour</source>
        <translation>Couleur de la question</translation>
    </message>
    <message>
        <source>Correct colour</source>
        <translation>Couleur de « Juste »</translation>
    </message>
    <message>
        <source>Wrong colour</source>
        <translation>Couleur de « Faux »</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>tabulon</name>
    <message>
        <source>M&amp;ore</source>
        <translation>&amp;Plus</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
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
        <translation>&amp;Suite &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suite</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>&amp;Addition (+)</source>
        <translation>&amp;Addition (+)</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>&amp;Subtraction (-)</source>
        <translation>&amp;Soustraction (-)</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>&amp;Multiplication (x)</source>
        <translation>&amp;Multiplication (×)</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>&amp;Division (÷)</source>
        <translation>&amp;Division (:)</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difficile</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Fichier introuvable !</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>Adresse e-mail non valable !</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>The style &quot;Cyan Night&quot; can&apos;t be applied; the default look is used.</source>
        <translation>Le style « Cyan Night » ne peut pas être appliqué ; l&apos;apparence par défaut est utilisée.</translation>
    </message>
    <message>
        <source>Your feedback is received.<byte value="xd"/><byte value="xd"/>Thank you!</source>
        <translation>Ton avis est bien arrivé.<byte value="xd"/><byte value="xd"/>Merci !</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.<byte value="xd"/><byte value="xd"/>Please try again later.</source>
        <translation>Quelque chose n&apos;a pas marché. Ton avis n&apos;a pas pu être envoyé.<byte value="xd"/><byte value="xd"/>Réessaie plus tard, s&apos;il te plaît.</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>Jouer %1</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Erreur inconnue.</translation>
    </message>
    <message>
        <source>IMPORTANT</source>
        <translation>IMPORTANT</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>Clique pour télécharger %1 %2</translation>
    </message>
    <message>
        <source>%1 feedback</source>
        <translation>Ton avis sur %1</translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%Ln minute</numerusform>
            <numerusform>%Ln minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%Ln minute</numerusform>
            <numerusform>%Ln minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%Ln seconde</numerusform>
            <numerusform>%Ln secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%Ln seconde</numerusform>
            <numerusform>%Ln secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>encore %1</translation>
    </message>
    <message>
        <source>%1 %2 left</source>
        <translation>encore %1 %2</translation>
    </message>
    <message>
        <source>Wrong: %1</source>
        <translation>Faux : %1</translation>
    </message>
    <message>
        <source>%1: %2, best score %3</source>
        <translation>%1 : %2, meilleur score %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1   Best: %2</source>
        <translation>%1   Record : %2</translation>
    </message>
    <message>
        <source>Time is up</source>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <source>A sprint lasts 60, 120 or 300 seconds.</source>
        <translation>Un sprint dure 60, 120 ou 300 secondes.</translation>
    </message>
    <message>
        <source>A question&apos;s time is 5, 10 or 20 seconds.</source>
        <translation>Un calcul dure 5, 10 ou 20 secondes.</translation>
    </message>
    <message>
        <source>Give the plan a name.</source>
        <translation>Donne un nom au plan.</translation>
    </message>
    <message>
        <source>A plan&apos;s name is one line of at most 60 characters.</source>
        <translation>Le nom d’un plan tient sur une ligne de 60 caractères au plus.</translation>
    </message>
    <message>
        <source>Choose at least one operation.</source>
        <translation>Choisis au moins une opération.</translation>
    </message>
    <message>
        <source>Choose at least one table for multiplication or division.</source>
        <translation>Choisis au moins une table pour multiplier ou diviser.</translation>
    </message>
    <message>
        <source>The tables go from 0 to 12.</source>
        <translation>Les tables vont de 0 à 12.</translation>
    </message>
    <message>
        <source>Each range goes from a smaller to a larger number, within 0 to 999.</source>
        <translation>Chaque plage va d’un petit nombre à un plus grand, entre 0 et 999.</translation>
    </message>
    <message>
        <source>A set has 10, 20, 30 or 50 questions.</source>
        <translation>Une série a 10, 20, 30 ou 50 calculs.</translation>
    </message>
    <message>
        <source>Division needs a table other than 0.</source>
        <translation>Pour diviser, il faut une autre table que 0.</translation>
    </message>
    <message>
        <source>Every subtraction of these ranges goes below zero: allow it, or change the ranges.</source>
        <translation>Toutes les soustractions de ces plages passent sous zéro : autorise-le, ou change les plages.</translation>
    </message>
    <message>
        <source>%1 gives fewer than four different answers here: add tables, widen the ranges or type the answers.</source>
        <translation>%1 : moins de quatre réponses différentes ici. Ajoute des tables, élargis les plages ou tape les réponses.</translation>
    </message>
    <message>
        <source>A learner needs a name</source>
        <translation>Un élève a besoin d’un nom</translation>
    </message>
    <message>
        <source>The name is not valid text</source>
        <translation>Le nom n’est pas un texte valable</translation>
    </message>
    <message>
        <source>The name may not hold line breaks or control characters</source>
        <translation>Le nom ne peut pas contenir de retours à la ligne ni de caractères de contrôle</translation>
    </message>
    <message>
        <source>The name is longer than %1 characters</source>
        <translation>Le nom fait plus de %1 caractères</translation>
    </message>
    <message>
        <source>Unnamed learner</source>
        <translation>Élève sans nom</translation>
    </message>
    <message>
        <source>There is already a learner named &quot;%1&quot;</source>
        <translation>Il y a déjà un élève nommé « %1 »</translation>
    </message>
    <message>
        <source>First learner</source>
        <translation>Premier élève</translation>
    </message>
    <message>
        <source>%1 (removed)</source>
        <translation>%1 (hors de la liste)</translation>
    </message>
    <message>
        <source>%1 (practising now)</source>
        <translation>%1 (s’entraîne en ce moment)</translation>
    </message>
    <message>
        <source>That learner is no longer there</source>
        <translation>Cet élève n’est plus là</translation>
    </message>
    <message>
        <source>%1 is practising now. Switch to another learner first</source>
        <translation>%1 s’entraîne en ce moment. Passe d’abord à un autre élève</translation>
    </message>
    <message>
        <source>Remove %1 from the list?<byte value="xd"/><byte value="xd"/>Their progress is kept, and &quot;Restore&quot; brings them back.</source>
        <translation>Retirer %1 de la liste ?<byte value="xd"/><byte value="xd"/>Ses progrès sont gardés, et « Remettre » remet %1 dans la liste.</translation>
    </message>
    <message>
        <source>Remove Learner</source>
        <translation>Retirer l’élève</translation>
    </message>
    <message>
        <source>%1 was removed. Restore them first</source>
        <translation>%1 n’est plus dans la liste. Remets d’abord %1</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>The practice history is kept in &quot;%2&quot;; nothing is lost.</source>
        <translation>%1.<byte value="xd"/>L’historique des exercices reste dans « %2 » ; rien n’est perdu.</translation>
    </message>
    <message>
        <source>The practice history &quot;%1&quot; could not be saved: %2</source>
        <translation>L’historique des exercices « %1 » n’a pas pu être enregistré : %2</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program</source>
        <translation>il a été écrit par une version plus récente du programme</translation>
    </message>
    <message>
        <source>The practice history &quot;%1&quot; could not be read: %2</source>
        <translation>L’historique des exercices « %1 » n’a pas pu être lu : %2</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le dossier « %1 ». %2</translation>
    </message>
    <message>
        <source>No learner &quot;%1&quot;</source>
        <translation>Aucun élève « %1 »</translation>
    </message>
    <message>
        <source>The learner&apos;s name file &quot;%1&quot; can&apos;t be read</source>
        <translation>Le fichier du nom de l’élève « %1 » ne peut pas être lu</translation>
    </message>
    <message>
        <source>Cannot create the learner&apos;s folder &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le dossier de l’élève « %1 ». %2</translation>
    </message>
    <message>
        <source>Cannot find a free folder for a new learner</source>
        <translation>Impossible de trouver un dossier libre pour un nouvel élève</translation>
    </message>
    <message>
        <source>The only learner can&apos;t be removed</source>
        <translation>Impossible de retirer l’unique élève de la liste</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot;. %2</source>
        <translation>Impossible de supprimer « %1 ». %2</translation>
    </message>
    <message>
        <source>Cannot find the program&apos;s folder: %1</source>
        <translation>Impossible de trouver le dossier du programme : %1</translation>
    </message>
    <message>
        <source>Cannot find the user&apos;s configuration folder: HOME is not set</source>
        <translation>Impossible de trouver le dossier de configuration de l’utilisateur : HOME n’est pas défini</translation>
    </message>
    <message>
        <source>Cannot find the user&apos;s data folder: HOME is not set</source>
        <translation>Impossible de trouver le dossier de données de l’utilisateur : HOME n’est pas défini</translation>
    </message>
    <message>
        <source>The practice history could not be read</source>
        <translation>L’historique des exercices n’a pas pu être lu</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Impossible de déplacer « %1 » vers « %2 » : %3</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Impossible de lire le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than 1 MiB</source>
        <translation>Le fichier « %1 » dépasse 1 Mio</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a regular file</source>
        <translation>« %1 » n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not valid UTF-8 text (byte %2)</source>
        <translation>Le fichier « %1 » n’est pas un texte UTF-8 valide (octet %2)</translation>
    </message>
    <message>
        <source>A setting&apos;s value cannot hold a line break</source>
        <translation>La valeur d’un réglage ne peut pas contenir de saut de ligne</translation>
    </message>
    <message>
        <source>%1. Cannot rename it to &quot;%2&quot;. %3</source>
        <translation>%1. Impossible de le renommer en « %2 ». %3</translation>
    </message>
</context>
<context>
    <name>tabulon::LanguageDialog</name>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>&amp;Language of Tabulon:</source>
        <translation>&amp;Langue de Tabulon :</translation>
    </message>
</context>
<context>
    <name>tabulon::PlanDialog</name>
    <message>
        <source>No clock</source>
        <translation>Sans chrono</translation>
    </message>
    <message>
        <source>Sprint of 1 minute</source>
        <translation>Sprint d’1 minute</translation>
    </message>
    <message>
        <source>Sprint of 2 minutes</source>
        <translation>Sprint de 2 minutes</translation>
    </message>
    <message>
        <source>Sprint of 5 minutes</source>
        <translation>Sprint de 5 minutes</translation>
    </message>
    <message>
        <source>5 seconds a question</source>
        <translation>5 secondes par calcul</translation>
    </message>
    <message>
        <source>10 seconds a question</source>
        <translation>10 secondes par calcul</translation>
    </message>
    <message>
        <source>20 seconds a question</source>
        <translation>20 secondes par calcul</translation>
    </message>
    <message>
        <source>&amp;Addition (+)</source>
        <translation>&amp;Addition (+)</translation>
    </message>
    <message>
        <source>S&amp;ubtraction (-)</source>
        <translation>S&amp;oustraction (-)</translation>
    </message>
    <message>
        <source>&amp;Multiplication (x)</source>
        <translation>&amp;Multiplication (×)</translation>
    </message>
    <message>
        <source>&amp;Division (÷)</source>
        <translation>&amp;Division (:)</translation>
    </message>
    <message>
        <source>New Plan</source>
        <translation>Nouveau plan</translation>
    </message>
    <message>
        <source>Edit Plan</source>
        <translation>Modifier le plan</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Opérations</translation>
    </message>
    <message>
        <source>Tables for multiplication and division</source>
        <translation>Tables pour multiplier et diviser</translation>
    </message>
    <message>
        <source>Table of %1</source>
        <translation>Table de %1</translation>
    </message>
    <message>
        <source>Numbers for addition and subtraction</source>
        <translation>Nombres pour additionner et soustraire</translation>
    </message>
    <message>
        <source>First number from</source>
        <translation>Premier nombre de</translation>
    </message>
    <message>
        <source>First number to</source>
        <translation>Premier nombre à</translation>
    </message>
    <message>
        <source>Second number from</source>
        <translation>Second nombre de</translation>
    </message>
    <message>
        <source>Second number to</source>
        <translation>Second nombre à</translation>
    </message>
    <message>
        <source>&amp;First number from</source>
        <translation>&amp;Premier nombre de</translation>
    </message>
    <message>
        <source>S&amp;econd number from</source>
        <translation>&amp;Second nombre de</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Subtraction may go &amp;below zero</source>
        <translation>La soustraction peut passer sous &amp;zéro</translation>
    </message>
    <message numerus="yes">
        <source>%n questions</source>
        <translation>
            <numerusform>%Ln calcul</numerusform>
            <numerusform>%Ln calculs</numerusform>
        </translation>
    </message>
    <message>
        <source>Four choices</source>
        <translation>Quatre réponses au choix</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Tapées au clavier</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Longueur :</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Ans&amp;wers:</source>
        <translation>&amp;Réponses :</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Temps :</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>S&amp;how the right answer after a miss</source>
        <translation>Montrer la bonne réponse après une &amp;erreur</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Enre&amp;gistrer</translation>
    </message>
</context>
<context>
    <name>tabulon::PlanListDialog</name>
    <message>
        <source>Practice Plans</source>
        <translation>Plans d’entraînement</translation>
    </message>
    <message>
        <source>Saved plans</source>
        <translation>Plans enregistrés</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nouveau...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Commencer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Delete Plan</source>
        <translation>Supprimer le plan</translation>
    </message>
    <message>
        <source>Delete the plan &quot;%1&quot; and its best score? Its answers stay in the practice history.</source>
        <translation>Supprimer le plan « %1 » et son meilleur score ? Ses réponses restent dans l’historique.</translation>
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
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Practice pl&amp;ans...</source>
        <translation>Plans d’entraîne&amp;ment...</translation>
    </message>
</context>
<context>
    <name>tabulon::ProgressChart</name>
    <message>
        <source>Progress by day</source>
        <translation>Progrès jour par jour</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Right at the first click (%)</source>
        <translation>Juste du premier coup (%)</translation>
    </message>
    <message>
        <source>Median time (s)</source>
        <translation>Temps médian (s)</translation>
    </message>
    <message>
        <source>% right</source>
        <translation>% juste</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message numerus="yes">
        <source>%n days from %1 to %2. Latest day: %3 right, median time %4.</source>
        <translation>
            <numerusform>%Ln jour du %1 au %2. Dernier jour : %3 juste, temps médian %4.</numerusform>
            <numerusform>%Ln jours du %1 au %2. Dernier jour : %3 juste, temps médian %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day from %1 to %2. Latest day: %3 right, median time %4.</source>
        <translation>
            <numerusform>%Ln jour du %1 au %2. Dernier jour : %3 juste, temps médian %4.</numerusform>
            <numerusform>%Ln jours du %1 au %2. Dernier jour : %3 juste, temps médian %4.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulon::ProgressPdf</name>
    <message>
        <source>Cannot write &quot;%1&quot;. %2</source>
        <translation>Impossible d’écrire « %1 ». %2</translation>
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
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>No questions answered yet at %1, %2.</source>
        <translation>Pas encore de questions en %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n question</source>
        <translation>
            <numerusform>%Ln question</numerusform>
            <numerusform>%Ln questions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n questions</source>
        <translation>
            <numerusform>%Ln question</numerusform>
            <numerusform>%Ln questions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day</source>
        <translation>
            <numerusform>%Ln jour</numerusform>
            <numerusform>%Ln jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%Ln jour</numerusform>
            <numerusform>%Ln jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n click</source>
        <translation>
            <numerusform>%Ln clic</numerusform>
            <numerusform>%Ln clics</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clicks</source>
        <translation>
            <numerusform>%Ln clic</numerusform>
            <numerusform>%Ln clics</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, all time: %3 on %4, %5 right at the first click (%6 in all).</source>
        <translation>%1, %2, depuis le début&#xa0;: %3 en %4, %5 juste du premier coup (%6 en tout).</translation>
    </message>
    <message>
        <source>All operations and levels together: no clicks yet.</source>
        <translation>Toutes les opérations et tous les niveaux&#xa0;: pas encore de clics.</translation>
    </message>
    <message>
        <source>All operations and levels together: %1, %2.</source>
        <translation>Toutes les opérations et tous les niveaux&#xa0;: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n right click</source>
        <translation>
            <numerusform>%Ln clic juste</numerusform>
            <numerusform>%Ln clics justes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n right clicks</source>
        <translation>
            <numerusform>%Ln clic juste</numerusform>
            <numerusform>%Ln clics justes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong click</source>
        <translation>
            <numerusform>%Ln clic faux</numerusform>
            <numerusform>%Ln clics faux</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong clicks</source>
        <translation>
            <numerusform>%Ln clic faux</numerusform>
            <numerusform>%Ln clics faux</numerusform>
        </translation>
    </message>
    <message>
        <source>right, but %1</source>
        <translation>juste, mais %1</translation>
    </message>
    <message>
        <source>missed</source>
        <translation>raté</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>known</source>
        <translation>su</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>à revoir</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>not asked yet</source>
        <translation>pas encore posé</translation>
    </message>
    <message>
        <source>chance now %1 %, not due within a year</source>
        <translation>chance maintenant %1 %, pas à revoir avant un an</translation>
    </message>
    <message>
        <source>chance now %1 %, due now</source>
        <translation>chance maintenant %1 %, à revoir maintenant</translation>
    </message>
    <message>
        <source>chance now %1 %, next due %2</source>
        <translation>chance maintenant %1 %, à revoir le %2</translation>
    </message>
    <message>
        <source>Each cell: the chance now of a right answer within 3 s, in per cent.</source>
        <translation>Chaque case : la chance en pour cent d’une bonne réponse en 3 s maintenant.</translation>
    </message>
    <message>
        <source>Nothing is due now.</source>
        <translation>Rien à revoir maintenant.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 et %Ln autre</numerusform>
            <numerusform>%1 et %Ln autres</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Due now: %1.</source>
        <translation>À revoir maintenant : %1.</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation>Pas encore de réponses.</translation>
    </message>
    <message>
        <source>%1, %2 right at the first click, median time %3.</source>
        <translation>%1, %2 juste du premier coup, temps médian %3.</translation>
    </message>
    <message>
        <source>Best sprint score: %1.</source>
        <translation>Meilleur sprint : %1.</translation>
    </message>
</context>
<context>
    <name>tabulon::ReportText</name>
    <message>
        <source>Period covered: no practice yet</source>
        <translation>Période : pas encore d’entraînement</translation>
    </message>
    <message>
        <source>Period covered: %1 to %2</source>
        <translation>Période : du %1 au %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>A deleted plan: %1</source>
        <translation>Un plan supprimé : %1</translation>
    </message>
    <message>
        <source>Progress report: %1</source>
        <translation>Rapport de progrès : %1</translation>
    </message>
    <message>
        <source>Made on %1</source>
        <translation>Fait le %1</translation>
    </message>
    <message>
        <source>Practice plans</source>
        <translation>Plans d’entraînement</translation>
    </message>
    <message>
        <source>Weakest facts: none now</source>
        <translation>Calculs les plus difficiles : aucun pour l’instant</translation>
    </message>
    <message>
        <source>Weakest facts</source>
        <translation>Calculs les plus difficiles</translation>
    </message>
    <message>
        <source>Weakest facts in the standard sets: none now</source>
        <translation>Calculs les plus difficiles hors des plans : aucun pour l’instant</translation>
    </message>
    <message>
        <source>Weakest facts in the standard sets</source>
        <translation>Calculs les plus difficiles hors des plans</translation>
    </message>
    <message>
        <source>%1: %2 (%3 missed)</source>
        <translation>%1 : %2 (%3 ratés)</translation>
    </message>
    <message>
        <source>K</source>
        <comment>known</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>W</source>
        <comment>weak</comment>
        <translation>R</translation>
    </message>
    <message>
        <source>L</source>
        <comment>learning</comment>
        <translation>C</translation>
    </message>
    <message>
        <source>Multiplication and division facts, Easy: %1 known, %2 weak, %3 learning</source>
        <translation>Calculs de multiplication et de division, Facile : %1 su, %2 à revoir, %3 en cours</translation>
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
        <translation>Juste du premier coup :</translation>
    </message>
    <message>
        <source>Missed:</source>
        <translation>Ratés :</translation>
    </message>
    <message>
        <source>Median time per question:</source>
        <translation>Temps médian par calcul :</translation>
    </message>
    <message>
        <source>Best score so far:</source>
        <translation>Meilleur score jusqu’ici :</translation>
    </message>
    <message>
        <source>A new best score!</source>
        <translation>Nouveau record !</translation>
    </message>
</context>
<context>
    <name>tabulon::TAppForm</name>
    <message>
        <source>Question shadow</source>
        <translation>Ombre de la question</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Result shadow</source>
        <translation>Ombre du résultat</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Touche %1</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Réponse %1</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Update Notifications</source>
        <translation>Avis de nouvelle version</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Aide en ligne</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Donner ton avis...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Progrès...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>The new language shows when Tabulon starts again.</source>
        <translation>La nouvelle langue apparaîtra au prochain démarrage de Tabulon.</translation>
    </message>
    <message>
        <source>&amp;Learners...</source>
        <translation>Élè&amp;ves...</translation>
    </message>
    <message>
        <source>Lan&amp;guage...</source>
        <translation>&amp;Langue...</translation>
    </message>
    <message>
        <source>Progress - %1</source>
        <translation>Progrès - %1</translation>
    </message>
</context>
<context>
    <name>tabulon::TForm4</name>
    <message>
        <source>Hard to read: contrast %1:1 (3:1 needed)</source>
        <translation>Difficile à lire : contraste %1:1 (il faut 3:1)</translation>
    </message>
</context>
<context>
    <name>tabulon::TLearnerChooser</name>
    <message>
        <source>Who is practising?</source>
        <translation>Qui s’entraîne ?</translation>
    </message>
    <message>
        <source>&amp;Choose your name:</source>
        <translation>&amp;Choisis ton nom :</translation>
    </message>
    <message>
        <source>Learners</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>tabulon::TLearnersForm</name>
    <message>
        <source>Learners</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>&amp;Learners on this computer:</source>
        <translation>&amp;Élèves sur cet ordinateur :</translation>
    </message>
    <message>
        <source>Learners on this computer</source>
        <translation>Élèves sur cet ordinateur</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter...</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>&amp;Renommer...</translation>
    </message>
    <message>
        <source>Re&amp;move...</source>
        <translation>Re&amp;tirer...</translation>
    </message>
    <message>
        <source>Res&amp;tore</source>
        <translation>Re&amp;mettre</translation>
    </message>
    <message>
        <source>&amp;Switch To</source>
        <translation>&amp;Passer à</translation>
    </message>
    <message>
        <source>&amp;Overview...</source>
        <translation>&amp;Vue d’ensemble...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Add Learner</source>
        <translation>Ajouter un élève</translation>
    </message>
    <message>
        <source>&amp;Name of the new learner:</source>
        <translation>&amp;Nom du nouvel élève :</translation>
    </message>
    <message>
        <source>Rename Learner</source>
        <translation>Renommer l’élève</translation>
    </message>
    <message>
        <source>&amp;New name:</source>
        <translation>&amp;Nouveau nom :</translation>
    </message>
</context>
<context>
    <name>tabulon::TNewVer</name>
    <message>
        <source>Update notice</source>
        <translation>Avis de nouvelle version</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>NOUVELLE VERSION</translation>
    </message>
</context>
<context>
    <name>tabulon::TOverviewForm</name>
    <message>
        <source>Learners&apos; Overview</source>
        <translation>Vue d’ensemble des élèves</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Sets this week</source>
        <translation>Séries cette semaine</translation>
    </message>
    <message>
        <source>Right first try</source>
        <translation>Juste du premier coup</translation>
    </message>
    <message>
        <source>Facts known</source>
        <translation>Calculs sus</translation>
    </message>
    <message>
        <source>Facts weak</source>
        <translation>Calculs à revoir</translation>
    </message>
    <message>
        <source>Best sprints</source>
        <translation>Meilleurs sprints</translation>
    </message>
    <message>
        <source>Last practice</source>
        <translation>Dernier entraînement</translation>
    </message>
    <message>
        <source>Learners side by side</source>
        <translation>Les élèves côte à côte</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Progrès...</translation>
    </message>
    <message>
        <source>Print &amp;Report...</source>
        <translation>Imprimer le &amp;rapport...</translation>
    </message>
    <message>
        <source>&amp;Export Answers...</source>
        <translation>&amp;Exporter les réponses...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Progress - %1</source>
        <translation>Progrès - %1</translation>
    </message>
    <message>
        <source>Save Progress Report</source>
        <translation>Enregistrer le rapport de progrès</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The progress report of %1 was saved to &quot;%2&quot;.</source>
        <translation>Le rapport de progrès de %1 a été enregistré dans « %2 ».</translation>
    </message>
    <message>
        <source>Export Answers</source>
        <translation>Exporter les réponses</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The answers of %1 were saved to &quot;%2&quot;.</source>
        <translation>Les réponses de %1 ont été enregistrées dans « %2 ».</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
</context>
<context>
    <name>tabulon::TProgressForm</name>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>&amp;Operation:</source>
        <translation>&amp;Opération :</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Niveau :</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Depuis le début</translation>
    </message>
    <message>
        <source>Weak now</source>
        <translation>À revoir</translation>
    </message>
    <message>
        <source>Fact</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Vu</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Ratées</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Temps médian</translation>
    </message>
    <message>
        <source>Lately</source>
        <translation>Dernièrement</translation>
    </message>
    <message>
        <source>Missed most, last %1 days of practice</source>
        <translation>Les plus ratés, %1 derniers jours d’entraînement</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>Missed most</source>
        <translation>Les plus ratés</translation>
    </message>
    <message>
        <source>Mistakes of the last set</source>
        <translation>Erreurs de la dernière série</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Ta réponse</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Easy facts</source>
        <translation>Calculs faciles</translation>
    </message>
    <message>
        <source>Facts of</source>
        <translation>Calculs de</translation>
    </message>
    <message>
        <source>Easy facts by their two numbers</source>
        <translation>Calculs faciles selon leurs deux nombres</translation>
    </message>
    <message>
        <source>Ask &amp;weak facts more often</source>
        <translation>Proposer plus souvent les calculs à &amp;revoir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The practice history could not be read; see above.</source>
        <translation>L&apos;historique des exercices n&apos;a pas pu être lu ; voir plus haut.</translation>
    </message>
    <message>
        <source>No answers yet. Play a set, and your progress shows here.</source>
        <translation>Pas encore de réponses. Joue une série et tes progrès s&apos;afficheront ici.</translation>
    </message>
    <message>
        <source> Choose another operation or level above.</source>
        <translation> Choisis une autre opération ou un autre niveau plus haut.</translation>
    </message>
    <message>
        <source>No weak facts yet.</source>
        <translation>Pas encore de calculs à revoir.</translation>
    </message>
    <message>
        <source>No weak facts now: the last three showings of each fact were right within 3 s.</source>
        <translation>Aucun calcul à revoir : les trois dernières fois, chaque calcul était juste en moins de 3 s.</translation>
    </message>
    <message>
        <source>No question missed in the last %1 days of practice.</source>
        <translation>Aucune question ratée pendant les %1 derniers jours d&apos;entraînement.</translation>
    </message>
    <message>
        <source>No mistakes in the last set.</source>
        <translation>Aucune erreur dans la dernière série.</translation>
    </message>
    <message>
        <source>: %1, shown %2, missed %3</source>
        <translation> : %1, vu %2 fois, raté %3 fois</translation>
    </message>
    <message>
        <source>: not a question at Easy</source>
        <translation> : pas une question du niveau Facile</translation>
    </message>
    <message>
        <source>Reading your practice history…</source>
        <translation>Lecture de ton historique…</translation>
    </message>
    <message>
        <source>Questions:</source>
        <translation>Questions :</translation>
    </message>
    <message>
        <source>As the le&amp;vels say</source>
        <translation>Selon les ni&amp;veaux</translation>
    </message>
    <message>
        <source>Ada&amp;ptive practice</source>
        <translation>Entraînement &amp;adapté</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Plan summary</source>
        <translation>Résumé du plan</translation>
    </message>
    <message>
        <source>Pl&amp;an:</source>
        <translation>&amp;Plan :</translation>
    </message>
</context>
</TS>
