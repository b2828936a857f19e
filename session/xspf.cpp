#include "session/xspf.h"

#include "common/pathcodec.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

bool startsWithScheme(QStringView text)
{
    // RFC 3986: ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ) ":"
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char(':'))
            return i > 0;
        const bool alpha = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
        const bool more = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                          c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('.');
        if (!alpha && !(i > 0 && more))
            return false;
    }
    return false;
}

QString decoded(QStringView encoded)
{
    return decodePath(QByteArray::fromPercentEncoding(encoded.toUtf8()));
}

// The local file a location names, or a null string.
QString locationPath(const QString &location, const QString &folder)
{
    const QString text = location.trimmed();
    if (text.isEmpty())
        return QString();
    if (text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        QStringView rest = QStringView(text).sliced(5);
        if (rest.startsWith(QLatin1String("//"))) {
            rest = rest.sliced(2);
            const qsizetype slash = rest.indexOf(QLatin1Char('/'));
            if (slash < 0)
                return QString();
            const QStringView host = rest.first(slash);
            if (!host.isEmpty() && host.compare(QLatin1String("localhost"), Qt::CaseInsensitive))
                return QString();
            rest = rest.sliced(slash);
        }
        if (!rest.startsWith(QLatin1Char('/')))
            return QString();
        return cleanAbsolutePath(decoded(rest));
    }
    if (startsWithScheme(text))
        return QString();
    return cleanAbsolutePath(decoded(text), folder);
}

// The offset of the first byte that cannot be part of UTF-8 text, or the size when
// there is none; *cut is the number of bytes at the end that start a sequence the
// end cuts short (they are not counted as a fault).
qsizetype utf8Fault(QByteArrayView bytes, qsizetype *cut)
{
    *cut = 0;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The length of the sequence and the range of its second byte, which rules
        // out overlong forms, encoded surrogates and values beyond U+10FFFF.
        int len = 0;
        unsigned char lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF)
            len = 2;
        else if (c >= 0xE0 && c <= 0xEF)
            len = 3, lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
        else if (c >= 0xF0 && c <= 0xF4)
            len = 4, lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
        else
            return i;
        for (int k = 1; k < len; ++k) {
            if (i + k == n) {
                *cut = n - i;
                return i;
            }
            const unsigned char b = p[i + k];
            if (k == 1 ? (b < lo || b > hi) : (b & 0xC0) != 0x80)
                return i;
        }
        i += len;
    }
    return n;
}

// The text of a file as the XML reader reads it, up to the first byte that is not
// UTF-8. The reader's own decoder stops there as well, but names the line where the
// block of text it had read began; this names the line of the byte.
class Utf8Watch : public QIODevice
{
public:
    explicit Utf8Watch(QIODevice *source) : m_source(source)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    // The line of the first byte that is not UTF-8; 0 while there is none.
    qint64 faultLine() const { return m_faultLine; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (m_at == m_block.size() && !fill())
            return 0;
        const qint64 n = qMin(maxSize, qint64(m_block.size() - m_at));
        memcpy(data, m_block.constData() + m_at, size_t(n));
        m_at += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    bool fill()
    {
        if (m_faultLine > 0)
            return false;
        m_block = m_cut + m_source->read(1 << 16);
        m_at = 0;
        m_cut.clear();
        if (m_first) {
            m_first = false;
            m_check = declaresUtf8(m_block);
        }
        if (!m_check)
            return !m_block.isEmpty();
        qsizetype cut = 0;
        qsizetype fault = utf8Fault(m_block, &cut);
        // A sequence the end of the file cuts short is a fault like any other.
        if (cut > 0 && m_source->atEnd())
            cut = 0;
        if (fault < m_block.size() && cut == 0) {
            m_faultLine = m_line + QByteArrayView(m_block).first(fault).count('\n');
        } else {
            m_cut = m_block.sliced(fault);
            fault = m_block.size() - cut;
        }
        m_block.truncate(fault);
        m_line += m_block.count('\n');
        return !m_block.isEmpty();
    }

    // XML is UTF-8 unless a byte order mark or its declaration says otherwise.
    static bool declaresUtf8(QByteArrayView start)
    {
        if (start.startsWith("\xFE\xFF") || start.startsWith("\xFF\xFE") ||
            (start.size() >= 2 && (start[0] == '\0' || start[1] == '\0')))
            return false;
        if (!start.startsWith("<?xml"))
            return true;
        const qsizetype end = start.indexOf("?>");
        const QByteArrayView declaration = start.first(end < 0 ? start.size() : end);
        const qsizetype at = declaration.indexOf("encoding");
        if (at < 0)
            return true;
        QByteArrayView value = declaration.sliced(at + 8).trimmed();
        if (!value.startsWith('='))
            return true;
        value = value.sliced(1).trimmed();
        if (value.isEmpty())
            return true;
        const char quote = value[0];
        value = value.sliced(1);
        const qsizetype close = value.indexOf(quote);
        const QByteArrayView name = close < 0 ? value : value.first(close);
        return name.compare("UTF-8", Qt::CaseInsensitive) == 0 ||
               name.compare("UTF8", Qt::CaseInsensitive) == 0;
    }

    QIODevice *m_source;
    QByteArray m_block, m_cut;
    qsizetype m_at = 0;
    qint64 m_line = 1;
    qint64 m_faultLine = 0;
    bool m_first = true;
    bool m_check = true;
};

// XML 1.0 has no way to write most control characters, not even escaped.
QString xmlText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\t' || u >= 0x20)
            out += u == 0xFFFE || u == 0xFFFF ? QChar(u' ') : c;
        else
            out += QLatin1Char(' ');
    }
    return out;
}

} // namespace

QStringList parseXspf(QIODevice *device, const QString &folder, QString *error,
                      QList<TTrackInfo> *tracks)
{
    Utf8Watch watched(device);
    QXmlStreamReader xml(&watched);
    QStringList out;
    if (tracks)
        tracks->clear();
    // The element names from the root down, namespace aside: Audacious writes the
    // XSPF namespace, hand-made files often none.
    QStringList open;
    bool trackHasPath = false;
    // The fields of the track being read, and which of them it has given.
    TTrackInfo fields;
    QSet<QString> given;
    static const QStringList track{QStringLiteral("playlist"), QStringLiteral("trackList"),
                                   QStringLiteral("track")};
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            open << xml.name().toString();
            if (open == track) {
                trackHasPath = false;
                fields = TTrackInfo();
                given.clear();
                break;
            }
            if (open.size() != track.size() + 1 || open.first(track.size()) != track)
                break;
            const QString name = open.last();
            const bool location = name == QLatin1String("location");
            const bool field = name == QLatin1String("title") || name == QLatin1String("creator") ||
                               name == QLatin1String("album") || name == QLatin1String("duration");
            if (!location && !field)
                break;
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            open.removeLast(); // readElementText consumed the end element
            if (xml.hasError())
                break;
            if (field) {
                if (given.contains(name))
                    break;
                given.insert(name);
                if (name == QLatin1String("title"))
                    fields.title = text.trimmed();
                else if (name == QLatin1String("creator"))
                    fields.artist = text.trimmed();
                else if (name == QLatin1String("album"))
                    fields.album = text.trimmed();
                else {
                    bool ok = false;
                    const qint64 ms = text.trimmed().toLongLong(&ok);
                    fields.lengthMs = ok && ms >= 0 ? ms : -1;
                }
                if (trackHasPath && tracks)
                    tracks->last() = fields;
                break;
            }
            if (trackHasPath)
                break;
            const QString path = locationPath(text, folder);
            if (!path.isNull()) {
                out << path;
                if (tracks)
                    *tracks << fields;
                trackHasPath = true;
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!open.isEmpty())
                open.removeLast();
            break;
        default:
            break;
        }
    }
    if (!error)
        return out;
    // The reader saw the text up to the first byte that is not UTF-8; a fault of its
    // own before that byte comes first, the end it met there is no fault of the text.
    if (xml.hasError() &&
        (watched.faultLine() == 0 || xml.error() != QXmlStreamReader::PrematureEndOfDocumentError))
        *error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    else if (watched.faultLine() > 0)
        *error = QStringLiteral("line %1: %2")
                     .arg(watched.faultLine())
                     .arg(QCoreApplication::translate("TPlaylistFile", "the text is not UTF-8"));
    return out;
}

QStringList parseXspf(const QByteArray &bytes, const QString &folder, QString *error,
                      QList<TTrackInfo> *tracks)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return parseXspf(&buffer, folder, error, tracks);
}

QByteArray formatXspf(const QStringList &paths, const QList<TTrackInfo> &tracks, QString *error)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeDefaultNamespace(QStringLiteral("http://xspf.org/ns/0/"));
    xml.writeStartElement(QStringLiteral("playlist"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1"));
    xml.writeStartElement(QStringLiteral("trackList"));
    for (qsizetype i = 0; i < paths.size(); ++i) {
        xml.writeStartElement(QStringLiteral("track"));
        xml.writeTextElement(
            QStringLiteral("location"),
            QString::fromLatin1("file://" + encodePath(paths.at(i)).toPercentEncoding("/")));
        const TTrackInfo t = i < tracks.size() ? tracks.at(i) : TTrackInfo();
        // In the order the format lists them.
        for (const auto &[element, text] : {std::pair{QStringLiteral("title"), &t.title},
                                            std::pair{QStringLiteral("creator"), &t.artist},
                                            std::pair{QStringLiteral("album"), &t.album}}) {
            const QString written = xmlText(*text);
            if (!written.isEmpty())
                xml.writeTextElement(element, written);
        }
        if (t.lengthMs >= 0)
            xml.writeTextElement(QStringLiteral("duration"), QString::number(t.lengthMs));
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    // Text the writer cannot encode (a lone surrogate) leaves its elements without
    // names and goes on; whatever else might slip through, the document is read back
    // before anybody gets it.
    QString fault;
    if (xml.hasError()) {
        fault = QCoreApplication::translate("TPlaylistFile",
                                            "a name or title holds text that is not Unicode");
    } else {
        QXmlStreamReader check(out);
        while (!check.atEnd())
            check.readNext();
        if (check.hasError())
            fault = QStringLiteral("line %1: %2").arg(check.lineNumber()).arg(check.errorString());
    }
    if (fault.isEmpty())
        return out;
    if (error)
        *error = fault;
    return QByteArray();
}
