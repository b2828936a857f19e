#include "playlist/xspf.h"

#include "common/pathcodec.h"

#include <QDir>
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
        return QDir::cleanPath(decoded(rest));
    }
    if (startsWithScheme(text))
        return QString();
    const QString path = decoded(text);
    if (path.startsWith(QLatin1Char('/')) || folder.isEmpty())
        return QDir::cleanPath(path);
    return QDir::cleanPath(folder + QLatin1Char('/') + path);
}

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

QStringList parseXspf(const QByteArray &bytes, const QString &folder, QString *error)
{
    QXmlStreamReader xml(bytes);
    QStringList out;
    // The element names from the root down, namespace aside: Audacious writes the
    // XSPF namespace, hand-made files often none.
    QStringList open;
    bool trackHasPath = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            open << xml.name().toString();
            static const QStringList track{QStringLiteral("playlist"), QStringLiteral("trackList"),
                                           QStringLiteral("track")};
            static const QStringList location = track + QStringList{QStringLiteral("location")};
            if (open == track) {
                trackHasPath = false;
            } else if (open == location) {
                const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                open.removeLast(); // readElementText consumed the end element
                if (trackHasPath || xml.hasError())
                    break;
                const QString path = locationPath(text, folder);
                if (!path.isNull()) {
                    out << path;
                    trackHasPath = true;
                }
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
    if (xml.hasError() && error)
        *error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return out;
}

QByteArray formatXspf(const QStringList &paths, const QStringList &titles)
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
        const QString title = i < titles.size() ? xmlText(titles.at(i)) : QString();
        if (!title.isEmpty())
            xml.writeTextElement(QStringLiteral("title"), title);
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    return out;
}
