#include "schedule/tinifile.h"

#include "common/errors.h"

#include "common/readfile.h"
#include "common/replacefile.h"
#include "common/writetarget.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QFile>

#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace {

// One line of the file as a view into its bytes: `text` without its line break,
// `end` the offset just past the break. Nothing is copied per line, so reading a
// large file costs the file and no more.
struct Line
{
    QByteArrayView text;
    qsizetype textEnd = 0;
    qsizetype end = 0;
};

// Calls f(line) for each line until it returns false.
template <typename F> void forEachLine(QByteArrayView data, F &&f)
{
    const char *p = data.data();
    const qsizetype n = data.size();
    qsizetype start = 0;
    while (start < n) {
        qsizetype i = start;
        while (i < n && p[i] != '\r' && p[i] != '\n')
            ++i;
        Line l{data.sliced(start, i - start), i, i};
        if (i < n)
            l.end = i + ((p[i] == '\r' && i + 1 < n && p[i + 1] == '\n') ? 2 : 1);
        if (!f(l))
            return;
        start = l.end;
    }
}

// The name of a section header line, or a null string for any other line.
QString sectionName(QByteArrayView line)
{
    const QByteArrayView t = line.trimmed();
    if (!t.startsWith('['))
        return {};
    qsizetype end = t.indexOf(']');
    if (end < 0)
        end = t.size();
    return QString::fromUtf8(t.sliced(1, end - 1)).trimmed();
}

// Splits "key = value"; false for lines without an equals sign.
bool splitKey(QByteArrayView line, QString *key, QString *value)
{
    const qsizetype eq = line.indexOf('=');
    if (eq < 0)
        return false;
    *key = QString::fromUtf8(line.first(eq)).trimmed();
    if (value)
        *value = QString::fromUtf8(line.sliced(eq + 1)).trimmed();
    return true;
}

// An editor may have saved the file with a UTF-8 byte order mark; it is kept on
// rewrite but must not make the first section unreadable.
QByteArrayView withoutBom(QByteArrayView data, QByteArrayView *bom = nullptr)
{
    static constexpr QByteArrayView mark("\xEF\xBB\xBF");
    if (!data.startsWith(mark))
        return data;
    if (bom)
        *bom = mark;
    return data.sliced(mark.size());
}

// New lines follow the file's own breaks, so an LF file does not get mixed breaks.
QByteArrayView lineBreakOf(QByteArrayView data)
{
    for (qsizetype k = 0; k < data.size(); ++k) {
        if (data[k] == '\n')
            return "\n";
        if (data[k] == '\r')
            return k + 1 < data.size() && data[k + 1] == '\n' ? "\r\n" : "\r";
    }
    return "\r\n";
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

namespace {

// The stored text of the key; none when the file, the section or the key is missing.
std::optional<QString> findValue(const QString &fileName, const QString &section,
                                 const QString &key)
{
    const FileContent file = readOwnFile(QFile::encodeName(fileName));
    if (!file.ok())
        return std::nullopt;
    const QByteArray &data = file.bytes;
    std::optional<QString> found;
    bool inSection = false;
    forEachLine(withoutBom(data), [&](const Line &l) {
        const QString name = sectionName(l.text);
        if (!name.isNull()) {
            if (inSection)
                return false; // only the first section of that name counts
            inSection = sameName(name, section);
            return true;
        }
        QString k, v;
        if (inSection && splitKey(l.text, &k, &v) && sameName(k, key)) {
            found = v;
            return false;
        }
        return true;
    });
    return found;
}

} // namespace

QString TIniFile::ReadString(const QString &section, const QString &key,
                             const QString &defaultValue) const
{
    return findValue(m_fileName, section, key).value_or(defaultValue);
}

bool TIniFile::ValueExists(const QString &section, const QString &key) const
{
    return findValue(m_fileName, section, key).has_value();
}

void TIniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    const auto fail = [this] {
        throw EIniFileException(
            QCoreApplication::translate("TIniFile", "Unable to write to %1").arg(m_fileName));
    };

    // The file a link leads to is written, unless somebody else may have planted
    // the link or may change the folder; a named pipe or a device in its place is
    // never replaced.
    QByteArray target;
    if (!resolveOwnFile(QFile::encodeName(m_fileName), &target))
        fail();
    FileContent file = readWholeFile(target, -1, O_NOFOLLOW);
    const bool exists = file.status != ReadStatus::Missing;
    if (!file.ok() && exists)
        fail();
    const QByteArray old = std::move(file.bytes);

    QByteArrayView bom;
    const QByteArrayView body = withoutBom(old, &bom);
    const QByteArrayView lineBreak = lineBreakOf(body);
    const QByteArray keyLine = oneLine(key) + '=' + oneLine(value);

    bool inSection = false, sectionFound = false, keyFound = false;
    Line insertAfter, keyLineAt, last;
    forEachLine(body, [&](const Line &l) {
        last = l;
        const QString name = sectionName(l.text);
        if (!name.isNull()) {
            if (inSection)
                return false;
            if (sameName(name, section)) {
                inSection = sectionFound = true;
                insertAfter = l;
            }
            return true;
        }
        if (!inSection)
            return true;
        QString k;
        if (splitKey(l.text, &k, nullptr) && sameName(k, key)) {
            keyLineAt = l;
            keyFound = true;
            return false;
        }
        if (!l.text.trimmed().isEmpty())
            insertAfter = l;
        return true;
    });
    // Without the section the scan ran to the end, so `last` is the last line.

    QByteArray out;
    out.reserve(old.size() + keyLine.size() + section.size() + 16);
    out += bom;
    if (keyFound) {
        const qsizetype start = keyLineAt.text.data() - body.data();
        out += body.first(start);
        out += keyLine;
        out += body.sliced(keyLineAt.textEnd);
    } else if (sectionFound) {
        out += body.first(insertAfter.textEnd);
        if (insertAfter.end == insertAfter.textEnd) {
            out += lineBreak;
        } else {
            out += body.sliced(insertAfter.textEnd, insertAfter.end - insertAfter.textEnd);
        }
        out += keyLine;
        out += lineBreak;
        out += body.sliced(insertAfter.end);
    } else {
        out += body;
        if (!body.isEmpty() && last.end == last.textEnd)
            out += lineBreak;
        if (!body.isEmpty() && !last.text.trimmed().isEmpty())
            out += lineBreak;
        out += '[' + oneLine(section) + ']';
        out += lineBreak;
        out += keyLine;
        out += lineBreak;
    }

    // A settings file made read-only is the user's word that it stays as it is.
    if ((exists && ::access(target.constData(), W_OK) != 0) || !replaceFileAtomically(target, out))
        fail();
}
