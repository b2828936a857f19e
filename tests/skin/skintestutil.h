#pragma once

#include "skin/tskingraphic.h"
#include "skin/tskingraphics.h"
#include "skin/tskintypes.h"

#include <QByteArray>
#include <QImage>
#include <QtEndian>
#include <functional>

namespace skintest {

// A picture filled with one colour (0x00BBGGRR).
inline QImage solid(int w, int h, TColor color)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(RgbFromColor(color));
    return image;
}

// A picture whose every pixel is given by f(x, y) as 0x00BBGGRR.
inline QImage painted(int w, int h, const std::function<TColor(int, int)> &f)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, RgbFromColor(f(x, y)));
    return image;
}

inline void add(TSkinGraphics &store, const QString &name, const QImage &image)
{
    store.Add(TSkinGraphic(name, image));
}

inline qint32 int32At(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<qint32>(b.constData() + at);
}

inline void putInt32(QByteArray &b, qsizetype at, qint32 v)
{
    qToLittleEndian(v, b.data() + at);
}

} // namespace skintest
