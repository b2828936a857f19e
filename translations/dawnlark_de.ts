<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Convert</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige Ganzzahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>„%1“ ist keine gültige Uhrzeit</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Listenindex außerhalb des gültigen Bereichs (%1)</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>FileContent</name>
    <message>
        <source>Not a regular file.</source>
        <translation>Es ist keine reguläre Datei.</translation>
    </message>
</context>
<context>
    <name>NextAlarm</name>
    <message>
        <source>%1 d</source>
        <translation>%1 T</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 Std.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>Next alarm: %1 (in %2)</source>
        <translation>Wecker: %1 (in %2)</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Kein Wecker gestellt</translation>
    </message>
    <message>
        <source>No alarm will ring: the alarm time in auto.ini is not valid</source>
        <translation>Kein Wecker: die Weckzeit in auto.ini ist ungültig</translation>
    </message>
    <message>
        <source>will not wake the computer after %1</source>
        <comment>%1 a power action</comment>
        <translation>weckt den Computer nach „%1“ nicht</translation>
    </message>
    <message>
        <source>; %1</source>
        <comment>the line, a note</comment>
        <translation>; %1</translation>
    </message>
    <message>
        <source>will not wake the computer from sleep: no wake-up clock</source>
        <translation>weckt den Computer nicht aus dem Standby: keine Weckuhr vorhanden</translation>
    </message>
    <message>
        <source>will not wake the computer from sleep: the service may not use the wake-up clock</source>
        <translation>weckt den Computer nicht aus dem Standby: der Dienst darf die Weckuhr nicht verwenden</translation>
    </message>
    <message>
        <source>will not wake the computer from sleep: the wake-up clock does not work</source>
        <translation>weckt den Computer nicht aus dem Standby: die Weckuhr funktioniert nicht</translation>
    </message>
</context>
<context>
    <name>PeerError</name>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>it needs an authorization that was not given</source>
        <translation>dafür fehlt eine Berechtigung, die nicht erteilt wurde</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>keine Antwort in der vorgesehenen Zeit</translation>
    </message>
    <message>
        <source>the service is not running</source>
        <translation>der Dienst läuft nicht</translation>
    </message>
    <message>
        <source>the message bus cannot be reached</source>
        <translation>der Nachrichtenbus ist nicht erreichbar</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>nicht unterstützt</translation>
    </message>
    <message>
        <source>the service does not offer it</source>
        <translation>der Dienst bietet das nicht an</translation>
    </message>
    <message>
        <source>Reason: %1.</source>
        <translation>Grund: %1.</translation>
    </message>
</context>
<context>
    <name>TAlarmNotification</name>
    <message>
        <source>Stop</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Schlummern</translation>
    </message>
    <message>
        <source>Dawnlark Player</source>
        <translation>Dawnlark Player</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Wecker</translation>
    </message>
</context>
<context>
    <name>TAudibleOutput</name>
    <message>
        <source>The sound was muted; it is on for the alarm.</source>
        <translation>Der Ton war stummgeschaltet; für den Wecker ist er eingeschaltet.</translation>
    </message>
    <message>
        <source>The sound was at %1 %; it is at %2 % for the alarm.</source>
        <translation>Die Lautstärke war auf %1 %; für den Wecker steht sie auf %2 %.</translation>
    </message>
    <message>
        <source>The sound output was suspended; it is on for the alarm.</source>
        <translation>Die Tonausgabe war im Ruhezustand; für den Wecker ist sie eingeschaltet.</translation>
    </message>
</context>
<context>
    <name>TAutoClosePanel</name>
    <message>
        <source>Allows auto</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Specified time:</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <source>Count down:</source>
        <translation>Countdown:</translation>
    </message>
    <message>
        <source>&amp;Notice:</source>
        <translation>&amp;Vorwarnung:</translation>
    </message>
    <message>
        <source>mins</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>secs</source>
        <translation>Sek.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TAutoPlayPanel</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tues</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thurs</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Play all the time</source>
        <translation>Endlos</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Dann</translation>
    </message>
    <message>
        <source>&amp;Notice:</source>
        <translation>&amp;nach</translation>
    </message>
    <message>
        <source>secs</source>
        <translation>Sek.</translation>
    </message>
    <message>
        <source>&amp;PlayTime</source>
        <translation>&amp;Startzeit</translation>
    </message>
    <message>
        <source>PlayDate</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>mins</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Lautstärke</translation>
    </message>
    <message>
        <source>Perform &amp;fade in effect first </source>
        <translation>Sanft &amp;einblenden über </translation>
    </message>
    <message>
        <source>&amp;Snooze:</source>
        <translation>Schlu&amp;mmern:</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>TEST</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOPP</translation>
    </message>
</context>
<context>
    <name>TAutoPlayRun</name>
    <message>
        <source>Snoozed until %1</source>
        <translation>Schlummern bis %1</translation>
    </message>
    <message>
        <source>The playlist is empty.</source>
        <translation>Die Wiedergabeliste ist leer.</translation>
    </message>
    <message>
        <source>Alarm tone</source>
        <translation>Weckton</translation>
    </message>
    <message>
        <source>The alarm tone plays instead.</source>
        <translation>Stattdessen erklingt der Weckton.</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Auto %1</source>
        <translation>Automatisch: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>System will be standby in</source>
        <translation>Standby des Systems in</translation>
    </message>
    <message>
        <source>System will be hibernate in</source>
        <translation>Tiefschlaf des Systems in</translation>
    </message>
    <message>
        <source>System will be shutdown in</source>
        <translation>Herunterfahren des Systems in</translation>
    </message>
    <message>
        <source>%1 %2 seconds...</source>
        <translation>%1 %2 Sekunden...</translation>
    </message>
</context>
<context>
    <name>TForm_list</name>
    <message>
        <source>&quot;%1&quot; holds no playlist entry; the playlist is unchanged.</source>
        <translation>„%1“ enthält keinen Eintrag; die Wiedergabeliste bleibt unverändert.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds no audio file to add.</source>
        <translation>Der Ordner „%1“ enthält keine Audiodatei zum Hinzufügen.</translation>
    </message>
    <message>
        <source>MP3 list</source>
        <translation>MP3-Liste</translation>
    </message>
    <message>
        <source>Play(&amp;P)</source>
        <translation>Abspielen(&amp;A)</translation>
    </message>
    <message>
        <source>Add File(s)(&amp;M)</source>
        <translation>Datei(en) hinzufügen(&amp;H)</translation>
    </message>
    <message>
        <source>Select All(&amp;A)</source>
        <translation>Alles auswählen(&amp;L)</translation>
    </message>
    <message>
        <source>Invert Select(&amp;I)</source>
        <translation>Auswahl umkehren(&amp;U)</translation>
    </message>
    <message>
        <source>Delete(&amp;D)</source>
        <translation>Entfernen(&amp;E)</translation>
    </message>
    <message>
        <source>Clear List(&amp;C)</source>
        <translation>Liste leeren(&amp;S)</translation>
    </message>
    <message>
        <source>Load List From...</source>
        <translation>Liste laden...</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Save List To...</source>
        <translation>Liste speichern unter...</translation>
    </message>
    <message>
        <source>Add file(s)</source>
        <translation>Datei(en) hinzufügen</translation>
    </message>
    <message>
        <source>Save to ...</source>
        <translation>Speichern unter ...</translation>
    </message>
    <message>
        <source>Load from ...</source>
        <translation>Laden aus ...</translation>
    </message>
    <message>
        <source>M3U8 playlist (*.m3u8)</source>
        <translation>M3U8-Wiedergabeliste (*.m3u8)</translation>
    </message>
    <message>
        <source>M3U playlist (*.m3u)</source>
        <translation>M3U-Wiedergabeliste (*.m3u)</translation>
    </message>
    <message>
        <source>PLS playlist (*.pls)</source>
        <translation>PLS-Wiedergabeliste (*.pls)</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Reiner Text (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>MP3 List</source>
        <translation>MP3-Liste</translation>
    </message>
    <message>
        <source>Auto Play Settings</source>
        <translation>Auto-Wiedergabe</translation>
    </message>
    <message>
        <source>Auto Close Settings</source>
        <translation>Auto-Beenden</translation>
    </message>
    <message>
        <source>All playlists (*.m3u8 *.m3u *.pls *.xspf *.txt)</source>
        <translation>Alle Wiedergabelisten (*.m3u8 *.m3u *.pls *.xspf *.txt)</translation>
    </message>
    <message>
        <source>XSPF playlist (*.xspf)</source>
        <translation>XSPF-Wiedergabeliste (*.xspf)</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>page tab</comment>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Auto Play</source>
        <comment>page tab</comment>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Auto Close</source>
        <comment>page tab</comment>
        <translation>Auto-Aus</translation>
    </message>
    <message>
        <source>Load List From...(&amp;L)</source>
        <translation>Liste laden...(&amp;D)</translation>
    </message>
    <message>
        <source>Save List To...(&amp;S)</source>
        <translation>Liste speichern unter...(&amp;P)</translation>
    </message>
</context>
<context>
    <name>TForm_main</name>
    <message>
        <source>Stop Alarm(&amp;A)</source>
        <translation>Wecker beenden(&amp;W)</translation>
    </message>
    <message>
        <source>Snooze(&amp;S)</source>
        <translation>Schlummern(&amp;L)</translation>
    </message>
    <message>
        <source>Open File(&amp;O)</source>
        <translation>Datei öffnen(&amp;D)</translation>
    </message>
    <message>
        <source>Control(&amp;C)</source>
        <translation>Steuerung(&amp;S)</translation>
    </message>
    <message>
        <source>MP3 List(&amp;L)</source>
        <translation>MP3-Liste(&amp;L)</translation>
    </message>
    <message>
        <source>Play(&amp;P)</source>
        <translation>Wiedergabe(&amp;W)</translation>
    </message>
    <message>
        <source>Stop(&amp;S)</source>
        <translation>Stopp(&amp;S)</translation>
    </message>
    <message>
        <source>Previous Clip(&amp;V)</source>
        <translation>Vorheriger Titel(&amp;V)</translation>
    </message>
    <message>
        <source>Next Clip(&amp;B)</source>
        <translation>Nächster Titel(&amp;N)</translation>
    </message>
    <message>
        <source>Continuous Play(&amp;R)</source>
        <translation>Endlos abspielen(&amp;E)</translation>
    </message>
    <message>
        <source>Shuffle Play(&amp;T)</source>
        <translation>Zufallswiedergabe(&amp;Z)</translation>
    </message>
    <message>
        <source>Volume Up(&amp;+)</source>
        <translation>Lauter(&amp;+)</translation>
    </message>
    <message>
        <source>Volume Down(&amp;-)</source>
        <translation>Leiser(&amp;-)</translation>
    </message>
    <message>
        <source>Mute(&amp;M)</source>
        <translation>Stumm(&amp;M)</translation>
    </message>
    <message>
        <source>Tools(&amp;T)</source>
        <translation>Extras(&amp;E)</translation>
    </message>
    <message>
        <source>Auto Play Settings(&amp;P)</source>
        <translation>Auto-Wiedergabe einstellen(&amp;W)</translation>
    </message>
    <message>
        <source>Auto Close Settings(&amp;C)</source>
        <translation>Auto-Beenden einstellen(&amp;B)</translation>
    </message>
    <message>
        <source>Stay On Top(&amp;F)</source>
        <translation>Immer im Vordergrund(&amp;V)</translation>
    </message>
    <message>
        <source>Switch Mode(&amp;W)</source>
        <translation>Ansicht wechseln(&amp;A)</translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation>Beenden(&amp;B)</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Minimieren(&amp;N)</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>Hilfe(&amp;H)</translation>
    </message>
    <message>
        <source>No MP3 Playing...</source>
        <translation>Keine MP3-Wiedergabe...</translation>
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
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Open file(s)</source>
        <translation>Datei(en) öffnen</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Dawnlark Player Help</source>
        <translation>Hilfe zu Dawnlark Player</translation>
    </message>
</context>
<context>
    <name>TIniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>TMediaPlayer</name>
    <message>
        <source>No audio output: the GStreamer element autoaudiosink is not installed.</source>
        <translation>Keine Audioausgabe: Das GStreamer-Element autoaudiosink ist nicht installiert.</translation>
    </message>
    <message>
        <source>The audio output description could not be used.</source>
        <translation>Die Beschreibung der Audioausgabe ist nicht verwendbar.</translation>
    </message>
    <message>
        <source>The alarm tone needs the GStreamer elements audiotestsrc, audioconvert, volume and audioresample.</source>
        <translation>Der Weckton braucht die GStreamer-Elemente audiotestsrc, audioconvert, volume und audioresample.</translation>
    </message>
    <message>
        <source>The alarm tone cannot reach the audio output.</source>
        <translation>Der Weckton erreicht die Audioausgabe nicht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>„%1“ ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The GStreamer element playbin is not installed.</source>
        <translation>Das GStreamer-Element playbin ist nicht installiert.</translation>
    </message>
    <message>
        <source>The file could not be opened for playing.</source>
        <translation>Die Datei konnte nicht zur Wiedergabe geöffnet werden.</translation>
    </message>
    <message>
        <source>The file did not become ready to play within %1 seconds.</source>
        <translation>Die Datei war nach %1 Sekunden noch nicht abspielbereit.</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Kein MCI-Gerät geöffnet</translation>
    </message>
    <message>
        <source>No file name given.</source>
        <translation>Kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>The device refused to play.</source>
        <translation>Das Gerät verweigert die Wiedergabe.</translation>
    </message>
    <message>
        <source>The device refused to stop.</source>
        <translation>Das Gerät verweigert das Anhalten.</translation>
    </message>
    <message>
        <source>The device refused to pause.</source>
        <translation>Das Gerät verweigert die Pause.</translation>
    </message>
    <message>
        <source>The device cannot move to %1 ms.</source>
        <translation>Das Gerät kann nicht zu %1 ms springen.</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Unbekannter Fehlercode</translation>
    </message>
</context>
<context>
    <name>TPlaybackCore</name>
    <message>
        <source>The entry stopped playing: its position has not moved for %1 s.</source>
        <translation>Der Eintrag spielt nicht mehr: seine Position hat sich %1 s lang nicht bewegt.</translation>
    </message>
    <message>
        <source>Cannot play “%1” (%2): %3</source>
        <translation>„%1“ kann nicht abgespielt werden (%2): %3</translation>
    </message>
</context>
<context>
    <name>TPlaylistFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. Not a regular file.</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. Es ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>Cannot add this file to the playlist: its name holds a line break or a NUL byte.</source>
        <translation>Diese Datei kann nicht zur Wiedergabeliste hinzugefügt werden: ihr Name enthält einen Zeilenumbruch oder ein NUL-Byte.</translation>
    </message>
    <message>
        <source>Cannot add these files to the playlist: their names hold line breaks or NUL bytes.</source>
        <translation>Diese Dateien können nicht zur Wiedergabeliste hinzugefügt werden: ihre Namen enthalten Zeilenumbrüche oder NUL-Bytes.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: not an XSPF playlist (%2).</source>
        <translation>„%1“ kann nicht gelesen werden: keine XSPF-Wiedergabeliste (%2).</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: at %2 MB it is larger than a playlist can be (%3 MB).</source>
        <translation>„%1“ kann nicht gelesen werden: mit %2 MB ist sie größer, als eine Wiedergabeliste sein darf (%3 MB).</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: it would not be a well-formed playlist (%2). The file was not written.</source>
        <translation>„%1“ kann nicht gespeichert werden: es wäre keine wohlgeformte Wiedergabeliste (%2). Die Datei wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>der Text ist kein UTF-8</translation>
    </message>
    <message>
        <source>a name or title holds text that is not Unicode</source>
        <translation>ein Name oder Titel enthält Text, der kein Unicode ist</translation>
    </message>
</context>
<context>
    <name>TPowerAction</name>
    <message>
        <source>Turn off</source>
        <translation>PC aus</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Tiefschlaf</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Herunterfahren</translation>
    </message>
</context>
<context>
    <name>TServiceControl</name>
    <message>
        <source>No alarm will ring: no systemd user manager</source>
        <translation>Kein Wecker klingelt: kein systemd-Benutzerdienst</translation>
    </message>
</context>
<context>
    <name>TServiceInstaller</name>
    <message>
        <source>The path %1 holds a quote, a backslash or a control character, which systemd does not accept</source>
        <translation>Der Pfad %1 enthält ein Anführungszeichen, einen Backslash oder ein Steuerzeichen, die systemd nicht annimmt</translation>
    </message>
    <message>
        <source>The path of the program is not absolute: %1</source>
        <translation>Der Pfad des Programms ist nicht absolut: %1</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot create the link %1</source>
        <translation>Die Verknüpfung %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The unit %1 is not installed</source>
        <translation>Die Unit %1 ist nicht installiert</translation>
    </message>
    <message>
        <source>Cannot remove %1</source>
        <translation>%1 kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>Service &quot;%1&quot; failed to install with error: &quot;%2&quot;</source>
        <translation>Der Dienst „%1“ konnte nicht installiert werden, Fehler: „%2“</translation>
    </message>
    <message>
        <source>Service &quot;%1&quot; failed to uninstall with error: &quot;%2&quot;</source>
        <translation>Der Dienst „%1“ konnte nicht deinstalliert werden, Fehler: „%2“</translation>
    </message>
    <message>
        <source>Service installed successfully</source>
        <translation>Dienst erfolgreich installiert</translation>
    </message>
    <message>
        <source>Service uninstalled successfully</source>
        <translation>Dienst erfolgreich deinstalliert</translation>
    </message>
    <message>
        <source>Service installed, but no systemd user manager is running for you, so nothing runs it and no alarm will ring. It starts at your next login to a session with a systemd user manager.</source>
        <translation>Der Dienst ist installiert, aber für Sie läuft kein systemd-Benutzerdienst; also startet ihn niemand, und kein Wecker klingelt. Er startet bei Ihrer nächsten Anmeldung an einer Sitzung mit systemd-Benutzerdienst.</translation>
    </message>
    <message>
        <source>The systemd user manager refused to enable it.</source>
        <translation>Der systemd-Benutzerdienst hat das Aktivieren abgelehnt.</translation>
    </message>
    <message>
        <source>The systemd user manager refused to disable it.</source>
        <translation>Der systemd-Benutzerdienst hat das Deaktivieren abgelehnt.</translation>
    </message>
    <message>
        <source>The systemd user manager refused to reload its units.</source>
        <translation>Der systemd-Benutzerdienst hat das Neuladen seiner Units abgelehnt.</translation>
    </message>
</context>
<context>
    <name>TSkinControl</name>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Previous Clip</source>
        <translation>Vorheriger Titel</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Puase</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Next Clip</source>
        <translation>Nächster Titel</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Continuous Play</source>
        <translation>Endlos abspielen</translation>
    </message>
    <message>
        <source>Shuffle Play</source>
        <translation>Zufallswiedergabe</translation>
    </message>
    <message>
        <source>Auto Close</source>
        <translation>Auto-Beenden</translation>
    </message>
    <message>
        <source>More Info</source>
        <translation>Weitere Infos</translation>
    </message>
    <message>
        <source>MP3 List</source>
        <translation>MP3-Liste</translation>
    </message>
    <message>
        <source>Switch Mode</source>
        <translation>Ansicht wechseln</translation>
    </message>
</context>
<context>
    <name>TSkinGraphics</name>
    <message>
        <source>Invalid file format: %1</source>
        <translation>Ungültiges Dateiformat: %1</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 has a damaged header.</source>
        <translation>Die Bitmap von Eintrag %1 hat einen beschädigten Kopf.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 has an impossible size.</source>
        <translation>Die Bitmap von Eintrag %1 hat eine unmögliche Größe.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 is larger than %2 x %2 pixels.</source>
        <translation>Die Bitmap von Eintrag %1 ist größer als %2 x %2 Pixel.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 has an unknown depth.</source>
        <translation>Die Bitmap von Eintrag %1 hat eine unbekannte Farbtiefe.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 is cut short.</source>
        <translation>Die Bitmap von Eintrag %1 ist abgeschnitten.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 is compressed in an unknown way.</source>
        <translation>Die Bitmap von Eintrag %1 ist auf unbekannte Weise komprimiert.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 cannot be read.</source>
        <translation>Die Bitmap von Eintrag %1 ist nicht lesbar.</translation>
    </message>
    <message>
        <source>TSkinSkin needs to be placed on a form.</source>
        <translation>TSkinSkin muss auf einem Formular liegen.</translation>
    </message>
    <message>
        <source>entry %1 ends inside its bitmap.</source>
        <translation>Eintrag %1 endet innerhalb seiner Bitmap.</translation>
    </message>
    <message>
        <source>entry %1 does not hold a BMP bitmap.</source>
        <translation>Eintrag %1 enthält keine BMP-Bitmap.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 is too small to be one.</source>
        <translation>Die Bitmap von Eintrag %1 ist zu klein für eine Bitmap.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 runs past the end of the data.</source>
        <translation>Die Bitmap von Eintrag %1 reicht über das Ende der Daten hinaus.</translation>
    </message>
    <message>
        <source>Stream write error: %1</source>
        <translation>Schreibfehler im Datenstrom: %1</translation>
    </message>
    <message>
        <source>the bitmap is no longer there.</source>
        <translation>Die Bitmap ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>Invalid file format.</source>
        <translation>Ungültiges Dateiformat.</translation>
    </message>
    <message>
        <source>the count of graphics is missing.</source>
        <translation>Die Anzahl der Grafiken fehlt.</translation>
    </message>
    <message>
        <source>entry %1 of %2 is missing.</source>
        <translation>Eintrag %1 von %2 fehlt.</translation>
    </message>
    <message>
        <source>the name of entry %1 runs past the end of the data.</source>
        <translation>Der Name von Eintrag %1 reicht über das Ende der Daten hinaus.</translation>
    </message>
    <message>
        <source>entry %1 ends after its name.</source>
        <translation>Eintrag %1 endet nach seinem Namen.</translation>
    </message>
    <message>
        <source>the graphics up to entry %1 take more than %2 MiB.</source>
        <translation>Die Grafiken bis Eintrag %1 belegen mehr als %2 MiB.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Only local files can be opened: %1</source>
        <translation>Nur lokale Dateien können geöffnet werden: %1</translation>
    </message>
</context>
</TS>
