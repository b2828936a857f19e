#pragma once

#include <QByteArrayView>
#include <QString>

// Text in the Western single-byte code page of the desktop the files came from:
// Latin-1 with typographic marks at 0x80..0x9F. The five bytes that code page leaves
// unassigned keep their Latin-1 meaning.
QString decodeWindows1252(QByteArrayView bytes);

// True when the bytes are valid UTF-8 (plain ASCII included).
bool isValidUtf8(QByteArrayView bytes);
