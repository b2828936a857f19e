#include "playlist/playlistfile.h"

#include "common/errors.h"
#include "common/pathcodec.h"
#include "common/writetarget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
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

bool holdsLineBreak(const QString &path)
{
    return path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r'));
}

QString lineBreakRefusal(const QStringList &paths)
{
    QString text =
        paths.size() == 1
            ? QCoreApplication::translate(
                  "TPlaylistFile",
                  "Cannot add this file to the playlist: its name holds a line break.")
            : QCoreApplication::translate(
                  "TPlaylistFile",
                  "Cannot add these files to the playlist: their names hold line breaks.");
    for (QString p : paths) {
        p.replace(QLatin1Char('\n'), QLatin1String("\\n"))
            .replace(QLatin1Char('\r'), QLatin1String("\\r"));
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

QByteArray readRegularFile(const QString &fileName)
{
    // A named pipe would block the open until a writer comes and a device such as
    // /dev/zero would never end: only a regular file is read.
    const QFileInfo info(fileName);
    if (info.exists() && !info.isFile())
        throw EDawnlarkError(QCoreApplication::translate(
                                 "TPlaylistFile", "Cannot open file \"%1\". Not a regular file.")
                                 .arg(QDir::toNativeSeparators(fileName)));
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw EDawnlarkError(
            QCoreApplication::translate("TPlaylistFile", "Cannot open file \"%1\". %2")
                .arg(QDir::toNativeSeparators(fileName), f.errorString()));
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw EDawnlarkError(
            QCoreApplication::translate("TPlaylistFile", "Cannot open file \"%1\". %2")
                .arg(QDir::toNativeSeparators(fileName), f.errorString()));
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

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= n;
    }
    return true;
}

} // namespace

void writePlaylistFile(const QString &fileName, const QStringList &paths)
{
    replaceFile(fileName, formatPlaylist(paths));
}

void replaceFile(const QString &fileName, const QByteArray &bytes)
{
    // A new file beside the target, then a rename over it. Not QSaveFile: its
    // anonymous temporary files make ext4 search long for a free inode when a file
    // is replaced many times in a row (a drop of a thousand files).
    // A link leads the write to its file, unless somebody else may have planted it.
    QByteArray native;
    if (!resolveWriteTarget(QFile::encodeName(fileName), &native))
        throwCreateError(fileName, errno);
    const qsizetype slash = native.lastIndexOf('/');
    const QByteArray base = "." + native.mid(slash + 1) + ".";
    const QByteArray dir = slash >= 0 ? native.left(slash + 1) : QByteArray();

    struct stat old;
    const bool existed = ::stat(native.constData(), &old) == 0;
    QByteArray temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = dir + base + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        throwCreateError(fileName, errno);

    bool ok = writeAll(fd, bytes);
    int error = errno;
    // On the disk before the rename, so that a crash or a power cut leaves the old
    // list or the new one, never an empty file. One flush per write: an operation
    // writes the file once, however many entries it adds. A file system that cannot
    // flush (EINVAL) still gets the file.
    if (ok && ::fdatasync(fd) != 0 && errno != EINVAL) {
        ok = false;
        error = errno;
    }
    if (ok && existed)
        ::fchmod(fd, old.st_mode & 07777); // the file keeps its permissions
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temp.constData(), native.constData()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.constData());
        throwCreateError(fileName, error);
    }
}
