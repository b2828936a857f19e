#include "schedule/tinifile.h"

#include "common/errors.h"

#include <QFile>
#include <QSaveFile>
#include <vector>

namespace {

// One line of the file with its own line break kept, so that a rewrite leaves
// every line it does not change byte for byte as it was.
struct Line
{
    QByteArray text;
    QByteArray eol;
};

std::vector<Line> splitLines(const QByteArray &data)
{
    std::vector<Line> lines;
    qsizetype start = 0;
    const qsizetype n = data.size();
    while (start < n) {
        qsizetype i = start;
        while (i < n && data[i] != '\r' && data[i] != '\n')
            ++i;
        Line l{data.mid(start, i - start), {}};
        if (i < n) {
            const qsizetype eolLen = (data[i] == '\r' && i + 1 < n && data[i + 1] == '\n') ? 2 : 1;
            l.eol = data.mid(i, eolLen);
            i += eolLen;
        }
        lines.push_back(std::move(l));
        start = i;
    }
    return lines;
}

// The name of a section header line, or a null string for any other line.
QString sectionName(const QByteArray &line)
{
    const QByteArray t = line.trimmed();
    if (!t.startsWith('['))
        return {};
    qsizetype end = t.indexOf(']');
    if (end < 0)
        end = t.size();
    return QString::fromUtf8(t.mid(1, end - 1)).trimmed();
}

// Splits "key = value"; false for lines without an equals sign.
bool splitKey(const QByteArray &line, QString *key, QString *value)
{
    const qsizetype eq = line.indexOf('=');
    if (eq < 0)
        return false;
    *key = QString::fromUtf8(line.left(eq)).trimmed();
    if (value)
        *value = QString::fromUtf8(line.mid(eq + 1)).trimmed();
    return true;
}

// An editor may have saved the file with a UTF-8 byte order mark; it is kept on
// rewrite but must not make the first section unreadable.
QByteArray withoutBom(const QByteArray &data, QByteArray *bom = nullptr)
{
    static const QByteArray mark("\xEF\xBB\xBF");
    if (!data.startsWith(mark))
        return data;
    if (bom)
        *bom = mark;
    return data.mid(mark.size());
}

// New lines follow the file's own breaks, so an LF file does not get mixed breaks.
QByteArray lineBreakOf(const std::vector<Line> &lines)
{
    for (const Line &l : lines)
        if (!l.eol.isEmpty())
            return l.eol;
    return QByteArrayLiteral("\r\n");
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A value that spans lines would turn into keys and sections of its own.
QByteArray oneLine(const QString &s)
{
    QByteArray b = s.toUtf8();
    for (char &c : b)
        if (c == '\r' || c == '\n' || c == '\0')
            c = ' ';
    return b;
}

} // namespace

TIniFile::TIniFile(QString fileName) : m_fileName(std::move(fileName)) {}

QString TIniFile::ReadString(const QString &section, const QString &key,
                             const QString &defaultValue) const
{
    QFile f(m_fileName);
    if (!f.open(QIODevice::ReadOnly))
        return defaultValue;
    const auto lines = splitLines(withoutBom(f.readAll()));
    bool inSection = false;
    for (const Line &l : lines) {
        const QString name = sectionName(l.text);
        if (!name.isNull()) {
            if (inSection)
                break; // only the first section of that name counts
            inSection = sameName(name, section);
            continue;
        }
        QString k, v;
        if (inSection && splitKey(l.text, &k, &v) && sameName(k, key))
            return v;
    }
    return defaultValue;
}

void TIniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    const auto fail = [this] {
        throw EIniFileException(QStringLiteral("Unable to write to %1").arg(m_fileName));
    };

    QByteArray old;
    {
        QFile f(m_fileName);
        if (f.exists()) {
            if (!f.open(QIODevice::ReadOnly))
                fail();
            old = f.readAll();
        }
    }
    QByteArray bom;
    std::vector<Line> lines = splitLines(withoutBom(old, &bom));
    const QByteArray lineBreak = lineBreakOf(lines);
    const QByteArray keyLine = oneLine(key) + '=' + oneLine(value);

    qsizetype sectionAt = -1, insertAt = -1, keyAt = -1;
    for (qsizetype i = 0; i < qsizetype(lines.size()); ++i) {
        const QString name = sectionName(lines[i].text);
        if (!name.isNull()) {
            if (sectionAt >= 0)
                break;
            if (sameName(name, section))
                sectionAt = insertAt = i;
            continue;
        }
        if (sectionAt < 0)
            continue;
        QString k;
        if (splitKey(lines[i].text, &k, nullptr) && sameName(k, key)) {
            keyAt = i;
            break;
        }
        if (!lines[i].text.trimmed().isEmpty())
            insertAt = i;
    }

    if (keyAt >= 0) {
        lines[keyAt].text = keyLine;
    } else if (sectionAt >= 0) {
        if (lines[insertAt].eol.isEmpty())
            lines[insertAt].eol = lineBreak;
        lines.insert(lines.begin() + insertAt + 1, Line{keyLine, lineBreak});
    } else {
        if (!lines.empty() && lines.back().eol.isEmpty())
            lines.back().eol = lineBreak;
        if (!lines.empty() && !lines.back().text.trimmed().isEmpty())
            lines.push_back(Line{{}, lineBreak});
        lines.push_back(Line{'[' + oneLine(section) + ']', lineBreak});
        lines.push_back(Line{keyLine, lineBreak});
    }

    QByteArray out = bom;
    out.reserve(old.size() + keyLine.size() + 32);
    for (const Line &l : lines)
        out += l.text + l.eol;

    QSaveFile f(m_fileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size() || !f.commit())
        fail();
}
