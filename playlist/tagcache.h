#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// What the tags of each file gave, kept between runs so that a refresh of a big
// playlist reads no file whose size and modification time (in nanoseconds) are as
// they were. The file is ours alone: a missing or damaged one counts as empty and
// is written anew, without a word. Not thread-safe; one thread uses it.
class TTagCache
{
public:
    // fileName: where the cache lives; empty for the default,
    // $XDG_CACHE_HOME/dawnlark/tags.cache.
    explicit TTagCache(QString fileName = QString());

    static QString defaultFileName();
    const QString &fileName() const { return m_fileName; }

    // Reads the file once; later calls do nothing.
    void load();
    bool loaded() const { return m_loaded; }
    // The tag text kept for `path` read at this size and time; false when there is
    // none or the file has changed since.
    bool find(const QByteArray &path, qint64 size, qint64 mtimeNs, QString *tagText);
    void insert(const QByteArray &path, qint64 size, qint64 mtimeNs, const QString &tagText);
    bool dirty() const { return m_dirty; }
    int count() const { return int(m_entries.size()); }
    // Replaces the file (a new one beside it, then a rename); gives up silently.
    void save();

private:
    struct Entry
    {
        qint64 size = 0;
        qint64 mtimeNs = 0;
        QString text;
        bool used = false; // looked up or read in this run
    };
    QString m_fileName;
    QHash<QByteArray, Entry> m_entries;
    bool m_loaded = false;
    bool m_dirty = false;
};
