#include "playlist/tform_list.h"

#include "playlist/formlistparts.h"

#include "audio/installeddecoders.h"
#include "common/errors.h"
#include "common/exedir.h"
#include "common/guard.h"
#include "common/logging.h"
#include "common/pathcodec.h"
#include "common/skinpalette.h"
#include "common/stylesheet.h"
#include "playlist/choicelistaccessible.h"
#include "playlist/listcontrols.h"
#include "playlist/panelcontrols.h"
#include "playlist/tabcaptions.h"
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
#include "session/tdeferredsave.h"
#include "session/tlistbox.h"
#include "session/tplayback.h"
#include "session/tplaylist.h"
#include "session/tservicecontrol.h"
#include "session/tsession.h"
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
#include <QKeyEvent>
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

// The playlist window's construction: its controls, its menu and its pages, each
// page made on its first use.

namespace {

using namespace formlist;

const QColor kListGreen(skinpalette::kListText);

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

// A list button clicks on Enter as on Space, as the pages' buttons do.
class TListButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && !(event->modifiers() & ~Qt::KeypadModifier)) {
            animateClick();
            return;
        }
        QToolButton::keyPressEvent(event);
    }
};

} // namespace

void TForm_list::buildControls()
{
    // Before any drop-down of the program's windows and dialogs is made.
    installChoiceListAccessibility();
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
    showTabCaption(list, kTabList);
    showTabCaption(about, kTabAutoPlay);
    showTabCaption(aclose, kTabAutoClose);
    pageTabs = new TPageTabs(SkinForm1, {list, about, aclose}, [this](int tab) { switchTab(tab); });
    // A screen reader names the window; its frameless face shows no title.
    setWindowTitle(tr("MP3 List"));

    bt4 = new QPushButton(SkinForm1);
    bt4->hide();
    // Never shown, so never a stop of the keyboard nor a nameless button to a reader.
    bt4->setFocusPolicy(Qt::NoFocus);
    bt4->setAccessibleName(QStringLiteral("Refresh"));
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
    N1 = item(QT_TR_NOOP("Play(&P)"), [this] { playKeyboardEntry(); });
    N6 = separator();
    N11 = item(QT_TR_NOOP("Add File(s)(&M)"), [this] { N11Click(); });
    LoadItem = item(QT_TR_NOOP("Load List From...(&L)"), [this] { LoadSBtnClick(); });
    SaveItem = item(QT_TR_NOOP("Save List To...(&S)"), [this] { SaveSBtnClick(); });
    N9 = separator();
    N7 = item(QT_TR_NOOP("Select All(&A)"), [this] { N7Click(); });
    N8 = item(QT_TR_NOOP("Invert Select(&I)"), [this] { N8Click(); });
    N3 = item(QT_TR_NOOP("Delete(&D)"), [this] { N3Click(); });
    N5 = item(QT_TR_NOOP("Clear List(&C)"), [this] { N5Click(); });
    // Enter is the list's own key (an empty list plays nothing, where the menu's Play
    // says the list has no entry); the menu only shows it beside Play, as it is not
    // attached to the list.
    N1->setShortcut(QKeySequence(Qt::Key_Return));
    N7->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    N3->setShortcut(QKeySequence(Qt::Key_Delete));
    // The menu's shortcuts act while the list has the focus, as the list's own keys;
    // the list page attaches them to the visible list.
    for (QAction *a : {N11, LoadItem, SaveItem, N7, N8, N3, N5})
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    N1->setShortcutContext(Qt::WidgetShortcut);

    nextPage = new QAction(this);
    nextPage->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)});
    previousPage = new QAction(this);
    previousPage->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                                QKeySequence(Qt::CTRL | Qt::Key_PageUp)});
    for (QAction *a : {nextPage, previousPage}) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    nextRegion = new QAction(this);
    nextRegion->setShortcut(QKeySequence(Qt::Key_F6));
    previousRegion = new QAction(this);
    previousRegion->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6));
    for (QAction *a : {nextRegion, previousRegion}) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    connect(nextRegion, &QAction::triggered, this, guarded([this] { focusRegion(1); }));
    connect(previousRegion, &QAction::triggered, this, guarded([this] { focusRegion(-1); }));
    connect(nextPage, &QAction::triggered, this, guarded([this] { pageTabs->choose(m_tab + 1); }));
    connect(previousPage, &QAction::triggered, this,
            guarded([this] { pageTabs->choose(m_tab - 1); }));
}

QMenu *TForm_list::buildMenu()
{
    auto *menu = new QMenu(this);
    menu->addActions({N1, N6, N11, LoadItem, SaveItem, N9, N7, N8, N3, N5});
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
    // The entry that starts is shown, unless the user is scrolling the list.
    connect(&m_session.playback(), &TPlayback::entryStarted, view,
            [view](int k) { view->showEntry(k); });
    auto *playSelected = new QAction(view);
    playSelected->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    playSelected->setShortcutContext(Qt::WidgetShortcut);
    connect(playSelected, &QAction::triggered, this, guarded([this] {
                if (!m_playlist->isEmpty())
                    playKeyboardEntry();
            }));
    view->addAction(playSelected);
    // Style sheets load the style-sheet engine and parse at once, so they come with
    // the page rather than with the window.
    view->verticalScrollBar()->setStyleSheet(
        loadStyleSheet(QStringLiteral(":/playlist/styles/scrollbar.qss")));
    view->addActions({N11, LoadItem, SaveItem, N7, N8, N3, N5});
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this, guarded([this](const QPoint &pos) {
                PopupMenu1.ensure()->popup(listbox_showView.ensure()->viewport()->mapToGlobal(pos));
            }));

    auto listButton = [this](TOnFirstUse<QToolButton> &holder, int kind, int left,
                             const char *hint) {
        auto *b = new TListButton(SkinForm1);
        holder.set(b);
        b->setAutoRaise(true);
        b->setIcon(glyph(kind));
        b->setIconSize(QSize(16, 12));
        b->setGeometry(left, height() - kListButtonsFromBottom, 24, 18);
        // A button that shows only a picture is named by its hint.
        b->setToolTip(tr(hint));
        b->setAccessibleName(b->toolTip());
        b->setFocusPolicy(Qt::StrongFocus);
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
    if (m_autoPlayRead)
        panel->Fill(*std::exchange(m_autoPlayRead, std::nullopt));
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
    if (m_autoCloseRead)
        panel->Fill(*std::exchange(m_autoCloseRead, std::nullopt));
    // The page mirrors the state from now on: what it shows while armed, and what
    // the user changes of the notice and the action, which counts even after OK.
    if (m_autoClose->armed() || m_autoClose->suspended()) {
        showAutoCloseState(panel);
    } else {
        m_autoClose->setNotice(panel->Edit1->text());
        m_autoClose->setAction(PanelControls::chosenAction(panel->sdbox2));
    }
    connect(panel->Edit1, &QLineEdit::textChanged, m_autoClose, &TAutoCloseState::setNotice);
    connect(
        panel->sdbox2, &QComboBox::currentTextChanged, m_autoClose,
        [this, box = panel->sdbox2] { m_autoClose->setAction(PanelControls::chosenAction(box)); });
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
    if (PanelControls::chosenAction(panel->sdbox2) != state.action())
        PanelControls::showAction(panel->sdbox2, state.action());
}

void TForm_list::enableListDrops()
{
    TListBoxView *view = listbox_showView.ensure();
    view->setDragEnabled(true);
    view->setAcceptDrops(true);
}
