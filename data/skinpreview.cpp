#include "data/skinpreview.h"

#include "common/skinpalette.h"
#include "data/skinart.h"
#include "data/skinlayout.h"

#include <QGuiApplication>
#include <QPainter>
#include <QStringList>

namespace {

constexpr QRgb kDesktop = qRgb(58, 98, 140);

// Copies `from` onto `to` at `at`, leaving out pixels of the mask colour.
void maskedCopy(QImage &to, const QImage &from, QPoint at, bool useMask, QRgb mask)
{
    for (int y = 0; y < from.height(); ++y)
        for (int x = 0; x < from.width(); ++x) {
            const QRgb p = from.pixel(x, y) | 0xFF000000;
            const int tx = at.x() + x, ty = at.y() + y;
            if ((useMask && p == mask) || tx < 0 || ty < 0 || tx >= to.width() || ty >= to.height())
                continue;
            to.setPixel(tx, ty, p);
        }
}

QImage frameOf(const QImage &strip, int frames, int index)
{
    const int w = strip.width() / frames;
    return strip.copy(index * w, 0, w, strip.height());
}

bool hasFonts()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

void drawCells(QImage &face, const QImage &cells, const char *layout, const char *text,
               const QRect &place)
{
    const int cell = cells.width() / int(strlen(layout));
    const int y = place.top() + (place.height() - cells.height()) / 2;
    int x = place.left();
    for (const char *t = text; *t; ++t) {
        const char *hit = strchr(layout, *t);
        if (hit) {
            const QImage g = cells.copy(int(hit - layout) * cell, 0, cell, cells.height());
            maskedCopy(face, g.copy(0, 0, std::min(cell, place.right() - x + 1), g.height()),
                       QPoint(x, y), false, 0);
        }
        x += std::max(1, cell + 2);
    }
}

void drawSlider(QImage &face, const QImage &thumbs, const QRect &place, double fraction)
{
    const QImage thumb = thumbs.copy(0, 0, thumbs.width() / 2, thumbs.height());
    const int travel = place.width() - thumb.width();
    const int x = place.left() + int(std::lround(travel * fraction));
    const int y = place.top() + (place.height() - thumb.height()) / 2;
    maskedCopy(face, thumb, QPoint(x, y), false, 0);
}

void writeText(QImage &face, const QRect &r, const QString &text, QRgb colour, int pointSize)
{
    if (!hasFonts())
        return;
    QPainter p(&face);
    p.setClipRect(r);
    QFont f(QStringLiteral("Sans Serif"));
    f.setPointSize(pointSize);
    p.setFont(f);
    p.setPen(QColor(colour));
    p.drawText(r.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
}

// Stand-ins for the plain widgets of the list window.
void drawListWidgets(QImage &face)
{
    QPainter p(&face);
    const auto layout = listArtLayout();
    auto at = [&](const char *name) {
        for (const auto &pl : layout)
            if (std::string_view(pl.control) == name)
                return pl.normal;
        return QRect();
    };
    const QRect panel = at("Panel3");
    p.fillRect(panel, QColor(28, 30, 34));
    p.setPen(QColor(20, 21, 24));
    p.drawLine(panel.topLeft(), panel.topRight());
    p.drawLine(panel.topLeft(), panel.bottomLeft());
    const QRect listBox = panel.adjusted(3, 3, -3, -3);
    p.fillRect(listBox, Qt::black);
    for (const char *name : {"LoadSBtn", "addSBtn", "delSBtn", "SaveSBtn"}) {
        const QRect b = at(name);
        p.fillRect(b, QColor(58, 61, 67));
        p.setPen(QColor(160, 165, 172));
        p.drawRect(b.adjusted(8, 5, -9, -6));
    }
    p.end();
    if (hasFonts()) {
        const QStringList entries = {QStringLiteral("1. Morning Birds - Dawn Chorus"),
                                     QStringLiteral("2. Quiet Rain - Window Seat"),
                                     QStringLiteral("3. field-recording-04")};
        for (int i = 0; i < int(entries.size()); ++i)
            writeText(face, QRect(listBox.left(), listBox.top() + 13 * i, listBox.width(), 13),
                      entries[i], skinpalette::kListText, 7);
        writeText(face, QRect(146, 8, 120, 14), QStringLiteral("MP3 list"), skinpalette::kListText,
                  8);
    }
}

QImage compose(const std::function<QImage(const QString &)> &graphic, const QString &faceName,
               std::span<const TArtPlacement> layout, bool small)
{
    QImage face = graphic(faceName);
    if (face.isNull())
        return {};
    face = face.convertToFormat(QImage::Format_RGB32);
    const QImage bare = face;
    if (!small && faceName == QStringLiteral("main_list.bmp"))
        drawListWidgets(face);
    for (const auto &p : layout) {
        const QRect place = small ? p.small : p.normal;
        if (place.isEmpty())
            continue;
        if (!p.graphic) {
            if (std::string_view(p.control) == "messages_window") {
                QPainter(&face).fillRect(place, Qt::black);
                writeText(face, place, QStringLiteral("No MP3 Playing..."), skinpalette::kAccent,
                          8);
            }
            continue;
        }
        const QString name = QString::fromLatin1(p.graphic);
        const QImage strip = graphic(name);
        if (strip.isNull())
            continue;
        const bool keyMask =
            name == QStringLiteral("play.bmp") || name == QStringLiteral("pause.bmp") ||
            name == QStringLiteral("stop.bmp") || name == QStringLiteral("next.bmp") ||
            name == QStringLiteral("prv.bmp") || name == QStringLiteral("LB.bmp");
        switch (p.kind) {
        case TArtKind::Button:
        case TArtKind::CheckBox: {
            // The list tab is the current page.
            const int frame = std::string_view(p.control) == "list" ? 1 : 0;
            maskedCopy(face, frameOf(strip, p.frames, frame), place.topLeft(), keyMask,
                       skinpalette::kKeyMask);
            // The program writes the page tabs' captions; the preview shows the
            // English ones.
            for (const auto &[control, caption] :
                 {std::pair{"list", "PLAYLIST"}, std::pair{"about", "AUTO PLAY"},
                  std::pair{"aclose", "AUTO CLOSE"}})
                if (std::string_view(p.control) == control) {
                    QPainter painter(&face);
                    painter.translate(place.topLeft());
                    drawTabCaption(painter, frame, QLatin1String(caption));
                }
            break;
        }
        case TArtKind::Slider:
            drawSlider(face, strip, place, std::string_view(p.control) == "vol" ? 0.8 : 0.3);
            break;
        case TArtKind::Text:
            if (p.frames == 3)
                drawCells(face, strip, "123", "3", place);
            else
                drawCells(face, strip, "1234567890:-", "00:00", place);
            break;
        case TArtKind::Panel:
            break;
        }
    }
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            if ((bare.pixel(x, y) | 0xFF000000) == skinpalette::kWindowMask)
                face.setPixel(x, y, kDesktop);
    return face;
}

QImage sheetOf(const std::function<QImage(const QString &)> &graphic, const QStringList &names)
{
    constexpr int kFactor = 4;
    constexpr int kGap = 8;
    int w = 0, h = kGap;
    QList<QImage> pictures;
    for (const QString &n : names) {
        const QImage g = graphic(n);
        if (g.isNull())
            continue;
        pictures.append(enlarged(g.convertToFormat(QImage::Format_RGB32), kFactor));
        w = std::max(w, int(pictures.back().width()));
        h += pictures.back().height() + kGap;
    }
    QImage sheet(w + 2 * kGap, h, QImage::Format_RGB32);
    sheet.fill(qRgb(200, 60, 200));
    int y = kGap;
    QPainter p(&sheet);
    for (const QImage &g : pictures) {
        p.drawImage(kGap, y, g);
        y += g.height() + kGap;
    }
    return sheet;
}

} // namespace

QImage enlarged(const QImage &image, int factor)
{
    return image.scaled(image.width() * factor, image.height() * factor, Qt::IgnoreAspectRatio,
                        Qt::FastTransformation);
}

TSkinPreview renderSkinPreview(const std::function<QImage(const QString &)> &graphic,
                               const QStringList &names)
{
    TSkinPreview out;
    out.normal = compose(graphic, QStringLiteral("maincopy.bmp"), mainArtLayout(), false);
    out.small = compose(graphic, QStringLiteral("maincopyMin.bmp"), mainArtLayout(), true);
    out.list = compose(graphic, QStringLiteral("main_list.bmp"), listArtLayout(), false);
    out.sheet = sheetOf(graphic, names);
    return out;
}
