#include "common/writetarget.h"

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kMaxLinks = 40; // what the kernel allows in one path

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

bool trustedOwner(uid_t owner)
{
    return owner == ::geteuid() || owner == 0;
}

bool folderAllows(const QByteArray &path)
{
    struct stat dir;
    if (::stat(folderOf(path).constData(), &dir) != 0)
        return false;
    if (!isTrustedFolder(dir.st_uid, dir.st_mode)) {
        errno = EACCES;
        return false;
    }
    return true;
}

bool resolve(const QByteArray &path, QByteArray *target, bool ownFile)
{
    QByteArray current = path;
    for (int links = 0;; ++links) {
        if (ownFile && !folderAllows(current))
            return false;
        struct stat link;
        if (::lstat(current.constData(), &link) != 0 || !S_ISLNK(link.st_mode)) {
            *target = current;
            return true;
        }
        if (links == kMaxLinks) {
            errno = ELOOP;
            return false;
        }
        if (!trustedOwner(link.st_uid)) {
            errno = EACCES;
            return false;
        }
        QByteArray to(PATH_MAX, Qt::Uninitialized);
        const ssize_t n = ::readlink(current.constData(), to.data(), size_t(to.size()));
        if (n < 0)
            return false;
        if (n >= to.size()) {
            errno = ENAMETOOLONG;
            return false;
        }
        to.truncate(n);
        if (!to.startsWith('/')) {
            to.prepend('/');
            to.prepend(folderOf(current));
        }
        current = to;
    }
}

} // namespace

bool isTrustedFolder(uid_t owner, mode_t mode)
{
    // In a folder that everyone may write to, only a sticky one keeps others from
    // renaming or removing what is ours, as /tmp does.
    return trustedOwner(owner) && (!(mode & S_IWOTH) || (mode & S_ISVTX));
}

bool resolveWriteTarget(const QByteArray &path, QByteArray *target)
{
    return resolve(path, target, false);
}

bool resolveOwnFile(const QByteArray &path, QByteArray *target)
{
    return resolve(path, target, true);
}
