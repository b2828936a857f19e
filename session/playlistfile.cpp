#include "session/playlistfile.h"

#include "common/errors.h"
#include "common/pathcodec.h"
#include "common/readfile.h"
#include "common/replacefile.h"
#include "common/writetarget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <unistd.h>

QStringList parsePlaylist(const QByteArray &bytes)
{
    QStringList lines;
    const char *p = bytes.constData();
    const char *end = p + bytes.size();
    const char *nul = static_cast<const char *>(memchr(p, '\0', size_t(bytes.size())));
    if (nul)
        end = nul;
    while (p < end) {
        const char *start = p;
        while (p < end && *p != '\r' && *p != '\n')
            ++p;
        lines << decodePath(QByteArray(start, p - start));
        if (p < end && *p == '\r')
            ++p;
        if (p < end && *p == '\n')
            ++p;
    }
    return lines;
}

bool holdsLineBreakOrNul(const QString &path)
{
    for (const QChar c : path)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(u'\0'))
            return true;
    return false;
}

QString lineBreakRefusal(const QStringList &paths)
{
    QString text =
        paths.size() == 1
            ? QCoreApplication::translate(
                  "TPlaylistFile", "Cannot add this file to the playlist: its name holds a line "
                                   "break or a NUL byte.")
            : QCoreApplication::translate(
                  "TPlaylistFile", "Cannot add these files to the playlist: their names hold line "
                                   "breaks or NUL bytes.");
    for (QString p : paths) {
        p.replace(QLatin1Char('\n'), QLatin1String("\\n"))
            .replace(QLatin1Char('\r'), QLatin1String("\\r"))
            .replace(QChar(u'\0'), QLatin1String("\\0"));
        text += QLatin1Char('\n') + QDir::toNativeSeparators(p);
    }
    return text;
}

QByteArray formatPlaylist(const QStringList &paths)
{
    QByteArray out;
    qsizetype size = 0;
    for (const QString &p : paths)
        size += p.size() + 2;
    out.reserve(size);
    for (const QString &p : paths) {
        out += encodePath(p);
        out += "\r\n";
    }
    return out;
}

namespace {

[[noreturn]] void throwOpenError(const QString &fileName, const FileContent &file)
{
    if (file.status == ReadStatus::NotRegular)
        throw EDawnlarkError(QCoreApplication::translate(
                                 "TPlaylistFile", "Cannot open file \"%1\". Not a regular file.")
                                 .arg(QDir::toNativeSeparators(fileName)));
    throw EDawnlarkError(QCoreApplication::translate("TPlaylistFile", "Cannot open file \"%1\". %2")
                             .arg(QDir::toNativeSeparators(fileName), file.reason()));
}

} // namespace

QByteArray readRegularFile(const QString &fileName)
{
    // A named pipe would block the open until a writer comes and a device such as
    // /dev/zero would never end: only a regular file is read.
    const FileContent file = readWholeFile(encodePath(fileName));
    if (!file.ok())
        throwOpenError(fileName, file);
    return file.bytes;
}

std::optional<QStringList> readOwnPlaylistFile(const QString &fileName)
{
    const FileContent file = readOwnFile(encodePath(fileName));
    if (file.status == ReadStatus::Missing)
        return std::nullopt;
    if (!file.ok())
        throwOpenError(fileName, file);
    return parsePlaylist(file.bytes);
}

void openRegularFile(QFile &file)
{
    const QString fileName = file.fileName();
    ReadStatus status = ReadStatus::Failed;
    int error = 0;
    const int fd = openRegularFile(encodePath(fileName), &status, &error);
    if (fd < 0) {
        FileContent failed;
        failed.status = status;
        failed.error = error;
        throwOpenError(fileName, failed);
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw EDawnlarkError(
            QCoreApplication::translate("TPlaylistFile", "Cannot open file \"%1\". %2")
                .arg(QDir::toNativeSeparators(fileName), file.errorString()));
    }
}

QByteArray readOpenFile(QFile &file)
{
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EDawnlarkError(
            QCoreApplication::translate("TPlaylistFile", "Cannot open file \"%1\". %2")
                .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
    return bytes;
}

QStringList readPlaylistFile(const QString &fileName)
{
    return parsePlaylist(readRegularFile(fileName));
}

namespace {

[[noreturn]] void throwCreateError(const QString &fileName, int error)
{
    throw EFCreateError(
        QCoreApplication::translate("TPlaylistFile", "Cannot create file \"%1\". %2")
            .arg(QDir::toNativeSeparators(fileName), QString::fromLocal8Bit(strerror(error))));
}

} // namespace

void writePlaylistFile(const QString &fileName, const QStringList &paths)
{
    replaceFile(fileName, formatPlaylist(paths));
}

void writeOwnPlaylistFile(const QString &fileName, const QStringList &paths)
{
    replaceFile(fileName, formatPlaylist(paths), true);
}

void replaceFile(const QString &fileName, const QByteArray &bytes, bool ownFile)
{
    // A link leads the write to its file, unless somebody else may have planted it.
    QByteArray native;
    const QByteArray path = encodePath(fileName);
    if (!(ownFile ? resolveOwnFile(path, &native) : resolveWriteTarget(path, &native)))
        throwCreateError(fileName, errno);
    if (!replaceFileAtomically(native, bytes)) {
        if (errno == EINVAL) // what the reader refuses, the writer does not replace
            throw EFCreateError(
                QCoreApplication::translate("TPlaylistFile", "Cannot create file \"%1\". %2")
                    .arg(QDir::toNativeSeparators(fileName),
                         QCoreApplication::translate("FileContent", "Not a regular file.")));
        throwCreateError(fileName, errno);
    }
}
