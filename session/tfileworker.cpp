#include "session/tfileworker.h"

#include <QMetaObject>
#include <QPointer>

#include <deque>
#include <mutex>
#include <thread>

struct TFileWorker::State
{
    std::mutex mutex;
    std::deque<std::pair<std::function<void()>, std::function<void()>>> jobs;
    bool running = false; // a thread takes the jobs
    TFileWorker *owner;   // nullptr once the owner is gone
};

TFileWorker::TFileWorker(QObject *parent) : QObject(parent), m_state(std::make_shared<State>())
{
    m_state->owner = this;
}

TFileWorker::~TFileWorker()
{
    std::lock_guard lock(m_state->mutex);
    m_state->owner = nullptr;
    m_state->jobs.clear();
}

void TFileWorker::post(std::function<void()> work, std::function<void()> done)
{
    ++m_outstanding;
    std::lock_guard lock(m_state->mutex);
    m_state->jobs.emplace_back(std::move(work), std::move(done));
    if (m_state->running)
        return;
    m_state->running = true;
    // Detached: the thread holds the state, not the owner, so that an owner gone
    // while a read is stuck leaves nothing to wait for.
    std::thread([state = m_state] {
        for (;;) {
            std::function<void()> job, then;
            {
                std::lock_guard taking(state->mutex);
                if (state->jobs.empty() || !state->owner) {
                    state->running = false;
                    return;
                }
                job = std::move(state->jobs.front().first);
                then = std::move(state->jobs.front().second);
                state->jobs.pop_front();
            }
            job();
            std::lock_guard answering(state->mutex);
            if (TFileWorker *owner = state->owner)
                QMetaObject::invokeMethod(
                    owner, [owner, then = std::move(then)] { owner->finish(then); },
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
