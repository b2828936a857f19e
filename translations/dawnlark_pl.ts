<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Convert</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1” nie jest prawidłową liczbą całkowitą</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>„%1” nie jest prawidłową godziną</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Indeks listy poza zakresem (%1)</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>FileContent</name>
    <message>
        <source>Not a regular file.</source>
        <translation>To nie jest zwykły plik.</translation>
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
        <translation>%1 godz.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Next alarm: %1 (in %2)</source>
        <translation>Alarm: %1 (za %2)</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Brak ustawionego alarmu</translation>
    </message>
    <message>
        <source>No alarm will ring: the alarm time in auto.ini is not valid</source>
        <translation>Alarm nie zadzwoni: błędna godzina w auto.ini</translation>
    </message>
    <message>
        <source>will not wake the computer after %1</source>
        <comment>%1 a power action</comment>
        <translation>nie wybudzi komputera po „%1”</translation>
    </message>
    <message>
        <source>; %1</source>
        <comment>the line, a note</comment>
        <translation>; %1</translation>
    </message>
    <message>
        <source>will not wake the computer from sleep: no wake-up clock</source>
        <translation>nie wybudzi komputera z uśpienia: brak zegara budzenia</translation>
    </message>
    <message>
        <source>will not wake the computer from sleep: the service may not use the wake-up clock</source>
        <translation>nie wybudzi komputera z uśpienia: usługa nie może używać zegara budzenia</translation>
    </message>
    <message>
        <source>will not wake the computer from sleep: the wake-up clock does not work</source>
        <translation>nie wybudzi komputera z uśpienia: zegar budzenia nie działa</translation>
    </message>
</context>
<context>
    <name>PeerError</name>
    <message>
        <source>permission denied</source>
        <translation>odmowa dostępu</translation>
    </message>
    <message>
        <source>it needs an authorization that was not given</source>
        <translation>wymaga uprawnienia, którego nie udzielono</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>brak odpowiedzi na czas</translation>
    </message>
    <message>
        <source>the service is not running</source>
        <translation>usługa nie działa</translation>
    </message>
    <message>
        <source>the message bus cannot be reached</source>
        <translation>magistrala komunikatów jest nieosiągalna</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>nieobsługiwane</translation>
    </message>
    <message>
        <source>the service does not offer it</source>
        <translation>usługa tego nie oferuje</translation>
    </message>
    <message>
        <source>Reason: %1.</source>
        <translation>Powód: %1.</translation>
    </message>
</context>
<context>
    <name>TAlarmNotification</name>
    <message>
        <source>Stop</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Drzemka</translation>
    </message>
    <message>
        <source>Dawnlark Player</source>
        <translation>Odtwarzacz Dawnlark</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
</context>
<context>
    <name>TAudibleOutput</name>
    <message>
        <source>The sound was muted; it is on for the alarm.</source>
        <translation>Dźwięk był wyciszony; dla budzika jest włączony.</translation>
    </message>
    <message>
        <source>The sound was at %1 %; it is at %2 % for the alarm.</source>
        <translation>Głośność wynosiła %1 %; dla budzika wynosi %2 %.</translation>
    </message>
    <message>
        <source>The sound output was suspended; it is on for the alarm.</source>
        <translation>Wyjście dźwięku było uśpione; dla budzika jest włączone.</translation>
    </message>
</context>
<context>
    <name>TAutoClosePanel</name>
    <message>
        <source>Allows auto</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Specified time:</source>
        <translation>O godzinie:</translation>
    </message>
    <message>
        <source>Count down:</source>
        <translation>Odliczanie:</translation>
    </message>
    <message>
        <source>&amp;Notice:</source>
        <translation>&amp;Ostrzeż:</translation>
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
        <translation>Wsz.</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Pn</translation>
    </message>
    <message>
        <source>Tues</source>
        <translation>Wt</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Śr</translation>
    </message>
    <message>
        <source>Thurs</source>
        <translation>Cz</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Pt</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Nd</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Graj</translation>
    </message>
    <message>
        <source>Play all the time</source>
        <translation>Graj bez końca</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Potem</translation>
    </message>
    <message>
        <source>&amp;Notice:</source>
        <translation>&amp;Ostrzeż:</translation>
    </message>
    <message>
        <source>secs</source>
        <translation>s</translation>
    </message>
    <message>
        <source>&amp;PlayTime</source>
        <translation>&amp;Godzina</translation>
    </message>
    <message>
        <source>PlayDate</source>
        <translation>Dni</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>mins</source>
        <translation>min</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>Głoś&amp;ność</translation>
    </message>
    <message>
        <source>Perform &amp;fade in effect first </source>
        <translation>&amp;Stopniowe zgłaśnianie przez </translation>
    </message>
    <message>
        <source>&amp;Snooze:</source>
        <translation>&amp;Drzemka:</translation>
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
        <translation>STOP</translation>
    </message>
</context>
<context>
    <name>TAutoPlayRun</name>
    <message>
        <source>Snoozed until %1</source>
        <translation>Drzemka do %1</translation>
    </message>
    <message>
        <source>The playlist is empty.</source>
        <translation>Lista odtwarzania jest pusta.</translation>
    </message>
    <message>
        <source>Alarm tone</source>
        <translation>Dźwięk alarmu</translation>
    </message>
    <message>
        <source>The alarm tone plays instead.</source>
        <translation>Zamiast tego gra dźwięk alarmu.</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>System will be standby in</source>
        <translation>Uśpienie systemu za</translation>
    </message>
    <message>
        <source>System will be hibernate in</source>
        <translation>Hibernacja systemu za</translation>
    </message>
    <message>
        <source>System will be shutdown in</source>
        <translation>Wyłączenie systemu za</translation>
    </message>
    <message>
        <source>%1 %2 seconds...</source>
        <translation>%1 %2 s...</translation>
    </message>
</context>
<context>
    <name>TForm_list</name>
    <message>
        <source>&quot;%1&quot; holds no playlist entry; the playlist is unchanged.</source>
        <translation>„%1” nie zawiera żadnej pozycji; lista odtwarzania pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds no audio file to add.</source>
        <translation>Folder „%1” nie zawiera żadnego pliku dźwiękowego do dodania.</translation>
    </message>
    <message>
        <source>MP3 list</source>
        <translation>Lista MP3</translation>
    </message>
    <message>
        <source>Play(&amp;P)</source>
        <translation>Odtwórz(&amp;O)</translation>
    </message>
    <message>
        <source>Add File(s)(&amp;M)</source>
        <translation>Dodaj pliki(&amp;D)</translation>
    </message>
    <message>
        <source>Select All(&amp;A)</source>
        <translation>Zaznacz wszystko(&amp;W)</translation>
    </message>
    <message>
        <source>Invert Select(&amp;I)</source>
        <translation>Odwróć zaznaczenie(&amp;R)</translation>
    </message>
    <message>
        <source>Delete(&amp;D)</source>
        <translation>Usuń(&amp;U)</translation>
    </message>
    <message>
        <source>Clear List(&amp;C)</source>
        <translation>Wyczyść listę(&amp;C)</translation>
    </message>
    <message>
        <source>Load List From...</source>
        <translation>Wczytaj listę...</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dodaj pliki</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Save List To...</source>
        <translation>Zapisz listę jako...</translation>
    </message>
    <message>
        <source>Add file(s)</source>
        <translation>Dodaj pliki</translation>
    </message>
    <message>
        <source>Save to ...</source>
        <translation>Zapisz do ...</translation>
    </message>
    <message>
        <source>Load from ...</source>
        <translation>Wczytaj z ...</translation>
    </message>
    <message>
        <source>M3U8 playlist (*.m3u8)</source>
        <translation>Lista odtwarzania M3U8 (*.m3u8)</translation>
    </message>
    <message>
        <source>M3U playlist (*.m3u)</source>
        <translation>Lista odtwarzania M3U (*.m3u)</translation>
    </message>
    <message>
        <source>PLS playlist (*.pls)</source>
        <translation>Lista odtwarzania PLS (*.pls)</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Zwykły tekst (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>MP3 List</source>
        <translation>Lista MP3</translation>
    </message>
    <message>
        <source>Auto Play Settings</source>
        <translation>Autoodtwarzanie</translation>
    </message>
    <message>
        <source>Auto Close Settings</source>
        <translation>Autowyłączanie</translation>
    </message>
    <message>
        <source>All playlists (*.m3u8 *.m3u *.pls *.xspf *.txt)</source>
        <translation>Wszystkie listy odtwarzania (*.m3u8 *.m3u *.pls *.xspf *.txt)</translation>
    </message>
    <message>
        <source>XSPF playlist (*.xspf)</source>
        <translation>Lista odtwarzania XSPF (*.xspf)</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>page tab</comment>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Auto Play</source>
        <comment>page tab</comment>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Auto Close</source>
        <comment>page tab</comment>
        <translation>Wyłączanie</translation>
    </message>
    <message>
        <source>Load List From...(&amp;L)</source>
        <translation>Wczytaj listę...(&amp;L)</translation>
    </message>
    <message>
        <source>Save List To...(&amp;S)</source>
        <translation>Zapisz listę jako...(&amp;Z)</translation>
    </message>
</context>
<context>
    <name>TForm_main</name>
    <message>
        <source>Stop Alarm(&amp;A)</source>
        <translation>Wyłącz alarm(&amp;A)</translation>
    </message>
    <message>
        <source>Snooze(&amp;S)</source>
        <translation>Drzemka(&amp;D)</translation>
    </message>
    <message>
        <source>Open File(&amp;O)</source>
        <translation>Otwórz plik(&amp;O)</translation>
    </message>
    <message>
        <source>Control(&amp;C)</source>
        <translation>Sterowanie(&amp;S)</translation>
    </message>
    <message>
        <source>MP3 List(&amp;L)</source>
        <translation>Lista MP3(&amp;L)</translation>
    </message>
    <message>
        <source>Play(&amp;P)</source>
        <translation>Odtwórz(&amp;O)</translation>
    </message>
    <message>
        <source>Stop(&amp;S)</source>
        <translation>Zatrzymaj(&amp;Z)</translation>
    </message>
    <message>
        <source>Previous Clip(&amp;V)</source>
        <translation>Poprzedni utwór(&amp;P)</translation>
    </message>
    <message>
        <source>Next Clip(&amp;B)</source>
        <translation>Następny utwór(&amp;N)</translation>
    </message>
    <message>
        <source>Continuous Play(&amp;R)</source>
        <translation>Odtwarzanie ciągłe(&amp;C)</translation>
    </message>
    <message>
        <source>Shuffle Play(&amp;T)</source>
        <translation>Odtwarzanie losowe(&amp;S)</translation>
    </message>
    <message>
        <source>Volume Up(&amp;+)</source>
        <translation>Głośniej(&amp;+)</translation>
    </message>
    <message>
        <source>Volume Down(&amp;-)</source>
        <translation>Ciszej(&amp;-)</translation>
    </message>
    <message>
        <source>Mute(&amp;M)</source>
        <translation>Wycisz(&amp;W)</translation>
    </message>
    <message>
        <source>Tools(&amp;T)</source>
        <translation>Narzędzia(&amp;N)</translation>
    </message>
    <message>
        <source>Auto Play Settings(&amp;P)</source>
        <translation>Ustawienia autoodtwarzania(&amp;A)</translation>
    </message>
    <message>
        <source>Auto Close Settings(&amp;C)</source>
        <translation>Ustawienia autowyłączania(&amp;W)</translation>
    </message>
    <message>
        <source>Stay On Top(&amp;F)</source>
        <translation>Zawsze na wierzchu(&amp;Z)</translation>
    </message>
    <message>
        <source>Switch Mode(&amp;W)</source>
        <translation>Zmień tryb(&amp;T)</translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation>Zakończ(&amp;K)</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Minimalizuj(&amp;M)</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>Pomoc(&amp;P)</translation>
    </message>
    <message>
        <source>No MP3 Playing...</source>
        <translation>Nie gra żaden MP3...</translation>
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
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Open file(s)</source>
        <translation>Otwórz pliki</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Odtwarzanie</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymano</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozycja</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Dawnlark Player Help</source>
        <translation>Pomoc: Odtwarzacz Dawnlark</translation>
    </message>
</context>
<context>
    <name>TIniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nie można zapisać do %1</translation>
    </message>
</context>
<context>
    <name>TMediaPlayer</name>
    <message>
        <source>No audio output: the GStreamer element autoaudiosink is not installed.</source>
        <translation>Brak wyjścia dźwięku: element GStreamera autoaudiosink nie jest zainstalowany.</translation>
    </message>
    <message>
        <source>The audio output description could not be used.</source>
        <translation>Nie można użyć opisu wyjścia dźwięku.</translation>
    </message>
    <message>
        <source>The alarm tone needs the GStreamer elements audiotestsrc, audioconvert, volume and audioresample.</source>
        <translation>Dźwięk alarmu wymaga elementów GStreamera audiotestsrc, audioconvert, volume i audioresample.</translation>
    </message>
    <message>
        <source>The alarm tone cannot reach the audio output.</source>
        <translation>Dźwięk alarmu nie dociera do wyjścia dźwięku.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>„%1” nie jest zwykłym plikiem.</translation>
    </message>
    <message>
        <source>The GStreamer element playbin is not installed.</source>
        <translation>Element GStreamera playbin nie jest zainstalowany.</translation>
    </message>
    <message>
        <source>The file could not be opened for playing.</source>
        <translation>Nie udało się otworzyć pliku do odtwarzania.</translation>
    </message>
    <message>
        <source>The file did not become ready to play within %1 seconds.</source>
        <translation>Plik nie był gotowy do odtwarzania w ciągu %1 s.</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Nie otwarto urządzenia MCI</translation>
    </message>
    <message>
        <source>No file name given.</source>
        <translation>Nie podano nazwy pliku.</translation>
    </message>
    <message>
        <source>The device refused to play.</source>
        <translation>Urządzenie odmówiło odtwarzania.</translation>
    </message>
    <message>
        <source>The device refused to stop.</source>
        <translation>Urządzenie odmówiło zatrzymania.</translation>
    </message>
    <message>
        <source>The device refused to pause.</source>
        <translation>Urządzenie odmówiło wstrzymania.</translation>
    </message>
    <message>
        <source>The device cannot move to %1 ms.</source>
        <translation>Urządzenie nie może przejść do %1 ms.</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Nieznany kod błędu</translation>
    </message>
</context>
<context>
    <name>TPlaybackCore</name>
    <message>
        <source>The entry stopped playing: its position has not moved for %1 s.</source>
        <translation>Pozycja przestała grać: jej położenie nie zmieniło się od %1 s.</translation>
    </message>
    <message>
        <source>Cannot play “%1” (%2): %3</source>
        <translation>Nie można odtworzyć „%1” (%2): %3</translation>
    </message>
</context>
<context>
    <name>TPlaylistFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. Not a regular file.</source>
        <translation>Nie można otworzyć pliku „%1”. To nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Nie można otworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Nie można utworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot add this file to the playlist: its name holds a line break or a NUL byte.</source>
        <translation>Nie można dodać tego pliku do listy odtwarzania: jego nazwa zawiera znak nowego wiersza lub bajt NUL.</translation>
    </message>
    <message>
        <source>Cannot add these files to the playlist: their names hold line breaks or NUL bytes.</source>
        <translation>Nie można dodać tych plików do listy odtwarzania: ich nazwy zawierają znaki nowego wiersza lub bajty NUL.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: not an XSPF playlist (%2).</source>
        <translation>Nie można odczytać „%1”: to nie jest lista odtwarzania XSPF (%2).</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: at %2 MB it is larger than a playlist can be (%3 MB).</source>
        <translation>Nie można odczytać „%1”: ma %2 MB, więcej, niż może mieć lista odtwarzania (%3 MB).</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: it would not be a well-formed playlist (%2). The file was not written.</source>
        <translation>Nie można zapisać „%1”: nie byłaby to poprawnie zbudowana lista odtwarzania (%2). Plik nie został zapisany.</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>tekst nie jest w UTF-8</translation>
    </message>
    <message>
        <source>a name or title holds text that is not Unicode</source>
        <translation>nazwa lub tytuł zawiera tekst, który nie jest Unicode</translation>
    </message>
</context>
<context>
    <name>TPowerAction</name>
    <message>
        <source>Turn off</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Hibernuj</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Uśpij</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Zamknięcie</translation>
    </message>
</context>
<context>
    <name>TServiceControl</name>
    <message>
        <source>No alarm will ring: no systemd user manager</source>
        <translation>Brak alarmu: brak systemd użytkownika</translation>
    </message>
</context>
<context>
    <name>TServiceInstaller</name>
    <message>
        <source>The path %1 holds a quote, a backslash or a control character, which systemd does not accept</source>
        <translation>Ścieżka %1 zawiera cudzysłów, ukośnik wsteczny lub znak sterujący, których systemd nie przyjmuje</translation>
    </message>
    <message>
        <source>The path of the program is not absolute: %1</source>
        <translation>Ścieżka programu nie jest bezwzględna: %1</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Cannot create the link %1</source>
        <translation>Nie można utworzyć dowiązania %1</translation>
    </message>
    <message>
        <source>The unit %1 is not installed</source>
        <translation>Jednostka %1 nie jest zainstalowana</translation>
    </message>
    <message>
        <source>Cannot remove %1</source>
        <translation>Nie można usunąć %1</translation>
    </message>
    <message>
        <source>Service &quot;%1&quot; failed to install with error: &quot;%2&quot;</source>
        <translation>Nie udało się zainstalować usługi „%1”, błąd: „%2”</translation>
    </message>
    <message>
        <source>Service &quot;%1&quot; failed to uninstall with error: &quot;%2&quot;</source>
        <translation>Nie udało się odinstalować usługi „%1”, błąd: „%2”</translation>
    </message>
    <message>
        <source>Service installed successfully</source>
        <translation>Usługa została zainstalowana</translation>
    </message>
    <message>
        <source>Service uninstalled successfully</source>
        <translation>Usługa została odinstalowana</translation>
    </message>
    <message>
        <source>Service installed, but no systemd user manager is running for you, so nothing runs it and no alarm will ring. It starts at your next login to a session with a systemd user manager.</source>
        <translation>Usługa jest zainstalowana, ale nie działa dla Ciebie menedżer użytkownika systemd, więc nic jej nie uruchomi i żaden alarm nie zadzwoni. Wystartuje przy następnym logowaniu do sesji z menedżerem użytkownika systemd.</translation>
    </message>
    <message>
        <source>The systemd user manager refused to enable it.</source>
        <translation>Menedżer użytkownika systemd odmówił jej włączenia.</translation>
    </message>
    <message>
        <source>The systemd user manager refused to disable it.</source>
        <translation>Menedżer użytkownika systemd odmówił jej wyłączenia.</translation>
    </message>
    <message>
        <source>The systemd user manager refused to reload its units.</source>
        <translation>Menedżer użytkownika systemd odmówił ponownego wczytania swoich jednostek.</translation>
    </message>
</context>
<context>
    <name>TSkinControl</name>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Previous Clip</source>
        <translation>Poprzedni utwór</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Puase</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Next Clip</source>
        <translation>Następny utwór</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Continuous Play</source>
        <translation>Odtwarzanie ciągłe</translation>
    </message>
    <message>
        <source>Shuffle Play</source>
        <translation>Odtwarzanie losowe</translation>
    </message>
    <message>
        <source>Auto Close</source>
        <translation>Autowyłączanie</translation>
    </message>
    <message>
        <source>More Info</source>
        <translation>Więcej informacji</translation>
    </message>
    <message>
        <source>MP3 List</source>
        <translation>Lista MP3</translation>
    </message>
    <message>
        <source>Switch Mode</source>
        <translation>Zmień tryb</translation>
    </message>
</context>
<context>
    <name>TSkinGraphics</name>
    <message>
        <source>Invalid file format: %1</source>
        <translation>Nieprawidłowy format pliku: %1</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 has a damaged header.</source>
        <translation>bitmapa pozycji %1 ma uszkodzony nagłówek.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 has an impossible size.</source>
        <translation>bitmapa pozycji %1 ma niemożliwy rozmiar.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 is larger than %2 x %2 pixels.</source>
        <translation>bitmapa pozycji %1 jest większa niż %2 x %2 pikseli.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 has an unknown depth.</source>
        <translation>bitmapa pozycji %1 ma nieznaną głębię kolorów.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 is cut short.</source>
        <translation>bitmapa pozycji %1 jest ucięta.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 is compressed in an unknown way.</source>
        <translation>bitmapa pozycji %1 jest skompresowana w nieznany sposób.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 cannot be read.</source>
        <translation>nie można odczytać bitmapy pozycji %1.</translation>
    </message>
    <message>
        <source>TSkinSkin needs to be placed on a form.</source>
        <translation>TSkinSkin musi leżeć na formularzu.</translation>
    </message>
    <message>
        <source>entry %1 ends inside its bitmap.</source>
        <translation>pozycja %1 kończy się wewnątrz swojej bitmapy.</translation>
    </message>
    <message>
        <source>entry %1 does not hold a BMP bitmap.</source>
        <translation>pozycja %1 nie zawiera bitmapy BMP.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 is too small to be one.</source>
        <translation>bitmapa pozycji %1 jest za mała, by nią być.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 runs past the end of the data.</source>
        <translation>bitmapa pozycji %1 wychodzi poza koniec danych.</translation>
    </message>
    <message>
        <source>Stream write error: %1</source>
        <translation>Błąd zapisu strumienia: %1</translation>
    </message>
    <message>
        <source>the bitmap is no longer there.</source>
        <translation>bitmapy już nie ma.</translation>
    </message>
    <message>
        <source>Invalid file format.</source>
        <translation>Nieprawidłowy format pliku.</translation>
    </message>
    <message>
        <source>the count of graphics is missing.</source>
        <translation>brak liczby grafik.</translation>
    </message>
    <message>
        <source>entry %1 of %2 is missing.</source>
        <translation>brak pozycji %1 z %2.</translation>
    </message>
    <message>
        <source>the name of entry %1 runs past the end of the data.</source>
        <translation>nazwa pozycji %1 wychodzi poza koniec danych.</translation>
    </message>
    <message>
        <source>entry %1 ends after its name.</source>
        <translation>pozycja %1 kończy się po swojej nazwie.</translation>
    </message>
    <message>
        <source>the graphics up to entry %1 take more than %2 MiB.</source>
        <translation>grafiki do pozycji %1 zajmują ponad %2 MiB.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Nie można otworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Nie można utworzyć pliku „%1”. %2</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Only local files can be opened: %1</source>
        <translation>Można otwierać tylko pliki lokalne: %1</translation>
    </message>
</context>
</TS>
