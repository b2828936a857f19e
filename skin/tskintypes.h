#pragma once

#include <QImage>
#include <QRgb>
#include <QtGlobal>

// Colours of the skin library: RGB packed as 0x00BBGGRR. Pixels are compared as
// such 24-bit values; the alpha channel of a QImage never takes part.
using TColor = quint32;

// No colour: a mask colour of clNone makes no pixel transparent.
inline constexpr TColor clNone = 0x1FFFFFFF;

inline constexpr TColor ColorFromRgb(QRgb rgb)
{
    return TColor(qRed(rgb)) | (TColor(qGreen(rgb)) << 8) | (TColor(qBlue(rgb)) << 16);
}

inline constexpr QRgb RgbFromColor(TColor color)
{
    return qRgb(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

// Colour of pixel (x, y); pixels outside the image never equal any colour, so
// this returns clNone for them.
inline TColor PixelColor(const QImage &image, int x, int y)
{
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return clNone;
    return ColorFromRgb(image.pixel(x, y));
}
