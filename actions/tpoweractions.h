#pragma once

#include <QString>

// The machine's power actions, asked of systemd-logind on the system bus
// (org.freedesktop.login1). Every call blocks for at most callTimeoutMs, so a dead
// bus never hangs the player. A refused or failed request is not the user's
// concern here: it is written to the log and the caller goes on.
class TPowerActions
{
public:
    static constexpr int callTimeoutMs = 5000;

    virtual ~TPowerActions() = default;

    // The right to suspend or hibernate: logind's CanSuspend / CanHibernate answer
    // "yes". Any other answer, and a failed query, is false.
    virtual bool CanSuspend();
    virtual bool CanHibernate();

    // Suspend to memory, hibernate, power off. `interactive` is passed to logind
    // (false: never ask the user for authentication).
    virtual void Suspend(bool interactive);
    virtual void Hibernate(bool interactive);
    virtual void PowerOff(bool interactive);

    // The instance the player uses.
    static TPowerActions &system();

private:
    bool askCan(const QString &method);
    void request(const QString &method, bool interactive);
};
