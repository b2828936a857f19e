#include "common/readfile.h"

#include "common/writetarget.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString FileContent::reason() const
{
    switch (status) {
    case ReadStatus::NotRegular:
        return QCoreApplication::translate("FileContent", "Not a regular file.");
    case ReadStatus::Untrusted: // as the system says of what it refuses
        return QString::fromLocal8Bit(std::strerror(EACCES));
    case ReadStatus::TooLarge:
        return QString::fromLocal8Bit(std::strerror(EFBIG));
    case ReadStatus::Read:
        return {};
    case ReadStatus::Missing:
    case ReadStatus::Failed:
        break;
    }
    return QString::fromLocal8Bit(std::strerror(error));
}

int openRegularFile(const QByteArray &path, ReadStatus *status, int *error, int extraFlags)
{
    const int fd =
        ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | extraFlags);
    if (fd < 0) {
        *error = errno;
        *status = errno == ENOENT                               ? ReadStatus::Missing
                  : errno == ELOOP && (extraFlags & O_NOFOLLOW) ? ReadStatus::Untrusted
                  : errno == ENXIO                              ? ReadStatus::NotRegular // a socket
                                                                : ReadStatus::Failed;
        return -1;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        *error = errno;
        *status = ReadStatus::Failed;
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        *error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        *status = ReadStatus::NotRegular;
        ::close(fd);
        return -1;
    }
    // A regular file never blocks; reads after this one are ordinary ones.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    *status = ReadStatus::Read;
    *error = 0;
    return fd;
}

FileContent readWholeFile(const QByteArray &path, qint64 limit, int extraFlags)
{
    FileContent c;
    const int fd = openRegularFile(path, &c.status, &c.error, extraFlags);
    if (fd < 0)
        return c;
    struct stat st;
    if (::fstat(fd, &st) == 0 && limit >= 0 && st.st_size > limit) {
        c.status = ReadStatus::TooLarge;
        ::close(fd);
        return c;
    }
    c.bytes.reserve(qsizetype(st.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            c.status = ReadStatus::Failed;
            c.error = errno;
            c.bytes.clear();
            break;
        }
        if (got == 0)
            break;
        c.bytes.append(buffer, qsizetype(got));
        // A file that grows while it is read must not outgrow the limit.
        if (limit >= 0 && c.bytes.size() > limit) {
            c.status = ReadStatus::TooLarge;
            c.bytes.clear();
            break;
        }
    }
    ::close(fd);
    return c;
}

FileContent readOwnFile(const QByteArray &path, qint64 limit)
{
    QByteArray target;
    if (!resolveOwnFile(path, &target)) {
        FileContent c;
        c.error = errno;
        c.status = errno == ENOENT   ? ReadStatus::Missing
                   : errno == EACCES ? ReadStatus::Untrusted
                                     : ReadStatus::Failed;
        return c;
    }
    // The last name was no link when it was looked at; nobody may make it one since.
    return readWholeFile(target, limit, O_NOFOLLOW);
}
