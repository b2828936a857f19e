#include "playlist/tform_list.h"

#include "audio/installeddecoders.h"
#include "common/errors.h"
#include "common/exedir.h"
#include "common/guard.h"
#include "common/logging.h"
#include "common/pathcodec.h"
#include "common/skinpalette.h"
#include "common/stylesheet.h"
#include "playlist/folderscan.h"
#include "playlist/listcontrols.h"
#include "playlist/playlistfile.h"
#include "playlist/playlistformats.h"
#include "playlist/tautoclosepanel.h"
#include "playlist/tautoplaypanel.h"
#include "playlist/tdeferredsave.h"
#include "playlist/tlistbox.h"
#include "playlist/tlistboxview.h"
#include "playlist/tplayback.h"
#include "playlist/tplayerhost.h"
#include "playlist/tplaylist.h"
#include "playlist/tservicecontrol.h"
#include "schedule/convert.h"
#include "schedule/nextalarm.h"
#include "schedule/settingskeys.h"
#include "schedule/tautoclosestate.h"
#include "schedule/tinifile.h"
#include "skin/tskinbutton.h"
#include "skin/tskincheckbox.h"
#include "skin/tskinengine.h"
#include "skin/tskinform.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileDialog>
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

namespace {

const QColor kListGreen(skinpalette::kListText);

enum Tab
{
    kTabList,
    kTabAutoPlay,
    kTabAutoClose
};

constexpr int kListButtonsFromBottom = 300 - 270;

QString listIniPath()
{
    return settingsFile(QStringLiteral("list.ini"));
}

QString noEntriesMessage(const QString &file)
{
    return TForm_list::tr("\"%1\" holds no playlist entry; the playlist is unchanged.")
        .arg(QDir::toNativeSeparators(file));
}

QString noAudioFilesMessage(const QString &folder)
{
    return TForm_list::tr("The folder \"%1\" holds no audio file to add.")
        .arg(QDir::toNativeSeparators(folder));
}

// The four list buttons carry small glyphs of our own in the list's green.
QIcon glyph(int kind)
{
    QPixmap pm(16, 12);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(kListGreen, 1));
    p.setBrush(Qt::NoBrush);
    switch (kind) {
    case 0: // load: an open folder with an arrow out of it
        p.drawRect(1, 4, 11, 7);
        p.drawLine(1, 4, 3, 2);
        p.drawLine(3, 2, 6, 2);
        p.drawLine(11, 1, 11, 6);
        p.drawLine(9, 3, 11, 1);
        p.drawLine(13, 3, 11, 1);
        break;
    case 1: // add: a plus
        p.drawLine(8, 1, 8, 10);
        p.drawLine(3, 6, 13, 6);
        p.drawLine(7, 1, 7, 10);
        p.drawLine(3, 5, 13, 5);
        break;
    case 2: // delete: a cross
        p.drawLine(4, 2, 11, 9);
        p.drawLine(4, 9, 11, 2);
        p.drawLine(5, 2, 12, 9);
        p.drawLine(5, 9, 12, 2);
        break;
    default: // save: a diskette
        p.drawRect(2, 1, 11, 10);
        p.drawRect(5, 1, 5, 3);
        p.fillRect(5, 7, 6, 4, kListGreen);
        break;
    }
    return QIcon(pm);
}

} // namespace

TForm_list::TForm_list(TPlayerHost *host, std::unique_ptr<TServiceControl> service, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_host(host),
      m_service(service ? std::move(service) : std::make_unique<TServiceControl>()),
      m_autoClose(new TAutoCloseState(this))
{
    setObjectName(QStringLiteral("Form_list"));
    setAttribute(Qt::WA_QuitOnClose, false);
    m_playlist = new TPlaylist(host, listIniPath(), this);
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

TForm_list::~TForm_list() = default;

void TForm_list::buildControls()
{
    resize(317, 300);
    SkinForm1 = new TSkinForm(this);
    SkinForm1->BeginLoad();
    SkinForm1->SetBounds(0, 0, 317, 300);
    SkinForm1->SetMaskColor(ColorFromRgb(skinpalette::kWindowMask));
    SkinForm1->SetGraphicName(QStringLiteral("main_list.bmp"));

    filetimeshow = new QLabel(tr("MP3 list"), SkinForm1);
    filetimeshow->move(146, 8);
    QPalette labelPalette = filetimeshow->palette();
    labelPalette.setColor(QPalette::WindowText, kListGreen);
    filetimeshow->setPalette(labelPalette);
    filetimeshow->setAttribute(Qt::WA_TranslucentBackground);
    filetimeshow->adjustSize();

    const auto controls = listControlTable();
    if (TSkinEngine *engine = m_host ? m_host->skinEngine() : nullptr) {
        if (const QStringList problems = checkSkinControls(controls, engine->Graphics());
            !problems.isEmpty())
            throw std::logic_error(problems.join(QLatin1String("; ")).toStdString());
    }
    buildSkinControls(this, SkinForm1, controls);
    placeSkinControls(this, controls, false);
    list->SetChecked(true);

    bt4 = new QPushButton(SkinForm1);
    bt4->hide();
    connect(bt4, &QPushButton::clicked, this, guarded([this] { bt4Click(); }));

    Timer1 = m_autoClose->timer();

    // The face, its shape and the pictures of the tabs are taken from the store when
    // the window is first shown.
    SkinForm1->SetEngine(m_host ? m_host->skinEngine() : nullptr);
}

void TForm_list::buildActions()
{
    auto item = [this](const char *caption, auto handler) {
        auto *a = new QAction(tr(caption), this);
        connect(a, &QAction::triggered, this, guarded(handler));
        return a;
    };
    auto separator = [this] {
        auto *a = new QAction(this);
        a->setSeparator(true);
        return a;
    };
    N1 = item(QT_TR_NOOP("Play(&P)"), [this] { listbox_showDblClick(); });
    N6 = separator();
    N11 = item(QT_TR_NOOP("Add File(s)(&M)"), [this] { N11Click(); });
    N9 = separator();
    N7 = item(QT_TR_NOOP("Select All(&A)"), [this] { N7Click(); });
    N8 = item(QT_TR_NOOP("Invert Select(&I)"), [this] { N8Click(); });
    N3 = item(QT_TR_NOOP("Delete(&D)"), [this] { N3Click(); });
    N5 = item(QT_TR_NOOP("Clear List(&C)"), [this] { N5Click(); });
    N7->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    N3->setShortcut(QKeySequence(Qt::Key_Delete));
    // The menu's shortcuts act while the list has the focus, as the list's own keys;
    // the list page attaches them to the visible list.
    for (QAction *a : {N1, N11, N7, N8, N3, N5})
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
}

QMenu *TForm_list::buildMenu()
{
    auto *menu = new QMenu(this);
    menu->addActions({N1, N6, N11, N9, N7, N8, N3, N5});
    return menu;
}

void TForm_list::buildListPage()
{
    if (Panel3.isBuilt())
        return;
    auto *page = new QFrame(SkinForm1);
    Panel3.set(page);
    page->setObjectName(QStringLiteral("Panel3"));
    page->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    page->setGeometry(11, 56, 295, 210);

    auto *view = new TListBoxView(m_playlist->shownModel(), page);
    listbox_showView.set(view);
    view->setObjectName(QStringLiteral("listbox_show"));
    view->setAccessibleName(tr("MP3 List"));
    view->setGeometry(3, 3, 289, 204);
    view->setFrameShape(QFrame::NoFrame);
    QPalette listPalette = view->palette();
    listPalette.setColor(QPalette::Base, Qt::black);
    listPalette.setColor(QPalette::Text, kListGreen);
    // Selected entries in the darker green of the settings pages, not the desktop's
    // blue, which has nothing to do with the skin.
    listPalette.setColor(QPalette::Highlight, QColor(skinpalette::kListSelection));
    listPalette.setColor(QPalette::HighlightedText, Qt::white);
    view->setPalette(listPalette);
    // Until the start-up has run, nothing is dragged and nothing is dropped.
    view->setDragEnabled(false);
    view->setAcceptDrops(false);
    view->onDragOver = guarded([this](int y, bool &accept) { listbox_showDragOver(y, accept); });
    view->onDragDrop = guarded([this](int x, int y) { listbox_showDragDrop(x, y); });
    view->onFileDrop = guarded([this](const QMimeData *mime) { DragFileProc_list(mime); });
    view->onDblClick = guarded([this] { listbox_showDblClick(); });
    // Enter plays the selected entry, as a double click does.
    auto *playSelected = new QAction(view);
    playSelected->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    playSelected->setShortcutContext(Qt::WidgetShortcut);
    connect(playSelected, &QAction::triggered, this, guarded([this] {
                if (!m_playlist->isEmpty())
                    listbox_showDblClick();
            }));
    view->addAction(playSelected);
    // Style sheets load the style-sheet engine and parse at once, so they come with
    // the page rather than with the window.
    view->verticalScrollBar()->setStyleSheet(
        loadStyleSheet(QStringLiteral(":/playlist/styles/scrollbar.qss")));
    view->addActions({N1, N11, N7, N8, N3, N5});
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this, guarded([this](const QPoint &pos) {
                PopupMenu1.ensure()->popup(listbox_showView.ensure()->viewport()->mapToGlobal(pos));
            }));

    auto listButton = [this](TOnFirstUse<QToolButton> &holder, int kind, int left,
                             const char *hint) {
        auto *b = new QToolButton(SkinForm1);
        holder.set(b);
        b->setAutoRaise(true);
        b->setIcon(glyph(kind));
        b->setIconSize(QSize(16, 12));
        b->setGeometry(left, height() - kListButtonsFromBottom, 24, 18);
        // A button that shows only a picture is named by its hint.
        b->setToolTip(tr(hint));
        b->setAccessibleName(b->toolTip());
        b->setFocusPolicy(Qt::NoFocus);
        b->setStyleSheet(loadStyleSheet(QStringLiteral(":/playlist/styles/listbutton.qss")));
        b->setVisible(m_tab == kTabList);
        return b;
    };
    connect(listButton(LoadSBtn, 0, 11, QT_TR_NOOP("Load List From...")), &QToolButton::clicked,
            this, guarded([this] { LoadSBtnClick(); }));
    connect(listButton(addSBtn, 1, 43, QT_TR_NOOP("Add Files")), &QToolButton::clicked, this,
            guarded([this] { N11Click(); }));
    connect(listButton(delSBtn, 2, 75, QT_TR_NOOP("Delete")), &QToolButton::clicked, this,
            guarded([this] { N3Click(); }));
    connect(listButton(SaveSBtn, 3, 108, QT_TR_NOOP("Save List To...")), &QToolButton::clicked,
            this, guarded([this] { SaveSBtnClick(); }));

    page->setVisible(m_tab == kTabList);
    if (m_started)
        enableListDrops();
}

TAutoPlayPanel *TForm_list::buildAutoPlayPage()
{
    auto *panel = new TAutoPlayPanel(SkinForm1);
    panel->setGeometry(11, 56, 295, 233);
    panel->hide();
    connect(panel->SpeedButton1, &QPushButton::clicked, this,
            guarded([this] { SpeedButton1Click(); }));
    connect(panel->SpeedButton2, &QPushButton::clicked, this,
            guarded([this, panel] { emit autoPlayTestClicked(panel->settings()); }));
    panel->Fill(std::exchange(m_autoPlayRead, {}));
    panel->setNextAlarmSource([this] { return nextAlarmLine(); });
    return panel;
}

TAutoClosePanel *TForm_list::buildAutoClosePage()
{
    auto *panel = new TAutoClosePanel(SkinForm1);
    panel->setGeometry(11, 56, 295, 233);
    panel->hide();
    connect(panel->SpeedButton3, &QPushButton::clicked, this,
            guarded([this] { SpeedButton3Click(); }));
    connect(panel->SpeedButton3, &QPushButton::clicked, this, &TForm_list::autoCloseOkClicked);
    panel->Fill(std::exchange(m_autoCloseRead, {}));
    // The page mirrors the state from now on: what it shows while armed, and what
    // the user changes of the notice and the action, which counts even after OK.
    if (m_autoClose->armed() || m_autoClose->suspended()) {
        showAutoCloseState(panel);
    } else {
        m_autoClose->setNotice(panel->Edit1->text());
        m_autoClose->setAction(panel->sdbox2->currentText());
    }
    connect(panel->Edit1, &QLineEdit::textChanged, m_autoClose, &TAutoCloseState::setNotice);
    connect(panel->sdbox2, &QComboBox::currentTextChanged, m_autoClose,
            &TAutoCloseState::setAction);
    return panel;
}

void TForm_list::showAutoCloseState(TAutoClosePanel *panel)
{
    const TAutoCloseState &state = *m_autoClose;
    // A snooze's suspension leaves the page as it was while armed.
    const bool on = state.armed() || state.suspended();
    panel->CheckBox1->setChecked(on);
    if (!on)
        return;
    (state.mode() ? panel->RadioButton1 : panel->RadioButton2)->setChecked(true);
    if (panel->Edit1->text() != state.notice())
        panel->Edit1->setText(state.notice());
    if (panel->sdbox2->currentText() != state.action()) {
        const int item = panel->sdbox2->findText(state.action(), Qt::MatchExactly);
        panel->sdbox2->setCurrentIndex(item);
        if (item < 0 && !state.action().isEmpty())
            panel->sdbox2->setEditText(state.action());
    }
}

void TForm_list::enableListDrops()
{
    TListBoxView *view = listbox_showView.ensure();
    view->setDragEnabled(true);
    view->setAcceptDrops(true);
}

// --- Naming and list.ini --------------------------------------------------------

void TForm_list::finishAppend(bool changed, const QStringList &problems)
{
    const QString report = problems.join(QStringLiteral("\n\n"));
    if (changed) {
        try {
            m_playlist->write();
        } catch (const EDawnlarkError &) {
            // Both are worth seeing; the write's failure is the one passed on.
            if (!report.isEmpty())
                showErrorBox(report);
            throw;
        }
    }
    if (!report.isEmpty())
        throw EDawnlarkError(report);
}

bool TForm_list::shuffleOn() const
{
    return m_host && m_host->playback().shuffle();
}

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
    if (chosen.isEmpty())
        return;
    const QStringList refused = m_playlist->append(chosen);
    const int added = int(chosen.size() - refused.size());
    if (added > 0)
        m_playlist->makeCurrent(m_playlist->count() - added);
    finishAppend(added > 0,
                 refused.isEmpty() ? QStringList() : QStringList{lineBreakRefusal(refused)});
}

void TForm_list::dropFiles(const QStringList &paths)
{
    QStringList added, problems;
    for (const QString &path : paths) {
        // A NUL would cut the name short and stat another file: such a path goes to
        // the list as it is, which refuses it.
        struct stat st;
        const bool known =
            !holdsLineBreakOrNul(path) && ::stat(encodePath(path).constData(), &st) == 0;
        if (known && S_ISDIR(st.st_mode)) {
            const QStringList files = filesInFolder(path, playableAudioFile);
            if (files.isEmpty())
                problems << noAudioFilesMessage(path);
            added << files;
        } else if (known && S_ISREG(st.st_mode) && isPlaylistFileName(path)) {
            try {
                const QStringList entries = readPlaylistAnyFormat(path);
                if (entries.isEmpty())
                    problems << noEntriesMessage(path);
                added << entries;
            } catch (const EDawnlarkError &e) {
                problems << e.message();
            }
        } else {
            added << path;
        }
    }
    const QStringList refused = m_playlist->append(added);
    if (!refused.isEmpty())
        problems.prepend(lineBreakRefusal(refused));
    m_playlist->followPaths();
    finishAppend(added.size() > refused.size(), problems);
}

void TForm_list::dropAndPlay(const QStringList &paths)
{
    const int before = m_playlist->count();
    std::exception_ptr refused;
    try {
        dropFiles(paths);
    } catch (const EDawnlarkError &) {
        refused = std::current_exception();
    }
    if (m_playlist->count() > before) {
        m_playlist->setShownCurrent(before);
        listbox_showDblClick();
    }
    if (refused)
        std::rethrow_exception(refused);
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
    if (shuffleOn())
        m_playlist->refillPool();
}

void TForm_list::N5Click()
{
    m_playlist->clear();
    m_playlist->write();
    if (shuffleOn())
        m_playlist->refillPool();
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
    m_playlist->followShown();
    const int k = m_playlist->current();
    if (shuffleOn()) {
        m_playlist->refillPool();
        m_playlist->markDrawn(k);
    }
    if (m_host)
        m_host->playback().startEntry(k);
}

void TForm_list::SaveSBtnClick()
{
    QFileDialog *dialog = fileDialog(true);
    dialog->setWindowTitle(tr("Save to ..."));
    const QString file = runDialog(dialog);
    if (file.isEmpty())
        return;
    TDeferredSave::save(*m_playlist, file, this);
}

void TForm_list::LoadSBtnClick()
{
    QFileDialog *dialog = fileDialog(false);
    dialog->setWindowTitle(tr("Load from ..."));
    const QString file = runDialog(dialog);
    // Read and store before the lists change: a Load that fails on the way, because
    // the file cannot be read, holds no entry or list.ini cannot be written, leaves
    // the playlist as it was.
    if (file.isEmpty()) {
        m_playlist->rewrite();
        return;
    }
    const QStringList paths = readPlaylistAnyFormat(file);
    if (paths.isEmpty())
        throw EDawnlarkError(noEntriesMessage(file));
    const QStringList refused = m_playlist->replace(paths);
    if (!refused.isEmpty())
        throw EDawnlarkError(lineBreakRefusal(refused));
}

void TForm_list::setDialogRunner(DialogRunner runner)
{
    m_dialogRunner = std::move(runner);
}

QFileDialog *TForm_list::fileDialog(bool save)
{
    // Made on first use: building a file dialog (its icons, its folder watcher thread)
    // costs more than the rest of the window's start-up. Once made it stays, so each
    // dialog keeps its folder and filter between uses.
    QFileDialog *&dialog = save ? SaveDialog : OpenDialog;
    if (dialog)
        return dialog;
    dialog = new QFileDialog(this);
    if (save) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
    }
    // A name typed without an extension takes the chosen filter's, which decides
    // the format it is saved in; "All files" leaves it as typed (one path a line).
    // Loading starts with every kind at once, so no list hides behind one format.
    static const char *const filters[][2] = {
        {QT_TR_NOOP("All playlists (*.m3u8 *.m3u *.pls *.xspf *.txt)"), ""},
        {QT_TR_NOOP("M3U8 playlist (*.m3u8)"), "m3u8"},
        {QT_TR_NOOP("M3U playlist (*.m3u)"), "m3u"},
        {QT_TR_NOOP("PLS playlist (*.pls)"), "pls"},
        {QT_TR_NOOP("XSPF playlist (*.xspf)"), "xspf"},
        {QT_TR_NOOP("Plain text (*.txt)"), "txt"},
        {QT_TR_NOOP("All files (*)"), ""},
    };
    const qsizetype first = save ? 1 : 0;
    QStringList names;
    for (const auto &f : filters)
        names << tr(f[0]);
    names = names.mid(first);
    dialog->setNameFilters(names);
    dialog->selectNameFilter(names.first());
    dialog->setDefaultSuffix(QString::fromLatin1(filters[first][1]));
    connect(dialog, &QFileDialog::filterSelected, dialog,
            [dialog, names, first](const QString &chosen) {
                const qsizetype i = names.indexOf(chosen);
                if (i >= 0)
                    dialog->setDefaultSuffix(QString::fromLatin1(filters[first + i][1]));
            });
    return dialog;
}

QString TForm_list::runDialog(QFileDialog *dialog)
{
    if (m_dialogRunner)
        return m_dialogRunner(dialog);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return QString();
    return dialog->selectedFiles().first();
}

// --- Window ---------------------------------------------------------------------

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
    const int mainVolume = m_host ? m_host->playback().volume() : 0;
    // A page not made yet keeps what was read until it is. A bad key is logged by
    // the read and marked on its page, which shows what it could read: no box
    // stands before the windows, nor in front of an alarm.
    const auto fillOrKeep = [](auto &page, const TPanelSettings &read, TPanelSettings &kept) {
        if (auto *panel = page.ifBuilt())
            panel->Fill(read);
        else
            kept = read;
    };
    const TPanelSettings closeRead = TAutoClosePanel::ReadSettings(ini);
    if (!Panel2.isBuilt() && !m_autoClose->armed() && !m_autoClose->suspended()) {
        const TAutoCloseSettings close = TAutoCloseSettings::read(ini);
        m_autoClose->setNotice(QString::number(close.noticeSeconds));
        m_autoClose->setAction(close.action());
    }
    fillOrKeep(Panel2, closeRead, m_autoCloseRead);
    fillOrKeep(Panel1, TAutoPlayPanel::ReadSettings(ini, mainVolume), m_autoPlayRead);

    // The page may show the next alarm before the manager has said whether it is there.
    connect(m_service.get(), &TServiceControl::startupLookDone, this, [this] {
        if (TAutoPlayPanel *panel = Panel1.ifBuilt())
            panel->refreshNextAlarm();
    });
    m_service->OpenAtStartup(m_host && m_host->alarmRun());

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
    // The keyboard goes on in the page now shown. Qt moves the focus off a hidden
    // page only in the active window, and a tab chosen from the main window's menu
    // or by a screen reader leaves this one inactive.
    QWidget *page = tab == kTabList       ? static_cast<QWidget *>(Panel3.ensure())
                    : tab == kTabAutoPlay ? static_cast<QWidget *>(Panel1.ensure())
                                          : static_cast<QWidget *>(Panel2.ensure());
    if (QWidget *focus = focusWidget(); !focus || !page->isAncestorOf(focus))
        for (QWidget *w = page->nextInFocusChain(); page->isAncestorOf(w);
             w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(page) && w->isEnabled()) {
                w->setFocus(Qt::TabFocusReason);
                break;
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
    if (m_host)
        m_host->setAutoCloseIndicator(false);
    if (panel->CheckBox1->isChecked()) {
        m_autoClose->setTrigger(panel->RadioButton1->isChecked(), panel->DateTimePicker2->time(),
                                countDownSeconds(StrToInt(panel->suiEdit1->text())));
        m_autoClose->setNotice(panel->Edit1->text());
        m_autoClose->setAction(panel->sdbox2->currentText());
        m_autoClose->arm();
    } else {
        m_autoClose->disarm();
    }
    hide();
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
