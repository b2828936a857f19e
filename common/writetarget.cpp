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

} // namespace

bool resolveWriteTarget(const QByteArray &path, QByteArray *target)
{
    QByteArray current = path;
    for (int links = 0;; ++links) {
        struct stat link;
        if (::lstat(current.constData(), &link) != 0 || !S_ISLNK(link.st_mode)) {
            *target = current;
            return true;
        }
        if (links == kMaxLinks) {
            errno = ELOOP;
            return false;
        }
        const QByteArray folder = folderOf(current);
        struct stat dir;
        if (::stat(folder.constData(), &dir) != 0)
            return false;
        if (link.st_uid != ::geteuid() && link.st_uid != dir.st_uid &&
            (dir.st_mode & (S_IWGRP | S_IWOTH))) {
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
            to.prepend(folder);
        }
        current = to;
    }
}
