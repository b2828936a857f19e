#include "playlist/playlistformats.h"

#include "common/errors.h"
#include "common/pathcodec.h"
#include "common/windows1252.h"
#include "playlist/playlistfile.h"
#include "playlist/xspf.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <sys/stat.h>

namespace {

const QByteArray kBom("\xEF\xBB\xBF");

QByteArrayView withoutBom(const QByteArray &bytes)
{
    QByteArrayView view(bytes);
    return view.startsWith(kBom) ? view.sliced(kBom.size()) : view;
}

// Lines split at LF with a CR before it dropped; blank lines are left out.
QList<QByteArrayView> lines(QByteArrayView text)
{
    QList<QByteArrayView> out;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        QByteArrayView line = text.sliced(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.trimmed().isEmpty())
            out << line;
        start = end + 1;
    }
    return out;
}

bool hasScheme(QByteArrayView line)
{
    const qsizetype colon = line.indexOf("://");
    if (colon <= 0)
        return false;
    for (qsizetype i = 0; i < colon; ++i) {
        const char c = line[i];
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
        if (!ok)
            return false;
    }
    return true;
}

QString resolve(const QString &path, const QString &folder)
{
    if (path.startsWith(QLatin1Char('/')) || folder.isEmpty())
        return QDir::cleanPath(path);
    return QDir::cleanPath(folder + QLatin1Char('/') + path);
}

bool exists(const QString &path)
{
    struct stat st;
    return ::lstat(encodePath(path).constData(), &st) == 0;
}

// One entry line (or PLS value); a null string when it names no local file.
QString entryPath(QByteArrayView line, const QString &folder, bool windows1252)
{
    if (line.size() >= 7 &&
        QByteArrayView(line.first(7)).compare("file://", Qt::CaseInsensitive) == 0) {
        QByteArrayView rest = line.sliced(7);
        const qsizetype slash = rest.indexOf('/');
        if (slash < 0)
            return QString();
        const QByteArrayView host = rest.first(slash);
        if (!host.isEmpty() && host.compare("localhost", Qt::CaseInsensitive) != 0)
            return QString();
        const QByteArray bytes = QByteArray::fromPercentEncoding(rest.sliced(slash).toByteArray());
        return QDir::cleanPath(decodePath(bytes));
    }
    if (hasScheme(line))
        return QString();
    const QByteArray bytes = line.toByteArray();
    if (windows1252 && !isValidUtf8(bytes)) {
        const QString raw = resolve(decodePath(bytes), folder);
        if (!exists(raw))
            return resolve(decodeWindows1252(bytes), folder);
        return raw;
    }
    return resolve(decodePath(bytes), folder);
}

QStringList parseM3u(QByteArrayView text, const QString &folder, bool windows1252)
{
    QStringList out;
    for (QByteArrayView line : lines(text)) {
        if (line.startsWith('#'))
            continue;
        const QString path = entryPath(line, folder, windows1252);
        if (!path.isNull())
            out << path;
    }
    return out;
}

QStringList parsePls(QByteArrayView text, const QString &folder)
{
    std::vector<std::pair<qint64, QString>> numbered;
    for (QByteArrayView line : lines(text)) {
        const qsizetype eq = line.indexOf('=');
        if (eq < 5)
            continue;
        const QByteArrayView key = line.first(eq).trimmed();
        if (key.size() < 5 ||
            QByteArrayView(key.first(4)).compare("file", Qt::CaseInsensitive) != 0)
            continue;
        bool ok = false;
        const qint64 n = key.sliced(4).toLongLong(&ok);
        if (!ok)
            continue;
        const QString path = entryPath(line.sliced(eq + 1), folder, true);
        if (!path.isNull())
            numbered.emplace_back(n, path);
    }
    std::stable_sort(numbered.begin(), numbered.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList out;
    out.reserve(qsizetype(numbered.size()));
    for (auto &e : numbered)
        out << std::move(e.second);
    return out;
}

// The name beside a path: the shown name less its "n. ", or the file's name less
// its extension when the shown name is a bare number (a file that could not be read).
QString title(const QStringList &shownNames, qsizetype i, const QString &path)
{
    QString name = i < shownNames.size() ? shownNames.at(i) : QString();
    qsizetype k = 0;
    while (k < name.size() && name.at(k).isDigit())
        ++k;
    if (k > 0 && QStringView(name).mid(k).startsWith(QLatin1String(". ")))
        name = name.mid(k + 2);
    else
        name = QFileInfo(path).completeBaseName();
    // One line each: a break in a tag must not start an entry of its own.
    for (QChar &c : name)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    return name;
}

} // namespace

PlaylistFormat playlistFormatOf(const QString &fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    if (name.endsWith(QLatin1String(".m3u8"), Qt::CaseInsensitive))
        return PlaylistFormat::M3u8;
    if (name.endsWith(QLatin1String(".m3u"), Qt::CaseInsensitive))
        return PlaylistFormat::M3u;
    if (name.endsWith(QLatin1String(".pls"), Qt::CaseInsensitive))
        return PlaylistFormat::Pls;
    if (name.endsWith(QLatin1String(".xspf"), Qt::CaseInsensitive))
        return PlaylistFormat::Xspf;
    return PlaylistFormat::Plain;
}

bool isPlaylistFileName(const QString &fileName)
{
    return playlistFormatOf(fileName) != PlaylistFormat::Plain;
}

QStringList parsePlaylistAs(PlaylistFormat format, const QByteArray &bytes, const QString &folder)
{
    switch (format) {
    case PlaylistFormat::M3u:
        return parseM3u(withoutBom(bytes), folder, true);
    case PlaylistFormat::M3u8:
        return parseM3u(withoutBom(bytes), folder, false);
    case PlaylistFormat::Pls:
        return parsePls(withoutBom(bytes), folder);
    case PlaylistFormat::Xspf:
        return parseXspf(bytes, folder);
    case PlaylistFormat::Plain:
        break;
    }
    return parsePlaylist(bytes);
}

QByteArray formatPlaylistAs(PlaylistFormat format, const QStringList &paths,
                            const QStringList &shownNames)
{
    QByteArray out;
    switch (format) {
    case PlaylistFormat::Plain:
        return formatPlaylist(paths);
    case PlaylistFormat::M3u:
    case PlaylistFormat::M3u8:
        out = "#EXTM3U\n";
        for (qsizetype i = 0; i < paths.size(); ++i)
            out += "#EXTINF:-1," + title(shownNames, i, paths.at(i)).toUtf8() + '\n' +
                   encodePath(paths.at(i)) + '\n';
        return out;
    case PlaylistFormat::Pls:
        out = "[playlist]\n";
        for (qsizetype i = 0; i < paths.size(); ++i) {
            const QByteArray n = QByteArray::number(i + 1);
            out += "File" + n + '=' + encodePath(paths.at(i)) + '\n';
            out += "Title" + n + '=' + title(shownNames, i, paths.at(i)).toUtf8() + '\n';
            out += "Length" + n + "=-1\n";
        }
        out += "NumberOfEntries=" + QByteArray::number(paths.size()) + "\nVersion=2\n";
        return out;
    case PlaylistFormat::Xspf: {
        QStringList titles;
        titles.reserve(paths.size());
        for (qsizetype i = 0; i < paths.size(); ++i)
            titles << title(shownNames, i, paths.at(i));
        return formatXspf(paths, titles);
    }
    }
    return out;
}

QStringList readPlaylistAnyFormat(const QString &fileName)
{
    const QByteArray bytes = readRegularFile(fileName);
    PlaylistFormat format = playlistFormatOf(fileName);
    if (format == PlaylistFormat::Plain && withoutBom(bytes).startsWith("#EXTM3U"))
        format = PlaylistFormat::M3u;
    const QString folder = QFileInfo(fileName).absolutePath();
    if (format == PlaylistFormat::Xspf) {
        QString error;
        QStringList entries = parseXspf(bytes, folder, &error);
        if (!error.isEmpty())
            throw EDawnlarkError(
                QCoreApplication::translate("TPlaylistFile",
                                            "Cannot read \"%1\": not an XSPF playlist (%2).")
                    .arg(fileName, error));
        return entries;
    }
    return parsePlaylistAs(format, bytes, folder);
}

void writePlaylistAs(const QString &fileName, const QStringList &paths,
                     const QStringList &shownNames)
{
    replaceFile(fileName, formatPlaylistAs(playlistFormatOf(fileName), paths, shownNames));
}
