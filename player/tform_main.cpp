#include "player/tform_main.h"

#include "actions/tautoplayrun.h"
#include "actions/tscheduledactions.h"
#include "audio/tmediaplayer.h"
#include "common/guard.h"
#include "common/skinpalette.h"
#include "common/volumescale.h"
#include "data/skinstore.h"
#include "player/mainlayout.h"
#include "player/mainmenu.h"
#include "player/thelpwindow.h"
#include "player/timetext.h"
#include "player/tmaindisplays.h"
#include "player/tstriplabel.h"
#include "player/twindowmodes.h"
#include "playlist/tform_list.h"
#include "session/tplaybackcore.h"
#include "session/tplaylist.h"
#include "session/tsession.h"
#include "skin/tskinbutton.h"
#include "skin/tskincheckbox.h"
#include "skin/tskinengine.h"
#include "skin/tskinform.h"
#include "skin/tskinimagetext.h"
#include "skin/tskinslider.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <functional>
#include <stdexcept>

namespace {
const QString kAppTitle = QStringLiteral("ROVAZOZAVOZIRI");

} // namespace

TForm_main::TForm_main(TSession &session, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_session(session),
      m_core(&session.core()), m_chooser(openDialog), m_quit([] { QCoreApplication::quit(); })
{
    setObjectName(QStringLiteral("Form_main"));
    setAttribute(Qt::WA_AlwaysShowToolTips);
    move(221, 131);

    buildControls();
    buildMainMenu(*this);
    m_displays = new TMainDisplays(
        {this, messages_window, message_word, show_time, view_zt, filebar}, m_session, this);
    m_displays->setApplicationTitle(kAppTitle);
    show_zt = m_displays->show_zt;
    Timer1 = m_displays->Timer1;
    m_modes = new TWindowModes(*this);
    followCore();

    FormCreate();
}

TForm_main::~TForm_main() = default;

TAutoPlayRun *TForm_main::autoPlayRun() const
{
    return m_actions ? &m_actions->autoPlay() : nullptr;
}

void TForm_main::showAlarmCommands()
{
    TAutoPlayRun *run = autoPlayRun();
    const bool sounding = run && run->alarmSounding();
    const bool snoozed = run && run->alarmSnoozed();
    AlarmStop->setVisible(sounding || snoozed);
    AlarmSnooze->setVisible(sounding);
    AlarmSep->setVisible(sounding || snoozed);
}

void TForm_main::AlarmStopClick()
{
    if (TAutoPlayRun *run = autoPlayRun())
        run->StopAlarm();
}

void TForm_main::AlarmSnoozeClick()
{
    if (TAutoPlayRun *run = autoPlayRun())
        run->Snooze();
}

bool TForm_main::sliderHeld() const
{
    return m_displays->sliderHeld();
}

void TForm_main::setFileChooser(FileChooser chooser)
{
    m_chooser = chooser ? std::move(chooser) : FileChooser(openDialog);
}

void TForm_main::setScreenWidthSource(std::function<int()> source)
{
    m_modes->setScreenWidthSource(std::move(source));
}

void TForm_main::setQuitHandler(std::function<void()> quit)
{
    m_quit = std::move(quit);
}

TForm_list &TForm_main::list() const
{
    Q_ASSERT(m_list);
    return *m_list;
}

// --- Start-up ---

void TForm_main::FormCreate()
{
    m_core->readModes();
    m_core->setVolume(static_cast<int>(MasterVolume::Get() >> 24));
    vol->SetPosition(m_core->volume());

    m_session.setTimeDisplay(QStringLiteral("00:00"));
    window_none();
    skinform->SetGraphicName(QLatin1String(kNormalFace));

    checkOnly(N28, {N28, N29});
    checkOnly(N30, {N30, N31, N32, N33});

    setAcceptDrops(true);

    if (alarmRun()) {
        // The alarm's first sound, 500 ms on, must not wait for GStreamer to read its
        // registry and plugins: the idle loop does that meanwhile.
        QTimer::singleShot(0, this, [] { TMediaPlayer::WarmUp(); });
    }
    skinform->installEventFilter(this);
}

bool TForm_main::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == skinform && event->type() == QEvent::ToolTip)
        skinform->setToolTip(m_list ? m_list->nextAlarmLine() : QString());
    return QWidget::eventFilter(watched, event);
}

// --- TPlayerHost ---

bool TForm_main::alarmRun() const
{
    return m_session.alarmRun();
}

QString TForm_main::titleStrip() const
{
    return m_session.title();
}

void TForm_main::setTitleStrip(const QString &caption)
{
    m_displays->setTitleStrip(caption);
}

QStringList TForm_main::chooseFiles(const QString &title, bool multiple)
{
    return m_chooser(this, title, multiple);
}

QString TForm_main::savedDisplayText() const
{
    return m_session.savedDisplayText();
}

// --- Playback ---

void TForm_main::N15Click()
{
    m_core->Play();
}

void TForm_main::openplayfile()
{
    m_core->playChosenFile(m_chooser(this, tr("Open file"), false));
}

void TForm_main::N2Click()
{
    m_core->replaceAndPlay(m_chooser(this, tr("Open file(s)"), true));
}

void TForm_main::N16Click()
{
    m_core->Stop();
}

void TForm_main::Button_puaseClick()
{
    m_core->Pause();
}

void TForm_main::N6Click()
{
    m_core->Next();
}

void TForm_main::N5Click()
{
    m_core->Previous();
}

void TForm_main::N8Click()
{
    m_core->setContinuous(!m_core->continuous());
}

void TForm_main::Botton_CHClick()
{
    m_core->setContinuous(Botton_CH->Checked());
}

void TForm_main::N9Click()
{
    m_core->setShuffle(!m_core->shuffle(), false);
}

void TForm_main::Botton_RadClick()
{
    m_core->setShuffle(Botton_Rad->Checked(), true);
}

// --- Volume, mute and seeking ---

void TForm_main::volChange()
{
    m_core->setVolume(vol->Position());
    m_session.setTimeDisplay(QString::number(vol->Position() / 2));
}

void TForm_main::volMouseDown()
{
    m_session.setSavedDisplayText(m_session.timeDisplay());
    m_displays->setSliderHeld(true);
}

void TForm_main::volMouseUp()
{
    m_session.setTimeDisplay(m_session.savedDisplayText());
    m_displays->setSliderHeld(false);
}

void TForm_main::stepVolume(int step)
{
    m_session.setSavedDisplayText(m_session.title());
    const QString kept = m_session.timeDisplay();
    const int level = m_core->volume();
    if (step > 0 ? level >= kVolumeTop : level <= 0)
        return;
    m_core->setVolume(level + step);
    // The displays show no trace of the change.
    m_session.setTitle(m_session.savedDisplayText());
    m_session.setTimeDisplay(kept);
}

void TForm_main::N11Click()
{
    stepVolume(+5);
}

void TForm_main::N12Click()
{
    stepVolume(-5);
}

void TForm_main::checkvolClick()
{
    m_core->setMuted(checkvol->Checked());
}

void TForm_main::N13Click()
{
    m_core->setMuted(!m_core->muted());
}

void TForm_main::filebarMouseDown()
{
    if (m_session.playlist().isEmpty())
        return;
    m_core->holdPosition();
    m_displays->holdPositionBar();
}

void TForm_main::filebarMouseMove()
{
    if (!m_displays->sliderHeld())
        return;
    m_core->dragPosition(seekTarget(m_core->length(), filebar->Position()));
    m_session.setTimeDisplay(format_mmss(m_core->position()));
}

void TForm_main::filebarMouseUp()
{
    if (m_session.playlist().isEmpty())
        return;
    // Let go before the seek, which the running time shows; the refresh resumes
    // only once it has worked.
    m_displays->setSliderHeld(false);
    m_core->releasePosition(seekTarget(m_core->length(), filebar->Position()));
    m_displays->releasePositionBar();
}

// --- The command line, a second start, keys and the wheel ---

void TForm_main::openFiles(const QStringList &paths)
{
    m_session.intakeAndPlay(paths);
}

void TForm_main::raiseWindow()
{
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

void TForm_main::seekBack()
{
    m_core->seekBy(-5000);
}

void TForm_main::seekOn()
{
    m_core->seekBy(+5000);
}

void TForm_main::wheelEvent(QWheelEvent *event)
{
    event->accept();
    // One step of Volume Up or Down per notch (120); touchpads turn in smaller parts.
    m_wheelTurn += event->angleDelta().y();
    guarded([this] {
        for (; m_wheelTurn >= 120; m_wheelTurn -= 120)
            N11Click();
        for (; m_wheelTurn <= -120; m_wheelTurn += 120)
            N12Click();
    })();
}

// --- Displays and window modes ---

void TForm_main::show_ztTimer()
{
    m_displays->show_ztTimer();
}

void TForm_main::Timer1Timer()
{
    m_displays->Timer1Timer();
}

void TForm_main::window_none()
{
    m_modes->applyLayout(false);
}

void TForm_main::window_min()
{
    m_modes->applyLayout(true);
}

void TForm_main::N26Click()
{
    m_modes->switchMode();
}

// --- Window commands ---

void TForm_main::N20Click()
{
    const bool on = !m_modes->staysOnTop();
    N20->setChecked(on);
    m_modes->setStaysOnTop(on);
}

void TForm_main::showFormList()
{
    if (!m_listPlaced) {
        // The window manager would put it wherever it has room, often far from the
        // player; the first time it goes next to the main window.
        m_listPlaced = true;
        const QScreen *where = screen() ? screen() : QGuiApplication::primaryScreen();
        if (where)
            list().move(listWindowPlace(frameGeometry(), list().frameGeometry().size(),
                                        where->availableGeometry()));
    }
    list().show();
    list().raise();
    list().activateWindow();
}

void TForm_main::N18Click()
{
    showFormList();
    list().listClick();
}

void TForm_main::Autoplay1Click()
{
    showFormList();
    list().aboutClick();
}

void TForm_main::Autoclose1Click()
{
    showFormList();
    list().acloseClick();
}

void TForm_main::acloseClick()
{
    // A click only opens the Auto Close page; the indicator shows the session's.
    aclose->SetChecked(m_session.autoCloseIndicator());
    showFormList();
    list().acloseClick();
}

void TForm_main::N22Click()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->isWindow() && !qobject_cast<QMenu *>(w))
            w->showMinimized();
    }
}

void TForm_main::N23Click()
{
    m_core->close();
    if (m_quit)
        m_quit();
}

void TForm_main::Help1Click()
{
    if (!m_help)
        m_help = new THelpWindow(this);
    m_help->showManual();
}

void TForm_main::checkOnly(QAction *checked, std::initializer_list<QAction *> group)
{
    for (QAction *a : group)
        a->setChecked(a == checked);
}

void TForm_main::N28Click()
{
    checkOnly(N28, {N28, N29});
}

void TForm_main::N29Click()
{
    checkOnly(N29, {N28, N29});
}

void TForm_main::N30Click()
{
    skinform->SetEngine(SkinEngine1);
    if (m_list)
        m_list->setSkinEngine(SkinEngine1);
    checkOnly(N30, {N30, N31, N32, N33});
}

void TForm_main::N31Click()
{
    checkOnly(N31, {N30, N31, N32, N33});
}

void TForm_main::N32Click()
{
    checkOnly(N32, {N30, N31, N32, N33});
}

void TForm_main::N33Click()
{
    checkOnly(N33, {N30, N31, N32, N33});
}

// --- Events ---

void TForm_main::contextMenuEvent(QContextMenuEvent *event)
{
    PopupMenu1.ensure()->popup(event->globalPos());
}

void TForm_main::popupMenuFromKeyboard()
{
    PopupMenu1.ensure()->popup(mapToGlobal(rect().center()));
}

void TForm_main::closeEvent(QCloseEvent *event)
{
    // Closing the window from the window manager ends the program like Exit.
    event->accept();
    guarded([this] { N23Click(); })();
}

void TForm_main::dragEnterEvent(QDragEnterEvent *event)
{
    if (m_list && !TForm_list::droppedPaths(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TForm_main::dropEvent(QDropEvent *event)
{
    if (!m_list)
        return;
    const QStringList paths = TForm_list::droppedPaths(event->mimeData());
    event->acceptProposedAction();
    guarded([&] { m_list->dropFiles(paths); })();
}
