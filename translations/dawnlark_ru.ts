<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Convert</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» — недопустимое целое число</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>«%1» — недопустимое время</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Индекс списка вне допустимых границ (%1)</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>FileContent</name>
    <message>
        <source>Not a regular file.</source>
        <translation>Это не обычный файл.</translation>
    </message>
</context>
<context>
    <name>NextAlarm</name>
    <message>
        <source>%1 d</source>
        <translation>%1 д</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 ч</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>Next alarm: %1 (in %2)</source>
        <translation>Будильник: %1 (через %2)</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Будильник не задан</translation>
    </message>
    <message>
        <source>No alarm will ring: the alarm time in auto.ini is not valid</source>
        <translation>Будильника не будет: время в auto.ini неверно</translation>
    </message>
    <message>
        <source>will not wake the computer after %1</source>
        <comment>%1 a power action</comment>
        <translation>не разбудит компьютер после «%1»</translation>
    </message>
    <message>
        <source>; %1</source>
        <comment>the line, a note</comment>
        <translation>; %1</translation>
    </message>
    <message>
        <source>will not wake the computer from sleep: no wake-up clock</source>
        <translation>не выведет компьютер из сна: нет часов пробуждения</translation>
    </message>
    <message>
        <source>will not wake the computer from sleep: the service may not use the wake-up clock</source>
        <translation>не выведет компьютер из сна: службе не разрешено использовать часы пробуждения</translation>
    </message>
    <message>
        <source>will not wake the computer from sleep: the wake-up clock does not work</source>
        <translation>не выведет компьютер из сна: часы пробуждения не работают</translation>
    </message>
</context>
<context>
    <name>PeerError</name>
    <message>
        <source>permission denied</source>
        <translation>доступ запрещён</translation>
    </message>
    <message>
        <source>it needs an authorization that was not given</source>
        <translation>требуется разрешение, которое не было дано</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>нет ответа вовремя</translation>
    </message>
    <message>
        <source>the service is not running</source>
        <translation>служба не запущена</translation>
    </message>
    <message>
        <source>the message bus cannot be reached</source>
        <translation>шина сообщений недоступна</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>не поддерживается</translation>
    </message>
    <message>
        <source>the service does not offer it</source>
        <translation>служба этого не предоставляет</translation>
    </message>
    <message>
        <source>Reason: %1.</source>
        <translation>Причина: %1.</translation>
    </message>
</context>
<context>
    <name>TAlarmNotification</name>
    <message>
        <source>Stop</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Отложить</translation>
    </message>
    <message>
        <source>Dawnlark Player</source>
        <translation>Плеер Dawnlark</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Будильник</translation>
    </message>
</context>
<context>
    <name>TAudibleOutput</name>
    <message>
        <source>The sound was muted; it is on for the alarm.</source>
        <translation>Звук был выключен; для будильника он включён.</translation>
    </message>
    <message>
        <source>The sound was at %1 %; it is at %2 % for the alarm.</source>
        <translation>Громкость была %1 %; для будильника она %2 %.</translation>
    </message>
    <message>
        <source>The sound output was suspended; it is on for the alarm.</source>
        <translation>Звуковой выход был приостановлен; для будильника он включён.</translation>
    </message>
</context>
<context>
    <name>TAutoClosePanel</name>
    <message>
        <source>Allows auto</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Specified time:</source>
        <translation>В заданное время:</translation>
    </message>
    <message>
        <source>Count down:</source>
        <translation>Обратный отсчёт:</translation>
    </message>
    <message>
        <source>&amp;Notice:</source>
        <translation>&amp;Предупредить за:</translation>
    </message>
    <message>
        <source>mins</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>secs</source>
        <translation>с</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>TAutoPlayPanel</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Пн</translation>
    </message>
    <message>
        <source>Tues</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Ср</translation>
    </message>
    <message>
        <source>Thurs</source>
        <translation>Чт</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Пт</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Сб</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Вс</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Играть</translation>
    </message>
    <message>
        <source>Play all the time</source>
        <translation>Без конца</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Затем</translation>
    </message>
    <message>
        <source>&amp;Notice:</source>
        <translation>&amp;через</translation>
    </message>
    <message>
        <source>secs</source>
        <translation>с</translation>
    </message>
    <message>
        <source>&amp;PlayTime</source>
        <translation>&amp;Время</translation>
    </message>
    <message>
        <source>PlayDate</source>
        <translation>Дни</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>mins</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Громкость</translation>
    </message>
    <message>
        <source>Perform &amp;fade in effect first </source>
        <translation>&amp;Плавное нарастание за </translation>
    </message>
    <message>
        <source>&amp;Snooze:</source>
        <translation>&amp;Отложить на:</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>ТЕСТ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>СТОП</translation>
    </message>
</context>
<context>
    <name>TAutoPlayRun</name>
    <message>
        <source>Snoozed until %1</source>
        <translation>Отложено до %1</translation>
    </message>
    <message>
        <source>The playlist is empty.</source>
        <translation>Список воспроизведения пуст.</translation>
    </message>
    <message>
        <source>Alarm tone</source>
        <translation>Сигнал будильника</translation>
    </message>
    <message>
        <source>The alarm tone plays instead.</source>
        <translation>Вместо него звучит сигнал будильника.</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Auto %1</source>
        <translation>Авто: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>System will be standby in</source>
        <translation>Переход в режим сна через</translation>
    </message>
    <message>
        <source>System will be hibernate in</source>
        <translation>Переход в спячку через</translation>
    </message>
    <message>
        <source>System will be shutdown in</source>
        <translation>Выключение системы через</translation>
    </message>
    <message>
        <source>%1 %2 seconds...</source>
        <translation>%1 %2 с...</translation>
    </message>
</context>
<context>
    <name>TForm_list</name>
    <message>
        <source>&quot;%1&quot; holds no playlist entry; the playlist is unchanged.</source>
        <translation>В «%1» нет ни одной записи; список воспроизведения не изменён.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds no audio file to add.</source>
        <translation>В папке «%1» нет ни одного аудиофайла для добавления.</translation>
    </message>
    <message>
        <source>MP3 list</source>
        <translation>Список MP3</translation>
    </message>
    <message>
        <source>Play(&amp;P)</source>
        <translation>Воспроизвести(&amp;В)</translation>
    </message>
    <message>
        <source>Add File(s)(&amp;M)</source>
        <translation>Добавить файлы(&amp;Д)</translation>
    </message>
    <message>
        <source>Select All(&amp;A)</source>
        <translation>Выделить всё(&amp;Е)</translation>
    </message>
    <message>
        <source>Invert Select(&amp;I)</source>
        <translation>Обратить выделение(&amp;О)</translation>
    </message>
    <message>
        <source>Delete(&amp;D)</source>
        <translation>Удалить(&amp;У)</translation>
    </message>
    <message>
        <source>Clear List(&amp;C)</source>
        <translation>Очистить список(&amp;Ч)</translation>
    </message>
    <message>
        <source>Load List From...</source>
        <translation>Загрузить список...</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Добавить файлы</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Save List To...</source>
        <translation>Сохранить список как...</translation>
    </message>
    <message>
        <source>Add file(s)</source>
        <translation>Добавить файлы</translation>
    </message>
    <message>
        <source>Save to ...</source>
        <translation>Сохранить в ...</translation>
    </message>
    <message>
        <source>Load from ...</source>
        <translation>Загрузить из ...</translation>
    </message>
    <message>
        <source>M3U8 playlist (*.m3u8)</source>
        <translation>Список воспроизведения M3U8 (*.m3u8)</translation>
    </message>
    <message>
        <source>M3U playlist (*.m3u)</source>
        <translation>Список воспроизведения M3U (*.m3u)</translation>
    </message>
    <message>
        <source>PLS playlist (*.pls)</source>
        <translation>Список воспроизведения PLS (*.pls)</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Простой текст (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>MP3 List</source>
        <translation>Список MP3</translation>
    </message>
    <message>
        <source>Auto Play Settings</source>
        <translation>Автозапуск</translation>
    </message>
    <message>
        <source>Auto Close Settings</source>
        <translation>Автовыключение</translation>
    </message>
    <message>
        <source>All playlists (*.m3u8 *.m3u *.pls *.xspf *.txt)</source>
        <translation>Все списки воспроизведения (*.m3u8 *.m3u *.pls *.xspf *.txt)</translation>
    </message>
    <message>
        <source>XSPF playlist (*.xspf)</source>
        <translation>Список воспроизведения XSPF (*.xspf)</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>page tab</comment>
        <translation>Список</translation>
    </message>
    <message>
        <source>Auto Play</source>
        <comment>page tab</comment>
        <translation>Автозапуск</translation>
    </message>
    <message>
        <source>Auto Close</source>
        <comment>page tab</comment>
        <translation>Автовыкл.</translation>
    </message>
    <message>
        <source>Load List From...(&amp;L)</source>
        <translation>Загрузить список...(&amp;З)</translation>
    </message>
    <message>
        <source>Save List To...(&amp;S)</source>
        <translation>Сохранить список как...(&amp;С)</translation>
    </message>
</context>
<context>
    <name>TForm_main</name>
    <message>
        <source>Stop Alarm(&amp;A)</source>
        <translation>Выключить будильник(&amp;Л)</translation>
    </message>
    <message>
        <source>Snooze(&amp;S)</source>
        <translation>Отложить(&amp;Т)</translation>
    </message>
    <message>
        <source>Open File(&amp;O)</source>
        <translation>Открыть файл(&amp;О)</translation>
    </message>
    <message>
        <source>Control(&amp;C)</source>
        <translation>Управление(&amp;У)</translation>
    </message>
    <message>
        <source>MP3 List(&amp;L)</source>
        <translation>Список MP3(&amp;С)</translation>
    </message>
    <message>
        <source>Play(&amp;P)</source>
        <translation>Воспроизвести(&amp;В)</translation>
    </message>
    <message>
        <source>Stop(&amp;S)</source>
        <translation>Стоп(&amp;Т)</translation>
    </message>
    <message>
        <source>Previous Clip(&amp;V)</source>
        <translation>Предыдущий трек(&amp;П)</translation>
    </message>
    <message>
        <source>Next Clip(&amp;B)</source>
        <translation>Следующий трек(&amp;Л)</translation>
    </message>
    <message>
        <source>Continuous Play(&amp;R)</source>
        <translation>Непрерывное воспроизведение(&amp;Н)</translation>
    </message>
    <message>
        <source>Shuffle Play(&amp;T)</source>
        <translation>Случайный порядок(&amp;У)</translation>
    </message>
    <message>
        <source>Volume Up(&amp;+)</source>
        <translation>Громче(&amp;+)</translation>
    </message>
    <message>
        <source>Volume Down(&amp;-)</source>
        <translation>Тише(&amp;-)</translation>
    </message>
    <message>
        <source>Mute(&amp;M)</source>
        <translation>Без звука(&amp;Б)</translation>
    </message>
    <message>
        <source>Tools(&amp;T)</source>
        <translation>Сервис(&amp;С)</translation>
    </message>
    <message>
        <source>Auto Play Settings(&amp;P)</source>
        <translation>Настройка автозапуска(&amp;А)</translation>
    </message>
    <message>
        <source>Auto Close Settings(&amp;C)</source>
        <translation>Настройка автовыключения(&amp;В)</translation>
    </message>
    <message>
        <source>Stay On Top(&amp;F)</source>
        <translation>Поверх всех окон(&amp;П)</translation>
    </message>
    <message>
        <source>Switch Mode(&amp;W)</source>
        <translation>Сменить вид(&amp;В)</translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation>Выход(&amp;Д)</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Свернуть(&amp;Р)</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>Справка(&amp;К)</translation>
    </message>
    <message>
        <source>No MP3 Playing...</source>
        <translation>MP3 не воспроизводится...</translation>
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
        <translation>кбит/с:</translation>
    </message>
    <message>
        <source>KHz:</source>
        <translation>кГц:</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Open file(s)</source>
        <translation>Открыть файлы</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Dawnlark Player Help</source>
        <translation>Справка: Плеер Dawnlark</translation>
    </message>
</context>
<context>
    <name>TIniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удаётся записать в %1</translation>
    </message>
</context>
<context>
    <name>TMediaPlayer</name>
    <message>
        <source>No audio output: the GStreamer element autoaudiosink is not installed.</source>
        <translation>Нет вывода звука: элемент GStreamer autoaudiosink не установлен.</translation>
    </message>
    <message>
        <source>The audio output description could not be used.</source>
        <translation>Не удаётся использовать описание вывода звука.</translation>
    </message>
    <message>
        <source>The alarm tone needs the GStreamer elements audiotestsrc, audioconvert, volume and audioresample.</source>
        <translation>Для сигнала будильника нужны элементы GStreamer audiotestsrc, audioconvert, volume и audioresample.</translation>
    </message>
    <message>
        <source>The alarm tone cannot reach the audio output.</source>
        <translation>Сигнал будильника не доходит до вывода звука.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>«%1» — не обычный файл.</translation>
    </message>
    <message>
        <source>The GStreamer element playbin is not installed.</source>
        <translation>Элемент GStreamer playbin не установлен.</translation>
    </message>
    <message>
        <source>The file could not be opened for playing.</source>
        <translation>Не удалось открыть файл для воспроизведения.</translation>
    </message>
    <message>
        <source>The file did not become ready to play within %1 seconds.</source>
        <translation>Файл не был готов к воспроизведению в течение %1 с.</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Устройство MCI не открыто</translation>
    </message>
    <message>
        <source>No file name given.</source>
        <translation>Имя файла не указано.</translation>
    </message>
    <message>
        <source>The device refused to play.</source>
        <translation>Устройство отказалось воспроизводить.</translation>
    </message>
    <message>
        <source>The device refused to stop.</source>
        <translation>Устройство отказалось остановиться.</translation>
    </message>
    <message>
        <source>The device refused to pause.</source>
        <translation>Устройство отказалось приостановиться.</translation>
    </message>
    <message>
        <source>The device cannot move to %1 ms.</source>
        <translation>Устройство не может перейти к %1 мс.</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Неизвестный код ошибки</translation>
    </message>
</context>
<context>
    <name>TPlaybackCore</name>
    <message>
        <source>The entry stopped playing: its position has not moved for %1 s.</source>
        <translation>Запись перестала играть: её позиция не менялась %1 с.</translation>
    </message>
    <message>
        <source>Cannot play “%1” (%2): %3</source>
        <translation>Не удаётся воспроизвести «%1» (%2): %3</translation>
    </message>
</context>
<context>
    <name>TPlaylistFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. Not a regular file.</source>
        <translation>Не удаётся открыть файл «%1». Это не обычный файл.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не удаётся открыть файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не удаётся создать файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot add this file to the playlist: its name holds a line break or a NUL byte.</source>
        <translation>Нельзя добавить этот файл в список воспроизведения: в его имени есть перевод строки или байт NUL.</translation>
    </message>
    <message>
        <source>Cannot add these files to the playlist: their names hold line breaks or NUL bytes.</source>
        <translation>Нельзя добавить эти файлы в список воспроизведения: в их именах есть переводы строки или байты NUL.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: not an XSPF playlist (%2).</source>
        <translation>Не удаётся прочитать «%1»: это не список воспроизведения XSPF (%2).</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: at %2 MB it is larger than a playlist can be (%3 MB).</source>
        <translation>Не удаётся прочитать «%1»: при размере %2 МБ он больше, чем может быть список воспроизведения (%3 МБ).</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: it would not be a well-formed playlist (%2). The file was not written.</source>
        <translation>Не удаётся сохранить «%1»: получился бы некорректный список воспроизведения (%2). Файл не записан.</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>текст не в UTF-8</translation>
    </message>
    <message>
        <source>a name or title holds text that is not Unicode</source>
        <translation>имя или название содержит текст, который не является Юникодом</translation>
    </message>
</context>
<context>
    <name>TPowerAction</name>
    <message>
        <source>Turn off</source>
        <translation>Выкл. ПК</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Спячка</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Сон</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Завершение работы</translation>
    </message>
</context>
<context>
    <name>TServiceControl</name>
    <message>
        <source>No alarm will ring: no systemd user manager</source>
        <translation>Будильника не будет: нет systemd пользователя</translation>
    </message>
</context>
<context>
    <name>TServiceInstaller</name>
    <message>
        <source>The path %1 holds a quote, a backslash or a control character, which systemd does not accept</source>
        <translation>Путь %1 содержит кавычку, обратную косую черту или управляющий символ, которые systemd не принимает</translation>
    </message>
    <message>
        <source>The path of the program is not absolute: %1</source>
        <translation>Путь к программе не абсолютный: %1</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>Cannot create the link %1</source>
        <translation>Не удаётся создать ссылку %1</translation>
    </message>
    <message>
        <source>The unit %1 is not installed</source>
        <translation>Юнит %1 не установлен</translation>
    </message>
    <message>
        <source>Cannot remove %1</source>
        <translation>Не удаётся удалить %1</translation>
    </message>
    <message>
        <source>Service &quot;%1&quot; failed to install with error: &quot;%2&quot;</source>
        <translation>Не удалось установить службу «%1», ошибка: «%2»</translation>
    </message>
    <message>
        <source>Service &quot;%1&quot; failed to uninstall with error: &quot;%2&quot;</source>
        <translation>Не удалось удалить службу «%1», ошибка: «%2»</translation>
    </message>
    <message>
        <source>Service installed successfully</source>
        <translation>Служба успешно установлена</translation>
    </message>
    <message>
        <source>Service uninstalled successfully</source>
        <translation>Служба успешно удалена</translation>
    </message>
    <message>
        <source>Service installed, but no systemd user manager is running for you, so nothing runs it and no alarm will ring. It starts at your next login to a session with a systemd user manager.</source>
        <translation>Служба установлена, но для вас не запущен менеджер пользователя systemd: её никто не запустит, и будильник не сработает. Она запустится при следующем входе в сеанс с менеджером пользователя systemd.</translation>
    </message>
    <message>
        <source>The systemd user manager refused to enable it.</source>
        <translation>Менеджер пользователя systemd отказался её включить.</translation>
    </message>
    <message>
        <source>The systemd user manager refused to disable it.</source>
        <translation>Менеджер пользователя systemd отказался её отключить.</translation>
    </message>
    <message>
        <source>The systemd user manager refused to reload its units.</source>
        <translation>Менеджер пользователя systemd отказался перечитать свои юниты.</translation>
    </message>
</context>
<context>
    <name>TSkinControl</name>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Previous Clip</source>
        <translation>Предыдущий трек</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Puase</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Next Clip</source>
        <translation>Следующий трек</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>Continuous Play</source>
        <translation>Непрерывное воспроизведение</translation>
    </message>
    <message>
        <source>Shuffle Play</source>
        <translation>Случайный порядок</translation>
    </message>
    <message>
        <source>Auto Close</source>
        <translation>Автовыключение</translation>
    </message>
    <message>
        <source>More Info</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>MP3 List</source>
        <translation>Список MP3</translation>
    </message>
    <message>
        <source>Switch Mode</source>
        <translation>Сменить вид</translation>
    </message>
</context>
<context>
    <name>TSkinGraphics</name>
    <message>
        <source>Invalid file format: %1</source>
        <translation>Неверный формат файла: %1</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 has a damaged header.</source>
        <translation>у растра записи %1 повреждён заголовок.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 has an impossible size.</source>
        <translation>у растра записи %1 невозможный размер.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 is larger than %2 x %2 pixels.</source>
        <translation>растр записи %1 больше %2 x %2 пикселей.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 has an unknown depth.</source>
        <translation>у растра записи %1 неизвестная глубина цвета.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 is cut short.</source>
        <translation>растр записи %1 обрезан.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 is compressed in an unknown way.</source>
        <translation>растр записи %1 сжат неизвестным способом.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 cannot be read.</source>
        <translation>растр записи %1 не читается.</translation>
    </message>
    <message>
        <source>TSkinSkin needs to be placed on a form.</source>
        <translation>TSkinSkin нужно поместить на форму.</translation>
    </message>
    <message>
        <source>entry %1 ends inside its bitmap.</source>
        <translation>запись %1 кончается внутри своего растра.</translation>
    </message>
    <message>
        <source>entry %1 does not hold a BMP bitmap.</source>
        <translation>в записи %1 нет растра BMP.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 is too small to be one.</source>
        <translation>растр записи %1 слишком мал, чтобы быть растром.</translation>
    </message>
    <message>
        <source>the bitmap of entry %1 runs past the end of the data.</source>
        <translation>растр записи %1 выходит за конец данных.</translation>
    </message>
    <message>
        <source>Stream write error: %1</source>
        <translation>Ошибка записи в поток: %1</translation>
    </message>
    <message>
        <source>the bitmap is no longer there.</source>
        <translation>растра больше нет.</translation>
    </message>
    <message>
        <source>Invalid file format.</source>
        <translation>Неверный формат файла.</translation>
    </message>
    <message>
        <source>the count of graphics is missing.</source>
        <translation>нет числа изображений.</translation>
    </message>
    <message>
        <source>entry %1 of %2 is missing.</source>
        <translation>нет записи %1 из %2.</translation>
    </message>
    <message>
        <source>the name of entry %1 runs past the end of the data.</source>
        <translation>имя записи %1 выходит за конец данных.</translation>
    </message>
    <message>
        <source>entry %1 ends after its name.</source>
        <translation>запись %1 кончается после своего имени.</translation>
    </message>
    <message>
        <source>the graphics up to entry %1 take more than %2 MiB.</source>
        <translation>изображения до записи %1 занимают больше %2 МиБ.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не удаётся открыть файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не удаётся создать файл «%1». %2</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Only local files can be opened: %1</source>
        <translation>Открывать можно только локальные файлы: %1</translation>
    </message>
</context>
</TS>
