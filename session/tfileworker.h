#pragma once

#include <QObject>

#include <functional>
#include <memory>

// Runs the file work of the intake (folder scans, playlist files read) on a thread
// of its own, one job after another in the order given, so that a slow disk or a
// stalled share never holds up the window; each job's answer reaches its callback
// on the owner's thread, in the same order.
//
// A job must not touch the owner's objects: it works on what it was given and
// returns a value. A callback must not throw (run it through the guard). The thread lives while
// there is work; a job stuck in a read strands only that thread: the object can be destroyed
// meanwhile (the reads not yet begun are dropped, and no callback runs after the destructor).
class TFileWorker : public QObject
{
    Q_OBJECT
public:
    explicit TFileWorker(QObject *parent = nullptr);
    ~TFileWorker() override;

    template <typename R> void run(std::function<R()> job, std::function<void(R)> done)
    {
        auto result = std::make_shared<R>();
        post([job = std::move(job), result] { *result = job(); },
             [done = std::move(done), result] { done(std::move(*result)); }, false);
    }
    // A write the user asked for: run even when the owner goes first, which waits
    // for it (a few seconds at most) so that the program does not end before it.
    template <typename R> void runToEnd(std::function<R()> job, std::function<void(R)> done)
    {
        auto result = std::make_shared<R>();
        post([job = std::move(job), result] { *result = job(); },
             [done = std::move(done), result] { done(std::move(*result)); }, true);
    }

    // Jobs given whose callbacks have not run yet.
    bool busy() const { return m_outstanding > 0; }

signals:
    // The last outstanding callback has run.
    void idle();

private:
    struct State;
    void post(std::function<void()> work, std::function<void()> done, bool toEnd);
    void finish(const std::function<void()> &done);

    std::shared_ptr<State> m_state;
    int m_outstanding = 0;
};
