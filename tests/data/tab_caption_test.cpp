// The page tabs' captions as the program writes them over the tab pictures: in
// every state, at scales 1 and 2, in the label font where it can and in the
// desktop's font where it cannot, never outside the tab's caption box.
#include "data/skinart.h"
#include "data/skinfont.h"
#include "data/skinstore.h"
#include "skin/tskingraphics.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <set>

namespace {

constexpr int kFrames = 6;

QImage bareTab(int frame)
{
    static TSkinGraphics store;
    if (store.Count() == 0)
        loadDeliveredSkin(store);
    const QImage strip = store.Items(store.IndexOf(QStringLiteral("bt2.bmp"))).Bitmap();
    return strip.copy(frame * 56, 0, 56, 26).convertToFormat(QImage::Format_RGB32);
}

// The tab in `frame` at `scale` with `caption` written on it, as the screen gets it.
QImage written(int frame, int scale, const QString &caption)
{
    QImage img(56 * scale, 26 * scale, QImage::Format_RGB32);
    img.setDevicePixelRatio(scale);
    QPainter p(&img);
    p.drawImage(QPoint(0, 0), bareTab(frame));
    drawTabCaption(p, frame, caption);
    p.end();
    img.setDevicePixelRatio(1);
    return img;
}

QRect scaled(const QRect &r, int scale)
{
    return QRect(r.topLeft() * scale, r.size() * scale);
}

struct Ink
{
    int inside = 0;
    int outside = 0;
};

Ink inkOf(const QImage &img, const QImage &bare, const QRect &box)
{
    Ink ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != bare.pixel(x, y))
                ++(box.contains(x, y) ? ink.inside : ink.outside);
    return ink;
}

// Every language's captions, an ASCII one that the label font cannot fit, and
// one too long for any readable size.
const char *const kCaptions[] = {
    "PLAYLIST",     "AUTO PLAY",   "AUTO CLOSE",
    "LISTE",        "AUTO-AUS",    "RÉVEIL",
    "ARRÊT AUTO",   "INÍCIO AUTO", "СПИСОК",
    "АВТОЗАПУСК",   "АВТОВЫКЛ.",   "WYŁĄCZANIE",
    "AUTOAPAGADO",  "播放列表",    "自动关闭",
    "プレイリスト", "自動終了",    "WIEDERGABELISTENEINSTELLUNGEN",
};

TEST(TabCaption, EveryCaptionStaysInItsBoxInEveryStateAndScale)
{
    for (const char *text : kCaptions) {
        const QString caption = QString::fromUtf8(text);
        for (int frame = 0; frame < kFrames; ++frame)
            for (int scale : {1, 2}) {
                SCOPED_TRACE(testing::Message() << text << " frame " << frame << " x" << scale);
                const QImage bare = written(frame, scale, {});
                const Ink ink = inkOf(written(frame, scale, caption), bare,
                                      scaled(tabCaptionBox(frame), scale));
                EXPECT_EQ(ink.outside, 0);
                EXPECT_GT(ink.inside, 20 * scale * scale);
            }
    }
}

TEST(TabCaption, TheBoxKeepsOffTheTabsBevel)
{
    for (int frame = 0; frame < kFrames; ++frame) {
        SCOPED_TRACE(frame);
        const QImage tab = bareTab(frame);
        const QRect box = tabCaptionBox(frame);
        // The tab's own face one pixel out at both sides of the box.
        for (int y = box.top(); y <= box.bottom(); ++y) {
            EXPECT_EQ(tab.pixel(box.left() - 1, y), tab.pixel(box.left() + 3, y)) << y;
            EXPECT_EQ(tab.pixel(box.right() + 1, y), tab.pixel(box.left() + 3, y)) << y;
        }
    }
}

// The label font's pixels: at scale 2 each is a 2 x 2 block of the same colour as
// at scale 1, so the lettering stays as sharp as the rest of the skin.
TEST(TabCaption, LabelFontCaptionsArePixelDoubledAtScaleTwo)
{
    for (const char *text : {"PLAYLIST", "AUTO CLOSE", "RÉVEIL", "АВТОЗАПУСК", "WYŁĄCZANIE"}) {
        const QString caption = QString::fromUtf8(text);
        ASSERT_TRUE(skinfont::labelCovers(caption)) << text;
        for (int frame = 0; frame < kFrames; ++frame) {
            SCOPED_TRACE(testing::Message() << text << " frame " << frame);
            const QImage one = written(frame, 1, caption);
            const QImage two = written(frame, 2, caption);
            EXPECT_EQ(two, one.scaled(112, 52)) << "not a doubling";
            // Two colours of ink only: the letters and their shadow.
            std::set<QRgb> colours;
            const QImage bare = bareTab(frame);
            for (int y = 0; y < 26; ++y)
                for (int x = 0; x < 56; ++x)
                    if (one.pixel(x, y) != bare.pixel(x, y))
                        colours.insert(one.pixel(x, y));
            EXPECT_LE(colours.size(), 2u);
        }
    }
}

// Scripts the label font lacks are drawn at the screen's resolution, not
// enlarged from a small picture.
TEST(TabCaption, OutlineCaptionsUseTheFullResolutionAtScaleTwo)
{
    for (const char *text : {"播放列表", "プレイリスト", "AUTOAPAGADO"}) {
        SCOPED_TRACE(text);
        const QString caption = QString::fromUtf8(text);
        const QImage two = written(1, 2, caption);
        EXPECT_NE(two, written(1, 1, caption).scaled(112, 52));
        int halfBlocks = 0;
        for (int y = 0; y < 52; y += 2)
            for (int x = 0; x < 112; x += 2)
                halfBlocks += two.pixel(x, y) != two.pixel(x + 1, y);
        EXPECT_GT(halfBlocks, 10);
    }
}

// English keeps the lettering the tabs had when it was part of the pictures.
TEST(TabCaption, EnglishKeepsItsLettering)
{
    const char *const playlist[] = {
        "###..#.....##..#.#.#....###..###.###", "#..#.#....#..#.#.#.#.....#..#.....#.",
        "###..#....####..#..#.....#...##...#.", "#....#....#..#..#..#.....#.....#..#.",
        "#....####.#..#..#..####.###.###...#.",
    };
    const QImage img = written(0, 1, QStringLiteral("PLAYLIST"));
    const QImage bare = bareTab(0);
    // Frame 0 writes at (9, 15) in the print colour, its shadow one pixel down and right.
    const QRgb ink = img.pixel(9, 15);
    for (int y = 0; y < 5; ++y) {
        QString row;
        for (int x = 0; x < 36; ++x)
            row += img.pixel(9 + x, 15 + y) == ink ? u'#' : u'.';
        EXPECT_EQ(row.toStdString(), playlist[y]) << "row " << y;
    }
    EXPECT_NE(written(0, 1, QStringLiteral("LISTE")), img);
    EXPECT_NE(bare, img);
}

} // namespace
