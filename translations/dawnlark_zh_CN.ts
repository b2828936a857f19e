<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Convert</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1”不是有效的整数</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>“%1”不是有效的时间</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>列表索引越界 (%1)</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>FileContent</name>
    <message>
        <source>Not a regular file.</source>
        <translation>它不是普通文件。</translation>
    </message>
</context>
<context>
    <name>NextAlarm</name>
    <message>
        <source>%1 d</source>
        <translation>%1 天</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>Next alarm: %1 (in %2)</source>
        <translation>闹钟：%1（%2后）</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>未设置闹钟</translation>
    </message>
    <message>
        <source>No alarm will ring: the alarm time in auto.ini is not valid</source>
        <translation>闹钟不会响：auto.ini 中的闹钟时间无效</translation>
    </message>
    <message>
        <source>will not wake the computer after %1</source>
        <comment>%1 a power action</comment>
        <translation>执行“%1”后不会唤醒电脑</translation>
    </message>
    <message>
        <source>; %1</source>
        <comment>the line, a note</comment>
        <translation>；%1</translation>
    </message>
    <message>
        <source>will not wake the computer from sleep: no wake-up clock</source>
        <translation>不会将电脑从待机中唤醒：没有唤醒时钟</translation>
    </message>
    <message>
        <source>will not wake the computer from sleep: the service may not use the wake-up clock</source>
        <translation>不会将电脑从待机中唤醒：服务无权使用唤醒时钟</translation>
    </message>
    <message>
        <source>will not wake the computer from sleep: the wake-up clock does not work</source>
        <translation>不会将电脑从待机中唤醒：唤醒时钟无法工作</translation>
    </message>
</context>
<context>
    <name>PeerError</name>
    <message>
        <source>permission denied</source>
        <translation>权限不足</translation>
    </message>
    <message>
        <source>it needs an authorization that was not given</source>
        <translation>需要的授权未获得</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>未及时应答</translation>
    </message>
    <message>
        <source>the service is not running</source>
        <translation>服务未运行</translation>
    </message>
    <message>
        <source>the message bus cannot be reached</source>
        <translation>无法连接消息总线</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>不支持</translation>
    </message>
    <message>
        <source>the service does not offer it</source>
        <translation>服务不提供此功能</translation>
    </message>
    <message>
        <source>Reason: %1.</source>
        <translation>原因：%1。</translation>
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
        <translation>贪睡</translation>
    </message>
    <message>
        <source>Dawnlark Player</source>
        <translation>Dawnlark 播放器</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>闹钟</translation>
    </message>
</context>
<context>
    <name>TAudibleOutput</name>
    <message>
        <source>The sound was muted; it is on for the alarm.</source>
        <translation>声音原为静音；已为闹钟打开。</translation>
    </message>
    <message>
        <source>The sound was at %1 %; it is at %2 % for the alarm.</source>
        <translation>音量原为 %1 %；已为闹钟调到 %2 %。</translation>
    </message>
    <message>
        <source>The sound output was suspended; it is on for the alarm.</source>
        <translation>音频输出原处于挂起状态；已为闹钟打开。</translation>
    </message>
</context>
<context>
    <name>TAutoClosePanel</name>
    <message>
        <source>Allows auto</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Specified time:</source>
        <translation>指定时间：</translation>
    </message>
    <message>
        <source>Count down:</source>
        <translation>倒计时：</translation>
    </message>
    <message>
        <source>&amp;Notice:</source>
        <translation>预告(&amp;N)：</translation>
    </message>
    <message>
        <source>mins</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>secs</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TAutoPlayPanel</name>
    <message>
        <source>All</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>周一</translation>
    </message>
    <message>
        <source>Tues</source>
        <translation>周二</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>周三</translation>
    </message>
    <message>
        <source>Thurs</source>
        <translation>周四</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>周五</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>周六</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>周日</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Play all the time</source>
        <translation>一直播放</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>然后</translation>
    </message>
    <message>
        <source>&amp;Notice:</source>
        <translation>预告(&amp;N)：</translation>
    </message>
    <message>
        <source>secs</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>&amp;PlayTime</source>
        <translation>播放时间(&amp;P)</translation>
    </message>
    <message>
        <source>PlayDate</source>
        <translation>播放日期</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>mins</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>音量(&amp;V)</translation>
    </message>
    <message>
        <source>Perform &amp;fade in effect first </source>
        <translation>淡入时长(&amp;F) </translation>
    </message>
    <message>
        <source>&amp;Snooze:</source>
        <translation>贪睡(&amp;S)：</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>贪睡至 %1</translation>
    </message>
    <message>
        <source>The playlist is empty.</source>
        <translation>播放列表为空。</translation>
    </message>
    <message>
        <source>Alarm tone</source>
        <translation>闹钟铃声</translation>
    </message>
    <message>
        <source>The alarm tone plays instead.</source>
        <translation>改为播放闹钟铃声。</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Auto %1</source>
        <translation>自动%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>System will be standby in</source>
        <translation>距离系统待机还有</translation>
    </message>
    <message>
        <source>System will be hibernate in</source>
        <translation>距离系统休眠还有</translation>
    </message>
    <message>
        <source>System will be shutdown in</source>
        <translation>距离系统关机还有</translation>
    </message>
    <message>
        <source>%1 %2 seconds...</source>
        <translation>%1 %2 秒...</translation>
    </message>
</context>
<context>
    <name>TForm_list</name>
    <message>
        <source>&quot;%1&quot; holds no playlist entry; the playlist is unchanged.</source>
        <translation>“%1”中没有任何条目，播放列表未更改。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds no audio file to add.</source>
        <translation>文件夹“%1”中没有可添加的音频文件。</translation>
    </message>
    <message>
        <source>MP3 list</source>
        <translation>MP3 列表</translation>
    </message>
    <message>
        <source>Play(&amp;P)</source>
        <translation>播放(&amp;P)</translation>
    </message>
    <message>
        <source>Add File(s)(&amp;M)</source>
        <translation>添加文件(&amp;M)</translation>
    </message>
    <message>
        <source>Select All(&amp;A)</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>Invert Select(&amp;I)</source>
        <translation>反选(&amp;I)</translation>
    </message>
    <message>
        <source>Delete(&amp;D)</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Clear List(&amp;C)</source>
        <translation>清空列表(&amp;C)</translation>
    </message>
    <message>
        <source>Load List From...</source>
        <translation>载入列表...</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Save List To...</source>
        <translation>列表另存为...</translation>
    </message>
    <message>
        <source>Add file(s)</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Save to ...</source>
        <translation>保存到 ...</translation>
    </message>
    <message>
        <source>Load from ...</source>
        <translation>载入自 ...</translation>
    </message>
    <message>
        <source>M3U8 playlist (*.m3u8)</source>
        <translation>M3U8 播放列表 (*.m3u8)</translation>
    </message>
    <message>
        <source>M3U playlist (*.m3u)</source>
        <translation>M3U 播放列表 (*.m3u)</translation>
    </message>
    <message>
        <source>PLS playlist (*.pls)</source>
        <translation>PLS 播放列表 (*.pls)</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>纯文本 (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>MP3 List</source>
        <translation>MP3 列表</translation>
    </message>
    <message>
        <source>Auto Play Settings</source>
        <translation>自动播放设置</translation>
    </message>
    <message>
        <source>Auto Close Settings</source>
        <translation>自动关闭设置</translation>
    </message>
    <message>
        <source>All playlists (*.m3u8 *.m3u *.pls *.xspf *.txt)</source>
        <translation>所有播放列表 (*.m3u8 *.m3u *.pls *.xspf *.txt)</translation>
    </message>
    <message>
        <source>XSPF playlist (*.xspf)</source>
        <translation>XSPF 播放列表 (*.xspf)</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>page tab</comment>
        <translation>播放列表</translation>
    </message>
    <message>
        <source>Auto Play</source>
        <comment>page tab</comment>
        <translation>自动播放</translation>
    </message>
    <message>
        <source>Auto Close</source>
        <comment>page tab</comment>
        <translation>自动关闭</translation>
    </message>
    <message>
        <source>Load List From...(&amp;L)</source>
        <translation>载入列表...(&amp;L)</translation>
    </message>
    <message>
        <source>Save List To...(&amp;S)</source>
        <translation>列表另存为...(&amp;S)</translation>
    </message>
</context>
<context>
    <name>TForm_main</name>
    <message>
        <source>Stop Alarm(&amp;A)</source>
        <translation>停止闹钟(&amp;A)</translation>
    </message>
    <message>
        <source>Snooze(&amp;S)</source>
        <translation>贪睡(&amp;S)</translation>
    </message>
    <message>
        <source>Open File(&amp;O)</source>
        <translation>打开文件(&amp;O)</translation>
    </message>
    <message>
        <source>Control(&amp;C)</source>
        <translation>控制(&amp;C)</translation>
    </message>
    <message>
        <source>MP3 List(&amp;L)</source>
        <translation>MP3 列表(&amp;L)</translation>
    </message>
    <message>
        <source>Play(&amp;P)</source>
        <translation>播放(&amp;P)</translation>
    </message>
    <message>
        <source>Stop(&amp;S)</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>Previous Clip(&amp;V)</source>
        <translation>上一首(&amp;V)</translation>
    </message>
    <message>
        <source>Next Clip(&amp;B)</source>
        <translation>下一首(&amp;B)</translation>
    </message>
    <message>
        <source>Continuous Play(&amp;R)</source>
        <translation>连续播放(&amp;R)</translation>
    </message>
    <message>
        <source>Shuffle Play(&amp;T)</source>
        <translation>随机播放(&amp;T)</translation>
    </message>
    <message>
        <source>Volume Up(&amp;+)</source>
        <translation>增大音量(&amp;+)</translation>
    </message>
    <message>
        <source>Volume Down(&amp;-)</source>
        <translation>减小音量(&amp;-)</translation>
    </message>
    <message>
        <source>Mute(&amp;M)</source>
        <translation>静音(&amp;M)</translation>
    </message>
    <message>
        <source>Tools(&amp;T)</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>Auto Play Settings(&amp;P)</source>
        <translation>自动播放设置(&amp;P)</translation>
    </message>
    <message>
        <source>Auto Close Settings(&amp;C)</source>
        <translation>自动关闭设置(&amp;C)</translation>
    </message>
    <message>
        <source>Stay On Top(&amp;F)</source>
        <translation>总在最前(&amp;F)</translation>
    </message>
    <message>
        <source>Switch Mode(&amp;W)</source>
        <translation>切换模式(&amp;W)</translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>最小化(&amp;N)</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>No MP3 Playing...</source>
        <translation>没有播放 MP3...</translation>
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
        <translation>比特率：</translation>
    </message>
    <message>
        <source>KHz:</source>
        <translation>采样率：</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Open file(s)</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>正在播放</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>播放位置</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Dawnlark Player Help</source>
        <translation>Dawnlark 播放器帮助</translation>
    </message>
</context>
<context>
    <name>TIniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>无法写入 %1</translation>
    </message>
</context>
<context>
    <name>TMediaPlayer</name>
    <message>
        <source>No audio output: the GStreamer element autoaudiosink is not installed.</source>
        <translation>没有音频输出：未安装 GStreamer 元件 autoaudiosink。</translation>
    </message>
    <message>
        <source>The audio output description could not be used.</source>
        <translation>无法使用该音频输出描述。</translation>
    </message>
    <message>
        <source>The alarm tone needs the GStreamer elements audiotestsrc, audioconvert, volume and audioresample.</source>
        <translation>闹钟铃声需要 GStreamer 元件 audiotestsrc、audioconvert、volume 和 audioresample。</translation>
    </message>
    <message>
        <source>The alarm tone cannot reach the audio output.</source>
        <translation>闹钟铃声无法送到音频输出。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>“%1”不是普通文件。</translation>
    </message>
    <message>
        <source>The GStreamer element playbin is not installed.</source>
        <translation>未安装 GStreamer 元件 playbin。</translation>
    </message>
    <message>
        <source>The file could not be opened for playing.</source>
        <translation>无法打开该文件进行播放。</translation>
    </message>
    <message>
        <source>The file did not become ready to play within %1 seconds.</source>
        <translation>该文件在 %1 秒内未能准备好播放。</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>没有打开的 MCI 设备</translation>
    </message>
    <message>
        <source>No file name given.</source>
        <translation>未指定文件名。</translation>
    </message>
    <message>
        <source>The device refused to play.</source>
        <translation>设备拒绝播放。</translation>
    </message>
    <message>
        <source>The device refused to stop.</source>
        <translation>设备拒绝停止。</translation>
    </message>
    <message>
        <source>The device refused to pause.</source>
        <translation>设备拒绝暂停。</translation>
    </message>
    <message>
        <source>The device cannot move to %1 ms.</source>
        <translation>设备无法跳到 %1 毫秒处。</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>未知错误代码</translation>
    </message>
</context>
<context>
    <name>TPlaybackCore</name>
    <message>
        <source>The entry stopped playing: its position has not moved for %1 s.</source>
        <translation>该条目已停止播放：其位置已 %1 秒未移动。</translation>
    </message>
    <message>
        <source>Cannot play “%1” (%2): %3</source>
        <translation>无法播放“%1”（%2）：%3</translation>
    </message>
</context>
<context>
    <name>TPlaylistFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. Not a regular file.</source>
        <translation>无法打开文件“%1”。它不是普通文件。</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>无法打开文件“%1”。%2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>无法创建文件“%1”。%2</translation>
    </message>
    <message>
        <source>Cannot add this file to the playlist: its name holds a line break or a NUL byte.</source>
        <translation>无法将此文件添加到播放列表：文件名中含有换行符或 NUL 字节。</translation>
    </message>
    <message>
        <source>Cannot add these files to the playlist: their names hold line breaks or NUL bytes.</source>
        <translation>无法将这些文件添加到播放列表：文件名中含有换行符或 NUL 字节。</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: not an XSPF playlist (%2).</source>
        <translation>无法读取“%1”：它不是 XSPF 播放列表 (%2)。</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: at %2 MB it is larger than a playlist can be (%3 MB).</source>
        <translation>无法读取“%1”：它有 %2 MB，超过了播放列表的上限 (%3 MB)。</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: it would not be a well-formed playlist (%2). The file was not written.</source>
        <translation>无法保存“%1”：它不会是格式正确的播放列表 (%2)。文件未写入。</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>文本不是 UTF-8</translation>
    </message>
    <message>
        <source>a name or title holds text that is not Unicode</source>
        <translation>名称或标题含有不是 Unicode 的文本</translation>
    </message>
</context>
<context>
    <name>TPowerAction</name>
    <message>
        <source>Turn off</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>休眠</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>待机</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>关闭系统</translation>
    </message>
</context>
<context>
    <name>TServiceControl</name>
    <message>
        <source>No alarm will ring: no systemd user manager</source>
        <translation>闹钟不会响：没有 systemd 用户管理器</translation>
    </message>
</context>
<context>
    <name>TServiceInstaller</name>
    <message>
        <source>The path %1 holds a quote, a backslash or a control character, which systemd does not accept</source>
        <translation>路径 %1 含有引号、反斜杠或控制字符，systemd 不接受</translation>
    </message>
    <message>
        <source>The path of the program is not absolute: %1</source>
        <translation>程序路径不是绝对路径：%1</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Cannot create the link %1</source>
        <translation>无法创建链接 %1</translation>
    </message>
    <message>
        <source>The unit %1 is not installed</source>
        <translation>单元 %1 未安装</translation>
    </message>
    <message>
        <source>Cannot remove %1</source>
        <translation>无法删除 %1</translation>
    </message>
    <message>
        <source>Service &quot;%1&quot; failed to install with error: &quot;%2&quot;</source>
        <translation>服务“%1”安装失败，错误：“%2”</translation>
    </message>
    <message>
        <source>Service &quot;%1&quot; failed to uninstall with error: &quot;%2&quot;</source>
        <translation>服务“%1”卸载失败，错误：“%2”</translation>
    </message>
    <message>
        <source>Service installed successfully</source>
        <translation>服务安装成功</translation>
    </message>
    <message>
        <source>Service uninstalled successfully</source>
        <translation>服务卸载成功</translation>
    </message>
    <message>
        <source>Service installed, but no systemd user manager is running for you, so nothing runs it and no alarm will ring. It starts at your next login to a session with a systemd user manager.</source>
        <translation>服务已安装，但您没有正在运行的 systemd 用户管理器，因此不会有任何程序运行它，闹钟也不会响。下次您登录带有 systemd 用户管理器的会话时，它会启动。</translation>
    </message>
    <message>
        <source>The systemd user manager refused to enable it.</source>
        <translation>systemd 用户管理器拒绝启用它。</translation>
    </message>
    <message>
        <source>The systemd user manager refused to disable it.</source>
        <translation>systemd 用户管理器拒绝禁用它。</translation>
    </message>
    <message>
        <source>The systemd user manager refused to reload its units.</source>
        <translation>systemd 用户管理器拒绝重新加载其单元。</translation>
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
        <translation>关闭</translation>
    </message>
    <message>
        <source>Previous Clip</source>
        <translation>上一首</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Puase</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Next Clip</source>
        <translation>下一首</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Continuous Play</source>
        <translation>连续播放</translation>
    </message>
    <message>
        <source>Shuffle Play</source>
        <translation>随机播放</translation>
    </message>
    <message>
        <source>Auto Close</source>
        <translation>自动关闭</translation>
    </message>
    <message>
        <source>More Info</source>
        <translation>更多信息</translation>
    </message>
    <message>
        <source>MP3 List</source>
        <translation>MP3 列表</translation>
    </message>
    <message>
        <source>Switch Mode</source>
        <translation>切换模式</translation>
    </message>
</context>
<context>
    <name>TSkinGraphics</name>
    <message>
        <source>Invalid file format: %1</source>
        <translation>无效的文件格式：%1</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 has a damaged header.</source>
        <translation>条目 %1 的位图文件头已损坏。</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 has an impossible size.</source>
        <translation>条目 %1 的位图尺寸不可能成立。</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 is larger than %2 x %2 pixels.</source>
        <translation>条目 %1 的位图大于 %2 x %2 像素。</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 has an unknown depth.</source>
        <translation>条目 %1 的位图色深未知。</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 is cut short.</source>
        <translation>条目 %1 的位图被截断。</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 is compressed in an unknown way.</source>
        <translation>条目 %1 的位图采用未知的压缩方式。</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 cannot be read.</source>
        <translation>无法读取条目 %1 的位图。</translation>
    </message>
    <message>
        <source>TSkinSkin needs to be placed on a form.</source>
        <translation>TSkinSkin 必须放置在窗体上。</translation>
    </message>
    <message>
        <source>entry %1 ends inside its bitmap.</source>
        <translation>条目 %1 在其位图内部结束。</translation>
    </message>
    <message>
        <source>entry %1 does not hold a BMP bitmap.</source>
        <translation>条目 %1 不含 BMP 位图。</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 is too small to be one.</source>
        <translation>条目 %1 的位图太小，不成其为位图。</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 runs past the end of the data.</source>
        <translation>条目 %1 的位图超出了数据末尾。</translation>
    </message>
    <message>
        <source>Stream write error: %1</source>
        <translation>流写入错误：%1</translation>
    </message>
    <message>
        <source>the bitmap is no longer there.</source>
        <translation>位图已不存在。</translation>
    </message>
    <message>
        <source>Invalid file format.</source>
        <translation>无效的文件格式。</translation>
    </message>
    <message>
        <source>the count of graphics is missing.</source>
        <translation>缺少图形数量。</translation>
    </message>
    <message>
        <source>entry %1 of %2 is missing.</source>
        <translation>缺少第 %1 个条目（共 %2 个）。</translation>
    </message>
    <message>
        <source>the name of entry %1 runs past the end of the data.</source>
        <translation>条目 %1 的名称超出了数据末尾。</translation>
    </message>
    <message>
        <source>entry %1 ends after its name.</source>
        <translation>条目 %1 在其名称之后即结束。</translation>
    </message>
    <message>
        <source>the graphics up to entry %1 take more than %2 MiB.</source>
        <translation>截至条目 %1 的图形占用超过 %2 MiB。</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>无法打开文件“%1”。%2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>无法创建文件“%1”。%2</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Only local files can be opened: %1</source>
        <translation>只能打开本地文件：%1</translation>
    </message>
</context>
</TS>
