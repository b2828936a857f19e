#include "common/pathcodec.h"

#include <QDir>
#include <QStringDecoder>

namespace {

// Length of the valid UTF-8 sequence at p (at most n bytes), 0 when there is none;
// its code point goes to *out.
int validSequence(const unsigned char *p, qsizetype n, char32_t *out)
{
    const unsigned char c = p[0];
    int len;
    char32_t cp;
    if (c < 0x80) {
        *out = c;
        return 1;
    }
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (n < len)
        return 0;
    for (int i = 1; i < len; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    // Overlong forms, encoded surrogates and values beyond Unicode are not valid.
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    *out = cp;
    return len;
}

} // namespace

QString decodePath(const QByteArray &bytes)
{
    // A byte order mark is part of a name like any other character: Qt's decoders
    // drop one at the start unless told not to.
    QStringDecoder strict(QStringDecoder::Utf8,
                          QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString fast = strict.decode(bytes);
    if (!strict.hasError())
        return fast;

    QString out;
    out.reserve(bytes.size());
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        char32_t cp = 0;
        const int len = validSequence(p + i, n - i, &cp);
        if (len == 0) {
            out += QChar(char16_t(0xDC00 + p[i]));
            ++i;
            continue;
        }
        if (QChar::requiresSurrogates(cp)) {
            out += QChar(QChar::highSurrogate(cp));
            out += QChar(QChar::lowSurrogate(cp));
        } else {
            out += QChar(char16_t(cp));
        }
        i += len;
    }
    return out;
}

QByteArray encodePath(const QString &path)
{
    QByteArray out;
    out.reserve(path.size());
    const qsizetype n = path.size();
    qsizetype runStart = 0;
    auto flush = [&](qsizetype end) {
        if (end > runStart)
            out += QStringView(path).mid(runStart, end - runStart).toUtf8();
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = path.at(i).unicode();
        const bool escaped = u >= 0xDC80 && u <= 0xDCFF &&
                             (i == 0 || !QChar::isHighSurrogate(path.at(i - 1).unicode()));
        if (!escaped)
            continue;
        flush(i);
        out += char(u - 0xDC00);
        runStart = i + 1;
    }
    flush(n);
    return out;
}

QString cleanAbsolutePath(const QString &path, const QString &folder)
{
    const bool relative = !path.startsWith(QLatin1Char('/'));
    QString out =
        QDir::cleanPath(relative && !folder.isEmpty() ? folder + QLatin1Char('/') + path : path);
    // cleanPath keeps the ".." of "/../etc": the root's parent is the root itself.
    qsizetype up = 0;
    while (out.size() >= up + 3 && QStringView(out).sliced(up, 3) == QLatin1String("/..") &&
           (out.size() == up + 3 || out.at(up + 3) == QLatin1Char('/')))
        up += 3;
    if (up > 0)
        out = out.size() == up ? QStringLiteral("/") : out.sliced(up);
    return out;
}
