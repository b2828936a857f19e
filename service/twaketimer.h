#pragma once

#include "schedule/wakeability.h"

#include <QString>
#include <QtGlobal>

// A one-shot timer at a wall-clock instant that wakes the machine from suspend
// (a timerfd on CLOCK_REALTIME_ALARM). Without CAP_WAKE_ALARM, or when the waking
// clock fails otherwise, it falls back to CLOCK_REALTIME, which fires on time while
// the machine runs but does not wake it, and logs once per process why (and how to
// grant the capability).
//
// A wait also ends when the system clock is set or the local time zone changes
// (the file zoneFile is replaced), so that the caller can work out the alarm
// again, and when another thread interrupts the timer.
class TWakeTimer
{
public:
    explicit TWakeTimer(QString zoneFile = QStringLiteral("/etc/localtime"));
    ~TWakeTimer();
    TWakeTimer(const TWakeTimer &) = delete;
    TWakeTimer &operator=(const TWakeTimer &) = delete;

    // Creates the timer. False when no clock at all gives a timer (errno kept).
    bool open();
    // True after open() when the timer wakes the machine from suspend.
    bool wakesFromSuspend() const { return m_wakes; }

    // Whether a timer of ours can wake the machine: the waking clock must be ours to
    // use, and the kernel needs a real-time clock with an alarm (a "wakealarm" in
    // rtcClass) to arm for it. Without one the waking clock still gives timers;
    // they just do not wake anything.
    static WakeAbility probe(const QString &rtcClass = QStringLiteral("/sys/class/rtc"));

    // Arms the timer for msecsSinceEpoch (an instant already past fires at once).
    bool armAt(qint64 msecsSinceEpoch);

    enum class Result
    {
        Due,          // the instant has come
        ClockChanged, // the clock was set or the time zone changed: arm again
        Interrupted,  // interrupt() was called
        Failed,       // the timer cannot be waited for
    };
    // Blocks until one of the results above.
    Result wait();

    // Blocks for ms milliseconds of running time; false when interrupted.
    bool pause(int ms);

    // Ends the current and every later wait and pause at once. Any thread may call
    // it, also before open(); after close() it does nothing.
    void interrupt();

    // Gives back every descriptor; the timer cannot be used again. Not while another
    // thread may call interrupt().
    void close();

private:
    QString m_zoneFile;
    int m_timerFd = -1;
    int m_interruptFd = -1;
    int m_zoneFd = -1;
    bool m_wakes = false;
};
