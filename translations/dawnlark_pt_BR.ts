<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Convert</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&quot;%1&quot; não é um número inteiro válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>&quot;%1&quot; não é um horário válido</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Índice da lista fora dos limites (%1)</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>FileContent</name>
    <message>
        <source>Not a regular file.</source>
        <translation>Não é um arquivo comum.</translation>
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
        <translation>Alarme: %1 (em %2)</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Nenhum alarme definido</translation>
    </message>
    <message>
        <source>No alarm will ring: the alarm time in auto.ini is not valid</source>
        <translation>Nenhum alarme: o horário em auto.ini é inválido</translation>
    </message>
    <message>
        <source>will not wake the computer after %1</source>
        <comment>%1 a power action</comment>
        <translation>não vai despertar o computador depois de “%1”</translation>
    </message>
    <message>
        <source>; %1</source>
        <comment>the line, a note</comment>
        <translation>; %1</translation>
    </message>
    <message>
        <source>will not wake the computer from sleep: no wake-up clock</source>
        <translation>não vai tirar o computador da suspensão: não há relógio de despertar</translation>
    </message>
    <message>
        <source>will not wake the computer from sleep: the service may not use the wake-up clock</source>
        <translation>não vai tirar o computador da suspensão: o serviço não tem permissão para usar o relógio de despertar</translation>
    </message>
    <message>
        <source>will not wake the computer from sleep: the wake-up clock does not work</source>
        <translation>não vai tirar o computador da suspensão: o relógio de despertar não funciona</translation>
    </message>
</context>
<context>
    <name>PeerError</name>
    <message>
        <source>permission denied</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>it needs an authorization that was not given</source>
        <translation>é preciso uma autorização que não foi dada</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>sem resposta a tempo</translation>
    </message>
    <message>
        <source>the service is not running</source>
        <translation>o serviço não está rodando</translation>
    </message>
    <message>
        <source>the message bus cannot be reached</source>
        <translation>o barramento de mensagens não está acessível</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>não suportado</translation>
    </message>
    <message>
        <source>the service does not offer it</source>
        <translation>o serviço não oferece isso</translation>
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
        <translation>Parar</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Soneca</translation>
    </message>
    <message>
        <source>Dawnlark Player</source>
        <translation>Reprodutor Dawnlark</translation>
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
        <translation>O som estava mudo; está ligado para o alarme.</translation>
    </message>
    <message>
        <source>The sound was at %1 %; it is at %2 % for the alarm.</source>
        <translation>O som estava em %1 %; está em %2 % para o alarme.</translation>
    </message>
    <message>
        <source>The sound output was suspended; it is on for the alarm.</source>
        <translation>A saída de som estava suspensa; está ligada para o alarme.</translation>
    </message>
</context>
<context>
    <name>TAutoClosePanel</name>
    <message>
        <source>Allows auto</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Specified time:</source>
        <translation>Horário:</translation>
    </message>
    <message>
        <source>Count down:</source>
        <translation>Contagem:</translation>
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
        <translation>OK</translation>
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
        <translation>Seg</translation>
    </message>
    <message>
        <source>Tues</source>
        <translation>Ter</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Qua</translation>
    </message>
    <message>
        <source>Thurs</source>
        <translation>Qui</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Sex</translation>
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
        <translation>Tocar</translation>
    </message>
    <message>
        <source>Play all the time</source>
        <translation>Tocar sem parar</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Depois</translation>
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
        <translation>&amp;Horário</translation>
    </message>
    <message>
        <source>PlayDate</source>
        <translation>Dias</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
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
        <translation>Aumentar o som aos &amp;poucos em </translation>
    </message>
    <message>
        <source>&amp;Snooze:</source>
        <translation>&amp;Soneca:</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>TESTAR</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>PARAR</translation>
    </message>
</context>
<context>
    <name>TAutoPlayRun</name>
    <message>
        <source>Snoozed until %1</source>
        <translation>Soneca até %1</translation>
    </message>
    <message>
        <source>The playlist is empty.</source>
        <translation>A lista de reprodução está vazia.</translation>
    </message>
    <message>
        <source>Alarm tone</source>
        <translation>Toque de alarme</translation>
    </message>
    <message>
        <source>The alarm tone plays instead.</source>
        <translation>No lugar, toca o toque de alarme.</translation>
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
        <translation>O sistema vai repousar em</translation>
    </message>
    <message>
        <source>System will be hibernate in</source>
        <translation>O sistema vai hibernar em</translation>
    </message>
    <message>
        <source>System will be shutdown in</source>
        <translation>O sistema vai desligar em</translation>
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
        <translation>&quot;%1&quot; não contém nenhuma entrada; a lista de reprodução não foi alterada.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds no audio file to add.</source>
        <translation>A pasta &quot;%1&quot; não contém nenhum arquivo de áudio para adicionar.</translation>
    </message>
    <message>
        <source>MP3 list</source>
        <translation>Lista MP3</translation>
    </message>
    <message>
        <source>Play(&amp;P)</source>
        <translation>Reproduzir(&amp;R)</translation>
    </message>
    <message>
        <source>Add File(s)(&amp;M)</source>
        <translation>Adicionar arquivos(&amp;A)</translation>
    </message>
    <message>
        <source>Select All(&amp;A)</source>
        <translation>Selecionar tudo(&amp;T)</translation>
    </message>
    <message>
        <source>Invert Select(&amp;I)</source>
        <translation>Inverter seleção(&amp;I)</translation>
    </message>
    <message>
        <source>Delete(&amp;D)</source>
        <translation>Excluir(&amp;E)</translation>
    </message>
    <message>
        <source>Clear List(&amp;C)</source>
        <translation>Limpar lista(&amp;L)</translation>
    </message>
    <message>
        <source>Load List From...</source>
        <translation>Carregar lista...</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Adicionar arquivos</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Save List To...</source>
        <translation>Salvar lista como...</translation>
    </message>
    <message>
        <source>Add file(s)</source>
        <translation>Adicionar arquivos</translation>
    </message>
    <message>
        <source>Save to ...</source>
        <translation>Salvar em ...</translation>
    </message>
    <message>
        <source>Load from ...</source>
        <translation>Carregar de ...</translation>
    </message>
    <message>
        <source>M3U8 playlist (*.m3u8)</source>
        <translation>Lista de reprodução M3U8 (*.m3u8)</translation>
    </message>
    <message>
        <source>M3U playlist (*.m3u)</source>
        <translation>Lista de reprodução M3U (*.m3u)</translation>
    </message>
    <message>
        <source>PLS playlist (*.pls)</source>
        <translation>Lista de reprodução PLS (*.pls)</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Texto simples (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>MP3 List</source>
        <translation>Lista MP3</translation>
    </message>
    <message>
        <source>Auto Play Settings</source>
        <translation>Início automático</translation>
    </message>
    <message>
        <source>Auto Close Settings</source>
        <translation>Parada automática</translation>
    </message>
    <message>
        <source>All playlists (*.m3u8 *.m3u *.pls *.xspf *.txt)</source>
        <translation>Todas as listas de reprodução (*.m3u8 *.m3u *.pls *.xspf *.txt)</translation>
    </message>
    <message>
        <source>XSPF playlist (*.xspf)</source>
        <translation>Lista de reprodução XSPF (*.xspf)</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>page tab</comment>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Auto Play</source>
        <comment>page tab</comment>
        <translation>Início auto</translation>
    </message>
    <message>
        <source>Auto Close</source>
        <comment>page tab</comment>
        <translation>Parada auto</translation>
    </message>
    <message>
        <source>Load List From...(&amp;L)</source>
        <translation>Carregar lista...(&amp;C)</translation>
    </message>
    <message>
        <source>Save List To...(&amp;S)</source>
        <translation>Salvar lista como...(&amp;S)</translation>
    </message>
</context>
<context>
    <name>TForm_main</name>
    <message>
        <source>Stop Alarm(&amp;A)</source>
        <translation>Parar alarme(&amp;P)</translation>
    </message>
    <message>
        <source>Snooze(&amp;S)</source>
        <translation>Soneca(&amp;O)</translation>
    </message>
    <message>
        <source>Open File(&amp;O)</source>
        <translation>Abrir arquivo(&amp;A)</translation>
    </message>
    <message>
        <source>Control(&amp;C)</source>
        <translation>Controle(&amp;C)</translation>
    </message>
    <message>
        <source>MP3 List(&amp;L)</source>
        <translation>Lista MP3(&amp;L)</translation>
    </message>
    <message>
        <source>Play(&amp;P)</source>
        <translation>Reproduzir(&amp;R)</translation>
    </message>
    <message>
        <source>Stop(&amp;S)</source>
        <translation>Parar(&amp;P)</translation>
    </message>
    <message>
        <source>Previous Clip(&amp;V)</source>
        <translation>Faixa anterior(&amp;A)</translation>
    </message>
    <message>
        <source>Next Clip(&amp;B)</source>
        <translation>Próxima faixa(&amp;X)</translation>
    </message>
    <message>
        <source>Continuous Play(&amp;R)</source>
        <translation>Reprodução contínua(&amp;C)</translation>
    </message>
    <message>
        <source>Shuffle Play(&amp;T)</source>
        <translation>Reprodução aleatória(&amp;E)</translation>
    </message>
    <message>
        <source>Volume Up(&amp;+)</source>
        <translation>Aumentar volume(&amp;+)</translation>
    </message>
    <message>
        <source>Volume Down(&amp;-)</source>
        <translation>Diminuir volume(&amp;-)</translation>
    </message>
    <message>
        <source>Mute(&amp;M)</source>
        <translation>Mudo(&amp;M)</translation>
    </message>
    <message>
        <source>Tools(&amp;T)</source>
        <translation>Ferramentas(&amp;F)</translation>
    </message>
    <message>
        <source>Auto Play Settings(&amp;P)</source>
        <translation>Configurar início automático(&amp;I)</translation>
    </message>
    <message>
        <source>Auto Close Settings(&amp;C)</source>
        <translation>Configurar parada automática(&amp;P)</translation>
    </message>
    <message>
        <source>Stay On Top(&amp;F)</source>
        <translation>Sempre visível(&amp;V)</translation>
    </message>
    <message>
        <source>Switch Mode(&amp;W)</source>
        <translation>Alternar modo(&amp;L)</translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation>Sair(&amp;S)</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Minimizar(&amp;N)</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>Ajuda(&amp;J)</translation>
    </message>
    <message>
        <source>No MP3 Playing...</source>
        <translation>Nenhum MP3 tocando...</translation>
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
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Open file(s)</source>
        <translation>Abrir arquivos</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Reproduzindo</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Dawnlark Player Help</source>
        <translation>Ajuda do Reprodutor Dawnlark</translation>
    </message>
</context>
<context>
    <name>TIniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não foi possível gravar em %1</translation>
    </message>
</context>
<context>
    <name>TMediaPlayer</name>
    <message>
        <source>No audio output: the GStreamer element autoaudiosink is not installed.</source>
        <translation>Nenhuma saída de áudio: o elemento autoaudiosink do GStreamer não está instalado.</translation>
    </message>
    <message>
        <source>The audio output description could not be used.</source>
        <translation>Não foi possível usar a descrição da saída de áudio.</translation>
    </message>
    <message>
        <source>The alarm tone needs the GStreamer elements audiotestsrc, audioconvert, volume and audioresample.</source>
        <translation>O toque de alarme precisa dos elementos audiotestsrc, audioconvert, volume e audioresample do GStreamer.</translation>
    </message>
    <message>
        <source>The alarm tone cannot reach the audio output.</source>
        <translation>O toque de alarme não chega à saída de áudio.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>&quot;%1&quot; não é um arquivo comum.</translation>
    </message>
    <message>
        <source>The GStreamer element playbin is not installed.</source>
        <translation>O elemento playbin do GStreamer não está instalado.</translation>
    </message>
    <message>
        <source>The file could not be opened for playing.</source>
        <translation>Não foi possível abrir o arquivo para reprodução.</translation>
    </message>
    <message>
        <source>The file did not become ready to play within %1 seconds.</source>
        <translation>O arquivo não ficou pronto para tocar em %1 segundos.</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Nenhum dispositivo MCI aberto</translation>
    </message>
    <message>
        <source>No file name given.</source>
        <translation>Nenhum nome de arquivo informado.</translation>
    </message>
    <message>
        <source>The device refused to play.</source>
        <translation>O dispositivo se recusou a reproduzir.</translation>
    </message>
    <message>
        <source>The device refused to stop.</source>
        <translation>O dispositivo se recusou a parar.</translation>
    </message>
    <message>
        <source>The device refused to pause.</source>
        <translation>O dispositivo se recusou a pausar.</translation>
    </message>
    <message>
        <source>The device cannot move to %1 ms.</source>
        <translation>O dispositivo não consegue ir para %1 ms.</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Código de erro desconhecido</translation>
    </message>
</context>
<context>
    <name>TPlaybackCore</name>
    <message>
        <source>The entry stopped playing: its position has not moved for %1 s.</source>
        <translation>A entrada parou de tocar: sua posição não se moveu por %1 s.</translation>
    </message>
    <message>
        <source>Cannot play “%1” (%2): %3</source>
        <translation>Não é possível reproduzir “%1” (%2): %3</translation>
    </message>
</context>
<context>
    <name>TPlaylistFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. Not a regular file.</source>
        <translation>Não é possível abrir o arquivo &quot;%1&quot;. Não é um arquivo comum.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Não é possível abrir o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Não é possível criar o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot add this file to the playlist: its name holds a line break or a NUL byte.</source>
        <translation>Não é possível adicionar este arquivo à lista de reprodução: o nome dele contém uma quebra de linha ou um byte NUL.</translation>
    </message>
    <message>
        <source>Cannot add these files to the playlist: their names hold line breaks or NUL bytes.</source>
        <translation>Não é possível adicionar estes arquivos à lista de reprodução: os nomes deles contêm quebras de linha ou bytes NUL.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: not an XSPF playlist (%2).</source>
        <translation>Não é possível ler &quot;%1&quot;: não é uma lista de reprodução XSPF (%2).</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: at %2 MB it is larger than a playlist can be (%3 MB).</source>
        <translation>Não é possível ler &quot;%1&quot;: com %2 MB, é maior do que uma lista de reprodução pode ser (%3 MB).</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: it would not be a well-formed playlist (%2). The file was not written.</source>
        <translation>Não é possível salvar &quot;%1&quot;: não seria uma lista de reprodução bem formada (%2). O arquivo não foi gravado.</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>o texto não é UTF-8</translation>
    </message>
    <message>
        <source>a name or title holds text that is not Unicode</source>
        <translation>um nome ou título contém texto que não é Unicode</translation>
    </message>
</context>
<context>
    <name>TPowerAction</name>
    <message>
        <source>Turn off</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Hibernar</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Repouso</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Desligamento</translation>
    </message>
</context>
<context>
    <name>TServiceControl</name>
    <message>
        <source>No alarm will ring: no systemd user manager</source>
        <translation>Sem alarme: falta o systemd do usuário</translation>
    </message>
</context>
<context>
    <name>TServiceInstaller</name>
    <message>
        <source>The path %1 holds a quote, a backslash or a control character, which systemd does not accept</source>
        <translation>O caminho %1 contém aspas, uma barra invertida ou um caractere de controle, que o systemd não aceita</translation>
    </message>
    <message>
        <source>The path of the program is not absolute: %1</source>
        <translation>O caminho do programa não é absoluto: %1</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Cannot create the link %1</source>
        <translation>Não é possível criar o link %1</translation>
    </message>
    <message>
        <source>The unit %1 is not installed</source>
        <translation>A unidade %1 não está instalada</translation>
    </message>
    <message>
        <source>Cannot remove %1</source>
        <translation>Não é possível remover %1</translation>
    </message>
    <message>
        <source>Service &quot;%1&quot; failed to install with error: &quot;%2&quot;</source>
        <translation>Falha ao instalar o serviço &quot;%1&quot;, erro: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Service &quot;%1&quot; failed to uninstall with error: &quot;%2&quot;</source>
        <translation>Falha ao desinstalar o serviço &quot;%1&quot;, erro: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Service installed successfully</source>
        <translation>Serviço instalado com sucesso</translation>
    </message>
    <message>
        <source>Service uninstalled successfully</source>
        <translation>Serviço desinstalado com sucesso</translation>
    </message>
    <message>
        <source>Service installed, but no systemd user manager is running for you, so nothing runs it and no alarm will ring. It starts at your next login to a session with a systemd user manager.</source>
        <translation>Serviço instalado, mas nenhum gerenciador de usuário do systemd está rodando para você: nada o executa e nenhum alarme vai tocar. Ele inicia no seu próximo login em uma sessão com gerenciador de usuário do systemd.</translation>
    </message>
    <message>
        <source>The systemd user manager refused to enable it.</source>
        <translation>O gerenciador de usuário do systemd recusou-se a ativá-lo.</translation>
    </message>
    <message>
        <source>The systemd user manager refused to disable it.</source>
        <translation>O gerenciador de usuário do systemd recusou-se a desativá-lo.</translation>
    </message>
    <message>
        <source>The systemd user manager refused to reload its units.</source>
        <translation>O gerenciador de usuário do systemd recusou-se a recarregar suas unidades.</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Previous Clip</source>
        <translation>Faixa anterior</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Puase</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Next Clip</source>
        <translation>Próxima faixa</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mudo</translation>
    </message>
    <message>
        <source>Continuous Play</source>
        <translation>Reprodução contínua</translation>
    </message>
    <message>
        <source>Shuffle Play</source>
        <translation>Reprodução aleatória</translation>
    </message>
    <message>
        <source>Auto Close</source>
        <translation>Parada automática</translation>
    </message>
    <message>
        <source>More Info</source>
        <translation>Mais informações</translation>
    </message>
    <message>
        <source>MP3 List</source>
        <translation>Lista MP3</translation>
    </message>
    <message>
        <source>Switch Mode</source>
        <translation>Alternar modo</translation>
    </message>
</context>
<context>
    <name>TSkinGraphics</name>
    <message>
        <source>Invalid file format: %1</source>
        <translation>Formato de arquivo inválido: %1</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 has a damaged header.</source>
        <translation>o bitmap da entrada %1 tem o cabeçalho danificado.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 has an impossible size.</source>
        <translation>o bitmap da entrada %1 tem um tamanho impossível.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 is larger than %2 x %2 pixels.</source>
        <translation>o bitmap da entrada %1 é maior que %2 x %2 pixels.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 has an unknown depth.</source>
        <translation>o bitmap da entrada %1 tem uma profundidade desconhecida.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 is cut short.</source>
        <translation>o bitmap da entrada %1 está truncado.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 is compressed in an unknown way.</source>
        <translation>o bitmap da entrada %1 está compactado de um jeito desconhecido.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 cannot be read.</source>
        <translation>não é possível ler o bitmap da entrada %1.</translation>
    </message>
    <message>
        <source>TSkinSkin needs to be placed on a form.</source>
        <translation>TSkinSkin precisa ser colocado em um formulário.</translation>
    </message>
    <message>
        <source>entry %1 ends inside its bitmap.</source>
        <translation>a entrada %1 termina dentro do seu bitmap.</translation>
    </message>
    <message>
        <source>entry %1 does not hold a BMP bitmap.</source>
        <translation>a entrada %1 não contém um bitmap BMP.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 is too small to be one.</source>
        <translation>o bitmap da entrada %1 é pequeno demais para ser um.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 runs past the end of the data.</source>
        <translation>o bitmap da entrada %1 passa do fim dos dados.</translation>
    </message>
    <message>
        <source>Stream write error: %1</source>
        <translation>Erro de gravação no fluxo: %1</translation>
    </message>
    <message>
        <source>the bitmap is no longer there.</source>
        <translation>o bitmap não existe mais.</translation>
    </message>
    <message>
        <source>Invalid file format.</source>
        <translation>Formato de arquivo inválido.</translation>
    </message>
    <message>
        <source>the count of graphics is missing.</source>
        <translation>falta a quantidade de imagens.</translation>
    </message>
    <message>
        <source>entry %1 of %2 is missing.</source>
        <translation>falta a entrada %1 de %2.</translation>
    </message>
    <message>
        <source>the name of entry %1 runs past the end of the data.</source>
        <translation>o nome da entrada %1 passa do fim dos dados.</translation>
    </message>
    <message>
        <source>entry %1 ends after its name.</source>
        <translation>a entrada %1 termina após o seu nome.</translation>
    </message>
    <message>
        <source>the graphics up to entry %1 take more than %2 MiB.</source>
        <translation>as imagens até a entrada %1 ocupam mais de %2 MiB.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Não é possível abrir o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Não é possível criar o arquivo &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Only local files can be opened: %1</source>
        <translation>Só é possível abrir arquivos locais: %1</translation>
    </message>
</context>
</TS>
