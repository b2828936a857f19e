#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The BMP files inside a skin store: their headers checked against the bytes they
// came with, decoded to Format_RGB32, and written in the store's own form. Every
// fault throws EInvalidFormat("Invalid file format: ..."), naming the entry (a
// number from 1; 0 for a picture read again later).
namespace BmpFile {

inline constexpr qint64 kFileHeaderSize = 14;
inline constexpr qint64 kInfoHeaderSize = 40;

// Throws EInvalidFormat("Invalid file format: <what>"), the error of every fault in
// a skin store.
[[noreturn]] void failInvalidFormat(const QString &what);

// Checks the headers of a whole BMP file (at least its two headers long), so that a
// lying header cannot make the decoder allocate or read beyond its bytes: the
// size (above 0, at most 4096 a side), the depth, the compression, and that the
// pixels lie within the bytes.
void checkBmp(const QByteArray &bmp, int entry);

// The following take a file that passed checkBmp.

// Uncompressed 24-bit rows with one plane, the store's own form.
bool isPlainBmp(const QByteArray &bmp);
// Such a file's picture, or a null image for any other kind of file.
QImage readPlainBmp(const QByteArray &bmp);
// Any BMP file's picture; one the decoder cannot read throws.
QImage decodeBmp(const QByteArray &bmp, int entry);
// The bytes its picture takes once decoded (32 bits a pixel).
qint64 decodedBytes(const QByteArray &bmp);

// A 24-bit BMP file with the pixel rows at offset 54, bottom-up.
QByteArray bmpFile(const QImage &source);

} // namespace BmpFile
