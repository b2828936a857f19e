#pragma once

#include "service/twakefromsleep.h"

#include <QStringList>
#include <functional>
#include <memory>

// The switches of the service program: "INSTALL", "UNINSTALL" and "SILENT", each
// with a leading "-" or "/", in any letter case, anywhere on the command line.
// Other arguments are ignored.
struct TServiceSwitches
{
    bool install = false;
    bool uninstall = false;
    bool silent = false;
};
TServiceSwitches ParseServiceSwitches(const QStringList &args);
// What "Dawnlark --help" prints after "Usage: Dawnlark ".
extern const char *const kServiceUsage;

// The wake service "Dawnlark" ("Dawnlark Task") as a unit of the systemd user
// manager (Type=notify). Its start computes the next alarm and arms the first wake
// thread; then it tells the manager it is ready. SIGTERM stops it. Pause and
// continue are the manager's freeze and thaw of the unit, which need nothing here.
class TDawnlark
{
public:
    TDawnlark();
    ~TDawnlark();

    // Runs the service until SIGTERM or SIGINT. Returns the exit code: 0 after a stop,
    // 1 when the program was not started by the service manager (no $NOTIFY_SOCKET)
    // or another service of the user runs (TServiceLock); each is logged. A start
    // that fails (an alarm time that does not read) is logged and kept: the service
    // runs on without an alarm and tells the manager why in its status line, so that
    // the player's restart after the next OK finds it running.
    int Run();

    // seconds = SecondsToNextAlarm(); the wake thread for them, or for an alarm that
    // fell due in the last 5 s without its player. Finds whether the timer can wake
    // the computer and keeps that for the player (WriteWakeAbility); the status line
    // says so when it cannot. Throws on an unreadable alarm time.
    void ServiceStart();
    // The termination request of the wake thread; returns when it has ended.
    void ServiceStop();

    TWakeFromSleep *wakeThread() const { return m_wakeThread.get(); }
    // Why the last start armed nothing ("'25:99:99' is not a valid time"); empty
    // after a start that worked.
    const QString &startError() const { return m_startError; }

private:
    // Runs a handler; a failure is logged as "Service failed on <action>: <text>".
    static bool handle(const char *action, const std::function<void()> &handler);

    std::unique_ptr<TWakeFromSleep> m_wakeThread;
    QString m_startError;
    WakeAbility m_wake = WakeAbility::Unknown;
};
