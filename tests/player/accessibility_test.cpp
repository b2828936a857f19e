#include "audio/tmediaplayer.h"
#include "mainwindow_fixture.h"
#include "player/tstriplabel.h"
#include "playlist/tautoplaypanel.h"
#include "playlist/tform_list.h"
#include "playlist/tlistboxview.h"
#include "playlist/tpagetabs.h"
#include "skin/tskinbutton.h"
#include "skin/tskincheckbox.h"
#include "skin/tskinimagetext.h"
#include "skin/tskinslider.h"

#include <QAccessible>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QSlider>
#include <QTimeEdit>
#include <QToolButton>

namespace {

struct Node
{
    QString name;
    QAccessible::Role role;
    QAccessibleInterface *iface;
};

// Every object of a window's accessibility tree, as a screen reader walks it: from
// the window through each interface's children.
QMap<QObject *, Node> walk(QWidget *window)
{
    QMap<QObject *, Node> nodes;
    std::function<void(QAccessibleInterface *)> visit = [&](QAccessibleInterface *iface) {
        if (!iface || !iface->isValid())
            return;
        if (QObject *o = iface->object())
            nodes.insert(o, {iface->text(QAccessible::Name), iface->role(), iface});
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface *child = iface->child(i);
            EXPECT_EQ(child->parent(), iface) << child->text(QAccessible::Name).toStdString();
            visit(child);
        }
    };
    visit(QAccessible::queryAccessibleInterface(window));
    return nodes;
}

QAccessibleInterface *of(QObject *o)
{
    return QAccessible::queryAccessibleInterface(o);
}

struct Named
{
    QWidget *control;
    const char *name;
    QAccessible::Role role;
};

void expectNamed(const QMap<QObject *, Node> &tree, std::initializer_list<Named> expected)
{
    for (const Named &e : expected) {
        SCOPED_TRACE(e.control->objectName().toStdString() + " " + e.name);
        ASSERT_TRUE(tree.contains(e.control));
        EXPECT_EQ(tree[e.control].name, QLatin1String(e.name));
        EXPECT_EQ(tree[e.control].role, e.role);
    }
}

void act(QObject *control, const QString &action)
{
    QAccessibleActionInterface *actions = of(control)->actionInterface();
    ASSERT_TRUE(actions);
    ASSERT_TRUE(actions->actionNames().contains(action));
    actions->doAction(action);
    // The action runs from the event loop, as a click would.
    QCoreApplication::processEvents();
}

} // namespace

TEST_F(MainWindowTest, EveryControlOfTheMainWindowHasItsNameAndRole)
{
    start();
    TForm_main &w = main();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QMap<QObject *, Node> tree = walk(&w);

    using R = QAccessible::Role;
    expectNamed(tree, {
                          {w.Button_Pev, "Previous Clip", R::Button},
                          {w.Button_play, "Play", R::Button},
                          {w.Button_puase, "Puase", R::Button},
                          {w.Button_stop, "Stop", R::Button},
                          {w.Button_next, "Next Clip", R::Button},
                          {w.checkvol, "Mute", R::CheckBox},
                          {w.vol, "Volume", R::Slider},
                          {w.filebar, "Position", R::Slider},
                          {w.show_time, "00:00", R::StaticText},
                          {w.view_zt, "Stopped", R::StaticText},
                          {w.Botton_CH, "Continuous Play", R::CheckBox},
                          {w.Botton_Rad, "Shuffle Play", R::CheckBox},
                          {w.aclose, "Auto Close", R::CheckBox},
                          {w.Openfile_M, "More Info", R::Button},
                          {w.Btn_list, "MP3 List", R::Button},
                          {w.other, "Switch Mode", R::Button},
                          {w.Botton_min, "Minimize", R::Button},
                          {w.Botton_exit, "Close", R::Button},
                          {w.message_word, "No MP3 Playing...", R::StaticText},
                      });
    EXPECT_TRUE(tree[w.Btn_list].iface->state().invisible);
    EXPECT_FALSE(tree[w.Button_play].iface->state().invisible);

    // The volume as the window shows it beside the slider, 0 to 100 %.
    QAccessibleValueInterface *volume = tree[w.vol].iface->valueInterface();
    ASSERT_TRUE(volume);
    w.vol->SetPosition(200);
    EXPECT_EQ(volume->minimumValue().toInt(), 0);
    EXPECT_EQ(volume->maximumValue().toInt(), 100);
    EXPECT_EQ(volume->currentValue().toInt(), 100);
    EXPECT_EQ(tree[w.vol].iface->text(QAccessible::Value), QStringLiteral("100%"));
    w.vol->SetPosition(41);
    EXPECT_EQ(volume->currentValue().toInt(), 20); // the display shows 41 / 2
    EXPECT_EQ(tree[w.filebar].iface->valueInterface()->maximumValue().toInt(), 1000);
}

// What a screen reader is told is showing lies inside the window, in either mode:
// the labels below the face and the controls the small face leaves beyond its edge
// are hidden.
TEST_F(MainWindowTest, NothingShowingLiesOutsideTheWindowInEitherMode)
{
    start();
    TForm_main &w = main();
    w.setScreenWidthSource([] { return 1024; });
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    for (const bool small : {false, true, false}) {
        if (small || w.height() != 59)
            w.N26->trigger();
        ASSERT_EQ(w.height(), small ? 30 : 59);
        const QRect window(w.mapToGlobal(QPoint()), w.size());
        QStringList outside;
        for (const Node &n : walk(&w))
            if (const QAccessible::State s = n.iface->state();
                !s.invisible && !s.offscreen && !window.contains(n.iface->rect()))
                outside << n.iface->object()->objectName();
        EXPECT_TRUE(outside.isEmpty())
            << (small ? "small: " : "normal: ") << outside.join(u' ').toStdString();
        // What the small face does not show comes back with the normal one.
        EXPECT_EQ(of(w.Openfile_M)->state().invisible, small);
        EXPECT_EQ(of(w.Botton_min)->state().invisible, small);
        EXPECT_TRUE(of(w.Label1)->state().invisible);
    }
}

// The title strip's label is as wide as its caption and scrolls through the strip:
// a screen reader is told of the part drawn, inside the strip and the window, in
// either mode, and of nothing while it is wholly out of the strip.
TEST_F(MainWindowTest, TheScrollingTitleIsReportedWhereItIsDrawn)
{
    start();
    TForm_main &w = main();
    w.setScreenWidthSource([] { return 1024; });
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    TStripLabel *label = w.message_word;
    label->setCaption(QStringLiteral("1. A title far longer than the strip that shows it"));
    const int width = label->width();
    ASSERT_GT(width, w.messages_window->width());
    for (const bool small : {false, true}) {
        if (small)
            w.N26->trigger();
        ASSERT_EQ(w.height(), small ? 30 : 59);
        const QRect window(w.mapToGlobal(QPoint()), w.size());
        const QRect strip =
            QRect(w.messages_window->mapToGlobal(QPoint()), w.messages_window->size()) & window;
        const int right = w.messages_window->width();
        for (const int left : {right, right - 1, right - 12, 0, -width / 2, -width + 3}) {
            SCOPED_TRACE(testing::Message() << (small ? "small" : "normal") << ", left " << left);
            label->setLeft(left);
            const QRect drawn = QRect(label->mapToGlobal(QPoint()), label->size()) & strip;
            QAccessibleInterface *iface = of(label);
            EXPECT_EQ(iface->state().offscreen, drawn.isEmpty());
            if (drawn.isEmpty())
                continue;
            EXPECT_EQ(iface->rect(), drawn);
            EXPECT_TRUE(window.contains(iface->rect()));
        }
        // What is drawn is the whole caption, scrolled as before.
        EXPECT_EQ(label->width(), width);
    }
}

TEST_F(MainWindowTest, AScreenReaderWorksTheControlsAsClicksDo)
{
    writeListIni({longFile(240)});
    start();
    TForm_main &w = main();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    // A check box toggles with its menu item, and says so in its state.
    ASSERT_FALSE(of(w.checkvol)->state().checked);
    act(w.checkvol, QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(w.checkvol->Checked());
    EXPECT_TRUE(w.N13->isChecked());
    EXPECT_TRUE(of(w.checkvol)->state().checkable);
    EXPECT_TRUE(of(w.checkvol)->state().checked);
    act(w.checkvol, QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(w.N13->isChecked());

    // The volume, set as a drag of its thumb sets it: the display shows the time again.
    of(w.vol)->valueInterface()->setCurrentValue(50);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.vol->Position(), 100);
    EXPECT_EQ(of(w.vol)->valueInterface()->currentValue().toInt(), 50);
    EXPECT_EQ(MasterVolume::Get(), TForm_main::volumeWord(100));
    EXPECT_EQ(w.show_time->Text(), QStringLiteral("00:00"));
    EXPECT_FALSE(w.sliderHeld());

    // Buttons press; the displays' texts follow.
    act(w.Button_play, QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(waitOpened()); // the entry opens in the background
    ASSERT_EQ(device().Mode(), TMediaPlayer::mpPlaying);
    w.show_ztTimer();
    EXPECT_EQ(of(w.view_zt)->text(QAccessible::Name), QStringLiteral("Playing"));
    EXPECT_EQ(of(w.message_word)->text(QAccessible::Name), w.message_word->caption());
    EXPECT_NE(w.message_word->caption(), QStringLiteral("No MP3 Playing..."));

    // The position bar seeks as a click on its track does.
    of(w.filebar)->valueInterface()->setCurrentValue(500);
    QCoreApplication::processEvents();
    EXPECT_EQ(device().Mode(), TMediaPlayer::mpPlaying);
    EXPECT_GE(device().Position(), 120000);
    EXPECT_LT(device().Position(), 121000);
    EXPECT_EQ(of(w.show_time)->text(QAccessible::Name), QStringLiteral("02:00"));

    act(w.Button_puase, QAccessibleActionInterface::pressAction());
    w.show_ztTimer();
    EXPECT_EQ(of(w.view_zt)->text(QAccessible::Name), QStringLiteral("Paused"));
    act(w.other, QAccessibleActionInterface::pressAction());
    EXPECT_EQ(w.skinform->GraphicName(), QStringLiteral("maincopyMin.bmp"));

    // A disabled control does nothing.
    w.Button_stop->setEnabled(false);
    act(w.Button_stop, QAccessibleActionInterface::pressAction());
    EXPECT_EQ(device().Mode(), TMediaPlayer::mpPaused);
    EXPECT_TRUE(of(w.Button_stop)->state().disabled);
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(u'\n').toStdString();
}

TEST_F(MainWindowTest, ThePlaylistWindowNamesItsTabsButtonsAndEntries)
{
    writeListIni({shortFile(0), shortFile(1)});
    start();
    TForm_list &l = list();
    l.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&l));
    QMap<QObject *, Node> tree = walk(&l);

    using R = QAccessible::Role;
    expectNamed(tree, {
                          {l.Botton_Min, "Minimize", R::Button},
                          {l.Button_exit, "Close", R::Button},
                          {l.pageTabs, "", R::PageTabList},
                          {l.list, "Playlist", R::PageTab},
                          {l.about, "Auto Play", R::PageTab},
                          {l.aclose, "Auto Close", R::PageTab},
                          {l.LoadSBtn.ensure(), "Load List From...", R::Button},
                          {l.addSBtn.ensure(), "Add Files", R::Button},
                          {l.delSBtn.ensure(), "Delete", R::Button},
                          {l.SaveSBtn.ensure(), "Save List To...", R::Button},
                          {l.listbox_showView.ensure(), "MP3 List", R::List},
                      });
    EXPECT_TRUE(of(l.list)->state().selected);
    EXPECT_FALSE(of(l.about)->state().selected);
    EXPECT_EQ(of(&l)->text(QAccessible::Name), QStringLiteral("MP3 List"));
    // The tabs are the row's, not the face's as well.
    for (TSkinCheckBox *tab : {l.list, l.about, l.aclose})
        EXPECT_EQ(tree[tab].iface->parent(), tree[l.pageTabs].iface);
    // Every control the keyboard can reach has a name, on every page.
    for (void (TForm_list::*page)() :
         {&TForm_list::listClick, &TForm_list::aboutClick, &TForm_list::acloseClick}) {
        (l.*page)();
        for (const Node &node : walk(&l)) {
            if (node.iface->state().focusable) {
                EXPECT_FALSE(node.name.isEmpty())
                    << node.iface->object()->objectName().toStdString() << " " << int(node.role);
            }
        }
    }
    l.listClick();
    for (QWidget *b :
         {static_cast<QWidget *>(l.LoadSBtn.ensure()), static_cast<QWidget *>(l.SaveSBtn.ensure())})
        EXPECT_TRUE(of(b)->state().focusable);

    // The list's entries are its rows, under their shown names.
    QAccessibleInterface *view = of(l.listbox_showView.ensure());
    QStringList entries;
    for (int i = 0; i < view->childCount(); ++i)
        if (view->child(i)->role() == R::ListItem)
            entries << view->child(i)->text(QAccessible::Name);
    EXPECT_EQ(entries, QStringList({QStringLiteral("1. t0"), QStringLiteral("2. t1")}));

    // A tab chosen through its action shows its page.
    act(l.about, QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(of(l.about)->state().selected);
    EXPECT_FALSE(of(l.list)->state().selected);
    EXPECT_TRUE(l.Panel1.ensure()->isVisible());
    // The keyboard goes on at the page's first field, though the window is not active.
    EXPECT_EQ(l.focusWidget(), l.Panel1.ensure()->DateTimePicker1);
}

// The Auto Play page's target volume is heard as its label shows it, a percentage.
TEST_F(MainWindowTest, ThePagesVolumeIsSpokenAsItsLabelShowsIt)
{
    start();
    TAutoPlayPanel *page = list().Panel1.ensure();
    page->TrackBar1->setValue(151);
    ASSERT_EQ(page->Label6->text(), QStringLiteral("75%"));
    QAccessibleInterface *volume = of(page->TrackBar1);
    ASSERT_TRUE(volume && volume->valueInterface());
    EXPECT_EQ(volume->role(), QAccessible::Slider);
    EXPECT_EQ(volume->valueInterface()->currentValue().toInt(), 75);
    EXPECT_EQ(volume->valueInterface()->maximumValue().toInt(), 100);
    EXPECT_EQ(volume->text(QAccessible::Value), QStringLiteral("75%"));
    volume->valueInterface()->setCurrentValue(40);
    EXPECT_EQ(page->TrackBar1->value(), 80);
    EXPECT_EQ(page->Label6->text(), QStringLiteral("40%"));
}

TEST_F(MainWindowTest, ShiftF10OpensTheMenuOverTheFace)
{
    start();
    TForm_main &w = main();
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_FALSE(w.PopupMenu1.isBuilt());
    QTest::keyClick(&w, Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(w.PopupMenu1.isBuilt());
    QMenu *menu = w.PopupMenu1.ensure();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->pos(), w.mapToGlobal(w.rect().center()));
    menu->close();
}
