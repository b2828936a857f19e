#include "data/skinstore.h"
#include "skin/tskinform.h"
#include "skin/tskingraphics.h"

#include <QImage>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr QRgb kWindowMask = qRgb(0, 102, 0);
constexpr QRgb kKeyMask = qRgb(240, 240, 240);

const TSkinGraphics &store()
{
    static TSkinGraphics s;
    if (s.Count() == 0)
        loadDeliveredSkin(s);
    return s;
}

QImage picture(const char *name)
{
    const int i = store().IndexOf(QLatin1String(name));
    return i < 0 ? QImage() : store().Items(i).Bitmap();
}

QImage frame(const QImage &strip, int frames, int index)
{
    const int w = strip.width() / frames;
    return strip.copy(index * w, 0, w, strip.height());
}

QRgb at(const QImage &image, int x, int y)
{
    return image.pixel(x, y) | 0xFF000000;
}

TEST(ArtLook, WindowOutlinesGiveTheirRectangleCounts)
{
    const struct
    {
        const char *name;
        int runs;
    } cases[] = {{"maincopy.bmp", 59}, {"maincopyMin.bmp", 28}, {"main_list.bmp", 296}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QImage face = picture(c.name);
        ASSERT_FALSE(face.isNull());
        EXPECT_EQ(TSkinForm::ScanMask(face, ColorFromRgb(kWindowMask)).size(), c.runs);
        // The corners are cut away, the middle is window.
        EXPECT_EQ(at(face, 0, 0), kWindowMask);
        EXPECT_EQ(at(face, face.width() - 1, face.height() - 1), kWindowMask);
        EXPECT_NE(at(face, face.width() / 2, face.height() / 2), kWindowMask);
    }
}

// Counts the pixels reached from `starts` through 4-neighbours for which
// `member` holds.
template <typename F> int floodCount(const QImage &img, std::vector<QPoint> todo, F member)
{
    std::vector<char> seen(size_t(img.width() * img.height()), 0);
    int n = 0;
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        if (p.x() < 0 || p.y() < 0 || p.x() >= img.width() || p.y() >= img.height())
            continue;
        char &s = seen[size_t(p.y() * img.width() + p.x())];
        if (s || !member(at(img, p.x(), p.y())))
            continue;
        s = 1;
        ++n;
        todo.insert(todo.end(),
                    {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
    }
    return n;
}

TEST(ArtLook, RoundKeysStandInTheKeyMaskColour)
{
    const struct
    {
        const char *name;
        int frames;
    } cases[] = {{"play.bmp", 5}, {"pause.bmp", 5}, {"stop.bmp", 5},
                 {"next.bmp", 5}, {"prv.bmp", 5},   {"LB.bmp", 6}};
    for (const auto &c : cases) {
        const QImage strip = picture(c.name);
        ASSERT_FALSE(strip.isNull()) << c.name;
        for (int f = 0; f < c.frames; ++f) {
            SCOPED_TRACE(testing::Message() << c.name << " frame " << f);
            const QImage img = frame(strip, c.frames, f);
            const int w = img.width(), h = img.height();
            for (QPoint corner :
                 {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
                EXPECT_EQ(at(img, corner.x(), corner.y()), kKeyMask);
            // The key is one piece without holes: every mask pixel is reached
            // from the frame's edge, every other pixel from the centre.
            int maskPixels = 0;
            std::vector<QPoint> edge;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    maskPixels += at(img, x, y) == kKeyMask;
                    if (x == 0 || y == 0 || x == w - 1 || y == h - 1)
                        edge.emplace_back(x, y);
                }
            EXPECT_EQ(floodCount(img, edge, [](QRgb p) { return p == kKeyMask; }), maskPixels);
            EXPECT_EQ(floodCount(img, {{w / 2, h / 2}}, [](QRgb p) { return p != kKeyMask; }),
                      w * h - maskPixels);
        }
    }
}

TEST(ArtLook, EveryStateHasItsOwnFrame)
{
    // Buttons: normal, pressed, disabled, disabled and down, hover. Two-state
    // buttons and tabs: three states, enabled and disabled. Glyph cells: one
    // per character.
    const struct
    {
        const char *name;
        int frames;
    } cases[] = {{"close.bmp", 5},     {"Min.bmp", 5},       {"other.bmp", 5},   {"next.bmp", 5},
                 {"prv.bmp", 5},       {"stop.bmp", 5},      {"pause.bmp", 5},   {"play.bmp", 5},
                 {"list_play.bmp", 5}, {"list_stop.bmp", 5}, {"listBtn.bmp", 5}, {"newinfo.bmp", 5},
                 {"openM.bmp", 5},     {"cofig.bmp", 5},     {"newCH.bmp", 6},   {"newRad.bmp", 6},
                 {"autoclose.bmp", 6}, {"LB.bmp", 6},        {"bt1.bmp", 6},     {"bt2.bmp", 6},
                 {"bt3.bmp", 6},       {"bt4.bmp", 6},       {"vol.bmp", 2},     {"stat.bmp", 3},
                 {"dig1.bmp", 12}};
    for (const auto &c : cases) {
        const QImage strip = picture(c.name);
        ASSERT_FALSE(strip.isNull()) << c.name;
        for (int a = 0; a < c.frames; ++a)
            for (int b = a + 1; b < c.frames; ++b)
                EXPECT_NE(frame(strip, c.frames, a), frame(strip, c.frames, b))
                    << c.name << " frames " << a << " and " << b;
    }
}

// Controls without a mask colour cover their whole rectangle, so the pixels
// around their keys must be the face's own pixels at every place the control
// stands, in both faces of the main window and in the list window.
TEST(ArtLook, UnmaskedControlsBlendWithTheFaceBeneath)
{
    const struct
    {
        const char *name;
        int frames;
        const char *face;
        int x, y;
    } cases[] = {
        {"close.bmp", 5, "maincopy.bmp", 322, 12},
        {"close.bmp", 5, "maincopyMin.bmp", 322, 8},
        {"close.bmp", 5, "main_list.bmp", 288, 10},
        {"Min.bmp", 5, "maincopy.bmp", 312, 12},
        {"Min.bmp", 5, "main_list.bmp", 277, 10},
        {"other.bmp", 5, "maincopy.bmp", 302, 12},
        {"other.bmp", 5, "maincopyMin.bmp", 312, 8},
        {"newinfo.bmp", 5, "maincopy.bmp", 289, 12},
        {"newCH.bmp", 6, "maincopy.bmp", 206, 11},
        {"newCH.bmp", 6, "maincopyMin.bmp", 270, 10},
        {"newRad.bmp", 6, "maincopy.bmp", 216, 11},
        {"newRad.bmp", 6, "maincopyMin.bmp", 281, 10},
        {"autoclose.bmp", 6, "maincopy.bmp", 230, 12},
        {"autoclose.bmp", 6, "maincopyMin.bmp", 294, 9},
        {"bt1.bmp", 6, "main_list.bmp", 11, 32},
        {"bt2.bmp", 6, "main_list.bmp", 67, 32},
        {"bt3.bmp", 6, "main_list.bmp", 123, 32},
    };
    for (const auto &c : cases) {
        const QImage strip = picture(c.name);
        const QImage face = picture(c.face);
        for (int f = 0; f < c.frames; ++f) {
            SCOPED_TRACE(testing::Message() << c.name << " frame " << f << " on " << c.face);
            const QImage img = frame(strip, c.frames, f);
            const int w = img.width(), h = img.height();
            for (QPoint p :
                 {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
                EXPECT_EQ(at(img, p.x(), p.y()), at(face, c.x + p.x(), c.y + p.y()))
                    << "at " << p.x() << "," << p.y();
        }
    }
}

// The displays draw their cells onto the face with 2-pixel gaps; the gaps must
// show the same backlight as the cells.
TEST(ArtLook, GlyphCellsShareTheDisplayBacklight)
{
    const QRgb backlight = at(picture("dig1.bmp"), 0, 0);
    EXPECT_EQ(at(picture("stat.bmp"), 0, 0), backlight);
    const struct
    {
        const char *face;
        QRect band; // where "00:00" and the state cell draw
    } cases[] = {{"maincopy.bmp", {156, 13, 43, 13}},
                 {"maincopy.bmp", {144, 13, 7, 13}},
                 {"maincopyMin.bmp", {224, 7, 43, 13}},
                 {"maincopyMin.bmp", {212, 7, 7, 13}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.face);
        const QImage face = picture(c.face);
        for (int y = c.band.top(); y <= c.band.bottom(); ++y)
            for (int x = c.band.left(); x <= c.band.right(); ++x)
                ASSERT_EQ(at(face, x, y), backlight) << "at " << x << "," << y;
    }
}

} // namespace
