#include "skin/tskinengine.h"
#include "skin/tskinform.h"
#include "tests/skin/skintestutil.h"

#include "tests/skin/xshapequery.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace skintest;

namespace {

// Runs xdotool to its end while the event loop goes on.
void xdotool(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    ASSERT_TRUE(p.waitForStarted(5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 10000));
}

QStringList words(const QString &line)
{
    return line.split(QLatin1Char(' '));
}

} // namespace

// Under a window manager the face both drags the window and takes double clicks.
TEST(SkinWindowManager, FaceDragsTheWindowAndKeepsItsDoubleClicks)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server";
    // with-openbox.sh starts it before this program connects to the display.
    ASSERT_TRUE(windowManagerRunning()) << "no window manager on this display";

    TSkinEngine engine;
    add(engine.Graphics(), QStringLiteral("face.bmp"), solid(120, 60, 0x303030));
    QWidget window;
    auto *form = new TSkinForm(&window);
    form->SetEngine(&engine);
    form->SetGraphicName(QStringLiteral("face.bmp"));
    int doubleClicks = 0;
    QObject::connect(form, &TSkinForm::OnDblClick, [&] { ++doubleClicks; });
    window.move(200, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(300); // let the window manager settle its placement

    const QPoint face = window.mapToGlobal(QPoint(60, 30));
    xdotool(words(QStringLiteral("mousemove --sync %1 %2").arg(face.x()).arg(face.y())));
    xdotool(words(QStringLiteral("click --repeat 2 --delay 80 1")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return doubleClicks == 1; }, 3000))
        << "the double click did not reach the face";

    const QPoint start = window.pos();
    xdotool(words(QStringLiteral("mousedown 1")));
    for (int step = 1; step <= 4; ++step) {
        xdotool(words(QStringLiteral("mousemove --sync %1 %2")
                          .arg(face.x() + 15 * step)
                          .arg(face.y() + 10 * step)));
        QTest::qWait(100);
    }
    xdotool(words(QStringLiteral("mouseup 1")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.pos() != start; }, 3000))
        << "the window did not move";
    EXPECT_EQ(doubleClicks, 1);
}
