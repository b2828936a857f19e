#include "playlist/tnamefill.h"

#include "common/pathcodec.h"
#include "playlist/tagcache.h"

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

TTagRead TNameFill::read(const TNameJob &job)
{
    const QByteArray native = encodePath(job.path);
    struct stat st;
    if (native.isEmpty() || native.contains('\0') || ::stat(native.constData(), &st) != 0)
        return TTagRead{};
    if (!S_ISREG(st.st_mode)) {
        TTagRead r;
        r.readable = true;
        return r;
    }
    TTagRead r;
    const qint64 mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    if (m_cache->find(native, st.st_size, mtimeNs, &r.tagText)) {
        r.readable = true;
        return r;
    }
    r = readTags(job.path);
    if (r.readable && r.regular)
        m_cache->insert(native, r.size, r.mtimeNs, r.tagText);
    return r;
}

void TNameFill::run()
{
    setpriority(PRIO_PROCESS, ::gettid(), kNice);
    m_cache->load();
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
        for (const TNameJob &job : std::as_const(batch.jobs)) {
            if (batch.generation != m_generation.load())
                break;
            results.append(TNameResult{job, read(job)});
            if (results.size() >= kBatchSize || sincePost.elapsed() >= kBatchMs) {
                post(batch.generation, results);
                sincePost.restart();
            }
        }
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
