<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Convert</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» non è un numero intero valido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>«%1» non è un orario valido</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Indice dell&apos;elenco fuori dai limiti (%1)</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>FileContent</name>
    <message>
        <source>Not a regular file.</source>
        <translation>Non è un file regolare.</translation>
    </message>
</context>
<context>
    <name>NextAlarm</name>
    <message>
        <source>%1 d</source>
        <translation>%1 g</translation>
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
        <translation>Sveglia: %1 (tra %2)</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Nessuna sveglia impostata</translation>
    </message>
    <message>
        <source>No alarm will ring: the alarm time in auto.ini is not valid</source>
        <translation>Nessuna sveglia: l&apos;ora in auto.ini non è valida</translation>
    </message>
    <message>
        <source>will not wake the computer after %1</source>
        <comment>%1 a power action</comment>
        <translation>non riattiverà il computer dopo «%1»</translation>
    </message>
    <message>
        <source>; %1</source>
        <comment>the line, a note</comment>
        <translation>; %1</translation>
    </message>
    <message>
        <source>will not wake the computer from sleep: no wake-up clock</source>
        <translation>non riattiverà il computer dalla sospensione: nessun orologio di risveglio</translation>
    </message>
    <message>
        <source>will not wake the computer from sleep: the service may not use the wake-up clock</source>
        <translation>non riattiverà il computer dalla sospensione: il servizio non può usare l&apos;orologio di risveglio</translation>
    </message>
    <message>
        <source>will not wake the computer from sleep: the wake-up clock does not work</source>
        <translation>non riattiverà il computer dalla sospensione: l&apos;orologio di risveglio non funziona</translation>
    </message>
</context>
<context>
    <name>PeerError</name>
    <message>
        <source>permission denied</source>
        <translation>permesso negato</translation>
    </message>
    <message>
        <source>it needs an authorization that was not given</source>
        <translation>serve un’autorizzazione che non è stata data</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>nessuna risposta in tempo</translation>
    </message>
    <message>
        <source>the service is not running</source>
        <translation>il servizio non è in esecuzione</translation>
    </message>
    <message>
        <source>the message bus cannot be reached</source>
        <translation>il bus dei messaggi non è raggiungibile</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>non supportato</translation>
    </message>
    <message>
        <source>the service does not offer it</source>
        <translation>il servizio non lo offre</translation>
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
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Posticipa</translation>
    </message>
    <message>
        <source>Dawnlark Player</source>
        <translation>Lettore Dawnlark</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Sveglia</translation>
    </message>
</context>
<context>
    <name>TAudibleOutput</name>
    <message>
        <source>The sound was muted; it is on for the alarm.</source>
        <translation>L’audio era disattivato; è attivo per la sveglia.</translation>
    </message>
    <message>
        <source>The sound was at %1 %; it is at %2 % for the alarm.</source>
        <translation>L’audio era al %1 %; è al %2 % per la sveglia.</translation>
    </message>
    <message>
        <source>The sound output was suspended; it is on for the alarm.</source>
        <translation>L’uscita audio era sospesa; è attiva per la sveglia.</translation>
    </message>
</context>
<context>
    <name>TAutoClosePanel</name>
    <message>
        <source>Allows auto</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Specified time:</source>
        <translation>Ora stabilita:</translation>
    </message>
    <message>
        <source>Count down:</source>
        <translation>Conto alla rovescia:</translation>
    </message>
    <message>
        <source>&amp;Notice:</source>
        <translation>&amp;Avviso:</translation>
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
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TAutoPlayPanel</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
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
        <translation>Mer</translation>
    </message>
    <message>
        <source>Thurs</source>
        <translation>Gio</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sab</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Suona</translation>
    </message>
    <message>
        <source>Play all the time</source>
        <translation>Suona sempre</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Poi</translation>
    </message>
    <message>
        <source>&amp;Notice:</source>
        <translation>&amp;Avviso:</translation>
    </message>
    <message>
        <source>secs</source>
        <translation>s</translation>
    </message>
    <message>
        <source>&amp;PlayTime</source>
        <translation>&amp;Ora</translation>
    </message>
    <message>
        <source>PlayDate</source>
        <translation>Giorni</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>mins</source>
        <translation>min</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Volume</translation>
    </message>
    <message>
        <source>Perform &amp;fade in effect first </source>
        <translation>&amp;Dissolvenza in entrata di </translation>
    </message>
    <message>
        <source>&amp;Snooze:</source>
        <translation>&amp;Posticipa:</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>PROVA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>FERMA</translation>
    </message>
</context>
<context>
    <name>TAutoPlayRun</name>
    <message>
        <source>Snoozed until %1</source>
        <translation>Posticipata alle %1</translation>
    </message>
    <message>
        <source>The playlist is empty.</source>
        <translation>La playlist è vuota.</translation>
    </message>
    <message>
        <source>Alarm tone</source>
        <translation>Suoneria della sveglia</translation>
    </message>
    <message>
        <source>The alarm tone plays instead.</source>
        <translation>Al suo posto suona la suoneria della sveglia.</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>System will be standby in</source>
        <translation>Sospensione del sistema tra</translation>
    </message>
    <message>
        <source>System will be hibernate in</source>
        <translation>Ibernazione del sistema tra</translation>
    </message>
    <message>
        <source>System will be shutdown in</source>
        <translation>Arresto del sistema tra</translation>
    </message>
    <message>
        <source>%1 %2 seconds...</source>
        <translation>%1 %2 secondi...</translation>
    </message>
</context>
<context>
    <name>TForm_list</name>
    <message>
        <source>&quot;%1&quot; holds no playlist entry; the playlist is unchanged.</source>
        <translation>«%1» non contiene voci; la playlist resta invariata.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds no audio file to add.</source>
        <translation>La cartella «%1» non contiene file audio da aggiungere.</translation>
    </message>
    <message>
        <source>MP3 list</source>
        <translation>Elenco MP3</translation>
    </message>
    <message>
        <source>Play(&amp;P)</source>
        <translation>Riproduci(&amp;R)</translation>
    </message>
    <message>
        <source>Add File(s)(&amp;M)</source>
        <translation>Aggiungi file(&amp;A)</translation>
    </message>
    <message>
        <source>Select All(&amp;A)</source>
        <translation>Seleziona tutto(&amp;T)</translation>
    </message>
    <message>
        <source>Invert Select(&amp;I)</source>
        <translation>Inverti selezione(&amp;I)</translation>
    </message>
    <message>
        <source>Delete(&amp;D)</source>
        <translation>Elimina(&amp;E)</translation>
    </message>
    <message>
        <source>Clear List(&amp;C)</source>
        <translation>Svuota elenco(&amp;S)</translation>
    </message>
    <message>
        <source>Load List From...</source>
        <translation>Carica elenco...</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Save List To...</source>
        <translation>Salva elenco come...</translation>
    </message>
    <message>
        <source>Add file(s)</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Save to ...</source>
        <translation>Salva in ...</translation>
    </message>
    <message>
        <source>Load from ...</source>
        <translation>Carica da ...</translation>
    </message>
    <message>
        <source>M3U8 playlist (*.m3u8)</source>
        <translation>Playlist M3U8 (*.m3u8)</translation>
    </message>
    <message>
        <source>M3U playlist (*.m3u)</source>
        <translation>Playlist M3U (*.m3u)</translation>
    </message>
    <message>
        <source>PLS playlist (*.pls)</source>
        <translation>Playlist PLS (*.pls)</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Testo semplice (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>MP3 List</source>
        <translation>Elenco MP3</translation>
    </message>
    <message>
        <source>Auto Play Settings</source>
        <translation>Avvio automatico</translation>
    </message>
    <message>
        <source>Auto Close Settings</source>
        <translation>Arresto automatico</translation>
    </message>
    <message>
        <source>All playlists (*.m3u8 *.m3u *.pls *.xspf *.txt)</source>
        <translation>Tutte le playlist (*.m3u8 *.m3u *.pls *.xspf *.txt)</translation>
    </message>
    <message>
        <source>XSPF playlist (*.xspf)</source>
        <translation>Playlist XSPF (*.xspf)</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>page tab</comment>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Auto Play</source>
        <comment>page tab</comment>
        <translation>Avvio auto</translation>
    </message>
    <message>
        <source>Auto Close</source>
        <comment>page tab</comment>
        <translation>Spegnimento</translation>
    </message>
    <message>
        <source>Load List From...(&amp;L)</source>
        <translation>Carica elenco...(&amp;C)</translation>
    </message>
    <message>
        <source>Save List To...(&amp;S)</source>
        <translation>Salva elenco come...(&amp;L)</translation>
    </message>
</context>
<context>
    <name>TForm_main</name>
    <message>
        <source>Stop Alarm(&amp;A)</source>
        <translation>Ferma sveglia(&amp;F)</translation>
    </message>
    <message>
        <source>Snooze(&amp;S)</source>
        <translation>Posticipa(&amp;T)</translation>
    </message>
    <message>
        <source>Open File(&amp;O)</source>
        <translation>Apri file(&amp;A)</translation>
    </message>
    <message>
        <source>Control(&amp;C)</source>
        <translation>Controllo(&amp;C)</translation>
    </message>
    <message>
        <source>MP3 List(&amp;L)</source>
        <translation>Elenco MP3(&amp;L)</translation>
    </message>
    <message>
        <source>Play(&amp;P)</source>
        <translation>Riproduci(&amp;R)</translation>
    </message>
    <message>
        <source>Stop(&amp;S)</source>
        <translation>Ferma(&amp;F)</translation>
    </message>
    <message>
        <source>Previous Clip(&amp;V)</source>
        <translation>Brano precedente(&amp;P)</translation>
    </message>
    <message>
        <source>Next Clip(&amp;B)</source>
        <translation>Brano successivo(&amp;S)</translation>
    </message>
    <message>
        <source>Continuous Play(&amp;R)</source>
        <translation>Riproduzione continua(&amp;C)</translation>
    </message>
    <message>
        <source>Shuffle Play(&amp;T)</source>
        <translation>Riproduzione casuale(&amp;U)</translation>
    </message>
    <message>
        <source>Volume Up(&amp;+)</source>
        <translation>Alza volume(&amp;+)</translation>
    </message>
    <message>
        <source>Volume Down(&amp;-)</source>
        <translation>Abbassa volume(&amp;-)</translation>
    </message>
    <message>
        <source>Mute(&amp;M)</source>
        <translation>Muto(&amp;M)</translation>
    </message>
    <message>
        <source>Tools(&amp;T)</source>
        <translation>Strumenti(&amp;S)</translation>
    </message>
    <message>
        <source>Auto Play Settings(&amp;P)</source>
        <translation>Impostazioni avvio automatico(&amp;V)</translation>
    </message>
    <message>
        <source>Auto Close Settings(&amp;C)</source>
        <translation>Impostazioni arresto automatico(&amp;A)</translation>
    </message>
    <message>
        <source>Stay On Top(&amp;F)</source>
        <translation>Sempre in primo piano(&amp;P)</translation>
    </message>
    <message>
        <source>Switch Mode(&amp;W)</source>
        <translation>Cambia modalità(&amp;B)</translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation>Esci(&amp;E)</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Riduci a icona(&amp;R)</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>Guida(&amp;G)</translation>
    </message>
    <message>
        <source>No MP3 Playing...</source>
        <translation>Nessun MP3 in riproduzione...</translation>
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
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Open file(s)</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>In riproduzione</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Fermato</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Dawnlark Player Help</source>
        <translation>Guida del Lettore Dawnlark</translation>
    </message>
</context>
<context>
    <name>TIniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossibile scrivere in %1</translation>
    </message>
</context>
<context>
    <name>TMediaPlayer</name>
    <message>
        <source>No audio output: the GStreamer element autoaudiosink is not installed.</source>
        <translation>Nessuna uscita audio: l&apos;elemento GStreamer autoaudiosink non è installato.</translation>
    </message>
    <message>
        <source>The audio output description could not be used.</source>
        <translation>Impossibile usare la descrizione dell&apos;uscita audio.</translation>
    </message>
    <message>
        <source>The alarm tone needs the GStreamer elements audiotestsrc, audioconvert, volume and audioresample.</source>
        <translation>La suoneria della sveglia richiede gli elementi GStreamer audiotestsrc, audioconvert, volume e audioresample.</translation>
    </message>
    <message>
        <source>The alarm tone cannot reach the audio output.</source>
        <translation>La suoneria della sveglia non raggiunge l&apos;uscita audio.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>«%1» non è un file regolare.</translation>
    </message>
    <message>
        <source>The GStreamer element playbin is not installed.</source>
        <translation>L&apos;elemento GStreamer playbin non è installato.</translation>
    </message>
    <message>
        <source>The file could not be opened for playing.</source>
        <translation>Impossibile aprire il file per la riproduzione.</translation>
    </message>
    <message>
        <source>The file did not become ready to play within %1 seconds.</source>
        <translation>Il file non era pronto per la riproduzione entro %1 secondi.</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Nessun dispositivo MCI aperto</translation>
    </message>
    <message>
        <source>No file name given.</source>
        <translation>Nessun nome di file indicato.</translation>
    </message>
    <message>
        <source>The device refused to play.</source>
        <translation>Il dispositivo ha rifiutato di riprodurre.</translation>
    </message>
    <message>
        <source>The device refused to stop.</source>
        <translation>Il dispositivo ha rifiutato di fermarsi.</translation>
    </message>
    <message>
        <source>The device refused to pause.</source>
        <translation>Il dispositivo ha rifiutato la pausa.</translation>
    </message>
    <message>
        <source>The device cannot move to %1 ms.</source>
        <translation>Il dispositivo non può spostarsi a %1 ms.</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Codice di errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>TPlaybackCore</name>
    <message>
        <source>The entry stopped playing: its position has not moved for %1 s.</source>
        <translation>La voce ha smesso di suonare: la sua posizione non si è mossa per %1 s.</translation>
    </message>
    <message>
        <source>Cannot play “%1” (%2): %3</source>
        <translation>Impossibile riprodurre «%1» (%2): %3</translation>
    </message>
</context>
<context>
    <name>TPlaylistFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. Not a regular file.</source>
        <translation>Impossibile aprire il file «%1». Non è un file regolare.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossibile aprire il file «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossibile creare il file «%1». %2</translation>
    </message>
    <message>
        <source>Cannot add this file to the playlist: its name holds a line break or a NUL byte.</source>
        <translation>Impossibile aggiungere questo file alla playlist: il suo nome contiene un a capo o un byte NUL.</translation>
    </message>
    <message>
        <source>Cannot add these files to the playlist: their names hold line breaks or NUL bytes.</source>
        <translation>Impossibile aggiungere questi file alla playlist: i loro nomi contengono degli a capo o byte NUL.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: not an XSPF playlist (%2).</source>
        <translation>Impossibile leggere «%1»: non è una playlist XSPF (%2).</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: at %2 MB it is larger than a playlist can be (%3 MB).</source>
        <translation>Impossibile leggere «%1»: con %2 MB è più grande di quanto possa essere una playlist (%3 MB).</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: it would not be a well-formed playlist (%2). The file was not written.</source>
        <translation>Impossibile salvare «%1»: non sarebbe una playlist ben formata (%2). Il file non è stato scritto.</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>il testo non è UTF-8</translation>
    </message>
    <message>
        <source>a name or title holds text that is not Unicode</source>
        <translation>un nome o un titolo contiene testo che non è Unicode</translation>
    </message>
</context>
<context>
    <name>TPowerAction</name>
    <message>
        <source>Turn off</source>
        <translation>Spegni</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Iberna</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Sospendi</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Arresta</translation>
    </message>
</context>
<context>
    <name>TServiceControl</name>
    <message>
        <source>No alarm will ring: no systemd user manager</source>
        <translation>Nessuna sveglia: manca systemd utente</translation>
    </message>
</context>
<context>
    <name>TServiceInstaller</name>
    <message>
        <source>The path %1 holds a quote, a backslash or a control character, which systemd does not accept</source>
        <translation>Il percorso %1 contiene una virgoletta, una barra rovesciata o un carattere di controllo, che systemd non accetta</translation>
    </message>
    <message>
        <source>The path of the program is not absolute: %1</source>
        <translation>Il percorso del programma non è assoluto: %1</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Cannot create the link %1</source>
        <translation>Impossibile creare il collegamento %1</translation>
    </message>
    <message>
        <source>The unit %1 is not installed</source>
        <translation>L&apos;unità %1 non è installata</translation>
    </message>
    <message>
        <source>Cannot remove %1</source>
        <translation>Impossibile rimuovere %1</translation>
    </message>
    <message>
        <source>Service &quot;%1&quot; failed to install with error: &quot;%2&quot;</source>
        <translation>Installazione del servizio «%1» non riuscita, errore: «%2»</translation>
    </message>
    <message>
        <source>Service &quot;%1&quot; failed to uninstall with error: &quot;%2&quot;</source>
        <translation>Disinstallazione del servizio «%1» non riuscita, errore: «%2»</translation>
    </message>
    <message>
        <source>Service installed successfully</source>
        <translation>Servizio installato correttamente</translation>
    </message>
    <message>
        <source>Service uninstalled successfully</source>
        <translation>Servizio disinstallato correttamente</translation>
    </message>
    <message>
        <source>Service installed, but no systemd user manager is running for you, so nothing runs it and no alarm will ring. It starts at your next login to a session with a systemd user manager.</source>
        <translation>Servizio installato, ma per te non è in esecuzione alcun gestore utente di systemd: nessuno lo avvia e nessuna sveglia suonerà. Partirà al tuo prossimo accesso a una sessione con un gestore utente di systemd.</translation>
    </message>
    <message>
        <source>The systemd user manager refused to enable it.</source>
        <translation>Il gestore utente di systemd ha rifiutato di abilitarlo.</translation>
    </message>
    <message>
        <source>The systemd user manager refused to disable it.</source>
        <translation>Il gestore utente di systemd ha rifiutato di disabilitarlo.</translation>
    </message>
    <message>
        <source>The systemd user manager refused to reload its units.</source>
        <translation>Il gestore utente di systemd ha rifiutato di ricaricare le sue unità.</translation>
    </message>
</context>
<context>
    <name>TSkinControl</name>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Previous Clip</source>
        <translation>Brano precedente</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Puase</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Next Clip</source>
        <translation>Brano successivo</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muto</translation>
    </message>
    <message>
        <source>Continuous Play</source>
        <translation>Riproduzione continua</translation>
    </message>
    <message>
        <source>Shuffle Play</source>
        <translation>Riproduzione casuale</translation>
    </message>
    <message>
        <source>Auto Close</source>
        <translation>Arresto automatico</translation>
    </message>
    <message>
        <source>More Info</source>
        <translation>Altre informazioni</translation>
    </message>
    <message>
        <source>MP3 List</source>
        <translation>Elenco MP3</translation>
    </message>
    <message>
        <source>Switch Mode</source>
        <translation>Cambia modalità</translation>
    </message>
</context>
<context>
    <name>TSkinGraphics</name>
    <message>
        <source>Invalid file format: %1</source>
        <translation>Formato di file non valido: %1</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 has a damaged header.</source>
        <translation>la bitmap della voce %1 ha un&apos;intestazione danneggiata.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 has an impossible size.</source>
        <translation>la bitmap della voce %1 ha una dimensione impossibile.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 is larger than %2 x %2 pixels.</source>
        <translation>la bitmap della voce %1 supera %2 x %2 pixel.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 has an unknown depth.</source>
        <translation>la bitmap della voce %1 ha una profondità sconosciuta.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 is cut short.</source>
        <translation>la bitmap della voce %1 è troncata.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 is compressed in an unknown way.</source>
        <translation>la bitmap della voce %1 è compressa in modo sconosciuto.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 cannot be read.</source>
        <translation>impossibile leggere la bitmap della voce %1.</translation>
    </message>
    <message>
        <source>TSkinSkin needs to be placed on a form.</source>
        <translation>TSkinSkin deve essere posto su un form.</translation>
    </message>
    <message>
        <source>entry %1 ends inside its bitmap.</source>
        <translation>la voce %1 termina all&apos;interno della sua bitmap.</translation>
    </message>
    <message>
        <source>entry %1 does not hold a BMP bitmap.</source>
        <translation>la voce %1 non contiene una bitmap BMP.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 is too small to be one.</source>
        <translation>la bitmap della voce %1 è troppo piccola per esserlo.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 runs past the end of the data.</source>
        <translation>la bitmap della voce %1 va oltre la fine dei dati.</translation>
    </message>
    <message>
        <source>Stream write error: %1</source>
        <translation>Errore di scrittura del flusso: %1</translation>
    </message>
    <message>
        <source>the bitmap is no longer there.</source>
        <translation>la bitmap non esiste più.</translation>
    </message>
    <message>
        <source>Invalid file format.</source>
        <translation>Formato di file non valido.</translation>
    </message>
    <message>
        <source>the count of graphics is missing.</source>
        <translation>manca il numero delle immagini.</translation>
    </message>
    <message>
        <source>entry %1 of %2 is missing.</source>
        <translation>manca la voce %1 di %2.</translation>
    </message>
    <message>
        <source>the name of entry %1 runs past the end of the data.</source>
        <translation>il nome della voce %1 va oltre la fine dei dati.</translation>
    </message>
    <message>
        <source>entry %1 ends after its name.</source>
        <translation>la voce %1 termina dopo il suo nome.</translation>
    </message>
    <message>
        <source>the graphics up to entry %1 take more than %2 MiB.</source>
        <translation>le immagini fino alla voce %1 occupano più di %2 MiB.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossibile aprire il file «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossibile creare il file «%1». %2</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Only local files can be opened: %1</source>
        <translation>Si possono aprire solo file locali: %1</translation>
    </message>
</context>
</TS>
