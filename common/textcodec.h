#pragma once

#include <QByteArrayView>
#include <QString>

// Single-byte text of the Western Windows code page: Latin-1 but for 0x80..0x9F,
// which hold the curly quotes, dashes, the euro sign and a few letters. The five
// bytes the code page leaves undefined stay the C1 controls they are in Latin-1.
QString decodeWindows1252(QByteArrayView bytes);

// Text whose encoding is not stated (an ID3v1 field, a Latin-1 ID3v2 frame): UTF-8
// when the bytes are valid UTF-8, otherwise Windows-1252.
QString decodeUtf8OrWindows1252(QByteArrayView bytes);
