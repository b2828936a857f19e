#include "common/replacefile.h"

#include <QRandomGenerator>
#include <QStringBuilder>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr int kNameAttempts = 16;

struct Split
{
    QByteArray folder; // "." for a bare name
    QByteArray prefix; // ".<name>.dawnlark-write."
};

// A form of name nobody gives a file of their own, so that the clean-up never
// takes one for ours: the hidden target's name, our mark and 16 hex digits.
constexpr QByteArrayView kMark = "dawnlark-write.";
constexpr qsizetype kRandomDigits = 16;

Split split(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    Split s;
    s.folder = slash < 0    ? QByteArrayLiteral(".")
               : slash == 0 ? QByteArrayLiteral("/")
                            : path.left(slash);
    s.prefix = QByteArray(1, '.') + path.mid(slash + 1) + QByteArray(1, '.') + kMark.toByteArray();
    return s;
}

QByteArray tempName(const Split &s)
{
    const quint64 random = QRandomGenerator::global()->generate64();
    return s.folder + QByteArray(1, '/') + s.prefix +
           QByteArray::number(random, 16).rightJustified(kRandomDigits, '0');
}

bool isTempName(QByteArrayView entry, const QByteArray &prefix)
{
    if (!entry.startsWith(prefix) || entry.size() != prefix.size() + kRandomDigits)
        return false;
    for (char c : entry.sliced(prefix.size()))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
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

bool lockFile(int fd)
{
    while (::flock(fd, LOCK_EX) != 0)
        if (errno != EINTR)
            return false;
    return true;
}

// The temporary, locked, with a name the caller may rename (unnamed: given a name
// by linkat once the content is on the disk).
int openTemporary(const Split &s, mode_t mode, QByteArray *named)
{
    int fd = ::open(s.folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd >= 0) {
        named->clear();
    } else {
        // Only a file system without unnamed files falls back; a refused folder fails.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return -1;
        for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
            *named = tempName(s);
            fd = ::open(named->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (fd < 0 && errno != EEXIST)
                return -1;
        }
        if (fd < 0)
            return -1;
    }
    if (!lockFile(fd)) {
        const int error = errno;
        if (!named->isEmpty())
            ::unlink(named->constData());
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

bool giveName(int fd, const Split &s, QByteArray *named)
{
    const QByteArray self = QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(fd);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        *named = tempName(s);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, named->constData(), AT_SYMLINK_FOLLOW) ==
            0)
            return true;
        if (errno != EEXIST)
            break;
    }
    named->clear();
    return false;
}

} // namespace

QList<QByteArray> removeKilledTemporaries(const QByteArray &path, int olderThanSeconds)
{
    QList<QByteArray> removed;
    const Split s = split(path);
    DIR *dir = ::opendir(s.folder.constData());
    if (!dir)
        return removed;
    const int dfd = ::dirfd(dir);
    const time_t now = ::time(nullptr);
    while (const dirent *e = ::readdir(dir)) {
        if (!isTempName(QByteArrayView(e->d_name, qsizetype(qstrlen(e->d_name))), s.prefix))
            continue;
        const int fd =
            ::openat(dfd, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat held, named;
        // Ours alone: a regular file of the running user with no other name. The
        // lock is free only when its writer has gone; the name must still be that
        // file, not one that a later write has just given it.
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == ::geteuid() &&
            held.st_nlink == 1 && now - held.st_mtime >= olderThanSeconds &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(dfd, e->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_ino == held.st_ino && named.st_dev == held.st_dev &&
            ::unlinkat(dfd, e->d_name, 0) == 0)
            removed << QByteArray(e->d_name);
        ::close(fd);
    }
    ::closedir(dir);
    return removed;
}

bool replaceFileAtomically(const QByteArray &path, const QByteArray &bytes, mode_t mode)
{
    const Split s = split(path);
    removeKilledTemporaries(path);
    struct stat old;
    const bool existed = ::stat(path.constData(), &old) == 0;
    // A pipe, a device or a folder in its place is not ours to replace; reading it
    // is refused as well, so both sides agree that it is there and unusable.
    if (existed && !S_ISREG(old.st_mode)) {
        errno = S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
        return false;
    }

    // A second try only when a named temporary vanished before its lock was taken:
    // another process's clean-up took it for a killed write's.
    for (int attempt = 0;; ++attempt) {
        QByteArray named;
        const int fd = openTemporary(s, mode, &named);
        if (fd < 0)
            return false;
        const bool unnamed = named.isEmpty();
        bool ok = writeAll(fd, bytes);
        int error = errno;
        // On the disk before the rename, so that a crash or a power cut leaves the
        // old file or the new one, never an empty one. A file system that cannot
        // flush (EINVAL) still gets the file.
        if (ok && ::fdatasync(fd) != 0 && errno != EINVAL) {
            ok = false;
            error = errno;
        }
        if (ok && existed)
            ::fchmod(fd, old.st_mode & 07777);
        if (ok && unnamed && !giveName(fd, s, &named)) {
            ok = false;
            error = errno;
        }
        if (ok && ::rename(named.constData(), path.constData()) != 0) {
            ok = false;
            error = errno;
        }
        if (!ok && !named.isEmpty())
            ::unlink(named.constData());
        // Closed only now: the lock tells a clean-up that the temporary is in use.
        ::close(fd);
        if (ok)
            return true;
        if (!(error == ENOENT && !unnamed && attempt == 0)) {
            errno = error;
            return false;
        }
    }
}
