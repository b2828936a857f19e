#pragma once

#include "session/tagreader.h"

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

class TTagCache;

// One entry whose tags are to be read: where it stood in the path list when asked
// for, its path, and how an unreadable file is to be named.
struct TNameJob
{
    int index = 0;
    QString path;
    QString fallbackSuffix; // an unreadable file is named by its number and this
    bool retitles = false;  // ... and the title strip takes that name (a refresh)
};

struct TNameResult
{
    TNameJob job;
    TTagRead tags;
};

// Reads the tags of playlist entries on a thread of its own, through the tag
// cache, and hands the results back on the thread that owns it, in batches
// (namesRead). The reading thread runs at a lower priority and is started by the
// first job; the cache is opened by it and saved by it whenever it runs out of
// work. Results are only ever delivered for jobs queued since the last cancel().
class TNameFill : public QObject
{
    Q_OBJECT
public:
    // cacheFile: empty for the default place of the tag cache.
    explicit TNameFill(const QString &cacheFile = QString(), QObject *parent = nullptr);

    // Stops the reading (saving what the cache has learnt) and waits for it.
    ~TNameFill() override;

    // Queues the jobs after those already queued.
    void enqueue(QList<TNameJob> jobs);
    // Drops every queued job and the results not yet delivered.
    void cancel();
    // Jobs queued whose results have not been delivered yet.
    bool busy() const { return m_outstanding > 0; }

signals:
    void namesRead(const QList<TNameResult> &results);
    // The last outstanding result has been delivered.
    void finished();

private:
    struct Batch
    {
        quint64 generation;
        QList<TNameJob> jobs;
    };
    void run();
    // What stat(2) said of a job's path, taken on several threads at once.
    struct Stamp
    {
        QByteArray native;
        bool found = false;
        bool regular = false;
        qint64 size = 0;
        qint64 mtimeNs = 0;
    };
    static Stamp stamp(const QString &path);
    TTagRead read(const TNameJob &job, const Stamp &st);
    void post(quint64 generation, QList<TNameResult> &results);
    void deliver(quint64 generation, const QList<TNameResult> &results);

    std::unique_ptr<TTagCache> m_cache; // the reading thread's alone
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Batch> m_queue;
    bool m_stop = false;
    std::atomic<quint64> m_generation{1};
    qsizetype m_outstanding = 0; // owner's thread only
};
