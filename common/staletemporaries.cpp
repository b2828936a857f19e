#include "common/staletemporaries.h"

#include "common/logging.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr time_t kOlderThanSeconds = 30;

bool allOf(QByteArrayView s, bool (*pred)(char))
{
    for (char c : s)
        if (!pred(c))
            return false;
    return !s.isEmpty();
}

bool isLowerAlnum(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isOurs(QByteArrayView entry, const QByteArray &name)
{
    // ".list.ini.k3x9q": a random number in base 36.
    QByteArray hidden(1, '.');
    hidden.append(name).append('.');
    if (entry.startsWith(hidden))
        return entry.size() - hidden.size() <= 13 && allOf(entry.sliced(hidden.size()), isLowerAlnum);
    // "auto.ini.QwErTy": QSaveFile's six random letters.
    QByteArray saved = name;
    saved.append('.');
    if (!entry.startsWith(saved) || entry.size() != saved.size() + 6)
        return false;
    const QByteArrayView tail = entry.sliced(saved.size());
    bool upper = false;
    for (char c : tail)
        upper = upper || (c >= 'A' && c <= 'Z');
    return upper && allOf(tail, isLetter);
}

} // namespace

void removeStaleTemporaries(const QString &folder, const QStringList &names)
{
    const QByteArray dirPath = QFile::encodeName(folder);
    DIR *dir = ::opendir(dirPath.constData());
    if (!dir)
        return;
    QList<QByteArray> ours;
    for (const QString &n : names)
        ours << QFile::encodeName(n);
    const time_t now = ::time(nullptr);
    while (const dirent *e = ::readdir(dir)) {
        const QByteArrayView entry(e->d_name, qsizetype(qstrlen(e->d_name)));
        bool match = false;
        for (const QByteArray &n : ours)
            match = match || isOurs(entry, n);
        struct stat st;
        if (!match || ::fstatat(::dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
            now - st.st_mtime < kOlderThanSeconds)
            continue;
        if (::unlinkat(::dirfd(dir), e->d_name, 0) == 0)
            qCInfo(lcPlayer) << "removed the leftover of an interrupted write:" << e->d_name;
    }
    ::closedir(dir);
}
