#include "session/tnamefill.h"

#include "common/pathcodec.h"
#include "session/tagcache.h"

#include <QElapsedTimer>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A batch small enough that applying it never holds up the window or the start
// of an alarm, and a delay short enough that the list fills in visibly at once.
constexpr qsizetype kBatchSize = 2048;
constexpr qint64 kBatchMs = 40;
// Below the window and the sound: the names are worth less than a prompt alarm.
constexpr int kNice = 10;
constexpr qsizetype kStatChunk = 1024;
constexpr qsizetype kStatThreads = 4;

} // namespace

TNameFill::TNameFill(const QString &cacheFile, QObject *parent)
    : QObject(parent), m_cache(std::make_unique<TTagCache>(cacheFile))
{
}

TNameFill::~TNameFill()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
        m_queue.clear();
    }
    ++m_generation;
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void TNameFill::enqueue(QList<TNameJob> jobs)
{
    if (jobs.isEmpty())
        return;
    m_outstanding += jobs.size();
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(Batch{m_generation.load(), std::move(jobs)});
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
    }
    m_wake.notify_all();
}

void TNameFill::cancel()
{
    if (m_outstanding == 0)
        return;
    {
        std::lock_guard lock(m_mutex);
        m_queue.clear();
    }
    ++m_generation;
    m_outstanding = 0;
}

TNameFill::Stamp TNameFill::stamp(const QString &path)
{
    Stamp s;
    s.native = encodePath(path);
    struct stat st;
    if (s.native.isEmpty() || s.native.contains('\0') || ::stat(s.native.constData(), &st) != 0)
        return s;
    s.found = true;
    s.regular = S_ISREG(st.st_mode);
    s.size = st.st_size;
    s.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return s;
}

TTagRead TNameFill::read(const TNameJob &job, const Stamp &st)
{
    TTagRead r;
    if (!st.found) {
        m_cache->forget(st.native);
        return r;
    }
    if (!st.regular) {
        r.readable = true;
        return r;
    }
    if (m_cache->find(st.native, st.size, st.mtimeNs, &r)) {
        r.readable = true;
        return r;
    }
    r = readTags(job.path);
    if (r.readable && r.regular)
        m_cache->insert(st.native, r.size, r.mtimeNs, r);
    return r;
}

void TNameFill::run()
{
    setpriority(PRIO_PROCESS, ::gettid(), kNice);
    for (;;) {
        Batch batch;
        {
            std::unique_lock lock(m_mutex);
            if (m_queue.empty() && !m_stop) {
                lock.unlock();
                m_cache->save();
                lock.lock();
            }
            m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
            if (m_stop)
                break;
            batch = std::move(m_queue.front());
            m_queue.pop_front();
        }
        QList<TNameResult> results;
        QElapsedTimer sincePost;
        sincePost.start();
        const QList<TNameJob> &jobs = batch.jobs;
        m_cache->load();
        std::vector<Stamp> stamps;
        for (qsizetype first = 0; first < jobs.size(); first += kStatChunk) {
            if (batch.generation != m_generation.load())
                break;
            // Most of a warm refresh is the kernel's walk of each path: a few threads
            // walk a chunk at once, the cache and the tags are then taken in order.
            const qsizetype n = std::min(kStatChunk, jobs.size() - first);
            stamps.assign(size_t(n), Stamp{});
            const qsizetype threads = std::min<qsizetype>(kStatThreads, (n + 127) / 128);
            auto walk = [&](qsizetype t) {
                for (qsizetype i = t; i < n; i += threads)
                    stamps[size_t(i)] = stamp(jobs.at(first + i).path);
            };
            std::vector<std::thread> helpers;
            for (qsizetype t = 1; t < threads; ++t)
                helpers.emplace_back(walk, t);
            walk(0);
            for (std::thread &h : helpers)
                h.join();
            for (qsizetype i = 0; i < n; ++i) {
                const TNameJob &job = jobs.at(first + i);
                results.append(TNameResult{job, read(job, stamps[size_t(i)])});
                const bool last = first + i + 1 == jobs.size();
                if (!last && (results.size() >= kBatchSize || sincePost.elapsed() >= kBatchMs)) {
                    post(batch.generation, results);
                    sincePost.restart();
                }
            }
        }
        // The rows are in the store before the names are: a save that waits for the
        // names then finds the tags behind them there.
        bool idle = false;
        {
            std::lock_guard lock(m_mutex);
            idle = m_queue.empty();
        }
        if (idle)
            m_cache->save();
        post(batch.generation, results);
    }
    m_cache->save();
}

void TNameFill::post(quint64 generation, QList<TNameResult> &results)
{
    if (results.isEmpty())
        return;
    QMetaObject::invokeMethod(
        this, [this, generation, r = std::exchange(results, {})] { deliver(generation, r); },
        Qt::QueuedConnection);
}

void TNameFill::deliver(quint64 generation, const QList<TNameResult> &results)
{
    if (generation != m_generation.load())
        return;
    m_outstanding -= results.size();
    emit namesRead(results);
    if (m_outstanding <= 0) {
        m_outstanding = 0;
        emit finished();
    }
}
