#include "session/tfileworker.h"

#include <QMetaObject>
#include <QPointer>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {
// How long an ending program waits for a write the user asked for.
constexpr auto kWriteGrace = std::chrono::seconds(5);
} // namespace

struct TFileWorker::State
{
    struct Job
    {
        std::function<void()> work, done;
        bool toEnd;
    };
    std::mutex mutex;
    std::condition_variable settled;
    std::deque<Job> jobs;
    bool running = false; // a thread takes the jobs
    int writes = 0;       // jobs to be run to their end, not yet run
    TFileWorker *owner;   // nullptr once the owner is gone
};

TFileWorker::TFileWorker(QObject *parent) : QObject(parent), m_state(std::make_shared<State>())
{
    m_state->owner = this;
}

TFileWorker::~TFileWorker()
{
    std::unique_lock lock(m_state->mutex);
    m_state->owner = nullptr;
    std::erase_if(m_state->jobs, [](const State::Job &j) { return !j.toEnd; });
    m_state->settled.wait_for(lock, kWriteGrace, [this] { return m_state->writes == 0; });
}

void TFileWorker::post(std::function<void()> work, std::function<void()> done, bool toEnd)
{
    ++m_outstanding;
    std::lock_guard lock(m_state->mutex);
    m_state->jobs.push_back({std::move(work), std::move(done), toEnd});
    if (toEnd)
        ++m_state->writes;
    if (m_state->running)
        return;
    m_state->running = true;
    // Detached: the thread holds the state, not the owner, so that an owner gone
    // while a read is stuck leaves nothing to wait for.
    std::thread([state = m_state] {
        for (;;) {
            State::Job job;
            {
                std::lock_guard taking(state->mutex);
                if (state->jobs.empty()) {
                    state->running = false;
                    return;
                }
                job = std::move(state->jobs.front());
                state->jobs.pop_front();
            }
            job.work();
            std::lock_guard answering(state->mutex);
            if (job.toEnd) {
                --state->writes;
                state->settled.notify_all();
            }
            if (TFileWorker *owner = state->owner)
                QMetaObject::invokeMethod(
                    owner, [owner, then = std::move(job.done)] { owner->finish(then); },
                    Qt::QueuedConnection);
        }
    }).detach();
}

void TFileWorker::finish(const std::function<void()> &done)
{
    --m_outstanding;
    // The callback may destroy this object.
    QPointer<TFileWorker> self(this);
    done();
    if (self && m_outstanding == 0)
        emit idle();
}
