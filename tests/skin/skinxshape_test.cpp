#include "skin/tskinengine.h"
#include "skin/tskinform.h"
#include "tests/skin/skintestutil.h"

#include "tests/skin/xshapequery.h"

#include <QGuiApplication>
#include <QRegion>
#include <QTest>
#include <gtest/gtest.h>

using namespace skintest;

namespace {

QRegion serverShape(QWidget *window, bool *shaped)
{
    QList<QRect> rects;
    *shaped = queryBoundingShape(window->winId(), &rects);
    QRegion region;
    for (const QRect &r : rects)
        region += r;
    return region;
}

} // namespace

TEST(SkinXShape, TheWindowServerGetsTheMaskScanOutline)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server";
    constexpr TColor kMask = 0x006600;
    // A face with cut corners and a hole in the middle row.
    const QImage face = painted(40, 20, [](int x, int y) {
        const bool corner = (x < 3 || x > 36) && (y < 3 || y > 16);
        const bool hole = y == 10 && x >= 15 && x < 25;
        return corner || hole ? kMask : TColor(0x303030);
    });
    TSkinEngine engine;
    add(engine.Graphics(), QStringLiteral("face.bmp"), face);
    add(engine.Graphics(), QStringLiteral("void.bmp"), solid(40, 20, kMask));
    QWidget window;
    auto *form = new TSkinForm(&window);
    form->SetEngine(&engine);
    form->SetMaskColor(kMask);
    form->SetGraphicName(QStringLiteral("face.bmp"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QRegion expected;
    for (const QRect &r : form->ShapeRects())
        expected += r;
    bool shaped = false;
    EXPECT_EQ(serverShape(&window, &shaped), expected);
    EXPECT_TRUE(shaped);
    EXPECT_FALSE(expected.contains(QPoint(0, 0)));
    EXPECT_FALSE(expected.contains(QPoint(20, 10)));

    // Only mask pixels: the shape is removed, the window stays whole.
    form->SetGraphicName(QStringLiteral("void.bmp"));
    serverShape(&window, &shaped);
    EXPECT_FALSE(shaped);
}
