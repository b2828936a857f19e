#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>
#include <QtGlobal>
#include <optional>

// The instant an alarm is due as its schedule names it: a date and the alarm's time
// of day, on the wall clock and in no time zone. The same instant comes round again
// when the zone moves west or the clock is set back; an alarm rings only once for it.
struct AlarmInstant
{
    QDate date;
    QTime time;

    bool isValid() const { return date.isValid() && time.isValid(); }
    bool operator==(const AlarmInstant &) const = default;
};

// The alarm that rang last: its instant, and when it rang in real time. The wall
// clock alone cannot tell a clock that was wrong at the ring from one set back since;
// the boot-time clock, which counts suspend and no setting of the clock moves, can.
struct RungAlarm
{
    AlarmInstant due;   // invalid: none rang
    qint64 clockMs = 0; // the wall clock at the ring, ms since the epoch
    QByteArray bootId;  // the boot it rang in; empty when not known
    qint64 bootMs = 0;  // CLOCK_BOOTTIME at the ring, ms

    bool isValid() const { return due.isValid(); }

    // The ring of `due` at this moment.
    static RungAlarm now(const AlarmInstant &due);

    // When it rang, on the wall clock as it stands at nowMs. In the boot of the ring
    // that is nowMs less the real time since; for an earlier boot the clock of the
    // ring, unless that lies after this boot began (one of the two clocks was wrong,
    // and nothing says which); nullopt then.
    std::optional<qint64> rangAt(qint64 nowMs) const;

    // Whether `instant`, due at dueMs on the clock as it stands at nowMs, is this ring
    // come round again (through a zone moved west or a clock set back) rather than a
    // later alarm: the same instant, due less than kSameRingMs of real time after the
    // ring. A clock a day ahead at the ring makes the true day's alarm a later one.
    bool isRingOf(const AlarmInstant &instant, qint64 dueMs, qint64 nowMs) const;

    // More than any move of the zone or the clock brings an instant round within,
    // less than the day between an alarm and the next.
    static constexpr qint64 kSameRingMs = 12 * 3600 * 1000;

    bool operator==(const RungAlarm &) const = default;
};

// This boot's identity (/proc/sys/kernel/random/boot_id) and its boot-time clock.
QByteArray CurrentBootId();
qint64 BootTimeMs();

// Where the wake service keeps the alarm it rang last, so that a restarted service
// does not ring it again: $XDG_STATE_HOME/dawnlark/last-alarm
// (~/.local/state/dawnlark/last-alarm). Its first line is the instant
// ("2027-01-06 07:30:00"); "key=value" lines after it hold the rest. A file of the
// first line alone reads as a ring at that instant on today's clock.
QString RungAlarmFile();

// The ring kept in `file`; invalid when there is none or it does not read.
RungAlarm ReadRungAlarm(const QString &file = RungAlarmFile());
// Replaces it atomically (the folder made when missing); false with errno set.
bool WriteRungAlarm(const RungAlarm &rung, const QString &file = RungAlarmFile());
