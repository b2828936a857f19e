<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Convert</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une heure valide</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Index de liste hors limites (%1)</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>FileContent</name>
    <message>
        <source>Not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
</context>
<context>
    <name>NextAlarm</name>
    <message>
        <source>%1 d</source>
        <translation>%1 j</translation>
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
        <translation>Alarme&#xa0;: %1 (dans %2)</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Aucune alarme réglée</translation>
    </message>
    <message>
        <source>No alarm will ring: the alarm time in auto.ini is not valid</source>
        <translation>Pas d&apos;alarme&#xa0;: l&apos;heure dans auto.ini n&apos;est pas valide</translation>
    </message>
    <message>
        <source>will not wake the computer after %1</source>
        <comment>%1 a power action</comment>
        <translation>ne réveillera pas l&apos;ordinateur après « %1 »</translation>
    </message>
    <message>
        <source>; %1</source>
        <comment>the line, a note</comment>
        <translation>; %1</translation>
    </message>
    <message>
        <source>will not wake the computer from sleep: no wake-up clock</source>
        <translation>ne sortira pas l&apos;ordinateur de la veille : pas d&apos;horloge de réveil</translation>
    </message>
    <message>
        <source>will not wake the computer from sleep: the service may not use the wake-up clock</source>
        <translation>ne sortira pas l&apos;ordinateur de la veille : le service n&apos;a pas le droit d&apos;utiliser l&apos;horloge de réveil</translation>
    </message>
    <message>
        <source>will not wake the computer from sleep: the wake-up clock does not work</source>
        <translation>ne sortira pas l&apos;ordinateur de la veille : l&apos;horloge de réveil ne fonctionne pas</translation>
    </message>
</context>
<context>
    <name>PeerError</name>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>it needs an authorization that was not given</source>
        <translation>une autorisation est nécessaire et n’a pas été donnée</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>pas de réponse à temps</translation>
    </message>
    <message>
        <source>the service is not running</source>
        <translation>le service ne tourne pas</translation>
    </message>
    <message>
        <source>the message bus cannot be reached</source>
        <translation>le bus de messages est injoignable</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>non pris en charge</translation>
    </message>
    <message>
        <source>the service does not offer it</source>
        <translation>le service ne le propose pas</translation>
    </message>
    <message>
        <source>Reason: %1.</source>
        <translation>Raison&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>TAlarmNotification</name>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Dawnlark Player</source>
        <translation>Lecteur Dawnlark</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
</context>
<context>
    <name>TAudibleOutput</name>
    <message>
        <source>The sound was muted; it is on for the alarm.</source>
        <translation>Le son était coupé&#xa0;; il est rétabli pour l&apos;alarme.</translation>
    </message>
    <message>
        <source>The sound was at %1 %; it is at %2 % for the alarm.</source>
        <translation>Le son était à %1&#xa0;%&#xa0;; il est à %2&#xa0;% pour l&apos;alarme.</translation>
    </message>
    <message>
        <source>The sound output was suspended; it is on for the alarm.</source>
        <translation>La sortie audio était en veille&#xa0;; elle est rétablie pour l&apos;alarme.</translation>
    </message>
</context>
<context>
    <name>TAutoClosePanel</name>
    <message>
        <source>Allows auto</source>
        <translation>Activer l&apos;arrêt</translation>
    </message>
    <message>
        <source>Specified time:</source>
        <translation>Heure fixe&#xa0;:</translation>
    </message>
    <message>
        <source>Count down:</source>
        <translation>Compte à rebours&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Notice:</source>
        <translation>&amp;Préavis&#xa0;:</translation>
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
        <translation>Tous</translation>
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
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sam</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dim</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Play all the time</source>
        <translation>Jouer sans fin</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Puis</translation>
    </message>
    <message>
        <source>&amp;Notice:</source>
        <translation>&amp;Préavis&#xa0;:</translation>
    </message>
    <message>
        <source>secs</source>
        <translation>s</translation>
    </message>
    <message>
        <source>&amp;PlayTime</source>
        <translation>&amp;Heure</translation>
    </message>
    <message>
        <source>PlayDate</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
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
        <translation>&amp;Fondu d&apos;ouverture sur </translation>
    </message>
    <message>
        <source>&amp;Snooze:</source>
        <translation>&amp;Rappel&#xa0;:</translation>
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
        <translation>Rappel à %1</translation>
    </message>
    <message>
        <source>The playlist is empty.</source>
        <translation>La liste de lecture est vide.</translation>
    </message>
    <message>
        <source>Alarm tone</source>
        <translation>Sonnerie d&apos;alarme</translation>
    </message>
    <message>
        <source>The alarm tone plays instead.</source>
        <translation>La sonnerie d&apos;alarme retentit à la place.</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Auto %1</source>
        <translation>Auto&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>System will be standby in</source>
        <translation>Mise en veille du système dans</translation>
    </message>
    <message>
        <source>System will be hibernate in</source>
        <translation>Hibernation du système dans</translation>
    </message>
    <message>
        <source>System will be shutdown in</source>
        <translation>Arrêt du système dans</translation>
    </message>
    <message>
        <source>%1 %2 seconds...</source>
        <translation>%1 %2 secondes...</translation>
    </message>
</context>
<context>
    <name>TForm_list</name>
    <message>
        <source>&quot;%1&quot; holds no playlist entry; the playlist is unchanged.</source>
        <translation>«&#xa0;%1&#xa0;» ne contient aucune entrée&#xa0;; la liste de lecture reste inchangée.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds no audio file to add.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» ne contient aucun fichier audio à ajouter.</translation>
    </message>
    <message>
        <source>MP3 list</source>
        <translation>Liste MP3</translation>
    </message>
    <message>
        <source>Play(&amp;P)</source>
        <translation>Lire(&amp;L)</translation>
    </message>
    <message>
        <source>Add File(s)(&amp;M)</source>
        <translation>Ajouter des fichiers(&amp;F)</translation>
    </message>
    <message>
        <source>Select All(&amp;A)</source>
        <translation>Tout sélectionner(&amp;T)</translation>
    </message>
    <message>
        <source>Invert Select(&amp;I)</source>
        <translation>Inverser la sélection(&amp;I)</translation>
    </message>
    <message>
        <source>Delete(&amp;D)</source>
        <translation>Supprimer(&amp;S)</translation>
    </message>
    <message>
        <source>Clear List(&amp;C)</source>
        <translation>Vider la liste(&amp;V)</translation>
    </message>
    <message>
        <source>Load List From...</source>
        <translation>Charger une liste...</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Save List To...</source>
        <translation>Enregistrer la liste sous...</translation>
    </message>
    <message>
        <source>Add file(s)</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Save to ...</source>
        <translation>Enregistrer sous ...</translation>
    </message>
    <message>
        <source>Load from ...</source>
        <translation>Charger depuis ...</translation>
    </message>
    <message>
        <source>M3U8 playlist (*.m3u8)</source>
        <translation>Liste de lecture M3U8 (*.m3u8)</translation>
    </message>
    <message>
        <source>M3U playlist (*.m3u)</source>
        <translation>Liste de lecture M3U (*.m3u)</translation>
    </message>
    <message>
        <source>PLS playlist (*.pls)</source>
        <translation>Liste de lecture PLS (*.pls)</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Texte brut (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>MP3 List</source>
        <translation>Liste MP3</translation>
    </message>
    <message>
        <source>Auto Play Settings</source>
        <translation>Lecture auto</translation>
    </message>
    <message>
        <source>Auto Close Settings</source>
        <translation>Arrêt automatique</translation>
    </message>
    <message>
        <source>All playlists (*.m3u8 *.m3u *.pls *.xspf *.txt)</source>
        <translation>Toutes les listes de lecture (*.m3u8 *.m3u *.pls *.xspf *.txt)</translation>
    </message>
    <message>
        <source>XSPF playlist (*.xspf)</source>
        <translation>Liste de lecture XSPF (*.xspf)</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>page tab</comment>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Auto Play</source>
        <comment>page tab</comment>
        <translation>Réveil</translation>
    </message>
    <message>
        <source>Auto Close</source>
        <comment>page tab</comment>
        <translation>Arrêt auto</translation>
    </message>
    <message>
        <source>Load List From...(&amp;L)</source>
        <translation>Charger une liste...(&amp;C)</translation>
    </message>
    <message>
        <source>Save List To...(&amp;S)</source>
        <translation>Enregistrer la liste sous...(&amp;E)</translation>
    </message>
</context>
<context>
    <name>TForm_main</name>
    <message>
        <source>Stop Alarm(&amp;A)</source>
        <translation>Arrêter l&apos;alarme(&amp;L)</translation>
    </message>
    <message>
        <source>Snooze(&amp;S)</source>
        <translation>Rappel(&amp;P)</translation>
    </message>
    <message>
        <source>Open File(&amp;O)</source>
        <translation>Ouvrir un fichier(&amp;O)</translation>
    </message>
    <message>
        <source>Control(&amp;C)</source>
        <translation>Contrôle(&amp;C)</translation>
    </message>
    <message>
        <source>MP3 List(&amp;L)</source>
        <translation>Liste MP3(&amp;L)</translation>
    </message>
    <message>
        <source>Play(&amp;P)</source>
        <translation>Lecture(&amp;E)</translation>
    </message>
    <message>
        <source>Stop(&amp;S)</source>
        <translation>Arrêt(&amp;A)</translation>
    </message>
    <message>
        <source>Previous Clip(&amp;V)</source>
        <translation>Piste précédente(&amp;P)</translation>
    </message>
    <message>
        <source>Next Clip(&amp;B)</source>
        <translation>Piste suivante(&amp;S)</translation>
    </message>
    <message>
        <source>Continuous Play(&amp;R)</source>
        <translation>Lecture en boucle(&amp;B)</translation>
    </message>
    <message>
        <source>Shuffle Play(&amp;T)</source>
        <translation>Lecture aléatoire(&amp;T)</translation>
    </message>
    <message>
        <source>Volume Up(&amp;+)</source>
        <translation>Monter le volume(&amp;+)</translation>
    </message>
    <message>
        <source>Volume Down(&amp;-)</source>
        <translation>Baisser le volume(&amp;-)</translation>
    </message>
    <message>
        <source>Mute(&amp;M)</source>
        <translation>Muet(&amp;M)</translation>
    </message>
    <message>
        <source>Tools(&amp;T)</source>
        <translation>Outils(&amp;U)</translation>
    </message>
    <message>
        <source>Auto Play Settings(&amp;P)</source>
        <translation>Réglages de lecture automatique(&amp;L)</translation>
    </message>
    <message>
        <source>Auto Close Settings(&amp;C)</source>
        <translation>Réglages d&apos;arrêt automatique(&amp;A)</translation>
    </message>
    <message>
        <source>Stay On Top(&amp;F)</source>
        <translation>Toujours au premier plan(&amp;T)</translation>
    </message>
    <message>
        <source>Switch Mode(&amp;W)</source>
        <translation>Changer de mode(&amp;G)</translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation>Quitter(&amp;Q)</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Réduire(&amp;R)</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>Aide(&amp;A)</translation>
    </message>
    <message>
        <source>No MP3 Playing...</source>
        <translation>Aucun MP3 en lecture...</translation>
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
        <translation>kbit/s&#xa0;:</translation>
    </message>
    <message>
        <source>KHz:</source>
        <translation>kHz&#xa0;:</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Open file(s)</source>
        <translation>Ouvrir des fichiers</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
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
        <translation>Aide du Lecteur Dawnlark</translation>
    </message>
</context>
<context>
    <name>TIniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
</context>
<context>
    <name>TMediaPlayer</name>
    <message>
        <source>No audio output: the GStreamer element autoaudiosink is not installed.</source>
        <translation>Aucune sortie audio&#xa0;: l&apos;élément GStreamer autoaudiosink n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>The audio output description could not be used.</source>
        <translation>La description de la sortie audio est inutilisable.</translation>
    </message>
    <message>
        <source>The alarm tone needs the GStreamer elements audiotestsrc, audioconvert, volume and audioresample.</source>
        <translation>La sonnerie d&apos;alarme a besoin des éléments GStreamer audiotestsrc, audioconvert, volume et audioresample.</translation>
    </message>
    <message>
        <source>The alarm tone cannot reach the audio output.</source>
        <translation>La sonnerie d&apos;alarme n&apos;atteint pas la sortie audio.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The GStreamer element playbin is not installed.</source>
        <translation>L&apos;élément GStreamer playbin n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>The file could not be opened for playing.</source>
        <translation>Impossible d&apos;ouvrir le fichier pour la lecture.</translation>
    </message>
    <message>
        <source>The file did not become ready to play within %1 seconds.</source>
        <translation>Le fichier n&apos;était pas prêt à être lu au bout de %1 secondes.</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Aucun périphérique MCI ouvert</translation>
    </message>
    <message>
        <source>No file name given.</source>
        <translation>Aucun nom de fichier indiqué.</translation>
    </message>
    <message>
        <source>The device refused to play.</source>
        <translation>Le périphérique a refusé la lecture.</translation>
    </message>
    <message>
        <source>The device refused to stop.</source>
        <translation>Le périphérique a refusé l&apos;arrêt.</translation>
    </message>
    <message>
        <source>The device refused to pause.</source>
        <translation>Le périphérique a refusé la pause.</translation>
    </message>
    <message>
        <source>The device cannot move to %1 ms.</source>
        <translation>Le périphérique ne peut pas aller à %1 ms.</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Code d&apos;erreur inconnu</translation>
    </message>
</context>
<context>
    <name>TPlaybackCore</name>
    <message>
        <source>The entry stopped playing: its position has not moved for %1 s.</source>
        <translation>L&apos;entrée ne joue plus&#xa0;: sa position n&apos;a pas bougé depuis %1&#xa0;s.</translation>
    </message>
    <message>
        <source>Cannot play “%1” (%2): %3</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;» (%2)&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>TPlaylistFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. Not a regular file.</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;». Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot add this file to the playlist: its name holds a line break or a NUL byte.</source>
        <translation>Impossible d&apos;ajouter ce fichier à la liste de lecture&#xa0;: son nom contient un saut de ligne ou un octet NUL.</translation>
    </message>
    <message>
        <source>Cannot add these files to the playlist: their names hold line breaks or NUL bytes.</source>
        <translation>Impossible d&apos;ajouter ces fichiers à la liste de lecture&#xa0;: leurs noms contiennent des sauts de ligne ou des octets NUL.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: not an XSPF playlist (%2).</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: ce n&apos;est pas une liste de lecture XSPF (%2).</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: at %2 MB it is larger than a playlist can be (%3 MB).</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: avec %2&#xa0;Mo, elle dépasse la taille qu&apos;une liste de lecture peut avoir (%3&#xa0;Mo).</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: it would not be a well-formed playlist (%2). The file was not written.</source>
        <translation>Impossible d&apos;enregistrer «&#xa0;%1&#xa0;»&#xa0;: ce ne serait pas une liste de lecture bien formée (%2). Le fichier n&apos;a pas été écrit.</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>le texte n&apos;est pas en UTF-8</translation>
    </message>
    <message>
        <source>a name or title holds text that is not Unicode</source>
        <translation>un nom ou un titre contient du texte qui n&apos;est pas de l&apos;Unicode</translation>
    </message>
</context>
<context>
    <name>TPowerAction</name>
    <message>
        <source>Turn off</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Hiberner</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Veille</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>TServiceControl</name>
    <message>
        <source>No alarm will ring: no systemd user manager</source>
        <translation>Pas d&apos;alarme&#xa0;: systemd utilisateur absent</translation>
    </message>
</context>
<context>
    <name>TServiceInstaller</name>
    <message>
        <source>The path %1 holds a quote, a backslash or a control character, which systemd does not accept</source>
        <translation>Le chemin %1 contient un guillemet, une barre oblique inverse ou un caractère de contrôle, que systemd refuse</translation>
    </message>
    <message>
        <source>The path of the program is not absolute: %1</source>
        <translation>Le chemin du programme n&apos;est pas absolu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot create the link %1</source>
        <translation>Impossible de créer le lien %1</translation>
    </message>
    <message>
        <source>The unit %1 is not installed</source>
        <translation>L&apos;unité %1 n&apos;est pas installée</translation>
    </message>
    <message>
        <source>Cannot remove %1</source>
        <translation>Impossible de supprimer %1</translation>
    </message>
    <message>
        <source>Service &quot;%1&quot; failed to install with error: &quot;%2&quot;</source>
        <translation>Échec de l&apos;installation du service «&#xa0;%1&#xa0;», erreur&#xa0;: «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>Service &quot;%1&quot; failed to uninstall with error: &quot;%2&quot;</source>
        <translation>Échec de la désinstallation du service «&#xa0;%1&#xa0;», erreur&#xa0;: «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>Service installed successfully</source>
        <translation>Service installé avec succès</translation>
    </message>
    <message>
        <source>Service uninstalled successfully</source>
        <translation>Service désinstallé avec succès</translation>
    </message>
    <message>
        <source>Service installed, but no systemd user manager is running for you, so nothing runs it and no alarm will ring. It starts at your next login to a session with a systemd user manager.</source>
        <translation>Service installé, mais aucun gestionnaire utilisateur systemd ne tourne pour vous&#xa0;: rien ne le lance et aucune alarme ne sonnera. Il démarrera à votre prochaine connexion à une session dotée d&apos;un gestionnaire utilisateur systemd.</translation>
    </message>
    <message>
        <source>The systemd user manager refused to enable it.</source>
        <translation>Le gestionnaire utilisateur systemd a refusé de l’activer.</translation>
    </message>
    <message>
        <source>The systemd user manager refused to disable it.</source>
        <translation>Le gestionnaire utilisateur systemd a refusé de le désactiver.</translation>
    </message>
    <message>
        <source>The systemd user manager refused to reload its units.</source>
        <translation>Le gestionnaire utilisateur systemd a refusé de recharger ses unités.</translation>
    </message>
</context>
<context>
    <name>TSkinControl</name>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Previous Clip</source>
        <translation>Piste précédente</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Puase</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Next Clip</source>
        <translation>Piste suivante</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Continuous Play</source>
        <translation>Lecture en boucle</translation>
    </message>
    <message>
        <source>Shuffle Play</source>
        <translation>Lecture aléatoire</translation>
    </message>
    <message>
        <source>Auto Close</source>
        <translation>Arrêt automatique</translation>
    </message>
    <message>
        <source>More Info</source>
        <translation>Plus d&apos;infos</translation>
    </message>
    <message>
        <source>MP3 List</source>
        <translation>Liste MP3</translation>
    </message>
    <message>
        <source>Switch Mode</source>
        <translation>Changer de mode</translation>
    </message>
</context>
<context>
    <name>TSkinGraphics</name>
    <message>
        <source>Invalid file format: %1</source>
        <translation>Format de fichier non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 has a damaged header.</source>
        <translation>l&apos;image de l&apos;entrée %1 a un en-tête endommagé.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 has an impossible size.</source>
        <translation>l&apos;image de l&apos;entrée %1 a une taille impossible.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 is larger than %2 x %2 pixels.</source>
        <translation>l&apos;image de l&apos;entrée %1 dépasse %2 x %2 pixels.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 has an unknown depth.</source>
        <translation>l&apos;image de l&apos;entrée %1 a une profondeur inconnue.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 is cut short.</source>
        <translation>l&apos;image de l&apos;entrée %1 est tronquée.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 is compressed in an unknown way.</source>
        <translation>l&apos;image de l&apos;entrée %1 est compressée d&apos;une façon inconnue.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 cannot be read.</source>
        <translation>l&apos;image de l&apos;entrée %1 est illisible.</translation>
    </message>
    <message>
        <source>TSkinSkin needs to be placed on a form.</source>
        <translation>TSkinSkin doit être placé sur une fiche.</translation>
    </message>
    <message>
        <source>entry %1 ends inside its bitmap.</source>
        <translation>l&apos;entrée %1 se termine à l&apos;intérieur de son image.</translation>
    </message>
    <message>
        <source>entry %1 does not hold a BMP bitmap.</source>
        <translation>l&apos;entrée %1 ne contient pas d&apos;image BMP.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 is too small to be one.</source>
        <translation>l&apos;image de l&apos;entrée %1 est trop petite pour en être une.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 runs past the end of the data.</source>
        <translation>l&apos;image de l&apos;entrée %1 dépasse la fin des données.</translation>
    </message>
    <message>
        <source>Stream write error: %1</source>
        <translation>Erreur d&apos;écriture du flux&#xa0;: %1</translation>
    </message>
    <message>
        <source>the bitmap is no longer there.</source>
        <translation>l&apos;image n&apos;existe plus.</translation>
    </message>
    <message>
        <source>Invalid file format.</source>
        <translation>Format de fichier non valide.</translation>
    </message>
    <message>
        <source>the count of graphics is missing.</source>
        <translation>le nombre d&apos;images manque.</translation>
    </message>
    <message>
        <source>entry %1 of %2 is missing.</source>
        <translation>l&apos;entrée %1 sur %2 manque.</translation>
    </message>
    <message>
        <source>the name of entry %1 runs past the end of the data.</source>
        <translation>le nom de l&apos;entrée %1 dépasse la fin des données.</translation>
    </message>
    <message>
        <source>entry %1 ends after its name.</source>
        <translation>l&apos;entrée %1 se termine après son nom.</translation>
    </message>
    <message>
        <source>the graphics up to entry %1 take more than %2 MiB.</source>
        <translation>les images jusqu&apos;à l&apos;entrée %1 occupent plus de %2 Mio.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Only local files can be opened: %1</source>
        <translation>Seuls les fichiers locaux peuvent être ouverts&#xa0;: %1</translation>
    </message>
</context>
</TS>
