#include "session/playlistformats.h"

#include "common/errors.h"
#include "common/pathcodec.h"
#include "common/windows1252.h"
#include "session/playlistfile.h"
#include "session/xspf.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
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
        return cleanAbsolutePath(decodePath(bytes));
    }
    if (hasScheme(line))
        return QString();
    const QByteArray bytes = line.toByteArray();
    if (windows1252 && !isValidUtf8(bytes)) {
        const QString raw = cleanAbsolutePath(decodePath(bytes), folder);
        if (!exists(raw))
            return cleanAbsolutePath(decodeWindows1252(bytes), folder);
        return raw;
    }
    return cleanAbsolutePath(decodePath(bytes), folder);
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

// Text for people to read: a file name's bytes that are not UTF-8 (held as lone
// surrogates, pathcodec.h) most likely come from a Western code page, and any other
// lone surrogate is no character at all. Unicode's encoders cannot write either.
QString readableText(const QString &text)
{
    QString out;
    QByteArray bytes;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
            continue;
        }
        if (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF) {
            bytes += char(c.unicode() - 0xDC00);
            if (i + 1 < n && text.at(i + 1).unicode() >= 0xDC80 &&
                text.at(i + 1).unicode() <= 0xDCFF)
                continue;
            out += decodeWindows1252(bytes);
            bytes.clear();
            continue;
        }
        out += c.isSurrogate() ? QChar(QChar::ReplacementCharacter) : c;
    }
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
    return readableText(name);
}

// The fields written beside a path: the tags', made readable, or the name alone.
TTrackInfo trackOf(const QStringList &shownNames, const QList<TTrackInfo> &tracks, qsizetype i,
                   const QString &path)
{
    TTrackInfo t = i < tracks.size() ? tracks.at(i) : TTrackInfo();
    if (t.title.isEmpty()) {
        t.artist.clear();
        t.album.clear();
        t.title = title(shownNames, i, path);
        return t;
    }
    for (QString *text : {&t.artist, &t.title, &t.album})
        *text = readableText(*text);
    return t;
}

// The seconds of the M3U and PLS formats, -1 when not known.
QByteArray seconds(const QList<TTrackInfo> &tracks, qsizetype i)
{
    const qint64 ms = i < tracks.size() ? tracks.at(i).lengthMs : -1;
    return QByteArray::number(ms < 0 ? -1 : (ms + 500) / 1000);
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
                            const QStringList &shownNames, const QList<TTrackInfo> &tracks,
                            QString *error)
{
    QByteArray out;
    switch (format) {
    case PlaylistFormat::Plain:
        return formatPlaylist(paths);
    case PlaylistFormat::M3u:
    case PlaylistFormat::M3u8:
        out = "#EXTM3U\n";
        for (qsizetype i = 0; i < paths.size(); ++i)
            out += "#EXTINF:" + seconds(tracks, i) + ',' +
                   title(shownNames, i, paths.at(i)).toUtf8() + '\n' + encodePath(paths.at(i)) +
                   '\n';
        return out;
    case PlaylistFormat::Pls:
        out = "[playlist]\n";
        for (qsizetype i = 0; i < paths.size(); ++i) {
            const QByteArray n = QByteArray::number(i + 1);
            out += "File" + n + '=' + encodePath(paths.at(i)) + '\n';
            out += "Title" + n + '=' + title(shownNames, i, paths.at(i)).toUtf8() + '\n';
            out += "Length" + n + '=' + seconds(tracks, i) + '\n';
        }
        out += "NumberOfEntries=" + QByteArray::number(paths.size()) + "\nVersion=2\n";
        return out;
    case PlaylistFormat::Xspf: {
        QList<TTrackInfo> written;
        written.reserve(paths.size());
        for (qsizetype i = 0; i < paths.size(); ++i)
            written << trackOf(shownNames, tracks, i, paths.at(i));
        return formatXspf(paths, written, error);
    }
    }
    return out;
}

QStringList readPlaylistAnyFormat(const QString &fileName)
{
    QFile file(fileName);
    openRegularFile(file);
    if (file.size() > kMaxPlaylistFileBytes)
        throw EDawnlarkError(
            QCoreApplication::translate("TPlaylistFile",
                                        "Cannot read \"%1\": at %2 MB it is larger than a "
                                        "playlist can be (%3 MB).")
                .arg(QDir::toNativeSeparators(fileName))
                .arg((file.size() + (1 << 20) - 1) >> 20)
                .arg(kMaxPlaylistFileBytes >> 20));
    PlaylistFormat format = playlistFormatOf(fileName);
    const QString folder = QFileInfo(fileName).absolutePath();
    if (format == PlaylistFormat::Xspf) {
        // Read as it comes: the document's text in UTF-16 is twice its size again.
        QString error;
        QStringList entries = parseXspf(&file, folder, &error);
        if (error.isEmpty() && file.error() != QFileDevice::NoError)
            error = file.errorString();
        if (!error.isEmpty())
            throw EDawnlarkError(
                QCoreApplication::translate("TPlaylistFile",
                                            "Cannot read \"%1\": not an XSPF playlist (%2).")
                    .arg(fileName, error));
        return entries;
    }
    const QByteArray bytes = readOpenFile(file);
    if (format == PlaylistFormat::Plain && withoutBom(bytes).startsWith("#EXTM3U"))
        format = PlaylistFormat::M3u;
    if (format != PlaylistFormat::Plain)
        return parsePlaylistAs(format, bytes, folder);
    // Every line is an entry, an empty one too; a path is taken from the list's folder.
    QStringList entries = parsePlaylist(bytes);
    for (QString &entry : entries)
        if (!entry.isEmpty())
            entry = cleanAbsolutePath(entry, folder);
    return entries;
}

void writePlaylistAs(const QString &fileName, const QStringList &paths,
                     const QStringList &shownNames, const QList<TTrackInfo> &tracks)
{
    QString error;
    const QByteArray bytes =
        formatPlaylistAs(playlistFormatOf(fileName), paths, shownNames, tracks, &error);
    if (!error.isEmpty())
        throw EDawnlarkError(
            QCoreApplication::translate("TPlaylistFile",
                                        "Cannot save \"%1\": it would not be a well-formed "
                                        "playlist (%2). The file was not written.")
                .arg(QDir::toNativeSeparators(fileName), error));
    replaceFile(fileName, bytes);
}
