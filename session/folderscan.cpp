#include "session/folderscan.h"

#include "common/pathcodec.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Digit runs are compared by value: without their leading zeros the longer is the
// greater, and at equal length the first differing digit decides.
int compareNumbers(QStringView a, QStringView b)
{
    auto strip = [](QStringView s) {
        qsizetype i = 0;
        while (i + 1 < s.size() && s[i] == QLatin1Char('0'))
            ++i;
        return s.mid(i);
    };
    const QStringView x = strip(a), y = strip(b);
    if (x.size() != y.size())
        return x.size() < y.size() ? -1 : 1;
    const int c = x.compare(y);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

using Visited = std::set<std::pair<dev_t, ino_t>>;

struct Entry
{
    QString name;
    QByteArray bytes;
    bool folder;
};

void walk(int dirFd, const QString &path, const std::function<bool(const QString &)> &wanted,
          Visited &visited, QStringList &out)
{
    DIR *dir = fdopendir(dirFd);
    if (!dir) {
        ::close(dirFd);
        return;
    }
    std::vector<Entry> entries;
    while (const dirent *e = readdir(dir)) {
        const QByteArray bytes(e->d_name);
        if (bytes == "." || bytes == "..")
            continue;
        const QString name = decodePath(bytes);
        bool folder = e->d_type == DT_DIR;
        if (e->d_type == DT_REG && !wanted(name))
            continue;
        if (e->d_type != DT_REG && e->d_type != DT_DIR) {
            // A link, or a file system that does not say: ask for what it points to.
            struct stat st;
            if (fstatat(dirfd(dir), e->d_name, &st, 0) != 0)
                continue;
            if (S_ISDIR(st.st_mode))
                folder = true;
            else if (!S_ISREG(st.st_mode) || !wanted(name))
                continue;
        }
        entries.push_back({name, bytes, folder});
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry &a, const Entry &b) { return naturalCompare(a.name, b.name) < 0; });
    for (const Entry &e : entries) {
        const QString full = path + QLatin1Char('/') + e.name;
        if (!e.folder) {
            out << full;
            continue;
        }
        const int fd = openat(dirfd(dir), e.bytes.constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
        struct stat st;
        if (fd < 0)
            continue;
        if (fstat(fd, &st) != 0 || !visited.insert({st.st_dev, st.st_ino}).second) {
            ::close(fd);
            continue;
        }
        walk(fd, full, wanted, visited, out);
    }
    closedir(dir);
}

} // namespace

QStringList filesInFolder(const QString &folder, const std::function<bool(const QString &)> &wanted)
{
    QStringList out;
    const int fd =
        ::open(encodePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return out;
    struct stat st;
    Visited visited;
    if (fstat(fd, &st) == 0)
        visited.insert({st.st_dev, st.st_ino});
    QString root = folder;
    while (root.size() > 1 && root.endsWith(QLatin1Char('/')))
        root.chop(1);
    walk(fd, root == QLatin1String("/") ? QString() : root, wanted, visited, out);
    return out;
}

int naturalCompare(QStringView a, QStringView b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            qsizetype ie = i, je = j;
            while (ie < a.size() && isDigit(a[ie]))
                ++ie;
            while (je < b.size() && isDigit(b[je]))
                ++je;
            if (const int c = compareNumbers(a.mid(i, ie - i), b.mid(j, je - j)))
                return c;
            i = ie;
            j = je;
            continue;
        }
        const QChar x = a[i].toCaseFolded(), y = b[j].toCaseFolded();
        if (x != y)
            return x < y ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    // Equal but for case or leading zeros: fall back to the plain order.
    const int c = a.compare(b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}
