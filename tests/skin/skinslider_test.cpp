#include "tests/skin/skinwidgettest.h"

#include "skin/tskinimagetext.h"
#include "skin/tskinslider.h"

#include <QSignalSpy>

using namespace skintest;

namespace {

constexpr TColor kThumb = 0x00FFFF;
constexpr TColor kThumbOff = 0x808000;

class SkinSliderTest : public SkinWindow
{
protected:
    void SetUp() override
    {
        SkinWindow::SetUp();
        add(engine.Graphics(), QStringLiteral("vol.bmp"),
            painted(20, 6, [](int x, int) { return x < 10 ? kThumb : kThumbOff; }));
    }

    // A slider placed like the main window's: 20 x 6 thumb strip, no mask colour.
    TSkinSlider *slider(int w, int h, int max, TSkinSliderDirection d = sdHorz)
    {
        auto *s = new TSkinSlider(form);
        s->SetBounds(2, 2, w, h);
        s->SetDirection(d);
        s->SetGraphicName(QStringLiteral("vol.bmp"));
        s->SetMaxValue(max);
        s->show();
        return s;
    }
};

} // namespace

TEST_F(SkinSliderTest, ValuesAndPixelsOfVolAndFilebar)
{
    TSkinSlider *vol = slider(59, 8, 200);
    TSkinSlider *filebar = slider(113, 8, 1000);
    EXPECT_EQ(vol->Travel(), 49);
    EXPECT_EQ(filebar->Travel(), 103);
    const struct
    {
        TSkinSlider *s;
        int value;
        int pixel;
    } toPixel[] = {{vol, 200, 49}, {vol, 100, 24}, {vol, 1, 0}, {vol, 0, 0}, {filebar, 500, 52}};
    for (const auto &c : toPixel)
        EXPECT_EQ(c.s->ValueToPixel(c.value), c.pixel) << c.value;
    const struct
    {
        TSkinSlider *s;
        int pixel;
        int value;
    } toValue[] = {{vol, 24, 98},      {vol, 25, 102},       {vol, 49, 200},
                   {filebar, 51, 495}, {filebar, 103, 1000}, {filebar, 0, 0}};
    for (const auto &c : toValue)
        EXPECT_EQ(c.s->PixelToValue(c.pixel), c.value) << c.pixel;

    vol->SetPosition(200);
    EXPECT_EQ(vol->ThumbRect(), QRect(49, 1, 10, 6)); // top 1 in a control 8 high
}

TEST_F(SkinSliderTest, DrawsTheThumbFrameOverTheTrack)
{
    TSkinSlider *vol = slider(59, 8, 200);
    vol->SetPosition(100);
    EXPECT_EQ(shown(vol, 24, 1), kThumb);
    EXPECT_EQ(shown(vol, 33, 6), kThumb);
    EXPECT_EQ(shown(vol, 23, 3), kFace);
    EXPECT_EQ(shown(vol, 24, 0), kFace);
    vol->setEnabled(false);
    EXPECT_EQ(shown(vol, 24, 1), kThumbOff);
}

TEST_F(SkinSliderTest, PressOnTheTrackJumpsOnceAfterMouseDown)
{
    TSkinSlider *vol = slider(59, 8, 200);
    QStringList order;
    QObject::connect(vol, &TSkinSlider::OnMouseDown, [&] { order << QStringLiteral("down"); });
    QObject::connect(vol, &TSkinSlider::OnChange,
                     [&] { order << QStringLiteral("change %1").arg(vol->Position()); });
    QObject::connect(vol, &TSkinSlider::OnMouseMove, [&] { order << QStringLiteral("move"); });
    press(vol, {30, 4});
    EXPECT_FALSE(vol->Dragging());
    drag(vol, {45, 4}); // a press beside the thumb starts no drag
    release(vol, {45, 4});
    EXPECT_EQ(order, (QStringList{QStringLiteral("down"), QStringLiteral("change 102"),
                                  QStringLiteral("move")}));
}

TEST_F(SkinSliderTest, DraggingClampsAndReportsOnlyChanges)
{
    TSkinSlider *vol = slider(59, 8, 200);
    vol->SetPosition(100); // thumb at 24..33
    QList<int> changes;
    QList<int> seenByMove;
    QObject::connect(vol, &TSkinSlider::OnChange, [&] { changes << vol->Position(); });
    QObject::connect(vol, &TSkinSlider::OnMouseMove, [&] { seenByMove << vol->Position(); });
    press(vol, {27, 3}); // grab offset 3
    EXPECT_TRUE(vol->Dragging());
    drag(vol, {28, 3});   // edge 25
    drag(vol, {500, 3});  // far past the end
    drag(vol, {600, 3});  // still the end: no change
    drag(vol, {-300, 3}); // far past the start
    release(vol, {-300, 3});
    EXPECT_FALSE(vol->Dragging());
    EXPECT_EQ(changes, (QList<int>{102, 200, 0}));
    EXPECT_EQ(seenByMove, (QList<int>{102, 200, 200, 0})); // after the move
}

TEST_F(SkinSliderTest, RangeSettersClampThePosition)
{
    TSkinSlider *s = slider(59, 8, 200);
    QSignalSpy changes(s, &TSkinSlider::OnChange);
    s->SetPosition(500);
    EXPECT_EQ(s->Position(), 200);
    s->SetMaxValue(150);
    EXPECT_EQ(s->Position(), 150);
    EXPECT_EQ(changes.count(), 2);
    s->SetMaxValue(-3); // not above MinValue: ignored
    s->SetMinValue(150);
    EXPECT_EQ(s->MaxValue(), 150);
    EXPECT_EQ(s->MinValue(), 0);
    s->SetMinValue(20);
    s->SetPosition(-10);
    EXPECT_EQ(s->Position(), 20);
    EXPECT_EQ(changes.count(), 3);
}

TEST_F(SkinSliderTest, VerticalRunsBottomToTop)
{
    TSkinSlider *s = slider(10, 56, 100, sdVert);   // travel 50
    EXPECT_EQ(s->ThumbRect(), QRect(0, 50, 10, 6)); // MinValue at the bottom
    s->SetPosition(100);
    EXPECT_EQ(s->ThumbRect().top(), 0);
    s->SetPosition(0);
    press(s, {5, 52}); // on the thumb, grab offset 2
    drag(s, {5, 27});  // thumb top 25, half way up
    release(s, {5, 27});
    EXPECT_EQ(s->Position(), 50);
}

TEST_F(SkinSliderTest, ATrackNoLongerThanTheThumbKeepsThePosition)
{
    TSkinSlider *s = slider(10, 6, 100);
    s->SetPosition(40);
    QSignalSpy changes(s, &TSkinSlider::OnChange);
    press(s, {9, 3});
    drag(s, {2, 3});
    release(s, {2, 3});
    EXPECT_EQ(s->PixelToValue(0), 40);
    EXPECT_EQ(s->Position(), 40);
    EXPECT_EQ(changes.count(), 0);
}

namespace {

constexpr TColor cellColor(int i)
{
    return TColor(0x000040 + 0x000800 * i);
}

class SkinImageTextTest : public SkinWindow
{
protected:
    // Cells of 7 x 13, cell i (from 0) filled with cellColor(i).
    TSkinImageText *text(const QString &graphic, int cells, const QString &layout, QSize size)
    {
        add(engine.Graphics(), graphic,
            painted(7 * cells, 13, [](int x, int) { return cellColor(x / 7); }));
        auto *t = new TSkinImageText(form);
        t->SetBounds(3, 3, size.width(), size.height());
        t->SetGraphicName(graphic);
        t->SetLayout(layout);
        t->show();
        return t;
    }

    // For each x of the control, the cell shown in row y (-1 for the background).
    static QList<int> cellsInRow(QWidget *w, int y)
    {
        const QImage image = w->grab().toImage();
        QList<int> cells;
        for (int x = 0; x < image.width(); ++x) {
            const TColor c = PixelColor(image, x, y);
            cells << (c == kFace ? -1 : int((c - 0x40) / 0x800));
        }
        return cells;
    }

    // Start columns of runs of cells in a row, with the cell of each.
    static QList<QPair<int, int>> glyphs(QWidget *w, int y)
    {
        const QList<int> row = cellsInRow(w, y);
        QList<QPair<int, int>> found;
        for (int x = 0; x < row.size(); ++x) {
            if (row[x] >= 0 && (x == 0 || row[x - 1] != row[x]))
                found << qMakePair(x, row[x]);
        }
        return found;
    }
};

} // namespace

TEST_F(SkinImageTextTest, ShowTimePlacesItsDigits)
{
    TSkinImageText *t =
        text(QStringLiteral("dig1.bmp"), 12, QStringLiteral("1234567890:-"), {46, 17});
    EXPECT_EQ(t->CellWidth(), 7);
    t->SetText(QStringLiteral("00:00"));
    EXPECT_EQ(glyphs(t, 2), (QList<QPair<int, int>>{{0, 9}, {9, 9}, {18, 10}, {27, 9}, {36, 9}}));
    EXPECT_TRUE(glyphs(t, 1).isEmpty()); // centred: rows 2 to 14
    EXPECT_FALSE(glyphs(t, 14).isEmpty());
    EXPECT_TRUE(glyphs(t, 15).isEmpty());
    t->SetText(QStringLiteral("-1 2"));
    // A space is not in the layout: it leaves an empty cell.
    EXPECT_EQ(glyphs(t, 2), (QList<QPair<int, int>>{{0, 11}, {9, 0}, {27, 1}}));
}

TEST_F(SkinImageTextTest, ViewZtAndOddLayouts)
{
    TSkinImageText *t = text(QStringLiteral("stat.bmp"), 3, QStringLiteral("123"), {8, 13});
    t->SetText(QStringLiteral("2"));
    EXPECT_EQ(glyphs(t, 0), (QList<QPair<int, int>>{{0, 1}}));

    t->SetBounds(3, 3, 40, 13);
    const struct
    {
        const char *what;
        const char *layout;
        int spacing;
        const char *text;
        QList<QPair<int, int>> glyphs;
    } cases[] = {
        {"letter twice: the first cell", "121", 2, "1", {{0, 0}}},
        {"case counts", "abc", 2, "Ab", {{9, 1}}},
        {"spacing -7 still advances", "123", -7, "12", {{0, 0}, {1, 1}}},
        {"empty layout draws nothing", "", 2, "123", {}},
    };
    for (const auto &c : cases) {
        t->SetLayout(QString::fromLatin1(c.layout));
        t->SetSpacing(c.spacing);
        t->SetText(QString::fromLatin1(c.text));
        EXPECT_EQ(glyphs(t, 0), c.glyphs) << c.what;
    }
}
