// The main window under a real X server and window manager: its displays rest
// while nobody can see it.
#include "tests/player/mainwindow_fixture.h"

#include "skin/tskinbutton.h"
#include "skin/tskinimagetext.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTimer>

namespace {

bool xdotool(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    return p.waitForStarted(5000) &&
           QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 10000) &&
           p.exitCode() == 0;
}

} // namespace

TEST_F(MainWindowTest, DisplaysRestWhileTheWindowIsCoveredOrOnAnotherWorkspace)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server";
    writeListIni({longFile(30)});
    start();
    TForm_main &w = main();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    click(w.Button_play);
    ASSERT_EQ(device().Mode(), TMediaPlayer::mpPlaying);
    const auto running = [&] { return w.Timer1->isActive() && w.show_zt->isActive(); };
    const auto resting = [&] { return !w.Timer1->isActive() && !w.show_zt->isActive(); };
    ASSERT_TRUE(QTest::qWaitFor(running, 3000));

    // Another window over the whole of it.
    QWidget cover;
    cover.setGeometry(w.frameGeometry().adjusted(-40, -40, 40, 40));
    cover.show();
    EXPECT_TRUE(QTest::qWaitFor(resting, 3000)) << "covered";
    const QString before = w.show_time->Text();
    QTest::qWait(1200); // the running time moves on unseen
    cover.hide();
    EXPECT_TRUE(QTest::qWaitFor(running, 3000)) << "uncovered";
    EXPECT_NE(w.show_time->Text(), before) << "the running time catches up at once";

    // A window that covers only part of it leaves it seen.
    cover.setGeometry(w.x(), w.y(), 20, 20);
    cover.show();
    QTest::qWait(300);
    EXPECT_TRUE(running()) << "partly covered";
    cover.hide();

    // On a workspace that is not shown.
    ASSERT_TRUE(xdotool({QStringLiteral("set_num_desktops"), QStringLiteral("2")}));
    ASSERT_TRUE(xdotool({QStringLiteral("set_desktop"), QStringLiteral("1")}));
    EXPECT_TRUE(QTest::qWaitFor(resting, 3000)) << "on another workspace";
    ASSERT_TRUE(xdotool({QStringLiteral("set_desktop"), QStringLiteral("0")}));
    EXPECT_TRUE(QTest::qWaitFor(running, 3000)) << "back on its workspace";
}
