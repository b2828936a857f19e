<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Convert</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>«%1» no es una hora válida</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Índice de lista fuera de los límites (%1)</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>FileContent</name>
    <message>
        <source>Not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
</context>
<context>
    <name>NextAlarm</name>
    <message>
        <source>%1 d</source>
        <translation>%1 d</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Next alarm: %1 (in %2)</source>
        <translation>Alarma: %1 (en %2)</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Ninguna alarma programada</translation>
    </message>
    <message>
        <source>No alarm will ring: the alarm time in auto.ini is not valid</source>
        <translation>No sonará: la hora de auto.ini no es válida</translation>
    </message>
    <message>
        <source>will not wake the computer after %1</source>
        <comment>%1 a power action</comment>
        <translation>no despertará el ordenador después de «%1»</translation>
    </message>
    <message>
        <source>; %1</source>
        <comment>the line, a note</comment>
        <translation>; %1</translation>
    </message>
    <message>
        <source>will not wake the computer from sleep: no wake-up clock</source>
        <translation>no sacará el ordenador de la suspensión: no hay reloj de activación</translation>
    </message>
    <message>
        <source>will not wake the computer from sleep: the service may not use the wake-up clock</source>
        <translation>no sacará el ordenador de la suspensión: el servicio no tiene permiso para usar el reloj de activación</translation>
    </message>
    <message>
        <source>will not wake the computer from sleep: the wake-up clock does not work</source>
        <translation>no sacará el ordenador de la suspensión: el reloj de activación no funciona</translation>
    </message>
</context>
<context>
    <name>PeerError</name>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>it needs an authorization that was not given</source>
        <translation>requiere una autorización que no se concedió</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>no hubo respuesta a tiempo</translation>
    </message>
    <message>
        <source>the service is not running</source>
        <translation>el servicio no está en marcha</translation>
    </message>
    <message>
        <source>the message bus cannot be reached</source>
        <translation>no se puede acceder al bus de mensajes</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>no admitido</translation>
    </message>
    <message>
        <source>the service does not offer it</source>
        <translation>el servicio no lo ofrece</translation>
    </message>
    <message>
        <source>Reason: %1.</source>
        <translation>Motivo: %1.</translation>
    </message>
</context>
<context>
    <name>TAlarmNotification</name>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Posponer</translation>
    </message>
    <message>
        <source>Dawnlark Player</source>
        <translation>Reproductor Dawnlark</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
</context>
<context>
    <name>TAudibleOutput</name>
    <message>
        <source>The sound was muted; it is on for the alarm.</source>
        <translation>El sonido estaba silenciado; está activado para la alarma.</translation>
    </message>
    <message>
        <source>The sound was at %1 %; it is at %2 % for the alarm.</source>
        <translation>El sonido estaba al %1 %; está al %2 % para la alarma.</translation>
    </message>
    <message>
        <source>The sound output was suspended; it is on for the alarm.</source>
        <translation>La salida de sonido estaba suspendida; está activada para la alarma.</translation>
    </message>
</context>
<context>
    <name>TAutoClosePanel</name>
    <message>
        <source>Allows auto</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Specified time:</source>
        <translation>Hora fija:</translation>
    </message>
    <message>
        <source>Count down:</source>
        <translation>Cuenta atrás:</translation>
    </message>
    <message>
        <source>&amp;Notice:</source>
        <translation>&amp;Aviso:</translation>
    </message>
    <message>
        <source>mins</source>
        <translation>min</translation>
    </message>
    <message>
        <source>secs</source>
        <translation>s</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TAutoPlayPanel</name>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Tues</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mié</translation>
    </message>
    <message>
        <source>Thurs</source>
        <translation>Jue</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sáb</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Sonar</translation>
    </message>
    <message>
        <source>Play all the time</source>
        <translation>Sonar sin fin</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Luego</translation>
    </message>
    <message>
        <source>&amp;Notice:</source>
        <translation>&amp;Aviso:</translation>
    </message>
    <message>
        <source>secs</source>
        <translation>s</translation>
    </message>
    <message>
        <source>&amp;PlayTime</source>
        <translation>&amp;Hora</translation>
    </message>
    <message>
        <source>PlayDate</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>mins</source>
        <translation>min</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Volumen</translation>
    </message>
    <message>
        <source>Perform &amp;fade in effect first </source>
        <translation>&amp;Fundido de entrada de </translation>
    </message>
    <message>
        <source>&amp;Snooze:</source>
        <translation>&amp;Posponer:</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>Parar</translation>
    </message>
</context>
<context>
    <name>TAutoPlayRun</name>
    <message>
        <source>Snoozed until %1</source>
        <translation>Pospuesta hasta las %1</translation>
    </message>
    <message>
        <source>The playlist is empty.</source>
        <translation>La lista de reproducción está vacía.</translation>
    </message>
    <message>
        <source>Alarm tone</source>
        <translation>Tono de alarma</translation>
    </message>
    <message>
        <source>The alarm tone plays instead.</source>
        <translation>En su lugar suena el tono de alarma.</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Auto %1</source>
        <translation>Auto: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>System will be standby in</source>
        <translation>El sistema se suspenderá en</translation>
    </message>
    <message>
        <source>System will be hibernate in</source>
        <translation>El sistema hibernará en</translation>
    </message>
    <message>
        <source>System will be shutdown in</source>
        <translation>El sistema se apagará en</translation>
    </message>
    <message>
        <source>%1 %2 seconds...</source>
        <translation>%1 %2 segundos...</translation>
    </message>
</context>
<context>
    <name>TForm_list</name>
    <message>
        <source>&quot;%1&quot; holds no playlist entry; the playlist is unchanged.</source>
        <translation>«%1» no contiene ninguna entrada; la lista de reproducción no cambia.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds no audio file to add.</source>
        <translation>La carpeta «%1» no contiene ningún archivo de audio que añadir.</translation>
    </message>
    <message>
        <source>MP3 list</source>
        <translation>Lista MP3</translation>
    </message>
    <message>
        <source>Play(&amp;P)</source>
        <translation>Reproducir(&amp;R)</translation>
    </message>
    <message>
        <source>Add File(s)(&amp;M)</source>
        <translation>Añadir archivos(&amp;A)</translation>
    </message>
    <message>
        <source>Select All(&amp;A)</source>
        <translation>Seleccionar todo(&amp;T)</translation>
    </message>
    <message>
        <source>Invert Select(&amp;I)</source>
        <translation>Invertir selección(&amp;I)</translation>
    </message>
    <message>
        <source>Delete(&amp;D)</source>
        <translation>Eliminar(&amp;E)</translation>
    </message>
    <message>
        <source>Clear List(&amp;C)</source>
        <translation>Vaciar lista(&amp;V)</translation>
    </message>
    <message>
        <source>Load List From...</source>
        <translation>Cargar lista...</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Save List To...</source>
        <translation>Guardar lista como...</translation>
    </message>
    <message>
        <source>Add file(s)</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Save to ...</source>
        <translation>Guardar en ...</translation>
    </message>
    <message>
        <source>Load from ...</source>
        <translation>Cargar desde ...</translation>
    </message>
    <message>
        <source>M3U8 playlist (*.m3u8)</source>
        <translation>Lista de reproducción M3U8 (*.m3u8)</translation>
    </message>
    <message>
        <source>M3U playlist (*.m3u)</source>
        <translation>Lista de reproducción M3U (*.m3u)</translation>
    </message>
    <message>
        <source>PLS playlist (*.pls)</source>
        <translation>Lista de reproducción PLS (*.pls)</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Texto sin formato (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>MP3 List</source>
        <translation>Lista MP3</translation>
    </message>
    <message>
        <source>Auto Play Settings</source>
        <translation>Inicio automático</translation>
    </message>
    <message>
        <source>Auto Close Settings</source>
        <translation>Autoapagado</translation>
    </message>
    <message>
        <source>All playlists (*.m3u8 *.m3u *.pls *.xspf *.txt)</source>
        <translation>Todas las listas de reproducción (*.m3u8 *.m3u *.pls *.xspf *.txt)</translation>
    </message>
    <message>
        <source>XSPF playlist (*.xspf)</source>
        <translation>Lista de reproducción XSPF (*.xspf)</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>page tab</comment>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Auto Play</source>
        <comment>page tab</comment>
        <translation>Autoinicio</translation>
    </message>
    <message>
        <source>Auto Close</source>
        <comment>page tab</comment>
        <translation>Autoapagado</translation>
    </message>
    <message>
        <source>Load List From...(&amp;L)</source>
        <translation>Cargar lista...(&amp;C)</translation>
    </message>
    <message>
        <source>Save List To...(&amp;S)</source>
        <translation>Guardar lista como...(&amp;G)</translation>
    </message>
</context>
<context>
    <name>TForm_main</name>
    <message>
        <source>Stop Alarm(&amp;A)</source>
        <translation>Detener alarma(&amp;D)</translation>
    </message>
    <message>
        <source>Snooze(&amp;S)</source>
        <translation>Posponer(&amp;P)</translation>
    </message>
    <message>
        <source>Open File(&amp;O)</source>
        <translation>Abrir archivo(&amp;A)</translation>
    </message>
    <message>
        <source>Control(&amp;C)</source>
        <translation>Control(&amp;C)</translation>
    </message>
    <message>
        <source>MP3 List(&amp;L)</source>
        <translation>Lista MP3(&amp;L)</translation>
    </message>
    <message>
        <source>Play(&amp;P)</source>
        <translation>Reproducir(&amp;R)</translation>
    </message>
    <message>
        <source>Stop(&amp;S)</source>
        <translation>Detener(&amp;D)</translation>
    </message>
    <message>
        <source>Previous Clip(&amp;V)</source>
        <translation>Pista anterior(&amp;A)</translation>
    </message>
    <message>
        <source>Next Clip(&amp;B)</source>
        <translation>Pista siguiente(&amp;S)</translation>
    </message>
    <message>
        <source>Continuous Play(&amp;R)</source>
        <translation>Reproducción continua(&amp;C)</translation>
    </message>
    <message>
        <source>Shuffle Play(&amp;T)</source>
        <translation>Reproducción aleatoria(&amp;E)</translation>
    </message>
    <message>
        <source>Volume Up(&amp;+)</source>
        <translation>Subir volumen(&amp;+)</translation>
    </message>
    <message>
        <source>Volume Down(&amp;-)</source>
        <translation>Bajar volumen(&amp;-)</translation>
    </message>
    <message>
        <source>Mute(&amp;M)</source>
        <translation>Silenciar(&amp;S)</translation>
    </message>
    <message>
        <source>Tools(&amp;T)</source>
        <translation>Herramientas(&amp;H)</translation>
    </message>
    <message>
        <source>Auto Play Settings(&amp;P)</source>
        <translation>Ajustes de inicio automático(&amp;I)</translation>
    </message>
    <message>
        <source>Auto Close Settings(&amp;C)</source>
        <translation>Ajustes de apagado automático(&amp;C)</translation>
    </message>
    <message>
        <source>Stay On Top(&amp;F)</source>
        <translation>Siempre visible(&amp;V)</translation>
    </message>
    <message>
        <source>Switch Mode(&amp;W)</source>
        <translation>Cambiar modo(&amp;M)</translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation>Salir(&amp;R)</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Minimizar(&amp;N)</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>Ayuda(&amp;Y)</translation>
    </message>
    <message>
        <source>No MP3 Playing...</source>
        <translation>Ningún MP3 en reproducción...</translation>
    </message>
    <message>
        <source>*.mp3 (*.mp3)</source>
        <translation>*.mp3 (*.mp3)</translation>
    </message>
    <message>
        <source>*.wav (*.wav)</source>
        <translation>*.wav (*.wav)</translation>
    </message>
    <message>
        <source>*.* (*)</source>
        <translation>*.* (*)</translation>
    </message>
    <message>
        <source>KBPS:</source>
        <translation>kbit/s:</translation>
    </message>
    <message>
        <source>KHz:</source>
        <translation>kHz:</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Open file(s)</source>
        <translation>Abrir archivos</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Reproduciendo</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Dawnlark Player Help</source>
        <translation>Ayuda del Reproductor Dawnlark</translation>
    </message>
</context>
<context>
    <name>TIniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
</context>
<context>
    <name>TMediaPlayer</name>
    <message>
        <source>No audio output: the GStreamer element autoaudiosink is not installed.</source>
        <translation>No hay salida de audio: el elemento de GStreamer autoaudiosink no está instalado.</translation>
    </message>
    <message>
        <source>The audio output description could not be used.</source>
        <translation>No se pudo usar la descripción de la salida de audio.</translation>
    </message>
    <message>
        <source>The alarm tone needs the GStreamer elements audiotestsrc, audioconvert, volume and audioresample.</source>
        <translation>El tono de alarma necesita los elementos de GStreamer audiotestsrc, audioconvert, volume y audioresample.</translation>
    </message>
    <message>
        <source>The alarm tone cannot reach the audio output.</source>
        <translation>El tono de alarma no llega a la salida de audio.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>«%1» no es un archivo normal.</translation>
    </message>
    <message>
        <source>The GStreamer element playbin is not installed.</source>
        <translation>El elemento de GStreamer playbin no está instalado.</translation>
    </message>
    <message>
        <source>The file could not be opened for playing.</source>
        <translation>No se pudo abrir el archivo para reproducirlo.</translation>
    </message>
    <message>
        <source>The file did not become ready to play within %1 seconds.</source>
        <translation>El archivo no estuvo listo para reproducirse en %1 segundos.</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Ningún dispositivo MCI abierto</translation>
    </message>
    <message>
        <source>No file name given.</source>
        <translation>No se indicó ningún nombre de archivo.</translation>
    </message>
    <message>
        <source>The device refused to play.</source>
        <translation>El dispositivo se negó a reproducir.</translation>
    </message>
    <message>
        <source>The device refused to stop.</source>
        <translation>El dispositivo se negó a detenerse.</translation>
    </message>
    <message>
        <source>The device refused to pause.</source>
        <translation>El dispositivo se negó a pausar.</translation>
    </message>
    <message>
        <source>The device cannot move to %1 ms.</source>
        <translation>El dispositivo no puede ir a %1 ms.</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Código de error desconocido</translation>
    </message>
</context>
<context>
    <name>TPlaybackCore</name>
    <message>
        <source>The entry stopped playing: its position has not moved for %1 s.</source>
        <translation>La entrada dejó de sonar: su posición no se ha movido en %1 s.</translation>
    </message>
    <message>
        <source>Cannot play “%1” (%2): %3</source>
        <translation>No se puede reproducir «%1» (%2): %3</translation>
    </message>
</context>
<context>
    <name>TPlaylistFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. Not a regular file.</source>
        <translation>No se puede abrir el archivo «%1». No es un archivo normal.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot add this file to the playlist: its name holds a line break or a NUL byte.</source>
        <translation>No se puede añadir este archivo a la lista de reproducción: su nombre contiene un salto de línea o un byte NUL.</translation>
    </message>
    <message>
        <source>Cannot add these files to the playlist: their names hold line breaks or NUL bytes.</source>
        <translation>No se pueden añadir estos archivos a la lista de reproducción: sus nombres contienen saltos de línea o bytes NUL.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: not an XSPF playlist (%2).</source>
        <translation>No se puede leer «%1»: no es una lista de reproducción XSPF (%2).</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: at %2 MB it is larger than a playlist can be (%3 MB).</source>
        <translation>No se puede leer «%1»: con %2 MB es más grande de lo que puede ser una lista de reproducción (%3 MB).</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: it would not be a well-formed playlist (%2). The file was not written.</source>
        <translation>No se puede guardar «%1»: no sería una lista de reproducción bien formada (%2). No se ha escrito el archivo.</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>el texto no es UTF-8</translation>
    </message>
    <message>
        <source>a name or title holds text that is not Unicode</source>
        <translation>un nombre o un título contiene texto que no es Unicode</translation>
    </message>
</context>
<context>
    <name>TPowerAction</name>
    <message>
        <source>Turn off</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Hibernar</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Apagado</translation>
    </message>
</context>
<context>
    <name>TServiceControl</name>
    <message>
        <source>No alarm will ring: no systemd user manager</source>
        <translation>Sin alarma: no hay systemd de usuario</translation>
    </message>
</context>
<context>
    <name>TServiceInstaller</name>
    <message>
        <source>The path %1 holds a quote, a backslash or a control character, which systemd does not accept</source>
        <translation>La ruta %1 contiene una comilla, una barra invertida o un carácter de control, que systemd no acepta</translation>
    </message>
    <message>
        <source>The path of the program is not absolute: %1</source>
        <translation>La ruta del programa no es absoluta: %1</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Cannot create the link %1</source>
        <translation>No se puede crear el enlace %1</translation>
    </message>
    <message>
        <source>The unit %1 is not installed</source>
        <translation>La unidad %1 no está instalada</translation>
    </message>
    <message>
        <source>Cannot remove %1</source>
        <translation>No se puede eliminar %1</translation>
    </message>
    <message>
        <source>Service &quot;%1&quot; failed to install with error: &quot;%2&quot;</source>
        <translation>No se pudo instalar el servicio «%1»; error: «%2»</translation>
    </message>
    <message>
        <source>Service &quot;%1&quot; failed to uninstall with error: &quot;%2&quot;</source>
        <translation>No se pudo desinstalar el servicio «%1»; error: «%2»</translation>
    </message>
    <message>
        <source>Service installed successfully</source>
        <translation>Servicio instalado correctamente</translation>
    </message>
    <message>
        <source>Service uninstalled successfully</source>
        <translation>Servicio desinstalado correctamente</translation>
    </message>
    <message>
        <source>Service installed, but no systemd user manager is running for you, so nothing runs it and no alarm will ring. It starts at your next login to a session with a systemd user manager.</source>
        <translation>Servicio instalado, pero no hay ningún gestor de usuario de systemd en marcha para usted: nada lo ejecuta y no sonará ninguna alarma. Se iniciará en su próximo inicio de sesión en una sesión con gestor de usuario de systemd.</translation>
    </message>
    <message>
        <source>The systemd user manager refused to enable it.</source>
        <translation>El gestor de usuario de systemd se negó a activarlo.</translation>
    </message>
    <message>
        <source>The systemd user manager refused to disable it.</source>
        <translation>El gestor de usuario de systemd se negó a desactivarlo.</translation>
    </message>
    <message>
        <source>The systemd user manager refused to reload its units.</source>
        <translation>El gestor de usuario de systemd se negó a recargar sus unidades.</translation>
    </message>
</context>
<context>
    <name>TSkinControl</name>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Previous Clip</source>
        <translation>Pista anterior</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Puase</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Next Clip</source>
        <translation>Pista siguiente</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Continuous Play</source>
        <translation>Reproducción continua</translation>
    </message>
    <message>
        <source>Shuffle Play</source>
        <translation>Reproducción aleatoria</translation>
    </message>
    <message>
        <source>Auto Close</source>
        <translation>Apagado automático</translation>
    </message>
    <message>
        <source>More Info</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>MP3 List</source>
        <translation>Lista MP3</translation>
    </message>
    <message>
        <source>Switch Mode</source>
        <translation>Cambiar modo</translation>
    </message>
</context>
<context>
    <name>TSkinGraphics</name>
    <message>
        <source>Invalid file format: %1</source>
        <translation>Formato de archivo no válido: %1</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 has a damaged header.</source>
        <translation>el mapa de bits de la entrada %1 tiene la cabecera dañada.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 has an impossible size.</source>
        <translation>el mapa de bits de la entrada %1 tiene un tamaño imposible.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 is larger than %2 x %2 pixels.</source>
        <translation>el mapa de bits de la entrada %1 supera los %2 x %2 píxeles.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 has an unknown depth.</source>
        <translation>el mapa de bits de la entrada %1 tiene una profundidad desconocida.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 is cut short.</source>
        <translation>el mapa de bits de la entrada %1 está truncado.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 is compressed in an unknown way.</source>
        <translation>el mapa de bits de la entrada %1 está comprimido de un modo desconocido.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 cannot be read.</source>
        <translation>no se puede leer el mapa de bits de la entrada %1.</translation>
    </message>
    <message>
        <source>TSkinSkin needs to be placed on a form.</source>
        <translation>TSkinSkin debe colocarse en un formulario.</translation>
    </message>
    <message>
        <source>entry %1 ends inside its bitmap.</source>
        <translation>la entrada %1 termina dentro de su mapa de bits.</translation>
    </message>
    <message>
        <source>entry %1 does not hold a BMP bitmap.</source>
        <translation>la entrada %1 no contiene un mapa de bits BMP.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 is too small to be one.</source>
        <translation>el mapa de bits de la entrada %1 es demasiado pequeño para serlo.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 runs past the end of the data.</source>
        <translation>el mapa de bits de la entrada %1 sobrepasa el final de los datos.</translation>
    </message>
    <message>
        <source>Stream write error: %1</source>
        <translation>Error de escritura en el flujo: %1</translation>
    </message>
    <message>
        <source>the bitmap is no longer there.</source>
        <translation>el mapa de bits ya no existe.</translation>
    </message>
    <message>
        <source>Invalid file format.</source>
        <translation>Formato de archivo no válido.</translation>
    </message>
    <message>
        <source>the count of graphics is missing.</source>
        <translation>falta el número de gráficos.</translation>
    </message>
    <message>
        <source>entry %1 of %2 is missing.</source>
        <translation>falta la entrada %1 de %2.</translation>
    </message>
    <message>
        <source>the name of entry %1 runs past the end of the data.</source>
        <translation>el nombre de la entrada %1 sobrepasa el final de los datos.</translation>
    </message>
    <message>
        <source>entry %1 ends after its name.</source>
        <translation>la entrada %1 termina tras su nombre.</translation>
    </message>
    <message>
        <source>the graphics up to entry %1 take more than %2 MiB.</source>
        <translation>los gráficos hasta la entrada %1 ocupan más de %2 MiB.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Only local files can be opened: %1</source>
        <translation>Solo se pueden abrir archivos locales: %1</translation>
    </message>
</context>
</TS>
