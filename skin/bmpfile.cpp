#include "skin/bmpfile.h"

#include "common/errors.h"

#include <QCoreApplication>
#include <QtEndian>

namespace BmpFile {

void failInvalidFormat(const QString &what)
{
    throw EInvalidFormat(
        QCoreApplication::translate("TSkinGraphics", "Invalid file format: %1").arg(what));
}

namespace {

// Larger pictures than this are no skin; the bound keeps an RLE header claiming a
// huge picture from asking the decoder for hundreds of megabytes.
constexpr qint64 kMaxSide = 4096;

[[noreturn]] void fail(const QString &what)
{
    failInvalidFormat(what);
}

void put16(QByteArray &out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void put32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

} // namespace

void checkBmp(const QByteArray &bmp, int entry)
{
    const auto *d = reinterpret_cast<const uchar *>(bmp.constData());
    const qint64 size = bmp.size();
    const quint32 biSize = qFromLittleEndian<quint32>(d + 14);
    const quint32 offBits = qFromLittleEndian<quint32>(d + 10);
    if (biSize < kInfoHeaderSize || kFileHeaderSize + qint64(biSize) > size)
        fail(QCoreApplication::translate("TSkinGraphics",
                                         "the bitmap of entry %1 has a damaged header.")
                 .arg(entry));
    const qint64 width = qFromLittleEndian<qint32>(d + 18);
    const qint64 height = qFromLittleEndian<qint32>(d + 22);
    const quint16 bitCount = qFromLittleEndian<quint16>(d + 28);
    const quint32 compression = qFromLittleEndian<quint32>(d + 30);
    const qint64 rows = height < 0 ? -height : height;
    if (width <= 0 || rows == 0)
        fail(QCoreApplication::translate("TSkinGraphics",
                                         "the bitmap of entry %1 has an impossible size.")
                 .arg(entry));
    if (width > kMaxSide || rows > kMaxSide)
        fail(QCoreApplication::translate("TSkinGraphics",
                                         "the bitmap of entry %1 is larger than %2 x %2 pixels.")
                 .arg(entry)
                 .arg(kMaxSide));
    if (offBits < kFileHeaderSize + biSize || offBits > size)
        fail(QCoreApplication::translate("TSkinGraphics",
                                         "the bitmap of entry %1 has a damaged header.")
                 .arg(entry));
    if (compression == 0 || compression == 3) { // uncompressed, or with bit fields
        if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 &&
            bitCount != 32)
            fail(QCoreApplication::translate("TSkinGraphics",
                                             "the bitmap of entry %1 has an unknown depth.")
                     .arg(entry));
        const qint64 rowBytes = (width * bitCount + 31) / 32 * 4;
        if (qint64(offBits) + rowBytes * rows > size)
            fail(
                QCoreApplication::translate("TSkinGraphics", "the bitmap of entry %1 is cut short.")
                    .arg(entry));
    } else if (compression == 1 || compression == 2) { // RLE8, RLE4
        // A run of two bytes paints at most 255 pixels. Fewer bytes than that for
        // the size claimed would let a tiny value make the decoder allocate a
        // picture of many megabytes.
        const qint64 runs = (size - qint64(offBits)) / 2;
        if (width * rows > runs * 255)
            fail(
                QCoreApplication::translate("TSkinGraphics", "the bitmap of entry %1 is cut short.")
                    .arg(entry));
    } else {
        fail(QCoreApplication::translate("TSkinGraphics",
                                         "the bitmap of entry %1 is compressed in an unknown way.")
                 .arg(entry));
    }
}

// The store's own form is copied straight into the picture:
// the general decoder takes several times as long, and every start of the player
// reads the whole store. The headers have passed checkBmp, so the rows lie within
// the bytes.
QImage readPlainBmp(const QByteArray &bmp)
{
    const auto *d = reinterpret_cast<const uchar *>(bmp.constData());
    const quint32 offBits = qFromLittleEndian<quint32>(d + 10);
    const qint32 width = qFromLittleEndian<qint32>(d + 18);
    const qint32 height = qFromLittleEndian<qint32>(d + 22);
    const quint16 planes = qFromLittleEndian<quint16>(d + 26);
    const quint16 bitCount = qFromLittleEndian<quint16>(d + 28);
    const quint32 compression = qFromLittleEndian<quint32>(d + 30);
    if (compression != 0 || bitCount != 24 || planes != 1)
        return QImage();
    const int rows = height < 0 ? -height : height;
    const qsizetype rowBytes = (qsizetype(width) * 24 + 31) / 32 * 4;
    QImage image(width, rows, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    for (int y = 0; y < rows; ++y) {
        // Rows run bottom-up unless the height is negative.
        const uchar *src = d + offBits + rowBytes * (height < 0 ? y : rows - 1 - y);
        auto *dst = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x, src += 3)
            dst[x] = qRgb(src[2], src[1], src[0]);
    }
    return image;
}

qint64 decodedBytes(const QByteArray &bmp)
{
    const auto *d = reinterpret_cast<const uchar *>(bmp.constData());
    const qint64 height = qFromLittleEndian<qint32>(d + 22);
    return qint64(qFromLittleEndian<qint32>(d + 18)) * (height < 0 ? -height : height) * 4;
}

bool isPlainBmp(const QByteArray &bmp)
{
    const auto *d = reinterpret_cast<const uchar *>(bmp.constData());
    return qFromLittleEndian<quint32>(d + 30) == 0 && qFromLittleEndian<quint16>(d + 28) == 24 &&
           qFromLittleEndian<quint16>(d + 26) == 1;
}

QImage decodeBmp(const QByteArray &bmp, int entry)
{
    if (QImage direct = readPlainBmp(bmp); !direct.isNull())
        return direct;
    QImage image;
    if (!image.loadFromData(bmp, "BMP") || image.isNull())
        fail(QCoreApplication::translate("TSkinGraphics", "the bitmap of entry %1 cannot be read.")
                 .arg(entry));
    return image.convertToFormat(QImage::Format_RGB32);
}

QByteArray bmpFile(const QImage &source)
{
    const QImage image = source.format() == QImage::Format_RGB32
                             ? source
                             : source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width();
    const int h = image.height();
    const int rowBytes = (w * 3 + 3) / 4 * 4;
    const quint32 pixelBytes = quint32(rowBytes) * quint32(h);
    QByteArray out;
    out.reserve(int(kFileHeaderSize + kInfoHeaderSize) + int(pixelBytes));
    out.append("BM", 2);
    put32(out, quint32(kFileHeaderSize + kInfoHeaderSize) + pixelBytes);
    put16(out, 0);
    put16(out, 0);
    put32(out, quint32(kFileHeaderSize + kInfoHeaderSize));
    put32(out, quint32(kInfoHeaderSize));
    put32(out, quint32(w));
    put32(out, quint32(h));
    put16(out, 1);  // planes
    put16(out, 24); // bits per pixel
    put32(out, 0);  // uncompressed
    put32(out, pixelBytes);
    put32(out, 0); // pixels per metre, x and y
    put32(out, 0);
    put32(out, 0); // colours used, important
    put32(out, 0);
    QByteArray row(rowBytes, '\0');
    for (int y = h - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        char *p = row.data();
        for (int x = 0; x < w; ++x) {
            *p++ = char(qBlue(line[x]));
            *p++ = char(qGreen(line[x]));
            *p++ = char(qRed(line[x]));
        }
        out.append(row);
    }
    return out;
}

} // namespace BmpFile
