<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Convert</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>「%1」は有効な整数ではありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>「%1」は有効な時刻ではありません</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>リストのインデックスが範囲外です (%1)</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>FileContent</name>
    <message>
        <source>Not a regular file.</source>
        <translation>通常のファイルではありません。</translation>
    </message>
</context>
<context>
    <name>NextAlarm</name>
    <message>
        <source>%1 d</source>
        <translation>%1日</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1時間</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1分</translation>
    </message>
    <message>
        <source>Next alarm: %1 (in %2)</source>
        <translation>アラーム: %1（あと %2）</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>アラーム未設定</translation>
    </message>
    <message>
        <source>No alarm will ring: the alarm time in auto.ini is not valid</source>
        <translation>アラームは鳴りません: auto.ini の時刻が無効です</translation>
    </message>
    <message>
        <source>will not wake the computer after %1</source>
        <comment>%1 a power action</comment>
        <translation>「%1」の後はコンピューターを起こしません</translation>
    </message>
    <message>
        <source>; %1</source>
        <comment>the line, a note</comment>
        <translation>；%1</translation>
    </message>
    <message>
        <source>will not wake the computer from sleep: no wake-up clock</source>
        <translation>コンピューターをスリープから復帰させません: 復帰用の時計がありません</translation>
    </message>
    <message>
        <source>will not wake the computer from sleep: the service may not use the wake-up clock</source>
        <translation>コンピューターをスリープから復帰させません: サービスに復帰用の時計を使う権限がありません</translation>
    </message>
    <message>
        <source>will not wake the computer from sleep: the wake-up clock does not work</source>
        <translation>コンピューターをスリープから復帰させません: 復帰用の時計が動作しません</translation>
    </message>
</context>
<context>
    <name>PeerError</name>
    <message>
        <source>permission denied</source>
        <translation>権限がありません</translation>
    </message>
    <message>
        <source>it needs an authorization that was not given</source>
        <translation>必要な認可が得られませんでした</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>時間内に応答がありません</translation>
    </message>
    <message>
        <source>the service is not running</source>
        <translation>サービスが動いていません</translation>
    </message>
    <message>
        <source>the message bus cannot be reached</source>
        <translation>メッセージバスに接続できません</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>サポートされていません</translation>
    </message>
    <message>
        <source>the service does not offer it</source>
        <translation>サービスがこれを提供していません</translation>
    </message>
    <message>
        <source>Reason: %1.</source>
        <translation>理由: %1。</translation>
    </message>
</context>
<context>
    <name>TAlarmNotification</name>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>スヌーズ</translation>
    </message>
    <message>
        <source>Dawnlark Player</source>
        <translation>Dawnlark プレーヤー</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>アラーム</translation>
    </message>
</context>
<context>
    <name>TAudibleOutput</name>
    <message>
        <source>The sound was muted; it is on for the alarm.</source>
        <translation>音声はミュートされていました。アラームのためにオンにしました。</translation>
    </message>
    <message>
        <source>The sound was at %1 %; it is at %2 % for the alarm.</source>
        <translation>音量は %1 % でした。アラームのために %2 % にしました。</translation>
    </message>
    <message>
        <source>The sound output was suspended; it is on for the alarm.</source>
        <translation>音声出力はサスペンドされていました。アラームのためにオンにしました。</translation>
    </message>
</context>
<context>
    <name>TAutoClosePanel</name>
    <message>
        <source>Allows auto</source>
        <translation>有効にする</translation>
    </message>
    <message>
        <source>Specified time:</source>
        <translation>指定時刻:</translation>
    </message>
    <message>
        <source>Count down:</source>
        <translation>カウントダウン:</translation>
    </message>
    <message>
        <source>&amp;Notice:</source>
        <translation>予告(&amp;N):</translation>
    </message>
    <message>
        <source>mins</source>
        <translation>分</translation>
    </message>
    <message>
        <source>secs</source>
        <translation>秒</translation>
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
        <translation>毎日</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Tues</source>
        <translation>火</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>水</translation>
    </message>
    <message>
        <source>Thurs</source>
        <translation>木</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>金</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>土</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Play all the time</source>
        <translation>ずっと再生</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>その後</translation>
    </message>
    <message>
        <source>&amp;Notice:</source>
        <translation>予告(&amp;N):</translation>
    </message>
    <message>
        <source>secs</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>&amp;PlayTime</source>
        <translation>再生時刻(&amp;P)</translation>
    </message>
    <message>
        <source>PlayDate</source>
        <translation>再生日</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>mins</source>
        <translation>分</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>音量(&amp;V)</translation>
    </message>
    <message>
        <source>Perform &amp;fade in effect first </source>
        <translation>フェードイン(&amp;F) </translation>
    </message>
    <message>
        <source>&amp;Snooze:</source>
        <translation>スヌーズ(&amp;S):</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>TAutoPlayRun</name>
    <message>
        <source>Snoozed until %1</source>
        <translation>%1 までスヌーズ</translation>
    </message>
    <message>
        <source>The playlist is empty.</source>
        <translation>プレイリストが空です。</translation>
    </message>
    <message>
        <source>Alarm tone</source>
        <translation>アラーム音</translation>
    </message>
    <message>
        <source>The alarm tone plays instead.</source>
        <translation>代わりにアラーム音を鳴らします。</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Auto %1</source>
        <translation>自動%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>System will be standby in</source>
        <translation>システムのスリープまで</translation>
    </message>
    <message>
        <source>System will be hibernate in</source>
        <translation>システムの休止状態まで</translation>
    </message>
    <message>
        <source>System will be shutdown in</source>
        <translation>システムのシャットダウンまで</translation>
    </message>
    <message>
        <source>%1 %2 seconds...</source>
        <translation>%1あと %2 秒...</translation>
    </message>
</context>
<context>
    <name>TForm_list</name>
    <message>
        <source>&quot;%1&quot; holds no playlist entry; the playlist is unchanged.</source>
        <translation>「%1」には項目がありません。プレイリストは変更されていません。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds no audio file to add.</source>
        <translation>フォルダー「%1」には追加できるオーディオファイルがありません。</translation>
    </message>
    <message>
        <source>MP3 list</source>
        <translation>MP3 リスト</translation>
    </message>
    <message>
        <source>Play(&amp;P)</source>
        <translation>再生(&amp;P)</translation>
    </message>
    <message>
        <source>Add File(s)(&amp;M)</source>
        <translation>ファイルを追加(&amp;M)</translation>
    </message>
    <message>
        <source>Select All(&amp;A)</source>
        <translation>すべて選択(&amp;A)</translation>
    </message>
    <message>
        <source>Invert Select(&amp;I)</source>
        <translation>選択を反転(&amp;I)</translation>
    </message>
    <message>
        <source>Delete(&amp;D)</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Clear List(&amp;C)</source>
        <translation>リストをクリア(&amp;C)</translation>
    </message>
    <message>
        <source>Load List From...</source>
        <translation>リストを読み込む...</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Save List To...</source>
        <translation>リストを保存...</translation>
    </message>
    <message>
        <source>Add file(s)</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Save to ...</source>
        <translation>保存先 ...</translation>
    </message>
    <message>
        <source>Load from ...</source>
        <translation>読み込み元 ...</translation>
    </message>
    <message>
        <source>M3U8 playlist (*.m3u8)</source>
        <translation>M3U8 プレイリスト (*.m3u8)</translation>
    </message>
    <message>
        <source>M3U playlist (*.m3u)</source>
        <translation>M3U プレイリスト (*.m3u)</translation>
    </message>
    <message>
        <source>PLS playlist (*.pls)</source>
        <translation>PLS プレイリスト (*.pls)</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>テキスト (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>MP3 List</source>
        <translation>MP3 リスト</translation>
    </message>
    <message>
        <source>Auto Play Settings</source>
        <translation>自動再生の設定</translation>
    </message>
    <message>
        <source>Auto Close Settings</source>
        <translation>自動終了の設定</translation>
    </message>
    <message>
        <source>All playlists (*.m3u8 *.m3u *.pls *.xspf *.txt)</source>
        <translation>すべてのプレイリスト (*.m3u8 *.m3u *.pls *.xspf *.txt)</translation>
    </message>
    <message>
        <source>XSPF playlist (*.xspf)</source>
        <translation>XSPF プレイリスト (*.xspf)</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>page tab</comment>
        <translation>プレイリスト</translation>
    </message>
    <message>
        <source>Auto Play</source>
        <comment>page tab</comment>
        <translation>自動再生</translation>
    </message>
    <message>
        <source>Auto Close</source>
        <comment>page tab</comment>
        <translation>自動終了</translation>
    </message>
    <message>
        <source>Load List From...(&amp;L)</source>
        <translation>リストを読み込む...(&amp;L)</translation>
    </message>
    <message>
        <source>Save List To...(&amp;S)</source>
        <translation>リストを保存...(&amp;S)</translation>
    </message>
</context>
<context>
    <name>TForm_main</name>
    <message>
        <source>Stop Alarm(&amp;A)</source>
        <translation>アラームを止める(&amp;A)</translation>
    </message>
    <message>
        <source>Snooze(&amp;S)</source>
        <translation>スヌーズ(&amp;S)</translation>
    </message>
    <message>
        <source>Open File(&amp;O)</source>
        <translation>ファイルを開く(&amp;O)</translation>
    </message>
    <message>
        <source>Control(&amp;C)</source>
        <translation>コントロール(&amp;C)</translation>
    </message>
    <message>
        <source>MP3 List(&amp;L)</source>
        <translation>MP3 リスト(&amp;L)</translation>
    </message>
    <message>
        <source>Play(&amp;P)</source>
        <translation>再生(&amp;P)</translation>
    </message>
    <message>
        <source>Stop(&amp;S)</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>Previous Clip(&amp;V)</source>
        <translation>前の曲(&amp;V)</translation>
    </message>
    <message>
        <source>Next Clip(&amp;B)</source>
        <translation>次の曲(&amp;B)</translation>
    </message>
    <message>
        <source>Continuous Play(&amp;R)</source>
        <translation>連続再生(&amp;R)</translation>
    </message>
    <message>
        <source>Shuffle Play(&amp;T)</source>
        <translation>シャッフル再生(&amp;T)</translation>
    </message>
    <message>
        <source>Volume Up(&amp;+)</source>
        <translation>音量を上げる(&amp;+)</translation>
    </message>
    <message>
        <source>Volume Down(&amp;-)</source>
        <translation>音量を下げる(&amp;-)</translation>
    </message>
    <message>
        <source>Mute(&amp;M)</source>
        <translation>ミュート(&amp;M)</translation>
    </message>
    <message>
        <source>Tools(&amp;T)</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>Auto Play Settings(&amp;P)</source>
        <translation>自動再生の設定(&amp;P)</translation>
    </message>
    <message>
        <source>Auto Close Settings(&amp;C)</source>
        <translation>自動終了の設定(&amp;C)</translation>
    </message>
    <message>
        <source>Stay On Top(&amp;F)</source>
        <translation>常に手前に表示(&amp;F)</translation>
    </message>
    <message>
        <source>Switch Mode(&amp;W)</source>
        <translation>表示モードの切り替え(&amp;W)</translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>最小化(&amp;N)</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>No MP3 Playing...</source>
        <translation>MP3 を再生していません...</translation>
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
        <translation>kbps:</translation>
    </message>
    <message>
        <source>KHz:</source>
        <translation>kHz:</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Open file(s)</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>再生中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止中</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>再生位置</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Dawnlark Player Help</source>
        <translation>Dawnlark プレーヤー ヘルプ</translation>
    </message>
</context>
<context>
    <name>TIniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
</context>
<context>
    <name>TMediaPlayer</name>
    <message>
        <source>No audio output: the GStreamer element autoaudiosink is not installed.</source>
        <translation>音声出力がありません: GStreamer エレメント autoaudiosink がインストールされていません。</translation>
    </message>
    <message>
        <source>The audio output description could not be used.</source>
        <translation>音声出力の記述を使用できませんでした。</translation>
    </message>
    <message>
        <source>The alarm tone needs the GStreamer elements audiotestsrc, audioconvert, volume and audioresample.</source>
        <translation>アラーム音には GStreamer エレメント audiotestsrc、audioconvert、volume、audioresample が必要です。</translation>
    </message>
    <message>
        <source>The alarm tone cannot reach the audio output.</source>
        <translation>アラーム音が音声出力に届きません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>「%1」は通常のファイルではありません。</translation>
    </message>
    <message>
        <source>The GStreamer element playbin is not installed.</source>
        <translation>GStreamer エレメント playbin がインストールされていません。</translation>
    </message>
    <message>
        <source>The file could not be opened for playing.</source>
        <translation>再生のためにファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>The file did not become ready to play within %1 seconds.</source>
        <translation>%1 秒以内にファイルの再生準備が整いませんでした。</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>MCI デバイスが開かれていません</translation>
    </message>
    <message>
        <source>No file name given.</source>
        <translation>ファイル名が指定されていません。</translation>
    </message>
    <message>
        <source>The device refused to play.</source>
        <translation>デバイスが再生を拒否しました。</translation>
    </message>
    <message>
        <source>The device refused to stop.</source>
        <translation>デバイスが停止を拒否しました。</translation>
    </message>
    <message>
        <source>The device refused to pause.</source>
        <translation>デバイスが一時停止を拒否しました。</translation>
    </message>
    <message>
        <source>The device cannot move to %1 ms.</source>
        <translation>デバイスは %1 ミリ秒の位置に移動できません。</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>不明なエラーコード</translation>
    </message>
</context>
<context>
    <name>TPlaybackCore</name>
    <message>
        <source>The entry stopped playing: its position has not moved for %1 s.</source>
        <translation>項目の再生が止まりました: 位置が %1 秒間動いていません。</translation>
    </message>
    <message>
        <source>Cannot play “%1” (%2): %3</source>
        <translation>「%1」を再生できません（%2）：%3</translation>
    </message>
</context>
<context>
    <name>TPlaylistFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. Not a regular file.</source>
        <translation>ファイル「%1」を開けません。通常のファイルではありません。</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を開けません。%2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を作成できません。%2</translation>
    </message>
    <message>
        <source>Cannot add this file to the playlist: its name holds a line break or a NUL byte.</source>
        <translation>このファイルをプレイリストに追加できません: 名前に改行または NUL バイトが含まれています。</translation>
    </message>
    <message>
        <source>Cannot add these files to the playlist: their names hold line breaks or NUL bytes.</source>
        <translation>これらのファイルをプレイリストに追加できません: 名前に改行または NUL バイトが含まれています。</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: not an XSPF playlist (%2).</source>
        <translation>「%1」を読み込めません: XSPF プレイリストではありません (%2)。</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: at %2 MB it is larger than a playlist can be (%3 MB).</source>
        <translation>「%1」を読み込めません: %2 MB あり、プレイリストの上限 (%3 MB) を超えています。</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: it would not be a well-formed playlist (%2). The file was not written.</source>
        <translation>「%1」を保存できません: 整形式のプレイリストになりません (%2)。ファイルは書き込まれていません。</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>テキストが UTF-8 ではありません</translation>
    </message>
    <message>
        <source>a name or title holds text that is not Unicode</source>
        <translation>名前またはタイトルに Unicode ではないテキストが含まれています</translation>
    </message>
</context>
<context>
    <name>TPowerAction</name>
    <message>
        <source>Turn off</source>
        <translation>電源オフ</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>休止状態</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>スリープ</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>シャットダウン</translation>
    </message>
</context>
<context>
    <name>TServiceControl</name>
    <message>
        <source>No alarm will ring: no systemd user manager</source>
        <translation>アラーム無効: systemd ユーザーマネージャーなし</translation>
    </message>
</context>
<context>
    <name>TServiceInstaller</name>
    <message>
        <source>The path %1 holds a quote, a backslash or a control character, which systemd does not accept</source>
        <translation>パス %1 には systemd が受け付けない引用符、バックスラッシュ、または制御文字が含まれています</translation>
    </message>
    <message>
        <source>The path of the program is not absolute: %1</source>
        <translation>プログラムのパスが絶対パスではありません: %1</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>Cannot create the link %1</source>
        <translation>リンク %1 を作成できません</translation>
    </message>
    <message>
        <source>The unit %1 is not installed</source>
        <translation>ユニット %1 はインストールされていません</translation>
    </message>
    <message>
        <source>Cannot remove %1</source>
        <translation>%1 を削除できません</translation>
    </message>
    <message>
        <source>Service &quot;%1&quot; failed to install with error: &quot;%2&quot;</source>
        <translation>サービス「%1」のインストールに失敗しました。エラー: 「%2」</translation>
    </message>
    <message>
        <source>Service &quot;%1&quot; failed to uninstall with error: &quot;%2&quot;</source>
        <translation>サービス「%1」のアンインストールに失敗しました。エラー: 「%2」</translation>
    </message>
    <message>
        <source>Service installed successfully</source>
        <translation>サービスをインストールしました</translation>
    </message>
    <message>
        <source>Service uninstalled successfully</source>
        <translation>サービスをアンインストールしました</translation>
    </message>
    <message>
        <source>Service installed, but no systemd user manager is running for you, so nothing runs it and no alarm will ring. It starts at your next login to a session with a systemd user manager.</source>
        <translation>サービスをインストールしましたが、あなたの systemd ユーザーマネージャーが動いていないため、サービスは実行されず、アラームも鳴りません。次に systemd ユーザーマネージャーのあるセッションにログインしたときに起動します。</translation>
    </message>
    <message>
        <source>The systemd user manager refused to enable it.</source>
        <translation>systemd ユーザーマネージャーが有効化を拒否しました。</translation>
    </message>
    <message>
        <source>The systemd user manager refused to disable it.</source>
        <translation>systemd ユーザーマネージャーが無効化を拒否しました。</translation>
    </message>
    <message>
        <source>The systemd user manager refused to reload its units.</source>
        <translation>systemd ユーザーマネージャーがユニットの再読み込みを拒否しました。</translation>
    </message>
</context>
<context>
    <name>TSkinControl</name>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Previous Clip</source>
        <translation>前の曲</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Puase</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Next Clip</source>
        <translation>次の曲</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Continuous Play</source>
        <translation>連続再生</translation>
    </message>
    <message>
        <source>Shuffle Play</source>
        <translation>シャッフル再生</translation>
    </message>
    <message>
        <source>Auto Close</source>
        <translation>自動終了</translation>
    </message>
    <message>
        <source>More Info</source>
        <translation>詳細情報</translation>
    </message>
    <message>
        <source>MP3 List</source>
        <translation>MP3 リスト</translation>
    </message>
    <message>
        <source>Switch Mode</source>
        <translation>表示モードの切り替え</translation>
    </message>
</context>
<context>
    <name>TSkinGraphics</name>
    <message>
        <source>Invalid file format: %1</source>
        <translation>無効なファイル形式: %1</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 has a damaged header.</source>
        <translation>項目 %1 のビットマップのヘッダーが壊れています。</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 has an impossible size.</source>
        <translation>項目 %1 のビットマップのサイズがあり得ない値です。</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 is larger than %2 x %2 pixels.</source>
        <translation>項目 %1 のビットマップが %2 x %2 ピクセルを超えています。</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 has an unknown depth.</source>
        <translation>項目 %1 のビットマップの色深度が不明です。</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 is cut short.</source>
        <translation>項目 %1 のビットマップが途中で切れています。</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 is compressed in an unknown way.</source>
        <translation>項目 %1 のビットマップは不明な方式で圧縮されています。</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 cannot be read.</source>
        <translation>項目 %1 のビットマップを読み込めません。</translation>
    </message>
    <message>
        <source>TSkinSkin needs to be placed on a form.</source>
        <translation>TSkinSkin はフォーム上に配置する必要があります。</translation>
    </message>
    <message>
        <source>entry %1 ends inside its bitmap.</source>
        <translation>項目 %1 がビットマップの途中で終わっています。</translation>
    </message>
    <message>
        <source>entry %1 does not hold a BMP bitmap.</source>
        <translation>項目 %1 に BMP ビットマップがありません。</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 is too small to be one.</source>
        <translation>項目 %1 のビットマップは小さすぎます。</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 runs past the end of the data.</source>
        <translation>項目 %1 のビットマップがデータの終わりを超えています。</translation>
    </message>
    <message>
        <source>Stream write error: %1</source>
        <translation>ストリームの書き込みエラー: %1</translation>
    </message>
    <message>
        <source>the bitmap is no longer there.</source>
        <translation>ビットマップがもうありません。</translation>
    </message>
    <message>
        <source>Invalid file format.</source>
        <translation>無効なファイル形式です。</translation>
    </message>
    <message>
        <source>the count of graphics is missing.</source>
        <translation>画像の数がありません。</translation>
    </message>
    <message>
        <source>entry %1 of %2 is missing.</source>
        <translation>項目 %1 (全 %2 項目) がありません。</translation>
    </message>
    <message>
        <source>the name of entry %1 runs past the end of the data.</source>
        <translation>項目 %1 の名前がデータの終わりを超えています。</translation>
    </message>
    <message>
        <source>entry %1 ends after its name.</source>
        <translation>項目 %1 が名前の直後で終わっています。</translation>
    </message>
    <message>
        <source>the graphics up to entry %1 take more than %2 MiB.</source>
        <translation>項目 %1 までの画像が %2 MiB を超えています。</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を開けません。%2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を作成できません。%2</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Only local files can be opened: %1</source>
        <translation>ローカルファイルのみ開けます: %1</translation>
    </message>
</context>
</TS>
