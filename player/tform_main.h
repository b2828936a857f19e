#pragma once

#include "common/onfirstuse.h"
#include "playlist/tplayerhost.h"
#include "session/shufflepick.h"
#include "session/tplaybackcore.h"

#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QTimer;
class TAutoPlayRun;
class TForm_list;
class THelpWindow;
class TMainDisplays;
class TScheduledActions;
class TSession;
class TSkinButton;
class TSkinCheckBox;
class TSkinEngine;
class TSkinForm;
class TSkinImageText;
class TSkinSlider;
class TStripLabel;
class TWindowModes;

// The player's main window: a small frameless window drawn from the skin, a view of
// playback (TPlaybackCore, which it holds): its handlers forward to the core, and
// its check marks follow the core's signals, as its displays and the application
// title do (TMainDisplays). Its two modes are TWindowModes', its menu is built from
// the table in mainmenu.cpp. The playlist lives in the playlist window.
//
// The constructor builds every control and runs FormCreate. The playlist window is
// built afterwards and attached with attachFormList() before its start-up (which
// reads the volume); the commands that touch the playlist need it. The title, the
// time display and the Auto Close indicator are the session's; the strip, show_time
// and aclose show them.
//
// Every handler may throw (device errors, list errors, settings that cannot be
// written); the controls, menu items and timers reach them through guarded().
class TForm_main : public QWidget, public TPlayerHost
{
    Q_OBJECT
public:
    // Plays through the session's core and shows its playlist; an alarm run (the
    // session's) warms the device up at once.
    explicit TForm_main(TSession &session, QWidget *parent = nullptr);
    ~TForm_main() override;

    // Once, with the playlist window built and not yet started: both windows follow
    // the schedules' runs, the Auto Play page's TEST runs on the Auto Play run, and
    // the Auto Close timing warns through the power-off dialog TForm3.
    void attachFormList(TForm_list *formList, TScheduledActions &actions);
    TForm_list *formList() const { return m_list; }
    TAutoPlayRun *autoPlayRun() const;

    // --- Test seams; the defaults are what users run ---
    // The open dialog OpenFile: returns the confirmed paths in the dialog's order.
    using FileChooser =
        std::function<QStringList(QWidget *parent, const QString &title, bool multiple)>;
    void setFileChooser(FileChooser chooser);
    // The draw of shuffle_pick (default: clockDraw).
    void setShuffleDraw(ShuffleDraw draw) { m_core->setShuffleDraw(std::move(draw)); }
    // Width of the primary screen in pixels (default: from QScreen).
    void setScreenWidthSource(std::function<int()> source);
    // Ends the application (default: QCoreApplication::quit).
    void setQuitHandler(std::function<void()> quit);

    // The volume word for a level: both channels at level x 256.
    static uint32_t volumeWord(int level) { return TPlaybackCore::volumeWord(level); }
    TPlaybackCore &core() const { return *m_core; }
    TSession &session() const { return m_session; }

    // --- TPlayerHost ---
    QWidget *mainWindow() override { return this; }
    TSkinEngine *skinEngine() override { return SkinEngine1; }
    QStringList chooseFiles(const QString &title, bool multiple) override;

    // The session's: started for an alarm, the title the strip shows, the text the
    // volume's handlers saved.
    bool alarmRun() const;
    QString titleStrip() const;
    void setTitleStrip(const QString &caption);
    QString savedDisplayText() const;
    // The power-off dialog for the Auto Close timing, run modally; it returns when
    // the dialog has closed.
    void showPowerOffWarning(const QString &action, int warningSeconds);

    // --- Handlers ---
    void FormCreate();
    // Playback
    void N15Click(); // Play
    void N16Click(); // Stop
    void Button_puaseClick();
    void openplayfile();
    void N2Click(); // Open Files
    void N6Click(); // Next
    void N5Click(); // Previous
    void N8Click(); // Continuous play toggle (menu)
    void Botton_CHClick();
    void N9Click(); // Shuffle play toggle (menu)
    void Botton_RadClick();
    int shuffle_pick() { return m_core->shuffle_pick(); }
    void show_ztTimer();
    // Volume, mute, seeking
    void volChange();
    void volMouseDown();
    void volMouseUp();
    void N11Click(); // Volume Up
    void N12Click(); // Volume Down
    void checkvolClick();
    void N13Click(); // Mute
    void filebarMouseDown();
    void filebarMouseMove();
    void filebarMouseUp();
    // Displays and window modes
    void Timer1Timer();
    void N26Click(); // Switch Mode
    void window_none();
    void window_min();
    // Window commands
    void N18Click(); // MP3 List
    void N20Click(); // Stay On Top
    void N22Click(); // Minimize
    void N23Click(); // Exit
    void Help1Click();
    void Autoplay1Click();
    void Autoclose1Click();
    void acloseClick();
    void N28Click();
    void N29Click();
    void N30Click();
    void N31Click();
    void N32Click();
    void N33Click();
    // The alarm's Stop and Snooze, shown while an alarm sounds (Stop also while snoozed).
    void AlarmStopClick();
    void AlarmSnoozeClick();
    void showAlarmCommands();

    // --- On the desktop: the command line, a second start, keys and the wheel ---
    // Appends `paths` to the playlist as one drop and plays the first entry the
    // drop added (none added: nothing plays).
    void openFiles(const QStringList &paths);
    // Shows the main window, from the taskbar too, in front.
    void raiseWindow();
    void seekBack(); // Left: 5 s back
    void seekOn();   // Right: 5 s on

    bool sliderHeld() const;
    // The menu over the face, for the keyboard (Shift+F10); the Menu key brings it
    // up at the pointer, as a right click does.
    void popupMenuFromKeyboard();

    // --- Components ---
    TSkinEngine *SkinEngine1 = nullptr;
    TSkinForm *skinform = nullptr;
    TSkinButton *Button_Pev = nullptr;
    TSkinButton *Button_play = nullptr;
    TSkinButton *Button_puase = nullptr;
    TSkinButton *Button_stop = nullptr;
    TSkinButton *Button_next = nullptr;
    TSkinCheckBox *checkvol = nullptr;
    TSkinSlider *vol = nullptr;
    TSkinSlider *filebar = nullptr;
    TSkinImageText *show_time = nullptr;
    TSkinImageText *view_zt = nullptr;
    TSkinCheckBox *Botton_CH = nullptr;
    TSkinCheckBox *Botton_Rad = nullptr;
    TSkinCheckBox *aclose = nullptr;
    TSkinButton *Openfile_M = nullptr;
    TSkinButton *Btn_list = nullptr;
    TSkinButton *other = nullptr;
    TSkinButton *Botton_min = nullptr;
    TSkinButton *Botton_exit = nullptr;
    QWidget *messages_window = nullptr;
    TStripLabel *message_word = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;

    TOnFirstUse<QMenu> PopupMenu1; // made by its first popup
    QAction *N2 = nullptr, *N3 = nullptr, *N4 = nullptr, *N18 = nullptr, *N14 = nullptr;
    QAction *N15 = nullptr, *N16 = nullptr, *N17 = nullptr, *N5 = nullptr, *N6 = nullptr;
    QAction *N7 = nullptr, *N8 = nullptr, *N9 = nullptr, *N10 = nullptr, *N11 = nullptr;
    QAction *N12 = nullptr, *N13 = nullptr, *N27 = nullptr, *N30 = nullptr, *N31 = nullptr;
    QAction *N32 = nullptr, *N33 = nullptr, *N1 = nullptr, *N28 = nullptr, *N29 = nullptr;
    QAction *Autoplay1 = nullptr, *Autoclose1 = nullptr, *N19 = nullptr, *N20 = nullptr;
    QAction *N21 = nullptr, *N26 = nullptr, *N23 = nullptr, *N22 = nullptr, *N24 = nullptr;
    QAction *Help1 = nullptr;
    QAction *AlarmStop = nullptr, *AlarmSnooze = nullptr, *AlarmSep = nullptr;

    // The displays' timers.
    QTimer *show_zt = nullptr; // 1000 ms: the displays while an entry runs
    QTimer *Timer1 = nullptr;  // 50 ms: title strip

protected:
    void wheelEvent(QWheelEvent *event) override;
    // The face's hint (skinform's tool tip) is the playlist window's next-alarm line,
    // read as the hint comes up.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildControls();
    // The open dialog OpenFile: the chosen paths, empty when cancelled.
    static QStringList openDialog(QWidget *parent, const QString &title, bool multiple);
    // The controls follow playback's signals from here on.
    void followCore();
    // Volume Up (+5) and Volume Down (-5).
    void stepVolume(int step);
    void showFormList();
    void checkOnly(QAction *checked, std::initializer_list<QAction *> group);
    TForm_list &list() const;

    TSession &m_session;
    TPlaybackCore *m_core;
    TMainDisplays *m_displays = nullptr;
    TWindowModes *m_modes = nullptr;
    TForm_list *m_list = nullptr;
    bool m_listPlaced = false; // the playlist window has had its first place
    TScheduledActions *m_actions = nullptr;
    FileChooser m_chooser;
    std::function<void()> m_quit;
    THelpWindow *m_help = nullptr; // made at the first F1

    int m_wheelTurn = 0; // eighths of a degree not yet turned into volume steps
};
