#pragma once

#include <QByteArray>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;
struct TTagRead;

// What the tags of each file gave, kept between runs so that a refresh of a big
// playlist reads no file whose size and modification time (in nanoseconds) are as
// they were. The rows live in an SQLite store looked up by path, so a run holds
// only the rows of the files it lists, whatever the store's size. The store is
// ours alone: one that is damaged or not ours is set aside (renamed with the
// suffix ".damaged") and built anew, without a word. Rows of files that are gone,
// or that no list named for kForgetDays, are dropped, a slice of the store at each
// run. Not thread-safe; one thread uses it.
class TTagCache
{
public:
    // A row that no list named for this many days is dropped.
    static constexpr int kForgetDays = 180;

    // fileName: where the store lives; empty for the default,
    // $XDG_CACHE_HOME/dawnlark/tags.sqlite.
    explicit TTagCache(QString fileName = QString());
    ~TTagCache();
    TTagCache(const TTagCache &) = delete;
    TTagCache &operator=(const TTagCache &) = delete;

    static QString defaultFileName();
    const QString &fileName() const { return m_fileName; }

    // Opens the store once; later calls do nothing. Reads no row.
    void load();
    bool loaded() const { return m_loaded; }
    // What is kept for `path` read at this size and time (its tag text, fields and
    // length); false when there is none or the file has changed since.
    bool find(const QByteArray &path, qint64 size, qint64 mtimeNs, TTagRead *tags);
    bool find(const QByteArray &path, qint64 size, qint64 mtimeNs, QString *tagText);
    void insert(const QByteArray &path, qint64 size, qint64 mtimeNs, const TTagRead &tags);
    void insert(const QByteArray &path, qint64 size, qint64 mtimeNs, const QString &tagText);
    // The row of `path` as the last reading of the file left it, whether or not the
    // file has changed since; marks nothing, so that a reader beside the one that
    // fills the store holds no lock.
    bool lookup(const QByteArray &path, TTagRead *tags);
    // A listed file that is no longer there.
    void forget(const QByteArray &path);
    bool dirty() const { return m_inTransaction; }
    // Rows in the store (a count, not a load).
    int count();
    // Rows fetched by find() in this run.
    qint64 rowsRead() const { return m_rowsRead; }
    // Writes what this run learnt; gives up silently.
    void save();

private:
    bool open();
    bool trusted();
    void setAside();
    void close();
    bool begin();
    // The row of `path`, checked against its sum; false when there is none.
    bool fetch(const QByteArray &path, qint64 *size, qint64 *mtimeNs, TTagRead *tags, qint64 *seen);
    // A failure that says the store is not a sound one of ours: set it aside.
    void failed(int rc);

    QString m_fileName;
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_find = nullptr;
    sqlite3_stmt *m_insert = nullptr;
    sqlite3_stmt *m_touch = nullptr;
    sqlite3_stmt *m_forget = nullptr;
    qint64 m_today = 0;
    qint64 m_rowsRead = 0;
    bool m_loaded = false;
    bool m_inTransaction = false;
    bool m_swept = false;
};
