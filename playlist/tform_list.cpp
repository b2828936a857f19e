#include "playlist/tform_list.h"

#include "playlist/formlistparts.h"

#include "actions/tautoplayrun.h"
#include "audio/installeddecoders.h"
#include "common/errors.h"
#include "common/exedir.h"
#include "common/guard.h"
#include "common/logging.h"
#include "common/pathcodec.h"
#include "common/skinpalette.h"
#include "common/stylesheet.h"
#include "playlist/listcontrols.h"
#include "playlist/panelcontrols.h"
#include "playlist/tautoclosepanel.h"
#include "playlist/tautoplaypanel.h"
#include "playlist/tlistboxview.h"
#include "playlist/tpagetabs.h"
#include "playlist/tplayerhost.h"
#include "schedule/convert.h"
#include "schedule/nextalarm.h"
#include "schedule/settingskeys.h"
#include "schedule/tautoclosestate.h"
#include "schedule/tinifile.h"
#include "session/folderscan.h"
#include "session/playlistfile.h"
#include "session/playlistformats.h"
#include "session/tlistbox.h"
#include "session/tplayback.h"
#include "session/tplaylist.h"
#include "session/tservicecontrol.h"
#include "session/tsession.h"
#include "skin/tskinbutton.h"
#include "skin/tskincheckbox.h"
#include "skin/tskinengine.h"
#include "skin/tskinform.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <exception>

#include <limits>
#include <stdexcept>
#include <sys/stat.h>

using namespace formlist;

TForm_list::TForm_list(TPlayerHost *host, TSession &session, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_host(host), m_session(session),
      m_playlist(&session.playlist()), m_service(&session.serviceControl()),
      m_autoClose(&session.autoClose())
{
    setObjectName(QStringLiteral("Form_list"));
    setAttribute(Qt::WA_QuitOnClose, false);
    connect(m_playlist, &TPlaylist::shownNamesFilled, this, &TForm_list::shownNamesFilled);
    Panel3.setBuilder([this] {
        buildListPage();
        return Panel3.ifBuilt();
    });
    listbox_showView.setBuilder([this] {
        buildListPage();
        return listbox_showView.ifBuilt();
    });
    for (TOnFirstUse<QToolButton> *b : {&LoadSBtn, &addSBtn, &delSBtn, &SaveSBtn})
        b->setBuilder([this, b] {
            buildListPage();
            return b->ifBuilt();
        });
    Panel1.setBuilder([this] { return buildAutoPlayPage(); });
    Panel2.setBuilder([this] { return buildAutoClosePage(); });
    PopupMenu1.setBuilder([this] { return buildMenu(); });
    connect(m_autoClose, &TAutoCloseState::armedChanged, this, [this] {
        if (TAutoClosePanel *panel = Panel2.ifBuilt())
            showAutoCloseState(panel);
        // Its power action may keep the next alarm from waking the computer.
        if (TAutoPlayPanel *panel = Panel1.ifBuilt())
            panel->refreshNextAlarm();
    });
    connect(m_autoClose, &TAutoCloseState::counted, this, [this] {
        if (TAutoClosePanel *panel = Panel2.ifBuilt())
            panel->suiEdit1->setText(QString::number(m_autoClose->minutesLeft()));
    });
    buildControls();
    buildActions();
}

void TForm_list::start()
{
    guarded([this] { FormCreate(); })();
}

void TForm_list::attachAutoPlayRun(TAutoPlayRun &run)
{
    connect(this, &TForm_list::autoPlayTestClicked, &run,
            guarded([&run](const TAutoPlaySettings &page) { run.SpeedButton2Click(page); }));
    connect(&run, &TAutoPlayRun::testChanged, this,
            [this](bool running) { showAutoPlayTest(running); });
}

TForm_list::~TForm_list() = default;

// --- Operations -----------------------------------------------------------------

void TForm_list::bt4Click()
{
    try {
        m_playlist->reload();
    } catch (const EDawnlarkError &e) {
        // A list.ini that exists but cannot be read keeps the playlist as it is, so
        // that the next write does not replace the file by an empty list.
        qCWarning(lcPlaylist) << e.message();
    }
}

void TForm_list::N11Click()
{
    const QStringList chosen =
        m_host ? m_host->chooseFiles(tr("Add file(s)"), true) : QStringList();
    takeKeyboardBack();
    if (!chosen.isEmpty())
        m_session.addChosen(chosen);
}

void TForm_list::dropFiles(const QStringList &paths)
{
    m_session.intake(paths);
}

void TForm_list::dropAndPlay(const QStringList &paths)
{
    m_session.intakeAndPlay(paths);
}

QStringList TForm_list::droppedPaths(const QMimeData *data)
{
    QStringList paths;
    if (!data)
        return paths;
    // The raw list keeps the bytes of every path; QUrl::toLocalFile would turn
    // bytes that are not UTF-8 into replacement characters.
    const QByteArray raw = data->data(QStringLiteral("text/uri-list"));
    for (QByteArray line : raw.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QUrl url = QUrl::fromEncoded(line);
        if (!url.isLocalFile())
            continue;
        paths << cleanAbsolutePath(
            decodePath(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1())));
    }
    return paths;
}

void TForm_list::DragFileProc_list(const QMimeData *mime)
{
    dropFiles(droppedPaths(mime));
}

void TForm_list::N3Click()
{
    m_playlist->removeSelected();
    m_playlist->write();
    bt4Click();
}

void TForm_list::N5Click()
{
    m_playlist->clear();
    m_playlist->write();
}

void TForm_list::N7Click()
{
    if (!m_playlist->isEmpty())
        m_playlist->selectAll();
}

void TForm_list::N8Click()
{
    if (!m_playlist->isEmpty())
        m_playlist->invertSelection();
}

void TForm_list::listbox_showDragOver(int y, bool &accept)
{
    TListBoxView *view = listbox_showView.ensure();
    const int itemHeight = view->ItemHeight();
    if (y <= itemHeight / 4)
        view->scrollLines(-1);
    if (y >= view->height() - itemHeight)
        view->scrollLines(1);
    // The view reports only drags that started in itself.
    accept = true;
}

void TForm_list::listbox_showDragDrop(int x, int y)
{
    const int current = m_playlist->shownCurrent();
    const QModelIndex target = listbox_showView.ensure()->indexAt(QPoint(x, y));
    if (current < 0 || !target.isValid() || current >= m_playlist->count())
        return;
    m_playlist->move(current, target.row());
    m_playlist->write();
    bt4Click();
}

void TForm_list::listbox_showDblClick()
{
    m_session.playShown();
}

void TForm_list::playKeyboardEntry()
{
    if (TListBoxView *view = listbox_showView.ifBuilt())
        view->takeKeyboardCurrent();
    listbox_showDblClick();
}

// --- Window ---------------------------------------------------------------------

void TForm_list::takeKeyboardBack()
{
    // A closed dialog leaves the keyboard to whichever window the desktop picks (the
    // main window, which owns the Add dialog, or none): it comes back here, to the
    // control it left.
    if (isVisible()) {
        raise();
        activateWindow();
    }
}

void TForm_list::FormCreate()
{
    try {
        m_playlist->reload();
    } catch (const EDawnlarkError &e) {
        // A list.ini that is there but cannot be read (a pipe, another user's link)
        // is said once the windows are up, so the start-up goes on, an alarm's
        // included; the writes refuse it as well, so it is never replaced unseen.
        QTimer::singleShot(0, this, [message = e.message()] { showErrorBox(message); });
    }

    TIniFile ini(settingsFile(SettingsKeys::kFileName));
    const int mainVolume = m_session.playback().volume();
    // A page not made yet keeps what was read until it is. A bad key is logged by
    // the read and marked on its page, which shows what it could read: no box
    // stands before the windows, nor in front of an alarm.
    const auto fillOrKeep = [](auto &page, const auto &read, auto &kept) {
        if (auto *panel = page.ifBuilt())
            panel->Fill(read);
        else
            kept = read;
    };
    const TAutoCloseSettings closeRead = TAutoClosePanel::ReadSettings(ini);
    if (!Panel2.isBuilt() && !m_autoClose->armed() && !m_autoClose->suspended()) {
        m_autoClose->setNotice(QString::number(closeRead.noticeSeconds));
        m_autoClose->setAction(closeRead.action());
    }
    fillOrKeep(Panel2, closeRead, m_autoCloseRead);
    fillOrKeep(Panel1, TAutoPlayPanel::ReadSettings(ini, mainVolume), m_autoPlayRead);

    // The page may show the next alarm before the manager has said whether it is there.
    connect(m_service, &TServiceControl::startupLookDone, this, [this] {
        if (TAutoPlayPanel *panel = Panel1.ifBuilt())
            panel->refreshNextAlarm();
    });
    m_service->OpenAtStartup(m_session.alarmRun());

    m_started = true;
    if (listbox_showView.isBuilt())
        enableListDrops();
    setAcceptDrops(true);
}

void TForm_list::showAutoPlayTest(bool running)
{
    Panel1.ensure()->showTest(running);
}

QString TForm_list::nextAlarmLine() const
{
    if (m_service->managerAbsent())
        return QCoreApplication::translate("TServiceControl", TServiceControl::kNoManagerLine);
    return NextAlarmLineWithClose(m_autoClose->armed() ? m_autoClose->action() : QString());
}

void TForm_list::FormShow()
{
    if (!m_autoClose->armed()) {
        // A page not yet made has it off.
        if (TAutoClosePanel *panel = Panel2.ifBuilt())
            panel->CheckBox1->setChecked(false);
        return;
    }
    // The trigger that is armed, whatever the radio buttons were set to since.
    TAutoClosePanel *panel = Panel2.ensure();
    (m_autoClose->mode() ? panel->RadioButton1 : panel->RadioButton2)->setChecked(true);
}

void TForm_list::switchTab(int tab)
{
    static const char *const captions[] = {QT_TR_NOOP("MP3 List"), QT_TR_NOOP("Auto Play Settings"),
                                           QT_TR_NOOP("Auto Close Settings")};
    filetimeshow->setText(tr(captions[tab]));
    filetimeshow->adjustSize();
    m_tab = tab;
    // Pages not yet made stay so until their tab is chosen.
    const auto show = [](auto &page, bool visible) {
        if (visible || page.isBuilt())
            page.ensure()->setVisible(visible);
    };
    show(Panel3, tab == kTabList);
    show(Panel1, tab == kTabAutoPlay);
    show(Panel2, tab == kTabAutoClose);
    for (TOnFirstUse<QToolButton> *b : {&LoadSBtn, &addSBtn, &delSBtn, &SaveSBtn})
        show(*b, tab == kTabList);
    list->SetChecked(tab == kTabList);
    about->SetChecked(tab == kTabAutoPlay);
    aclose->SetChecked(tab == kTabAutoClose);
    pageTabs->setCurrent(tab);
    // The keyboard goes on in the page now shown. Qt moves the focus off a hidden
    // page only in the active window, and a tab chosen from the main window's menu
    // or by a screen reader leaves this one inactive.
    QWidget *page = currentPage(tab);
    if (QWidget *focus = focusWidget(); !focus || !page->isAncestorOf(focus))
        focusFirstIn(page);
    m_regionFocus[1] = nullptr;
}

void TForm_list::focusRegion(int step)
{
    QWidget *page = currentPage(m_tab);
    QList<QWidget *> buttons;
    if (m_tab == kTabList)
        buttons = {LoadSBtn.ensure(), addSBtn.ensure(), delSBtn.ensure(), SaveSBtn.ensure()};
    const int count = buttons.isEmpty() ? 2 : 3;
    QWidget *focus = focusWidget();
    int at = -1;
    if (auto *tab = qobject_cast<TSkinCheckBox *>(focus); tab && pageTabs->tabs().contains(tab))
        at = 0;
    else if (focus && page->isAncestorOf(focus))
        at = 1;
    else if (focus && buttons.contains(focus))
        at = 2;
    if (at >= 0)
        m_regionFocus[at] = focus;
    // From elsewhere (the window's own buttons) F6 goes to the page first.
    const int to = at < 0 ? 1 : (at + step + count) % count;
    QWidget *kept = m_regionFocus[to];
    const auto takes = [](QWidget *w) { return w && w->isVisible() && w->isEnabled(); };
    if (to == 0)
        pageTabs->tabs().at(m_tab)->setFocus(Qt::ShortcutFocusReason);
    else if (to == 1 && takes(kept) && page->isAncestorOf(kept))
        kept->setFocus(Qt::ShortcutFocusReason);
    else if (to == 1)
        focusFirstIn(page);
    else if (takes(kept) && buttons.contains(kept))
        kept->setFocus(Qt::ShortcutFocusReason);
    else
        buttons.first()->setFocus(Qt::ShortcutFocusReason);
}

QWidget *TForm_list::currentPage(int tab)
{
    return tab == kTabList       ? static_cast<QWidget *>(Panel3.ensure())
           : tab == kTabAutoPlay ? static_cast<QWidget *>(Panel1.ensure())
                                 : static_cast<QWidget *>(Panel2.ensure());
}

void TForm_list::focusFirstIn(QWidget *page)
{
    for (QWidget *w = page->nextInFocusChain(); page->isAncestorOf(w); w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(page) && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
}

void TForm_list::listClick()
{
    switchTab(kTabList);
}

void TForm_list::aboutClick()
{
    switchTab(kTabAutoPlay);
}

void TForm_list::acloseClick()
{
    switchTab(kTabAutoClose);
}

void TForm_list::Button_exitClick()
{
    hide();
}

void TForm_list::Botton_MinClick()
{
    if (m_host && m_host->mainWindow())
        m_host->mainWindow()->showMinimized();
    showMinimized();
}

void TForm_list::SpeedButton1Click()
{
    TIniFile ini(settingsFile(SettingsKeys::kFileName));
    TAutoPlayPanel *panel = Panel1.ensure();
    panel->WriteSettings(ini);
    panel->refreshNextAlarm();
    // The window stays until the service has taken the settings, so that it is not
    // left before an alarm the service has not armed yet. The restart may have
    // found that no manager is there.
    m_service->Restart([this, panel] {
        panel->refreshNextAlarm();
        hide();
    });
}

void TForm_list::SpeedButton3Click()
{
    TIniFile ini(settingsFile(SettingsKeys::kFileName));
    TAutoClosePanel *panel = Panel2.ensure();
    panel->WriteSettings(ini);
    m_session.setAutoCloseIndicator(false);
    if (panel->CheckBox1->isChecked()) {
        m_autoClose->setTrigger(panel->RadioButton1->isChecked(), panel->DateTimePicker2->time(),
                                countDownSeconds(StrToInt(panel->suiEdit1->text())));
        m_autoClose->setNotice(panel->Edit1->text());
        m_autoClose->setAction(PanelControls::chosenAction(panel->sdbox2));
        m_autoClose->arm();
    } else {
        m_autoClose->disarm();
    }
    hide();
}

void TForm_list::setSkinEngine(TSkinEngine *engine)
{
    SkinForm1->SetEngine(engine);
}

void TForm_list::setVisible(bool visible)
{
    // Made before the window shows, so that the page is shown with it.
    if (visible) {
        if (SkinForm1->IsLoading())
            SkinForm1->Loaded();
        buildListPage();
    }
    QWidget::setVisible(visible);
}

void TForm_list::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        guarded([this] { FormShow(); })();
}

void TForm_list::closeEvent(QCloseEvent *event)
{
    // Closing only hides: the window lives as long as the program.
    event->accept();
}

void TForm_list::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The list buttons keep their distance to the bottom-left corner, whatever
    // height the skin gives the window.
    for (QToolButton *b :
         {LoadSBtn.ifBuilt(), addSBtn.ifBuilt(), delSBtn.ifBuilt(), SaveSBtn.ifBuilt()})
        if (b)
            b->move(b->x(), height() - kListButtonsFromBottom);
}

void TForm_list::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void TForm_list::dropEvent(QDropEvent *event)
{
    event->acceptProposedAction();
    guarded([&] { DragFileProc_list(event->mimeData()); })();
}
