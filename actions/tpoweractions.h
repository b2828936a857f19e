#pragma once

#include <QString>
#include <functional>

class QObject;

// The machine's power actions, asked of systemd-logind on the system bus
// (org.freedesktop.login1). No call waits: each returns at once and its answer
// comes from the event loop, to a `context` that still exists then (none comes
// after it has gone). A call that logind does not answer gives up after
// callTimeoutMs, so a dead bus never holds an action up. A refused or failed
// request is not the user's concern here: it is written to the log and the caller
// goes on.
class TPowerActions
{
public:
    static constexpr int callTimeoutMs = 5000;

    using Answer = std::function<void(bool granted)>;
    using Done = std::function<void()>;

    virtual ~TPowerActions() = default;

    // The right to suspend or hibernate: logind's CanSuspend / CanHibernate answer
    // "yes". Any other answer, and a failed query, is false.
    virtual void CanSuspend(QObject *context, Answer answer);
    virtual void CanHibernate(QObject *context, Answer answer);

    // Suspend to memory, hibernate, power off; `done` runs once logind has answered
    // (or the call failed). `interactive` is passed to logind (false: never ask the
    // user for authentication).
    virtual void Suspend(bool interactive, QObject *context, Done done);
    virtual void Hibernate(bool interactive, QObject *context, Done done);
    virtual void PowerOff(bool interactive, QObject *context, Done done);

    // The instance the player uses.
    static TPowerActions &system();

private:
    void askCan(const QString &method, QObject *context, Answer answer);
    void request(const QString &method, bool interactive, QObject *context, Done done);
};
