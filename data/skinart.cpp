#include "data/skinart.h"

#include "common/skinpalette.h"
#include "data/pixelart.h"
#include "data/skinfont.h"
#include "data/skinlayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <functional>
#include <span>
#include <stdexcept>
#include <string_view>

using pixelart::Bitmap;
using pixelart::Canvas;
using pixelart::mix;
using pixelart::Shape;
using namespace skinpalette;

namespace {

// How a key stands and how its symbol is lit.
enum class Relief
{
    Raised,
    Hover,
    Sunken,
    FlatRaised,
    FlatSunken
};
enum class Ink
{
    Plain,
    Lit,
    Dim,
    Off,
    LitOff,
    DimOff
};

struct KeyFrame
{
    Relief relief;
    Ink ink;
};

// Push buttons: normal, pressed, disabled, disabled and down, hover.
constexpr KeyFrame kButtonFrames[5] = {{Relief::Raised, Ink::Plain},
                                       {Relief::Sunken, Ink::Lit},
                                       {Relief::FlatRaised, Ink::Off},
                                       {Relief::FlatSunken, Ink::Off},
                                       {Relief::Hover, Ink::Lit}};
// Two-state buttons: unchecked, checked, grayed, each enabled then disabled.
constexpr KeyFrame kCheckFrames[6] = {
    {Relief::Raised, Ink::Plain},      {Relief::Sunken, Ink::Lit},
    {Relief::Raised, Ink::Dim},        {Relief::FlatRaised, Ink::Off},
    {Relief::FlatSunken, Ink::LitOff}, {Relief::FlatRaised, Ink::DimOff}};

bool sunken(Relief r)
{
    return r == Relief::Sunken || r == Relief::FlatSunken;
}

void inkColours(Ink ink, QRgb &colour, QRgb &shadow)
{
    switch (ink) {
    case Ink::Plain:
        colour = kInk;
        shadow = kInkShadow;
        return;
    case Ink::Lit:
        colour = kAccent;
        shadow = kAccentShadow;
        return;
    case Ink::Dim:
        colour = kAccentDim;
        shadow = kAccentShadow;
        return;
    case Ink::Off:
        colour = kInkOff;
        break;
    case Ink::LitOff:
        colour = kAccentOff;
        break;
    case Ink::DimOff:
        colour = kAccentGrayOff;
        break;
    }
    shadow = 0;
}

// A key body in the given shape: gradient, outer bevel and, on larger keys, a
// soft second ring that rounds the surface.
void drawKeyBody(Canvas c, const Shape &s, Relief r, bool secondRing)
{
    struct Look
    {
        QRgb top, bottom, light, dark;
    };
    Look look{};
    switch (r) {
    case Relief::Raised:
        look = {qRgb(114, 119, 127), qRgb(70, 74, 81), qRgb(184, 189, 196), qRgb(18, 19, 22)};
        break;
    case Relief::Hover:
        look = {qRgb(132, 138, 147), qRgb(82, 87, 95), qRgb(204, 209, 215), qRgb(18, 19, 22)};
        break;
    case Relief::Sunken:
        look = {qRgb(44, 47, 52), qRgb(66, 70, 76), qRgb(14, 15, 17), qRgb(128, 133, 141)};
        break;
    case Relief::FlatRaised:
        look = {qRgb(78, 81, 87), qRgb(66, 69, 74), qRgb(108, 112, 118), qRgb(40, 42, 46)};
        break;
    case Relief::FlatSunken:
        look = {qRgb(54, 57, 62), qRgb(62, 65, 70), qRgb(36, 38, 42), qRgb(92, 96, 102)};
        break;
    }
    c.fillShape(s, look.top, look.bottom);
    if (secondRing) {
        const Shape inner = s.eroded();
        const QRgb mid = mix(look.top, look.bottom, 0.5);
        if (sunken(r))
            c.bevel(inner, mix(look.top, kEdgeDark, 0.35), mid, mid);
        else
            c.bevel(inner, mix(look.top, look.light, 0.45), mix(look.bottom, look.dark, 0.25), mid);
    }
    c.bevel(s, look.light, look.dark, mix(look.light, look.dark, 0.5));
}

// The symbol centred on the shape's box, pushed down and right on a pressed key.
void drawKeyGlyph(Canvas c, const Shape &s, const Bitmap &g, const KeyFrame &f, QPoint nudge,
                  bool shiftWhenDown)
{
    const QRect b = s.bounds();
    int x = b.left() + (b.width() - pixelart::bitmapWidth(g)) / 2 + nudge.x();
    int y = b.top() + (b.height() - pixelart::bitmapHeight(g)) / 2 + nudge.y();
    if (shiftWhenDown && sunken(f.relief)) {
        ++x;
        ++y;
    }
    QRgb ink = 0, shadow = 0;
    inkColours(f.ink, ink, shadow);
    if (shadow)
        c.glyph(x + 1, y + 1, g, shadow);
    c.glyph(x, y, g, ink);
}

struct KeySpec
{
    int frameWidth, frameHeight;
    QRect key; // the key inside its frame
    std::vector<int> corner;
    QRgb around; // colour around the key
    Bitmap glyph;
    QPoint nudge{0, 0};
    bool secondRing = false;
    bool shiftWhenDown = false;
};

QImage keyStrip(const KeySpec &k, std::span<const KeyFrame> frames)
{
    QImage img(k.frameWidth * int(frames.size()), k.frameHeight, QImage::Format_RGB32);
    img.fill(k.around);
    const Shape s = Shape::rounded(k.frameWidth, k.frameHeight, k.key, k.corner);
    for (int i = 0; i < int(frames.size()); ++i) {
        Canvas c(img, QPoint(i * k.frameWidth, 0));
        drawKeyBody(c, s, frames[size_t(i)].relief, k.secondRing);
        drawKeyGlyph(c, s, k.glyph, frames[size_t(i)], k.nudge, k.shiftWhenDown);
    }
    return img;
}

QImage buttonStrip(const KeySpec &k)
{
    return keyStrip(k, kButtonFrames);
}

QImage checkStrip(const KeySpec &k)
{
    return keyStrip(k, kCheckFrames);
}

// Symbols of the keys.
const Bitmap kPlayGlyph = {"#.....", "##....", "###...", "####..", "#####.", "######",
                           "#####.", "####..", "###...", "##....", "#....."};
const Bitmap kPauseGlyph = {"##...##", "##...##", "##...##", "##...##", "##...##",
                            "##...##", "##...##", "##...##", "##...##"};
const Bitmap kStopGlyph = {"#######", "#######", "#######", "#######",
                           "#######", "#######", "#######"};
const Bitmap kPrevGlyph = {"#....#...#", "#...##..##", "#..###.###", "#.########",
                           "#..###.###", "#...##..##", "#....#...#"};
const Bitmap kNextGlyph = {"#...#....#", "##..##...#", "###.###..#", "########.#",
                           "###.###..#", "##..##...#", "#...#....#"};
const Bitmap kListPlayGlyph = {"#........", "##..#####", "###......", "####.####",
                               "###......", "##..#####", "#........"};
const Bitmap kListStopGlyph = {".........", "####.####", "####.....", "####.####",
                               "####.....", "####.####", "........."};
const Bitmap kSpeakerGlyph = {"...#....", "..##.#..", "####..#.", "####..#.",
                              "####..#.", "..##.#..", "...#...."};
const Bitmap kMutedGlyph = {"...#....", "..##....", "####.#.#", "####..#.",
                            "####.#.#", "..##....", "...#...."};
const Bitmap kCloseGlyph = {"#...#", ".#.#.", "..#..", ".#.#.", "#...#"};
const Bitmap kMinGlyph = {".....", ".....", ".....", "#####", "#####"};
const Bitmap kModeGlyph = {"#####", "#...#", "#####", ".....", "#####"};
const Bitmap kLoopGlyph = {".#..#.", "#.##.#", "#.##.#", ".#..#."};
const Bitmap kShuffleGlyph = {"##..##", "..##..", "..##..", "##..##"};
const Bitmap kPowerGlyph = {"..##..", "#.##.#", "#....#", "#....#", "#....#", ".####."};
const Bitmap kListGlyph = {"#.####", "......", "#.####", "......", "#.####"};
const Bitmap kInfoGlyph = {".##.", "....", "###.", ".##.", ".##.", ".##.", "####"};
const Bitmap kEjectGlyph = {"..##..", ".####.", "######", "......", "######"};
const Bitmap kGearGlyph = {".#..#.", "######", "##..##", "##..##", "######", ".#..#."};
const Bitmap kSunGlyph = {"....#....", ".#.....#.", "...###...",
                          "..#####..", ".#######.", "#########"};

// Tab symbols.
const Bitmap kTabListIcon = {"#.#####", ".......", "#.#####", ".......", "#.#####"};
const Bitmap kTabClockIcon = {".#####.", "#..#..#", "#..#..#", "#..##.#",
                              "#.....#", "#.....#", ".#####."};
const Bitmap kTabPowerIcon = {"...#...", ".#.#.#.", "#..#..#", "#.....#",
                              "#.....#", ".#...#.", "..###.."};

// Transport keys: round-cornered keys on the masked colour, all standing on one
// baseline in the normal face.
KeySpec transportKey(int w, int h, QRect key, Bitmap glyph, QPoint nudge = {})
{
    return KeySpec{w,     h,    key, {3, 1, 1}, skinpalette::kKeyMask, std::move(glyph),
                   nudge, true, true};
}

// The small keys of the switch bays sit on the flat plate.
KeySpec smallKey(int w, int h, QRect key, Bitmap glyph)
{
    return KeySpec{w, h, key, {1}, kPlate, std::move(glyph), {0, 0}, false, false};
}

const TArtPlacement &placement(std::span<const TArtPlacement> layout, const char *control)
{
    for (const auto &p : layout)
        if (std::string_view(p.control) == control)
            return p;
    throw std::logic_error(control);
}

// A recessed groove under a slider whose control stands at `r` (8 pixels high).
void drawTrack(Canvas c, const QRect &r)
{
    const int x0 = r.left();
    const int x1 = r.right();
    const int y = r.top() + 2;
    c.hline(x0, x1, y, qRgb(16, 17, 19));
    c.hline(x0, x1, y + 1, qRgb(26, 28, 31));
    c.hline(x0, x1, y + 2, qRgb(32, 34, 38));
    c.hline(x0, x1, y + 3, qRgb(110, 115, 122));
    c.vline(x0, y, y + 2, qRgb(16, 17, 19));
    c.vline(x1, y + 1, y + 3, qRgb(110, 115, 122));
}

// A recessed panel: the ring on r's outermost pixels, the inside filled.
void drawWell(Canvas c, const QRect &r, QRgb inside)
{
    c.fill(r.adjusted(1, 1, -1, -1), inside);
    c.inset(r, kInsetDark, kInsetLight);
}

// A row of engraved ventilation slots.
void drawGrille(Canvas c, const QRect &r, int count)
{
    const int step = r.height() / count;
    for (int i = 0; i < count; ++i) {
        const int y = r.top() + i * step;
        c.hline(r.left(), r.right(), y, qRgb(26, 28, 31));
        c.hline(r.left() + 1, r.right() + 1, y + 1, qRgb(104, 109, 116));
    }
}

// The window's body: rows top..bottom, cut corners outside in the mask colour,
// face gradient, outer and inner bevel.
QImage windowBase(int w, int h, int top, int bottom)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(skinpalette::kWindowMask);
    Canvas c(img);
    const Shape s = Shape::rounded(w, h, QRect(0, top, w, bottom - top + 1), {3, 1, 1});
    c.fillShape(s, kFaceTop, kFaceBottom);
    c.bevel(s.eroded(), kInnerLight, kInnerDark, kEdgeMid);
    c.bevel(s, kEdgeLight, kEdgeDark, kEdgeMid);
    return img;
}

void drawLogoBlock(Canvas c, int x, int y)
{
    c.glyph(x + 1, y + 4, kSunGlyph, kAccentShadow);
    c.glyph(x, y + 3, kSunGlyph, kAccent);
    skinfont::drawLogo(c, x + 13, y, kPrint, kInkShadow);
}

// The frames around the displays and the bays for the small keys.
void drawDisplays(Canvas c, std::span<const TArtPlacement> layout, bool small)
{
    auto at = [&](const char *name) {
        const auto &p = placement(layout, name);
        return small ? p.small : p.normal;
    };
    const QRect strip = at("messages_window");
    drawWell(c, strip.adjusted(-1, -1, 1, 1), kStrip);

    // One LCD window holds the state symbol and the time.
    const QRect state = at("view_zt");
    const QRect time = at("show_time");
    QRect lcd(state.left() - 2, std::min(state.top(), time.top()) - 1, 0, 0);
    lcd.setRight(small ? time.right() - 1 : time.right() + 3);
    lcd.setBottom(small ? time.bottom() : time.bottom() + 1);
    drawWell(c, lcd, kLcd);
    c.hline(lcd.left() + 1, lcd.right() - 1, lcd.top() + 1, mix(kLcd, kInsetDark, 0.6));

    drawTrack(c, at("vol"));
    drawTrack(c, at("filebar"));
}

QImage mainNormalFace()
{
    const auto layout = mainArtLayout();
    QImage img = windowBase(340, 59, 0, 58);
    Canvas c(img);
    drawLogoBlock(c, 12, 12);
    drawDisplays(c, layout, false);
    // Bays for the switches on the left and the window keys on the right, with
    // a grille between them.
    drawWell(c, QRect(205, 9, 37, 16), kPlate);
    drawWell(c, QRect(287, 9, 46, 16), kPlate);
    drawGrille(c, QRect(248, 11, 33, 12), 4);
    return img;
}

QImage mainSmallFace()
{
    const auto layout = mainArtLayout();
    // The top and bottom rows lie outside the window: the compact face is 28
    // pixels high inside a 30-pixel picture.
    QImage img = windowBase(340, 30, 1, 28);
    Canvas c(img);
    drawDisplays(c, layout, true);
    drawWell(c, QRect(269, 7, 64, 13), kPlate);
    c.glyph(127, 14, kSunGlyph, kAccentShadow);
    c.glyph(126, 13, kSunGlyph, kAccent);
    return img;
}

QImage listFace()
{
    // Two rows at the top and two at the bottom lie outside the window.
    QImage img = windowBase(317, 300, 2, 297);
    Canvas c(img);
    drawLogoBlock(c, 14, 10);
    // The caption of the current page is written on this strip.
    drawWell(c, QRect(141, 6, 131, 19), kStrip);
    drawWell(c, QRect(275, 8, 24, 13), kPlate);
    // The pages stand in one well; below the playlist page the four list
    // buttons have their slots.
    drawWell(c, QRect(10, 55, 297, 235), kWell);
    for (const char *name : {"LoadSBtn", "addSBtn", "delSBtn", "SaveSBtn"}) {
        const QRect r = placement(listArtLayout(), name).normal;
        drawWell(c, r.adjusted(-1, -1, 1, 1), kPlate);
    }
    drawGrille(c, QRect(255, 272, 44, 12), 4);
    return img;
}

constexpr int kTabWidth = 56, kTabHeight = 26;
// Below this the desktop's font is no longer readable on a tab.
constexpr int kSmallestCaptionSize = 7;

bool tabChecked(int frame)
{
    return frame == 1 || frame == 4;
}

// Where a tab's symbol and caption start: a checked tab stands two rows higher.
int tabContentTop(int frame)
{
    return tabChecked(frame) ? 5 : 6;
}

void tabInk(int frame, QRgb &colour, QRgb &shadow)
{
    const bool grayed = frame == 2 || frame == 5;
    Ink ink = Ink::Plain;
    if (frame < 3)
        ink = tabChecked(frame) ? Ink::Lit : grayed ? Ink::Dim : Ink::Plain;
    else
        ink = tabChecked(frame) ? Ink::LitOff : grayed ? Ink::DimOff : Ink::Off;
    colour = 0;
    shadow = 0;
    inkColours(ink, colour, shadow);
    if (ink == Ink::Plain)
        colour = kPrint;
}

// Page tabs, drawn over the face that lies beneath them. The three page tabs
// carry only their symbol: the program writes their captions in the user's
// language.
QImage tabStrip(const QImage &face, QPoint at, const Bitmap &icon, const QString &label = {})
{
    const int fw = kTabWidth, fh = kTabHeight;
    QImage img(fw * 6, fh, QImage::Format_RGB32);
    const QImage under = face.copy(at.x(), at.y(), fw, fh);
    for (int i = 0; i < 6; ++i) {
        Canvas c(img, QPoint(i * fw, 0));
        for (int y = 0; y < fh; ++y)
            for (int x = 0; x < fw; ++x)
                c.set(x, y, under.pixel(x, y));

        const bool checked = tabChecked(i);
        const bool enabled = i < 3;
        // A checked tab stands up and opens into the page below it.
        const QRect body = checked ? QRect(0, 0, fw - 1, 24) : QRect(0, 3, fw - 1, 20);
        const Shape s = Shape::rounded(fw, fh, body, {2, 1}, {0});
        QRgb top, bottom, light, dark;
        if (checked) {
            top = enabled ? qRgb(104, 109, 117) : qRgb(82, 86, 92);
            bottom = kWell;
            light = enabled ? qRgb(176, 181, 188) : qRgb(116, 120, 126);
            dark = qRgb(18, 19, 22);
        } else {
            top = enabled ? qRgb(74, 78, 85) : qRgb(62, 65, 70);
            bottom = enabled ? qRgb(50, 53, 59) : qRgb(52, 55, 60);
            light = enabled ? qRgb(130, 135, 143) : qRgb(96, 100, 106);
            dark = qRgb(20, 21, 24);
        }
        c.fillShape(s, top, bottom);
        c.bevel(s, light, dark, mix(light, dark, 0.5));
        if (checked) {
            // No bottom edge: the tab runs on into the page.
            c.hline(1, fw - 3, 23, kWell);
            c.set(0, 23, light);
            c.set(fw - 2, 23, dark);
        }

        QRgb colour = 0, shadow = 0;
        tabInk(i, colour, shadow);
        const int contentTop = tabContentTop(i);
        const int ix = (fw - 1 - pixelart::bitmapWidth(icon)) / 2;
        const int iy = contentTop + (7 - pixelart::bitmapHeight(icon)) / 2;
        if (shadow)
            c.glyph(ix + 1, iy + 1, icon, shadow);
        c.glyph(ix, iy, icon, colour);
        if (!label.isEmpty()) {
            QImage one = img.copy(i * fw, 0, fw, fh);
            QPainter p(&one);
            drawTabCaption(p, i, label);
            p.end();
            for (int y = 0; y < fh; ++y)
                for (int x = 0; x < fw; ++x)
                    c.set(x, y, one.pixel(x, y));
        }
    }
    return img;
}

bool ideographic(const QString &text)
{
    for (QChar ch : text) {
        switch (ch.script()) {
        case QChar::Script_Han:
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana:
        case QChar::Script_Hangul:
            return true;
        default:
            break;
        }
    }
    return false;
}

// A caption the label font cannot write, in the desktop's font: as large as
// fits, narrowed before it is made smaller, and cut short with an ellipsis only
// when even the smallest readable size is too wide.
void drawOutlineCaption(QPainter &painter, const QRect &box, const QString &caption, QRgb colour,
                        QRgb shadow)
{
    const bool ideographs = ideographic(caption);
    QFont font = painter.font();
    // Ideographs lose their strokes in bold at these sizes.
    font.setWeight(ideographs ? QFont::Normal : QFont::Bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    // The shadow takes one pixel right and one down.
    const qreal roomW = box.width() - 1, roomH = box.height() - 1;
    QString text = caption;
    QRectF ink;
    bool fits = false;
    for (int size = ideographs ? 10 : 9; size >= kSmallestCaptionSize && !fits; --size) {
        for (int stretch : {100, 87, 75}) {
            font.setPixelSize(size);
            font.setStretch(stretch);
            ink = QFontMetricsF(font).tightBoundingRect(text);
            if (ink.width() <= roomW && ink.height() <= roomH) {
                fits = true;
                break;
            }
        }
    }
    if (!fits) {
        const QFontMetricsF metrics(font);
        text = metrics.elidedText(caption, Qt::ElideRight, roomW);
        ink = metrics.tightBoundingRect(text);
    }
    const QPointF at(box.left() + (roomW - ink.width()) / 2 - ink.left(),
                     box.top() + (roomH - ink.height()) / 2 - ink.top());
    painter.save();
    painter.setClipRect(box);
    painter.setFont(font);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (shadow) {
        painter.setPen(QColor::fromRgb(shadow));
        painter.drawText(at + QPointF(1, 1), text);
    }
    painter.setPen(QColor::fromRgb(colour));
    painter.drawText(at, text);
    painter.restore();
}

// Glyph cells side by side on the LCD background.
QImage cellStrip(std::string_view layout, const std::function<const Bitmap &(char)> &glyph)
{
    QImage img(7 * int(layout.size()), 13, QImage::Format_RGB32);
    img.fill(kLcd);
    Canvas c(img);
    for (int i = 0; i < int(layout.size()); ++i)
        c.glyph(i * 7, 0, glyph(layout[size_t(i)]), kAccent);
    return img;
}

// Slider thumb: enabled with a lit grip, then disabled.
QImage thumbStrip()
{
    QImage img(20, 6, QImage::Format_RGB32);
    for (int i = 0; i < 2; ++i) {
        Canvas c(img, QPoint(i * 10, 0));
        const bool on = i == 0;
        const Shape s = Shape::rounded(10, 6, QRect(0, 0, 10, 6), {0});
        if (on) {
            c.fillShape(s, qRgb(150, 155, 163), qRgb(96, 101, 108));
            c.bevel(s, qRgb(206, 210, 216), qRgb(20, 21, 24), qRgb(110, 114, 120));
            c.vline(4, 1, 4, kAccent);
            c.vline(5, 1, 4, qRgb(40, 96, 46));
        } else {
            c.fillShape(s, qRgb(84, 87, 93), qRgb(70, 73, 78));
            c.bevel(s, qRgb(112, 116, 122), qRgb(36, 38, 42), qRgb(80, 84, 90));
            c.vline(4, 1, 4, qRgb(58, 61, 66));
            c.vline(5, 1, 4, qRgb(100, 104, 110));
        }
    }
    return img;
}

} // namespace

std::vector<TSkinArtGraphic> drawSkinArt()
{
    const QImage list = listFace();
    const KeySpec play = transportKey(19, 20, QRect(0, 1, 19, 19), kPlayGlyph, {1, 0});
    const KeySpec pause = transportKey(19, 20, QRect(0, 1, 19, 19), kPauseGlyph);
    const KeySpec stop = transportKey(19, 20, QRect(0, 0, 19, 19), kStopGlyph);
    const KeySpec prev = transportKey(20, 18, QRect(1, 1, 19, 17), kPrevGlyph);
    const KeySpec next = transportKey(20, 18, QRect(0, 0, 19, 17), kNextGlyph);
    const KeySpec listPlay = transportKey(19, 20, QRect(0, 1, 19, 19), kListPlayGlyph);
    const KeySpec listStop = transportKey(19, 20, QRect(0, 1, 19, 19), kListStopGlyph);

    // The mute box: a speaker that is crossed out and lit while muted.
    QImage mute(90, 16, QImage::Format_RGB32);
    {
        KeySpec k{
            15,   16,  QRect(1, 0, 14, 14), {2, 1}, skinpalette::kKeyMask, kSpeakerGlyph, {0, 0},
            true, true};
        const QImage plain = checkStrip(k);
        k.glyph = kMutedGlyph;
        const QImage muted = checkStrip(k);
        for (int f = 0; f < 6; ++f) {
            const bool showMuted = f == 1 || f == 4;
            const QImage &from = showMuted ? muted : plain;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 15; ++x)
                    mute.setPixel(f * 15 + x, y, from.pixel(f * 15 + x, y));
        }
    }

    const QPoint tabAt = placement(listArtLayout(), "list").normal.topLeft();

    return {
        {QStringLiteral("maincopy.bmp"), mainNormalFace()},
        {QStringLiteral("close.bmp"), buttonStrip(smallKey(9, 9, QRect(0, 0, 9, 9), kCloseGlyph))},
        {QStringLiteral("Min.bmp"), buttonStrip(smallKey(9, 9, QRect(0, 0, 9, 9), kMinGlyph))},
        {QStringLiteral("newCH.bmp"), checkStrip(smallKey(10, 9, QRect(0, 0, 10, 9), kLoopGlyph))},
        {QStringLiteral("newRad.bmp"),
         checkStrip(smallKey(11, 8, QRect(1, 0, 10, 8), kShuffleGlyph))},
        {QStringLiteral("list_play.bmp"), buttonStrip(listPlay)},
        {QStringLiteral("next.bmp"), buttonStrip(next)},
        {QStringLiteral("prv.bmp"), buttonStrip(prev)},
        {QStringLiteral("stop.bmp"), buttonStrip(stop)},
        {QStringLiteral("pause.bmp"), buttonStrip(pause)},
        {QStringLiteral("play.bmp"), buttonStrip(play)},
        {QStringLiteral("stat.bmp"), cellStrip("123", skinfont::stateGlyph)},
        {QStringLiteral("dig1.bmp"), cellStrip("1234567890:-", skinfont::lcdGlyph)},
        {QStringLiteral("vol.bmp"), thumbStrip()},
        {QStringLiteral("LB.bmp"), mute},
        {QStringLiteral("main_list.bmp"), list},
        {QStringLiteral("list_stop.bmp"), buttonStrip(listStop)},
        {QStringLiteral("listBtn.bmp"),
         buttonStrip(smallKey(12, 11, QRect(0, 0, 12, 11), kListGlyph))},
        {QStringLiteral("newinfo.bmp"),
         buttonStrip(smallKey(12, 11, QRect(0, 0, 12, 11), kInfoGlyph))},
        {QStringLiteral("openM.bmp"),
         buttonStrip(smallKey(12, 11, QRect(0, 0, 12, 11), kEjectGlyph))},
        {QStringLiteral("other.bmp"), buttonStrip(smallKey(9, 9, QRect(0, 0, 9, 9), kModeGlyph))},
        {QStringLiteral("maincopyMin.bmp"), mainSmallFace()},
        {QStringLiteral("autoclose.bmp"),
         checkStrip(smallKey(10, 10, QRect(0, 0, 10, 10), kPowerGlyph))},
        {QStringLiteral("cofig.bmp"),
         buttonStrip(smallKey(12, 11, QRect(0, 0, 12, 11), kGearGlyph))},
        {QStringLiteral("bt1.bmp"), tabStrip(list, tabAt, kTabListIcon)},
        {QStringLiteral("bt2.bmp"), tabStrip(list, tabAt, kTabClockIcon)},
        {QStringLiteral("bt3.bmp"), tabStrip(list, tabAt, kTabPowerIcon)},
        // No control shows this tab, so its caption stays in the picture.
        {QStringLiteral("bt4.bmp"), tabStrip(list, tabAt, kSunGlyph, QStringLiteral("ABOUT"))},
    };
}

QRect tabCaptionBox(int frame)
{
    // Below the symbol, inside the tab's bevel with a pixel to spare.
    return QRect(2, tabContentTop(frame) + 7, kTabWidth - 5, 9);
}

void drawTabCaption(QPainter &painter, int frame, const QString &caption)
{
    if (caption.isEmpty() || frame < 0 || frame > 5)
        return;
    QRgb colour = 0, shadow = 0;
    tabInk(frame, colour, shadow);
    const QRect box = tabCaptionBox(frame);
    const int width = skinfont::labelWidth(caption);
    if (!skinfont::labelCovers(caption) || width + 1 > box.width()) {
        drawOutlineCaption(painter, box, caption, colour, shadow);
        return;
    }
    // The label font's pixels, enlarged without smoothing at a higher scale.
    QImage pixels(kTabWidth, kTabHeight, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    skinfont::drawLabel(Canvas(pixels), (kTabWidth - 1 - width) / 2, tabContentTop(frame) + 9,
                        caption, colour, shadow);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QPoint(0, 0), pixels);
    painter.restore();
}
