#pragma once

#include <QDate>
#include <QString>
#include <QTime>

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

// Where the wake service keeps the instant of the alarm it rang last, so that a
// restarted service does not ring it again: $XDG_STATE_HOME/dawnlark/last-alarm
// (~/.local/state/dawnlark/last-alarm).
QString RungAlarmFile();

// The instant kept in `file`; invalid when there is none or it does not read.
AlarmInstant ReadRungAlarm(const QString &file = RungAlarmFile());
// Replaces it atomically (the folder made when missing); false with errno set.
bool WriteRungAlarm(const AlarmInstant &rung, const QString &file = RungAlarmFile());
