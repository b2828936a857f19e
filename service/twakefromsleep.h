#pragma once

#include "schedule/rungalarm.h"
#include "service/twaketimer.h"

#include <QDateTime>
#include <QMutex>
#include <QThread>
#include <atomic>
#include <memory>

// The wake thread: waits for one alarm on a timer that wakes the computer, waits
// 5 s more, starts "Pebbleplay -auto" from the service's own folder, and then
// constructs its successor for the alarm after that one. It starts running when
// constructed.
//
// No alarm (seconds not greater than 0): the thread ends at once, starts nothing
// and leaves no successor. A timer that cannot be created ends it the same way. A
// player that cannot be started is logged; the chain goes on. When the clock is set
// or the time zone changes while it waits, it reads the alarm again and waits for
// the new time. An alarm rings at most once for its due instant: when the player
// has been started the ring is kept (WriteRungAlarm) and passed on, and no successor
// waits for that instant again when the time zone moves west or the clock is set
// back (RungAlarm::isRingOf). A thread made for an alarm already due (a service
// started within the 5 s after it) starts the player when it would have.
//
// Stop() ends the waiting thread and all its successors promptly; the destructor
// stops and joins them.
class TWakeFromSleep final : public QThread
{
public:
    // from: the moment the seconds were counted from (its milliseconds are dropped),
    // so that the alarm falls on its whole second. rung: the alarm that rang last
    // (invalid for none). due: the instant the seconds lead to (invalid: the wall
    // clock's at the ring).
    explicit TWakeFromSleep(int seconds, const QDateTime &from = QDateTime::currentDateTime(),
                            QString zoneFile = QStringLiteral("/etc/localtime"),
                            const RungAlarm &rung = {}, const AlarmInstant &due = {});
    ~TWakeFromSleep() override;

    // The termination request: any thread may call it.
    void Stop();

    qint64 dueValue() const { return m_due; }
    // The instant it waits for, in ms since the epoch; it moves when the clock does.
    qint64 target() const { return m_target; }
    // The successor, once this thread has started the player; null before.
    TWakeFromSleep *successor() const;

    static constexpr int kDelayAfterAlarmMs = 5000;

protected:
    void run() override;

private:
    qint64 m_due;
    std::atomic<qint64> m_target;
    bool m_takesOver;
    AlarmInstant m_dueAt;
    RungAlarm m_rung;
    QString m_zoneFile;
    TWakeTimer m_timer;
    mutable QMutex m_mutex;
    bool m_stopped = false;
    std::unique_ptr<TWakeFromSleep> m_successor;
};
