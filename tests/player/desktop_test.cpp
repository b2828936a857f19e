#include "mainwindow_fixture.h"

#include "actions/tautoplayrun.h"
#include "player/mainmenu.h"
#include "player/thelpwindow.h"
#include "player/ttakeover.h"
#include "skin/tskinimagetext.h"

#include <QDialog>
#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTimer>
#include <QWheelEvent>

class DesktopTest : public MainWindowTest
{
protected:
    QString playing() { return QFileInfo(device().FileName).fileName(); }
    QStringList listIni()
    {
        QFile f(m_dir.filePath(QStringLiteral("list.ini")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLocal8Bit(f.readAll())
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    void turnWheel(int delta)
    {
        const QPointF at(60, 8);
        QWheelEvent event(at, main().mapToGlobal(at), {}, QPoint(0, delta), Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&main(), &event);
    }
};

TEST_F(DesktopTest, FilesAreAppendedAsOneDropAndTheFirstOfThemPlays)
{
    writeListIni({shortFile(0)});
    start();
    guarded([&] { main().openFiles({shortFile(1), shortFile(2)}); })();
    settle();
    ASSERT_TRUE(waitOpened());
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(list().playlist().ListBox_hide().Items(),
              (QStringList{shortFile(0), shortFile(1), shortFile(2)}));
    EXPECT_EQ(listIni(), list().playlist().ListBox_hide().Items());
    EXPECT_EQ(playing(), QStringLiteral("t1.wav"));
    EXPECT_EQ(device().Mode(), TMediaPlayer::mpPlaying);
    EXPECT_EQ(main().titleStrip(), list().playlist().listbox_show().Strings(1));
    // The advance goes on after the entry that plays.
    EXPECT_EQ(list().playlist().ListBox_hide().ItemIndex(), 1);
}

TEST_F(DesktopTest, APlaylistFileAddsItsEntriesAndWhatIsRefusedIsReportedAfterThePlay)
{
    start();
    const QString m3u = m_dir.filePath(QStringLiteral("two.m3u"));
    fixtures::writeFile(
        m3u, (shortFile(3) + QLatin1Char('\n') + shortFile(4) + QLatin1Char('\n')).toUtf8());
    const QString empty = m_dir.filePath(QStringLiteral("empty.m3u"));
    fixtures::writeFile(empty, "#EXTM3U\n");
    guarded([&] { main().openFiles({m3u, empty}); })();
    settle();
    EXPECT_EQ(list().playlist().ListBox_hide().Items(), (QStringList{shortFile(3), shortFile(4)}));
    EXPECT_EQ(playing(), QStringLiteral("t3.wav"));
    EXPECT_EQ(device().Mode(), TMediaPlayer::mpPlaying);
    ASSERT_EQ(m_errors.size(), 1);
    EXPECT_TRUE(m_errors.first().contains(QStringLiteral("empty.m3u")))
        << m_errors.first().toStdString();
}

TEST_F(DesktopTest, SeekingKeepsPlayingOrPausedAndStopsShortOfTheEnd)
{
    start();
    guarded([this] { main().core().seekBy(5000); })(); // nothing open: nothing happens
    EXPECT_TRUE(m_errors.isEmpty());

    const QString file = longFile(20);
    guarded([&] { main().openFiles({file}); })();
    settle();
    ASSERT_TRUE(waitForPosition(200));
    main().core().seekBy(5000);
    EXPECT_EQ(device().Mode(), TMediaPlayer::mpPlaying);
    EXPECT_GE(device().Position(), 5200);
    EXPECT_LT(device().Position(), 6500);

    main().Button_puaseClick();
    ASSERT_EQ(device().Mode(), TMediaPlayer::mpPaused);
    main().core().seekBy(-60000);
    EXPECT_EQ(device().Position(), 0);
    EXPECT_EQ(device().Mode(), TMediaPlayer::mpPaused) << "a paused file stays paused";
    main().core().seekBy(60000);
    EXPECT_EQ(device().Position(), device().Length() - 1);
    EXPECT_EQ(device().Mode(), TMediaPlayer::mpPaused);
    // The status poll sees a paused file, not one that has ended.
    main().show_ztTimer();
    EXPECT_EQ(playing(), QFileInfo(file).fileName());
    EXPECT_EQ(main().view_zt->Text(), QStringLiteral("2"));
}

TEST_F(DesktopTest, EachNotchOfTheWheelIsOneVolumeStep)
{
    start();
    main().core().setVolume(100);
    turnWheel(60);
    EXPECT_EQ(main().core().volume(), 100) << "half a notch";
    turnWheel(60);
    EXPECT_EQ(main().core().volume(), 105);
    turnWheel(-360);
    EXPECT_EQ(main().core().volume(), 90);
    main().core().setVolume(198);
    turnWheel(240);
    EXPECT_EQ(main().core().volume(), 200);
    EXPECT_EQ(MasterVolume::Get(), TForm_main::volumeWord(200));
}

// The keys the menu names beside Volume Up(+) and Volume Down(-), the keypad's too,
// and "=", the + of a US keyboard without Shift; each one step, as the menu's items.
TEST_F(DesktopTest, PlusAndMinusKeysStepTheVolumeAsTheMenuSays)
{
    start();
    main().show();
    QApplication::setActiveWindow(&main());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
    main().core().setVolume(100);
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int volume;
    } keys[] = {
        {Qt::Key_Plus, Qt::NoModifier, 105},      {Qt::Key_Plus, Qt::KeypadModifier, 110},
        {Qt::Key_Equal, Qt::NoModifier, 115},     {Qt::Key_Minus, Qt::NoModifier, 110},
        {Qt::Key_Minus, Qt::KeypadModifier, 105},
    };
    for (const auto &k : keys) {
        QTest::keyClick(&main(), k.key, k.modifiers);
        EXPECT_EQ(main().core().volume(), k.volume) << k.key << " " << int(k.modifiers);
    }
}

TEST_F(DesktopTest, AHandedOverAlarmCancelsTheDialogAndRunsAfreshFromTheFirstEntry)
{
    writeListIni({shortFile(0), longFile(20)});
    writeSetting(QStringLiteral("auto"), QStringLiteral("time"), QStringLiteral("07:00:00"));
    writeSetting(QStringLiteral("auto"), QStringLiteral("along"), QStringLiteral("1"));
    start();
    list().playlist().shownModel()->setItemIndex(1);
    main().N15Click();
    ASSERT_EQ(playing(), QFileInfo(longFile(20)).fileName());

    QDialog dialog(&main());
    int result = -1;
    QTimer::singleShot(50, &main(), [this] { restartHandedOverAlarm(*main().autoPlayRun()); });
    QTimer::singleShot(0, &main(), [&] { result = dialog.exec(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result != -1; }, 2000));
    EXPECT_EQ(result, QDialog::Rejected);
    ASSERT_TRUE(QTest::qWaitFor([this] { return main().autoPlayRun()->Timer3->isActive(); }, 1000));
    EXPECT_FALSE(device().Opened()) << "what played by hand has stopped";
    ASSERT_TRUE(QTest::qWaitFor([this] { return device().Opened(); }, 2000));
    EXPECT_EQ(playing(), QStringLiteral("t0.wav"));
    EXPECT_EQ(device().Mode(), TMediaPlayer::mpPlaying);
    EXPECT_FALSE(main().autoPlayRun()->Timer3->isActive());
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
}

// The manual's window takes its own size where that fits, at most nine tenths of the
// room on a small screen or at a large scale, and opens in the middle of the room.
TEST(HelpWindow, OpensWithinNineTenthsOfTheRoomInItsMiddle)
{
    const struct
    {
        QRect available, expected;
    } cases[] = {
        {{0, 0, 1920, 1080}, {640, 180, 640, 720}},
        {{0, 0, 960, 540}, {160, 27, 640, 486}}, // 1920 x 1080 at a scale of 2
        {{0, 0, 1366, 768}, {363, 38, 640, 691}},
        {{0, 0, 600, 400}, {30, 20, 540, 360}},
        {{1366, 32, 1024, 736}, {1558, 69, 640, 662}}, // a second screen under a panel
    };
    for (const auto &c : cases) {
        const QRect place = THelpWindow::placeOn(c.available);
        EXPECT_EQ(place, c.expected) << c.available.width() << "x" << c.available.height();
        EXPECT_TRUE(c.available.contains(place));
    }
}

TEST_F(DesktopTest, F1ShowsOurManualWithEveryVisibleMenuItemAndItsKey)
{
    start();
    main().Help1->trigger();
    auto *help = main().findChild<THelpWindow *>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), QLatin1String(THelpWindow::kTitle));
    const QString text = help->browser()->toPlainText();
    for (const char *section :
         {"The windows", "Menu and keys", "Auto Play", "Auto Close",
          "How the alarm wakes the computer", "Where things are kept", "When no alarm rings",
          "~/.config/dawnlark/", "tags.sqlite", "loginctl enable-linger"})
        EXPECT_TRUE(text.contains(QLatin1String(section))) << section;
    for (const TMenuItemDef &item : mainMenuTable()) {
        const QString caption = QString::fromLatin1(item.caption).section(QLatin1Char('('), 0, 0);
        if (!item.visible || caption == QLatin1String("-"))
            continue;
        EXPECT_TRUE(text.contains(caption)) << item.caption;
        if (*item.shortcut) {
            EXPECT_TRUE(text.contains(QLatin1String(item.shortcut))) << item.shortcut;
        }
    }
    // Every link within the page has its anchor.
    QFile page(QStringLiteral(":/help/manual.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    static const QRegularExpression link(QStringLiteral("href=\"#([a-z]+)\""));
    for (auto m = link.globalMatch(html); m.hasNext();) {
        const QString anchor = m.next().captured(1);
        EXPECT_TRUE(html.contains(QStringLiteral("name=\"%1\"").arg(anchor)))
            << anchor.toStdString();
    }
    // A second F1 shows the same window again.
    help->close();
    main().Help1->trigger();
    EXPECT_EQ(main().findChildren<THelpWindow *>().size(), 1);
    EXPECT_TRUE(help->isVisible());
}
