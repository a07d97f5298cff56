<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Hidden picture</source>
        <translation>Imagen escondida</translation>
    </message>
    <message>
        <source>Photograph of a grey cat</source>
        <translation>Foto de un gato gris</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>BRELLAX logo</source>
        <translation>Logotipo de BRELLAX</translation>
    </message>
    <message>
        <source>Program icon frame</source>
        <translation>Marco del icono del programa</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icono del programa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation>Agradecimientos...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>Cómo desinstalar...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Licencia...</translation>
    </message>
    <message>
        <source>Web site %1</source>
        <translation>Sitio web %1</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>Feedback</source>
        <translation>Tu opinión</translation>
    </message>
    <message>
        <source>I like it!</source>
        <translation>¡Me gusta!</translation>
    </message>
    <message>
        <source>Smiling face</source>
        <translation>Cara sonriente</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>¡No me gusta!</translation>
    </message>
    <message>
        <source>Sad face</source>
        <translation>Cara triste</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>Nos encantaría saber tu opinión.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>¿Qué te ha gustado y qué no?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>Incluir mi correo:</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Statistics</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Statistics picture</source>
        <translation>Imagen de resultados</translation>
    </message>
    <message>
        <source>Total Questions:</source>
        <translation>Preguntas:</translation>
    </message>
    <message>
        <source>Total Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>Correct Answers:</source>
        <translation>Correctas:</translation>
    </message>
    <message>
        <source>Correct Answers</source>
        <translation>Correctas</translation>
    </message>
    <message>
        <source>Wrong Answers:</source>
        <translation>Incorrectas:</translation>
    </message>
    <message>
        <source>Wrong Answers</source>
        <translation>Incorrectas</translation>
    </message>
    <message>
        <source>Success:</source>
        <translation>Aciertos:</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Play sounds:</source>
        <translation>Reproducir sonidos:</translation>
    </message>
    <message>
        <source>Play sounds: Yes</source>
        <translation>Reproducir sonidos: sí</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Play sounds: No</source>
        <translation>Reproducir sonidos: no</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Wind:</source>
        <translation>Viento:</translation>
    </message>
    <message>
        <source>Play Wind sound</source>
        <translation>Reproducir el sonido del viento</translation>
    </message>
    <message>
        <source>Wind sound file</source>
        <translation>Archivo del sonido del viento</translation>
    </message>
    <message>
        <source>Open Wind sound</source>
        <translation>Abrir el sonido del viento</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Correcto:</translation>
    </message>
    <message>
        <source>Play Correct sound</source>
        <translation>Reproducir el sonido de «Correcto»</translation>
    </message>
    <message>
        <source>Correct sound file</source>
        <translation>Archivo del sonido de «Correcto»</translation>
    </message>
    <message>
        <source>Open Correct sound</source>
        <translation>Abrir el sonido de «Correcto»</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Incorrecto:</translation>
    </message>
    <message>
        <source>Play Wrong sound</source>
        <translation>Reproducir el sonido de «Incorrecto»</translation>
    </message>
    <message>
        <source>Wrong sound file</source>
        <translation>Archivo del sonido de «Incorrecto»</translation>
    </message>
    <message>
        <source>Open Wrong sound</source>
        <translation>Abrir el sonido de «Incorrecto»</translation>
    </message>
    <message>
        <source>Next:</source>
        <translation>Siguiente:</translation>
    </message>
    <message>
        <source>Play Next sound</source>
        <translation>Reproducir el sonido de «Siguiente»</translation>
    </message>
    <message>
        <source>Next sound file</source>
        <translation>Archivo del sonido de «Siguiente»</translation>
    </message>
    <message>
        <source>Open Next sound</source>
        <translation>Abrir el sonido de «Siguiente»</translation>
    </message>
    <message>
        <source>Colors:</source>
        <translation>Colores:</translation>
    </message>
    <message>
        <source>7 + 5</source>
        <translation>7 + 5</translation>
    </message>
    <message>
        <source>Colour preview</source>
        <translation>Vista previa de los colores</translation>
    </message>
    <message>
        <source>Question shadow colour</source>
        <translation>Color de la sombra de la pregunta</translation>
    </message>
    <message>
        <source>Correct shadow colour</source>
        <translation>Color de la sombra de «Correcto»</translation>
    </message>
    <message>
        <source>Wrong shadow colour</source>
        <translation>Color de la sombra de «Incorrecto»</translation>
    </message>
    <message>
        <source>Question colour</source>
        <translation>Color de la pregunta</translation>
    </message>
    <message>
        <source>Correct colour</source>
        <translation>Color de «Correcto»</translation>
    </message>
    <message>
        <source>Wrong colour</source>
        <translation>Color de «Incorrecto»</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>tabulon</name>
    <message>
        <source>M&amp;ore</source>
        <translation>M&amp;ás</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>&lt;&lt;&lt; &amp;Menu</source>
        <translation>&lt;&lt;&lt; M&amp;enú</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;&gt;</source>
        <translation>&amp;Seguir &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>&amp;Addition (+)</source>
        <translation>&amp;Suma (+)</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>&amp;Subtraction (-)</source>
        <translation>&amp;Resta (-)</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>&amp;Multiplication (x)</source>
        <translation>M&amp;ultiplicación (×)</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <source>&amp;Division (÷)</source>
        <translation>&amp;División (:)</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difícil</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Incorrecto</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>¡No se encuentra el archivo!</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>¡La dirección de correo no es válida!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>The style &quot;Cyan Night&quot; can&apos;t be applied; the default look is used.</source>
        <translation>No se puede aplicar el estilo «Cyan Night»; se usa el aspecto normal.</translation>
    </message>
    <message>
        <source>Your feedback is received.<byte value="xd"/><byte value="xd"/>Thank you!</source>
        <translation>Hemos recibido tu opinión.<byte value="xd"/><byte value="xd"/>¡Gracias!</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.<byte value="xd"/><byte value="xd"/>Please try again later.</source>
        <translation>Algo ha salido mal. No se ha podido enviar tu opinión.<byte value="xd"/><byte value="xd"/>Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>Reproducir %1</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Error desconocido.</translation>
    </message>
    <message>
        <source>IMPORTANT</source>
        <translation>IMPORTANTE</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>Haz clic para descargar %1 %2</translation>
    </message>
    <message>
        <source>%1 feedback</source>
        <translation>Tu opinión sobre %1</translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%Ln minuto</numerusform>
            <numerusform>%Ln minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%Ln minuto</numerusform>
            <numerusform>%Ln minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%Ln segundo</numerusform>
            <numerusform>%Ln segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%Ln segundo</numerusform>
            <numerusform>%Ln segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>quedan %1</translation>
    </message>
    <message>
        <source>%1 %2 left</source>
        <translation>quedan %1 %2</translation>
    </message>
    <message>
        <source>Wrong: %1</source>
        <translation>Incorrecto: %1</translation>
    </message>
    <message>
        <source>%1: %2, best score %3</source>
        <translation>%1: %2, mejor puntuación %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1   Best: %2</source>
        <translation>%1   Mejor: %2</translation>
    </message>
    <message>
        <source>Time is up</source>
        <translation>Se acabó el tiempo</translation>
    </message>
    <message>
        <source>A sprint lasts 60, 120 or 300 seconds.</source>
        <translation>Un sprint dura 60, 120 o 300 segundos.</translation>
    </message>
    <message>
        <source>A question&apos;s time is 5, 10 or 20 seconds.</source>
        <translation>Para una cuenta hay 5, 10 o 20 segundos.</translation>
    </message>
    <message>
        <source>Give the plan a name.</source>
        <translation>Ponle un nombre al plan.</translation>
    </message>
    <message>
        <source>A plan&apos;s name is one line of at most 60 characters.</source>
        <translation>El nombre de un plan es una sola línea de 60 caracteres como mucho.</translation>
    </message>
    <message>
        <source>Choose at least one operation.</source>
        <translation>Elige por lo menos una operación.</translation>
    </message>
    <message>
        <source>Choose at least one table for multiplication or division.</source>
        <translation>Elige por lo menos una tabla para multiplicar o dividir.</translation>
    </message>
    <message>
        <source>The tables go from 0 to 12.</source>
        <translation>Las tablas van del 0 al 12.</translation>
    </message>
    <message>
        <source>Each range goes from a smaller to a larger number, within 0 to 999.</source>
        <translation>Cada intervalo va de un número menor a uno mayor, entre 0 y 999.</translation>
    </message>
    <message>
        <source>A set has 10, 20, 30 or 50 questions.</source>
        <translation>Una ronda tiene 10, 20, 30 o 50 cuentas.</translation>
    </message>
    <message>
        <source>Division needs a table other than 0.</source>
        <translation>Para dividir hace falta una tabla que no sea el 0.</translation>
    </message>
    <message>
        <source>Every subtraction of these ranges goes below zero: allow it, or change the ranges.</source>
        <translation>Todas las restas de estos intervalos bajan de cero: permítelo o cambia los intervalos.</translation>
    </message>
    <message>
        <source>%1 gives fewer than four different answers here: add tables, widen the ranges or type the answers.</source>
        <translation>%1: aquí hay menos de cuatro respuestas distintas. Añade tablas, amplía los intervalos o escribe las respuestas.</translation>
    </message>
    <message>
        <source>A learner needs a name</source>
        <translation>Un alumno necesita un nombre</translation>
    </message>
    <message>
        <source>The name is not valid text</source>
        <translation>El nombre no es un texto válido</translation>
    </message>
    <message>
        <source>The name may not hold line breaks or control characters</source>
        <translation>El nombre no puede tener saltos de línea ni caracteres de control</translation>
    </message>
    <message>
        <source>The name is longer than %1 characters</source>
        <translation>El nombre tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>Unnamed learner</source>
        <translation>Alumno sin nombre</translation>
    </message>
    <message>
        <source>There is already a learner named &quot;%1&quot;</source>
        <translation>Ya hay un alumno llamado «%1»</translation>
    </message>
    <message>
        <source>First learner</source>
        <translation>Primer alumno</translation>
    </message>
    <message>
        <source>%1 (removed)</source>
        <translation>%1 (fuera de la lista)</translation>
    </message>
    <message>
        <source>%1 (practising now)</source>
        <translation>%1 (practicando ahora)</translation>
    </message>
    <message>
        <source>That learner is no longer there</source>
        <translation>Ese alumno ya no está</translation>
    </message>
    <message>
        <source>%1 is practising now. Switch to another learner first</source>
        <translation>%1 está practicando ahora. Cambia antes a otro alumno</translation>
    </message>
    <message>
        <source>Remove %1 from the list?<byte value="xd"/><byte value="xd"/>Their progress is kept, and &quot;Restore&quot; brings them back.</source>
        <translation>¿Quitar a %1 de la lista?<byte value="xd"/><byte value="xd"/>Su progreso se guarda, y «Recuperar» devuelve a %1 a la lista.</translation>
    </message>
    <message>
        <source>Remove Learner</source>
        <translation>Quitar alumno</translation>
    </message>
    <message>
        <source>%1 was removed. Restore them first</source>
        <translation>%1 ya no está en la lista. Recupera primero a %1</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>The practice history is kept in &quot;%2&quot;; nothing is lost.</source>
        <translation>%1.<byte value="xd"/>El historial de práctica se queda en «%2»; no se pierde nada.</translation>
    </message>
    <message>
        <source>The practice history &quot;%1&quot; could not be saved: %2</source>
        <translation>No se pudo guardar el historial de práctica «%1»: %2</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program</source>
        <translation>lo escribió una versión más reciente del programa</translation>
    </message>
    <message>
        <source>The practice history &quot;%1&quot; could not be read: %2</source>
        <translation>No se pudo leer el historial de práctica «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;. %2</source>
        <translation>No se puede crear la carpeta «%1». %2</translation>
    </message>
    <message>
        <source>No learner &quot;%1&quot;</source>
        <translation>No hay ningún alumno «%1»</translation>
    </message>
    <message>
        <source>The learner&apos;s name file &quot;%1&quot; can&apos;t be read</source>
        <translation>No se puede leer el archivo con el nombre del alumno «%1»</translation>
    </message>
    <message>
        <source>Cannot create the learner&apos;s folder &quot;%1&quot;. %2</source>
        <translation>No se puede crear la carpeta del alumno «%1». %2</translation>
    </message>
    <message>
        <source>Cannot find a free folder for a new learner</source>
        <translation>No se encuentra una carpeta libre para un alumno nuevo</translation>
    </message>
    <message>
        <source>The only learner can&apos;t be removed</source>
        <translation>No se puede quitar el único nombre de la lista</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot;. %2</source>
        <translation>No se puede borrar «%1». %2</translation>
    </message>
    <message>
        <source>Cannot find the program&apos;s folder: %1</source>
        <translation>No se encuentra la carpeta del programa: %1</translation>
    </message>
    <message>
        <source>Cannot find the user&apos;s configuration folder: HOME is not set</source>
        <translation>No se encuentra la carpeta de configuración del usuario: HOME no está definida</translation>
    </message>
    <message>
        <source>Cannot find the user&apos;s data folder: HOME is not set</source>
        <translation>No se encuentra la carpeta de datos del usuario: HOME no está definida</translation>
    </message>
    <message>
        <source>The practice history could not be read</source>
        <translation>No se pudo leer el historial de práctica</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>No se puede mover «%1» a «%2»: %3</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>No se puede leer el archivo «%1». %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than 1 MiB</source>
        <translation>El archivo «%1» ocupa más de 1 MiB</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a regular file</source>
        <translation>«%1» no es un archivo normal</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not valid UTF-8 text (byte %2)</source>
        <translation>El archivo «%1» no es texto UTF-8 válido (byte %2)</translation>
    </message>
    <message>
        <source>A setting&apos;s value cannot hold a line break</source>
        <translation>El valor de un ajuste no puede contener un salto de línea</translation>
    </message>
    <message>
        <source>%1. Cannot rename it to &quot;%2&quot;. %3</source>
        <translation>%1. No se puede cambiar su nombre a «%2». %3</translation>
    </message>
</context>
<context>
    <name>tabulon::LanguageDialog</name>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>&amp;Language of Tabulon:</source>
        <translation>&amp;Idioma de Tabulon:</translation>
    </message>
</context>
<context>
    <name>tabulon::PlanDialog</name>
    <message>
        <source>No clock</source>
        <translation>Sin reloj</translation>
    </message>
    <message>
        <source>Sprint of 1 minute</source>
        <translation>Sprint de 1 minuto</translation>
    </message>
    <message>
        <source>Sprint of 2 minutes</source>
        <translation>Sprint de 2 minutos</translation>
    </message>
    <message>
        <source>Sprint of 5 minutes</source>
        <translation>Sprint de 5 minutos</translation>
    </message>
    <message>
        <source>5 seconds a question</source>
        <translation>5 segundos por cuenta</translation>
    </message>
    <message>
        <source>10 seconds a question</source>
        <translation>10 segundos por cuenta</translation>
    </message>
    <message>
        <source>20 seconds a question</source>
        <translation>20 segundos por cuenta</translation>
    </message>
    <message>
        <source>&amp;Addition (+)</source>
        <translation>S&amp;uma (+)</translation>
    </message>
    <message>
        <source>S&amp;ubtraction (-)</source>
        <translation>&amp;Resta (-)</translation>
    </message>
    <message>
        <source>&amp;Multiplication (x)</source>
        <translation>&amp;Multiplicación (×)</translation>
    </message>
    <message>
        <source>&amp;Division (÷)</source>
        <translation>&amp;División (:)</translation>
    </message>
    <message>
        <source>New Plan</source>
        <translation>Plan nuevo</translation>
    </message>
    <message>
        <source>Edit Plan</source>
        <translation>Cambiar el plan</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operaciones</translation>
    </message>
    <message>
        <source>Tables for multiplication and division</source>
        <translation>Tablas para multiplicar y dividir</translation>
    </message>
    <message>
        <source>Table of %1</source>
        <translation>Tabla del %1</translation>
    </message>
    <message>
        <source>Numbers for addition and subtraction</source>
        <translation>Números para sumar y restar</translation>
    </message>
    <message>
        <source>First number from</source>
        <translation>Primer número de</translation>
    </message>
    <message>
        <source>First number to</source>
        <translation>Primer número a</translation>
    </message>
    <message>
        <source>Second number from</source>
        <translation>Segundo número de</translation>
    </message>
    <message>
        <source>Second number to</source>
        <translation>Segundo número a</translation>
    </message>
    <message>
        <source>&amp;First number from</source>
        <translation>&amp;Primer número de</translation>
    </message>
    <message>
        <source>S&amp;econd number from</source>
        <translation>&amp;Segundo número de</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Subtraction may go &amp;below zero</source>
        <translation>La resta puede bajar de &amp;cero</translation>
    </message>
    <message numerus="yes">
        <source>%n questions</source>
        <translation>
            <numerusform>%Ln cuenta</numerusform>
            <numerusform>%Ln cuentas</numerusform>
        </translation>
    </message>
    <message>
        <source>Four choices</source>
        <translation>Cuatro respuestas a elegir</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Escritas con el teclado</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Largo:</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Largo</translation>
    </message>
    <message>
        <source>Ans&amp;wers:</source>
        <translation>R&amp;espuestas:</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Tiempo:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>S&amp;how the right answer after a miss</source>
        <translation>Mostrar la respuesta &amp;buena tras un fallo</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
</context>
<context>
    <name>tabulon::PlanListDialog</name>
    <message>
        <source>Practice Plans</source>
        <translation>Planes de práctica</translation>
    </message>
    <message>
        <source>Saved plans</source>
        <translation>Planes guardados</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nuevo...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Cambiar...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Empezar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Delete Plan</source>
        <translation>Borrar el plan</translation>
    </message>
    <message>
        <source>Delete the plan &quot;%1&quot; and its best score? Its answers stay in the practice history.</source>
        <translation>¿Borrar el plan «%1» y su mejor puntuación? Sus respuestas se quedan en el historial.</translation>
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
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Practice pl&amp;ans...</source>
        <translation>Pla&amp;nes de práctica...</translation>
    </message>
</context>
<context>
    <name>tabulon::ProgressChart</name>
    <message>
        <source>Progress by day</source>
        <translation>Progreso por días</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Right at the first click (%)</source>
        <translation>Bien a la primera (%)</translation>
    </message>
    <message>
        <source>Median time (s)</source>
        <translation>Tiempo mediano (s)</translation>
    </message>
    <message>
        <source>% right</source>
        <translation>% bien</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message numerus="yes">
        <source>%n days from %1 to %2. Latest day: %3 right, median time %4.</source>
        <translation>
            <numerusform>%Ln día del %1 al %2. Último día: %3 bien, tiempo mediano %4.</numerusform>
            <numerusform>%Ln días del %1 al %2. Último día: %3 bien, tiempo mediano %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day from %1 to %2. Latest day: %3 right, median time %4.</source>
        <translation>
            <numerusform>%Ln día del %1 al %2. Último día: %3 bien, tiempo mediano %4.</numerusform>
            <numerusform>%Ln días del %1 al %2. Último día: %3 bien, tiempo mediano %4.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulon::ProgressPdf</name>
    <message>
        <source>Cannot write &quot;%1&quot;. %2</source>
        <translation>No se puede escribir «%1». %2</translation>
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
        <translation>Todavía no hay preguntas de %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n question</source>
        <translation>
            <numerusform>%Ln pregunta</numerusform>
            <numerusform>%Ln preguntas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n questions</source>
        <translation>
            <numerusform>%Ln pregunta</numerusform>
            <numerusform>%Ln preguntas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day</source>
        <translation>
            <numerusform>%Ln día</numerusform>
            <numerusform>%Ln días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%Ln día</numerusform>
            <numerusform>%Ln días</numerusform>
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
        <translation>%1, %2, desde el principio: %3 en %4, %5 bien a la primera (%6 en total).</translation>
    </message>
    <message>
        <source>All operations and levels together: no clicks yet.</source>
        <translation>Todas las operaciones y niveles juntos: todavía no hay clics.</translation>
    </message>
    <message>
        <source>All operations and levels together: %1, %2.</source>
        <translation>Todas las operaciones y niveles juntos: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n right click</source>
        <translation>
            <numerusform>%Ln clic correcto</numerusform>
            <numerusform>%Ln clics correctos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n right clicks</source>
        <translation>
            <numerusform>%Ln clic correcto</numerusform>
            <numerusform>%Ln clics correctos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong click</source>
        <translation>
            <numerusform>%Ln clic incorrecto</numerusform>
            <numerusform>%Ln clics incorrectos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong clicks</source>
        <translation>
            <numerusform>%Ln clic incorrecto</numerusform>
            <numerusform>%Ln clics incorrectos</numerusform>
        </translation>
    </message>
    <message>
        <source>right, but %1</source>
        <translation>bien, pero %1</translation>
    </message>
    <message>
        <source>missed</source>
        <translation>fallada</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>known</source>
        <translation>dominada</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>por repasar</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>aprendiendo</translation>
    </message>
    <message>
        <source>not asked yet</source>
        <translation>sin preguntar aún</translation>
    </message>
    <message>
        <source>chance now %1 %, not due within a year</source>
        <translation>probabilidad ahora %1 %, no toca en un año</translation>
    </message>
    <message>
        <source>chance now %1 %, due now</source>
        <translation>probabilidad ahora %1 %, toca ahora</translation>
    </message>
    <message>
        <source>chance now %1 %, next due %2</source>
        <translation>probabilidad ahora %1 %, vuelve a tocar el %2</translation>
    </message>
    <message>
        <source>Each cell: the chance now of a right answer within 3 s, in per cent.</source>
        <translation>Cada casilla: la probabilidad ahora, en tanto por ciento, de acertar en 3 s.</translation>
    </message>
    <message>
        <source>Nothing is due now.</source>
        <translation>Ahora no toca nada.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 y %Ln más</numerusform>
            <numerusform>%1 y %Ln más</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Due now: %1.</source>
        <translation>Toca ahora: %1.</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation>Todavía no hay respuestas.</translation>
    </message>
    <message>
        <source>%1, %2 right at the first click, median time %3.</source>
        <translation>%1, %2 bien a la primera, tiempo mediano %3.</translation>
    </message>
    <message>
        <source>Best sprint score: %1.</source>
        <translation>Mejor sprint: %1.</translation>
    </message>
</context>
<context>
    <name>tabulon::ReportText</name>
    <message>
        <source>Period covered: no practice yet</source>
        <translation>Periodo: todavía sin práctica</translation>
    </message>
    <message>
        <source>Period covered: %1 to %2</source>
        <translation>Periodo: del %1 al %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>A deleted plan: %1</source>
        <translation>Un plan borrado: %1</translation>
    </message>
    <message>
        <source>Progress report: %1</source>
        <translation>Informe de progreso: %1</translation>
    </message>
    <message>
        <source>Made on %1</source>
        <translation>Hecho el %1</translation>
    </message>
    <message>
        <source>Practice plans</source>
        <translation>Planes de práctica</translation>
    </message>
    <message>
        <source>Weakest facts: none now</source>
        <translation>Cuentas más difíciles: ninguna ahora</translation>
    </message>
    <message>
        <source>Weakest facts</source>
        <translation>Cuentas más difíciles</translation>
    </message>
    <message>
        <source>Weakest facts in the standard sets: none now</source>
        <translation>Cuentas más difíciles fuera de los planes: ninguna ahora</translation>
    </message>
    <message>
        <source>Weakest facts in the standard sets</source>
        <translation>Cuentas más difíciles fuera de los planes</translation>
    </message>
    <message>
        <source>%1: %2 (%3 missed)</source>
        <translation>%1: %2 (%3 falladas)</translation>
    </message>
    <message>
        <source>K</source>
        <comment>known</comment>
        <translation>D</translation>
    </message>
    <message>
        <source>W</source>
        <comment>weak</comment>
        <translation>R</translation>
    </message>
    <message>
        <source>L</source>
        <comment>learning</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>Multiplication and division facts, Easy: %1 known, %2 weak, %3 learning</source>
        <translation>Cuentas de multiplicar y dividir, Fácil: %1 dominada, %2 por repasar, %3 aprendiendo</translation>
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
        <translation>Bien a la primera:</translation>
    </message>
    <message>
        <source>Missed:</source>
        <translation>Fallos:</translation>
    </message>
    <message>
        <source>Median time per question:</source>
        <translation>Tiempo mediano por cuenta:</translation>
    </message>
    <message>
        <source>Best score so far:</source>
        <translation>Mejor puntuación hasta ahora:</translation>
    </message>
    <message>
        <source>A new best score!</source>
        <translation>¡Nueva mejor puntuación!</translation>
    </message>
</context>
<context>
    <name>tabulon::TAppForm</name>
    <message>
        <source>Question shadow</source>
        <translation>Sombra de la pregunta</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Result shadow</source>
        <translation>Sombra del resultado</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Tecla %1</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Respuesta %1</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Update Notifications</source>
        <translation>Avisos de nuevas versiones</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Ayuda en línea</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opciones...</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Enviar tu opinión...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Progreso...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>The new language shows when Tabulon starts again.</source>
        <translation>El nuevo idioma aparecerá la próxima vez que abras Tabulon.</translation>
    </message>
    <message>
        <source>&amp;Learners...</source>
        <translation>Al&amp;umnos...</translation>
    </message>
    <message>
        <source>Lan&amp;guage...</source>
        <translation>&amp;Idioma...</translation>
    </message>
    <message>
        <source>Progress - %1</source>
        <translation>Progreso - %1</translation>
    </message>
</context>
<context>
    <name>tabulon::TForm4</name>
    <message>
        <source>Hard to read: contrast %1:1 (3:1 needed)</source>
        <translation>Difícil de leer: contraste %1:1 (hace falta 3:1)</translation>
    </message>
</context>
<context>
    <name>tabulon::TLearnerChooser</name>
    <message>
        <source>Who is practising?</source>
        <translation>¿Quién practica?</translation>
    </message>
    <message>
        <source>&amp;Choose your name:</source>
        <translation>&amp;Elige tu nombre:</translation>
    </message>
    <message>
        <source>Learners</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>Em&amp;pezar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>tabulon::TLearnersForm</name>
    <message>
        <source>Learners</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>&amp;Learners on this computer:</source>
        <translation>&amp;Alumnos en este ordenador:</translation>
    </message>
    <message>
        <source>Learners on this computer</source>
        <translation>Alumnos en este ordenador</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>Aña&amp;dir...</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>&amp;Renombrar...</translation>
    </message>
    <message>
        <source>Re&amp;move...</source>
        <translation>&amp;Quitar...</translation>
    </message>
    <message>
        <source>Res&amp;tore</source>
        <translation>Rec&amp;uperar</translation>
    </message>
    <message>
        <source>&amp;Switch To</source>
        <translation>&amp;Cambiar a</translation>
    </message>
    <message>
        <source>&amp;Overview...</source>
        <translation>&amp;Vista general...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>Add Learner</source>
        <translation>Añadir alumno</translation>
    </message>
    <message>
        <source>&amp;Name of the new learner:</source>
        <translation>&amp;Nombre del alumno nuevo:</translation>
    </message>
    <message>
        <source>Rename Learner</source>
        <translation>Renombrar alumno</translation>
    </message>
    <message>
        <source>&amp;New name:</source>
        <translation>&amp;Nombre nuevo:</translation>
    </message>
</context>
<context>
    <name>tabulon::TNewVer</name>
    <message>
        <source>Update notice</source>
        <translation>Aviso de nueva versión</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>NUEVA VERSIÓN</translation>
    </message>
</context>
<context>
    <name>tabulon::TOverviewForm</name>
    <message>
        <source>Learners&apos; Overview</source>
        <translation>Vista general de los alumnos</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Sets this week</source>
        <translation>Rondas esta semana</translation>
    </message>
    <message>
        <source>Right first try</source>
        <translation>Bien a la primera</translation>
    </message>
    <message>
        <source>Facts known</source>
        <translation>Cuentas sabidas</translation>
    </message>
    <message>
        <source>Facts weak</source>
        <translation>Cuentas por repasar</translation>
    </message>
    <message>
        <source>Best sprints</source>
        <translation>Mejores sprints</translation>
    </message>
    <message>
        <source>Last practice</source>
        <translation>Última práctica</translation>
    </message>
    <message>
        <source>Learners side by side</source>
        <translation>Los alumnos lado a lado</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Progreso...</translation>
    </message>
    <message>
        <source>Print &amp;Report...</source>
        <translation>Imprimir el &amp;informe...</translation>
    </message>
    <message>
        <source>&amp;Export Answers...</source>
        <translation>&amp;Exportar respuestas...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Progress - %1</source>
        <translation>Progreso - %1</translation>
    </message>
    <message>
        <source>Save Progress Report</source>
        <translation>Guardar el informe de progreso</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The progress report of %1 was saved to &quot;%2&quot;.</source>
        <translation>El informe de progreso de %1 se guardó en «%2».</translation>
    </message>
    <message>
        <source>Export Answers</source>
        <translation>Exportar respuestas</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The answers of %1 were saved to &quot;%2&quot;.</source>
        <translation>Las respuestas de %1 se guardaron en «%2».</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
</context>
<context>
    <name>tabulon::TProgressForm</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>&amp;Operation:</source>
        <translation>&amp;Operación:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Nivel:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Desde el principio</translation>
    </message>
    <message>
        <source>Weak now</source>
        <translation>Por repasar</translation>
    </message>
    <message>
        <source>Fact</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Falladas</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Tiempo mediano</translation>
    </message>
    <message>
        <source>Lately</source>
        <translation>Últimamente</translation>
    </message>
    <message>
        <source>Missed most, last %1 days of practice</source>
        <translation>Las más falladas, últimos %1 días de práctica</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Missed most</source>
        <translation>Las más falladas</translation>
    </message>
    <message>
        <source>Mistakes of the last set</source>
        <translation>Errores de la última ronda</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Tu respuesta</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Easy facts</source>
        <translation>Cuentas fáciles</translation>
    </message>
    <message>
        <source>Facts of</source>
        <translation>Cuentas de</translation>
    </message>
    <message>
        <source>Easy facts by their two numbers</source>
        <translation>Cuentas fáciles según sus dos números</translation>
    </message>
    <message>
        <source>Ask &amp;weak facts more often</source>
        <translation>Preguntar más a menudo las cuentas por &amp;repasar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The practice history could not be read; see above.</source>
        <translation>No se ha podido leer el historial de práctica; mira arriba.</translation>
    </message>
    <message>
        <source>No answers yet. Play a set, and your progress shows here.</source>
        <translation>Todavía no hay respuestas. Juega una ronda y aquí verás tu progreso.</translation>
    </message>
    <message>
        <source> Choose another operation or level above.</source>
        <translation> Elige arriba otra operación u otro nivel.</translation>
    </message>
    <message>
        <source>No weak facts yet.</source>
        <translation>Todavía no hay cuentas por repasar.</translation>
    </message>
    <message>
        <source>No weak facts now: the last three showings of each fact were right within 3 s.</source>
        <translation>Ahora no hay cuentas por repasar: las tres últimas veces, cada cuenta estuvo bien en menos de 3 s.</translation>
    </message>
    <message>
        <source>No question missed in the last %1 days of practice.</source>
        <translation>Ninguna pregunta fallada en los últimos %1 días de práctica.</translation>
    </message>
    <message>
        <source>No mistakes in the last set.</source>
        <translation>Ningún error en la última ronda.</translation>
    </message>
    <message>
        <source>: %1, shown %2, missed %3</source>
        <translation>: %1, vista %2 veces, fallada %3 veces</translation>
    </message>
    <message>
        <source>: not a question at Easy</source>
        <translation>: no es una pregunta del nivel Fácil</translation>
    </message>
    <message>
        <source>Reading your practice history…</source>
        <translation>Leyendo tu historial de práctica…</translation>
    </message>
    <message>
        <source>Questions:</source>
        <translation>Preguntas:</translation>
    </message>
    <message>
        <source>As the le&amp;vels say</source>
        <translation>Según los ni&amp;veles</translation>
    </message>
    <message>
        <source>Ada&amp;ptive practice</source>
        <translation>Práctica a&amp;daptada</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Plan summary</source>
        <translation>Resumen del plan</translation>
    </message>
    <message>
        <source>Pl&amp;an:</source>
        <translation>&amp;Plan:</translation>
    </message>
</context>
</TS>
