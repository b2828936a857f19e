#include "session/tagcache.h"

#include "common/logging.h"
#include "common/pathcodec.h"
#include "common/writetarget.h"
#include "session/tagreader.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// "DLTG": a store of any other program, or of none, is never trusted.
constexpr int kApplicationId = 0x444C5447;
// Version 1 kept the tag text alone; its rows are dropped, not set aside, and the
// files are read again as their lists name them.
constexpr int kSchemaVersion = 2;
// A row is marked as named again at most this often, so that a big list's daily
// start does not rewrite every row.
constexpr qint64 kTouchEveryDays = 7;
// Rows checked for a file that is gone, per run, from where the last run stopped.
constexpr int kSweepRows = 512;

constexpr char kSchema[] =
    "CREATE TABLE tags(path BLOB PRIMARY KEY NOT NULL, size INTEGER NOT NULL,"
    " mtime INTEGER NOT NULL, text TEXT NOT NULL, artist TEXT NOT NULL, title TEXT NOT NULL,"
    " album TEXT NOT NULL, length INTEGER NOT NULL, seen INTEGER NOT NULL, sum INTEGER NOT NULL)"
    " WITHOUT ROWID;"
    "CREATE TABLE meta(key TEXT PRIMARY KEY NOT NULL, value BLOB) WITHOUT ROWID;";

// Each row carries a sum of its own fields: the store's pages are checked by
// SQLite as they are read, but a flipped bit inside a row's text is not, and a row
// that does not add up says the store was damaged.
qint64 rowSum(const QByteArray &path, qint64 size, qint64 mtimeNs, const TTagRead &t)
{
    quint64 h = 14695981039346656037ull;
    auto mix = [&h](const void *data, size_t n) {
        const auto *b = static_cast<const unsigned char *>(data);
        for (size_t i = 0; i < n; ++i)
            h = (h ^ b[i]) * 1099511628211ull;
    };
    auto mixText = [&mix](QStringView text) {
        const qint64 n = text.size();
        mix(&n, sizeof n);
        mix(text.utf16(), size_t(n) * 2);
    };
    mix(path.constData(), size_t(path.size()));
    mix(&size, sizeof size);
    mix(&mtimeNs, sizeof mtimeNs);
    for (const QString *text : {&t.tagText, &t.artist, &t.title, &t.album})
        mixText(*text);
    mix(&t.lengthMs, sizeof t.lengthMs);
    return qint64(h);
}

QString columnText(sqlite3_stmt *st, int column)
{
    const auto *text = static_cast<const char16_t *>(sqlite3_column_text16(st, column));
    return QString::fromUtf16(text, sqlite3_column_bytes16(st, column) / 2);
}

// The cache of the versions before the store, a file of our own format.
constexpr char kOldMagic[] = "DLTAGS1\n";

bool isCorruption(int rc)
{
    const int primary = rc & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Gone for good, not merely out of reach: the folder is there and the file is
// not. A file on an unplugged disk or behind a folder we cannot enter keeps its
// row for when it is back.
bool goneForGood(const QByteArray &native)
{
    struct stat st;
    if (::stat(native.constData(), &st) == 0 || errno != ENOENT)
        return false;
    const qsizetype slash = native.lastIndexOf('/');
    if (slash <= 0)
        return false;
    const QByteArray folder = native.left(slash);
    return ::stat(folder.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

void removeOldCache(const QString &storeFile)
{
    const QByteArray old =
        encodePath(QFileInfo(storeFile).absolutePath() + QStringLiteral("/tags.cache"));
    const int fd = ::open(old.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return;
    char head[sizeof kOldMagic - 1] = {};
    struct stat st;
    const bool ours = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
                      ::read(fd, head, sizeof head) == qsizetype(sizeof head) &&
                      memcmp(head, kOldMagic, sizeof head) == 0;
    ::close(fd);
    if (ours)
        ::unlink(old.constData());
}

} // namespace

TTagCache::TTagCache(QString fileName)
    : m_fileName(fileName.isEmpty() ? defaultFileName() : std::move(fileName))
{
}

TTagCache::~TTagCache()
{
    close();
}

QString TTagCache::defaultFileName()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty())
        return QString();
    return base + QStringLiteral("/dawnlark/tags.sqlite");
}

void TTagCache::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    m_today = QDateTime::currentSecsSinceEpoch() / 86400;
    if (m_fileName.isEmpty() || !QDir().mkpath(QFileInfo(m_fileName).absolutePath()))
        return;
    if (!open() || !trusted()) {
        setAside();
        if (open() && !trusted())
            close();
    }
    if (m_db)
        removeOldCache(m_fileName);
}

bool TTagCache::open()
{
    const QByteArray native = encodePath(m_fileName);
    struct stat st;
    // Only a plain file of our own in folders of our own: a link, a pipe or another
    // user's file is not opened at all, and the names are read without a cache.
    QByteArray target;
    if (!resolveOwnFile(native, &target) || target != native)
        return false;
    if (::lstat(native.constData(), &st) == 0 && (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()))
        return false;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX |
                      SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_PRIVATECACHE;
    const int rc = sqlite3_open_v2(native.constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        qCDebug(lcPlaylist) << "tag cache not opened:" << sqlite3_errstr(rc);
        close();
        return false;
    }
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, 200);
    ::chmod(native.constData(), 0600);
    return true;
}

bool TTagCache::trusted()
{
    if (!m_db)
        return false;
    auto pragma = [this](const char *sql) -> qint64 {
        sqlite3_stmt *st = nullptr;
        qint64 value = -1;
        if (sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW) {
            value = sqlite3_column_int64(st, 0);
        }
        sqlite3_finalize(st);
        return value;
    };
    // A journal or a store too damaged to read its header fails here.
    const qint64 pages = pragma("PRAGMA page_count");
    if (pages < 0)
        return false;
    // One transaction, so that a kill leaves a new store or none, never one
    // without its mark, and an old one whole or made anew.
    auto create = [this](const char *drop) {
        const QByteArray sql = QByteArray("BEGIN;") + drop + QByteArray(kSchema) +
                               QByteArray("PRAGMA application_id=") +
                               QByteArray::number(kApplicationId) +
                               QByteArray(";PRAGMA user_version=") +
                               QByteArray::number(kSchemaVersion) + QByteArray(";COMMIT;");
        if (sqlite3_exec(m_db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK)
            return true;
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    };
    if (pages == 0) {
        if (!create(""))
            return false;
    } else {
        if (pragma("PRAGMA application_id") != kApplicationId)
            return false;
        const qint64 version = pragma("PRAGMA user_version");
        if (version == 1) {
            if (!create("DROP TABLE tags; DROP TABLE meta;"))
                return false;
        } else if (version != kSchemaVersion) {
            return false;
        }
    }
    // SQLite's usual 2 MiB of pages: bounded whatever the store holds, and enough
    // that a long list's look-ups do not read every page from the disk again.
    sqlite3_exec(m_db, "PRAGMA cache_size=-2048", nullptr, nullptr, nullptr);
    // A cache: a commit need not wait for the disk. A kill loses nothing the kernel
    // has; a store that a power cut left damaged is found so and built anew.
    sqlite3_exec(m_db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    return sqlite3_prepare_v3(m_db,
                              "SELECT size, mtime, text, artist, title, album, length, seen, sum"
                              " FROM tags WHERE path=?1",
                              -1, SQLITE_PREPARE_PERSISTENT, &m_find, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v3(m_db,
                              "INSERT OR REPLACE INTO tags(path, size, mtime, text, artist, title,"
                              " album, length, seen, sum) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8,"
                              " ?9, ?10)",
                              -1, SQLITE_PREPARE_PERSISTENT, &m_insert, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v3(m_db, "UPDATE tags SET seen=?2 WHERE path=?1", -1,
                              SQLITE_PREPARE_PERSISTENT, &m_touch, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v3(m_db, "DELETE FROM tags WHERE path=?1", -1, SQLITE_PREPARE_PERSISTENT,
                              &m_forget, nullptr) == SQLITE_OK;
}

void TTagCache::close()
{
    for (sqlite3_stmt **st : {&m_find, &m_insert, &m_touch, &m_forget}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_inTransaction = false;
}

void TTagCache::setAside()
{
    close();
    const QByteArray native = encodePath(m_fileName);
    struct stat st;
    if (::lstat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
        return;
    qCInfo(lcPlaylist) << "tag cache set aside and built anew:" << m_fileName;
    const QByteArray aside = native + ".damaged";
    std::rename(native.constData(), aside.constData());
    for (const char *suffix : {"-journal", "-wal", "-shm"})
        ::unlink(QByteArray(native + suffix).constData());
}

void TTagCache::failed(int rc)
{
    if (!isCorruption(rc))
        return;
    setAside();
    if (open() && !trusted())
        close();
}

bool TTagCache::begin()
{
    if (!m_db)
        return false;
    if (!m_inTransaction)
        m_inTransaction = sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    return m_inTransaction;
}

bool TTagCache::fetch(const QByteArray &path, qint64 *size, qint64 *mtimeNs, TTagRead *tags,
                      qint64 *seen)
{
    if (!m_db)
        return false;
    // One transaction for the run's look-ups: outside one, SQLite takes and drops
    // its file lock and checks the file's header again for every statement, which
    // costs more than the look-up itself.
    begin();
    sqlite3_bind_blob(m_find, 1, path.constData(), int(path.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(m_find);
    bool sound = true;
    if (rc == SQLITE_ROW) {
        ++m_rowsRead;
        *size = sqlite3_column_int64(m_find, 0);
        *mtimeNs = sqlite3_column_int64(m_find, 1);
        tags->tagText = columnText(m_find, 2);
        tags->artist = columnText(m_find, 3);
        tags->title = columnText(m_find, 4);
        tags->album = columnText(m_find, 5);
        tags->lengthMs = sqlite3_column_int64(m_find, 6);
        *seen = sqlite3_column_int64(m_find, 7);
        sound = sqlite3_column_int64(m_find, 8) == rowSum(path, *size, *mtimeNs, *tags);
    }
    sqlite3_reset(m_find);
    sqlite3_clear_bindings(m_find);
    if (!sound) {
        failed(SQLITE_CORRUPT);
        return false;
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        failed(rc);
        return false;
    }
    return rc == SQLITE_ROW;
}

bool TTagCache::find(const QByteArray &path, qint64 size, qint64 mtimeNs, TTagRead *tags)
{
    qint64 rowSize = 0, rowTime = 0, seen = m_today;
    TTagRead row;
    if (!fetch(path, &rowSize, &rowTime, &row, &seen) || rowSize != size || rowTime != mtimeNs)
        return false;
    tags->tagText = std::move(row.tagText);
    tags->artist = std::move(row.artist);
    tags->title = std::move(row.title);
    tags->album = std::move(row.album);
    tags->lengthMs = row.lengthMs;
    if (seen + kTouchEveryDays <= m_today && begin()) {
        sqlite3_bind_blob(m_touch, 1, path.constData(), int(path.size()), SQLITE_STATIC);
        sqlite3_bind_int64(m_touch, 2, m_today);
        sqlite3_step(m_touch);
        sqlite3_reset(m_touch);
    }
    return true;
}

bool TTagCache::find(const QByteArray &path, qint64 size, qint64 mtimeNs, QString *tagText)
{
    TTagRead tags;
    if (!find(path, size, mtimeNs, &tags))
        return false;
    *tagText = tags.tagText;
    return true;
}

bool TTagCache::lookup(const QByteArray &path, TTagRead *tags)
{
    if (!m_loaded)
        load();
    qint64 size = 0, mtimeNs = 0, seen = 0;
    TTagRead row;
    if (!fetch(path, &size, &mtimeNs, &row, &seen))
        return false;
    *tags = std::move(row);
    return true;
}

void TTagCache::insert(const QByteArray &path, qint64 size, qint64 mtimeNs, const TTagRead &tags)
{
    if (!m_loaded)
        load();
    if (!begin())
        return;
    auto text = [this](int column, const QString &value) {
        sqlite3_bind_text16(m_insert, column, value.utf16(), int(value.size() * 2), SQLITE_STATIC);
    };
    sqlite3_bind_blob(m_insert, 1, path.constData(), int(path.size()), SQLITE_STATIC);
    sqlite3_bind_int64(m_insert, 2, size);
    sqlite3_bind_int64(m_insert, 3, mtimeNs);
    text(4, tags.tagText);
    text(5, tags.artist);
    text(6, tags.title);
    text(7, tags.album);
    sqlite3_bind_int64(m_insert, 8, tags.lengthMs);
    sqlite3_bind_int64(m_insert, 9, m_today);
    sqlite3_bind_int64(m_insert, 10, rowSum(path, size, mtimeNs, tags));
    const int rc = sqlite3_step(m_insert);
    sqlite3_reset(m_insert);
    sqlite3_clear_bindings(m_insert);
    if (rc != SQLITE_DONE)
        failed(rc);
}

void TTagCache::insert(const QByteArray &path, qint64 size, qint64 mtimeNs, const QString &tagText)
{
    TTagRead tags;
    tags.tagText = tagText;
    insert(path, size, mtimeNs, tags);
}

void TTagCache::forget(const QByteArray &path)
{
    if (!m_db || !goneForGood(path) || !begin())
        return;
    sqlite3_bind_blob(m_forget, 1, path.constData(), int(path.size()), SQLITE_STATIC);
    sqlite3_step(m_forget);
    sqlite3_reset(m_forget);
}

int TTagCache::count()
{
    if (!m_loaded)
        load();
    if (!m_db)
        return 0;
    sqlite3_stmt *st = nullptr;
    int n = 0;
    if (sqlite3_prepare_v2(m_db, "SELECT count(*) FROM tags", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    return n;
}

void TTagCache::save()
{
    if (!m_db)
        return;
    if (!m_swept && begin()) {
        m_swept = true;
        // A slice of the rows, from where the last run's slice ended: those no list
        // named for long go, and so do those whose file is gone. A slice, not the
        // whole table, so that a start reads no more of a big store than its list.
        sqlite3_stmt *st = nullptr;
        QByteArray cursor;
        if (sqlite3_prepare_v2(m_db, "SELECT value FROM meta WHERE key='sweep'", -1, &st,
                               nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            cursor = QByteArray(static_cast<const char *>(sqlite3_column_blob(st, 0)),
                                sqlite3_column_bytes(st, 0));
        sqlite3_finalize(st);
        QList<QByteArray> slice;
        QList<QByteArray> old;
        if (sqlite3_prepare_v2(m_db,
                               "SELECT path, seen FROM tags WHERE path > ?1 ORDER BY path LIMIT ?2",
                               -1, &st, nullptr) == SQLITE_OK) {
            // An empty blob, not NULL, so that every path sorts after it.
            sqlite3_bind_blob(st, 1, cursor.isEmpty() ? "" : cursor.constData(), int(cursor.size()),
                              SQLITE_STATIC);
            sqlite3_bind_int(st, 2, kSweepRows);
            while (sqlite3_step(st) == SQLITE_ROW) {
                const QByteArray path(static_cast<const char *>(sqlite3_column_blob(st, 0)),
                                      sqlite3_column_bytes(st, 0));
                slice.append(path);
                if (sqlite3_column_int64(st, 1) < m_today - kForgetDays)
                    old.append(path);
            }
        }
        sqlite3_finalize(st);
        for (const QByteArray &path : std::as_const(old)) {
            sqlite3_bind_blob(m_forget, 1, path.constData(), int(path.size()), SQLITE_STATIC);
            sqlite3_step(m_forget);
            sqlite3_reset(m_forget);
        }
        for (const QByteArray &path : std::as_const(slice))
            forget(path);
        const QByteArray next = slice.size() < kSweepRows ? QByteArray() : slice.last();
        if (sqlite3_prepare_v2(m_db, "INSERT OR REPLACE INTO meta(key, value) VALUES('sweep', ?1)",
                               -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_blob(st, 1, next.constData(), int(next.size()), SQLITE_STATIC);
            sqlite3_step(st);
        }
        sqlite3_finalize(st);
    }
    if (!m_inTransaction)
        return;
    m_inTransaction = false;
    const int rc = sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        qCDebug(lcPlaylist) << "tag cache not written:" << sqlite3_errstr(rc);
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        failed(rc);
    }
}
