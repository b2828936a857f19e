#pragma once

#include "schedule/rungalarm.h"

#include <QDateTime>
#include <QString>
#include <QtGlobal>

// The schedule arithmetic of the wake service, which the player shows too. It reads the alarm from
// section "auto" of auto.ini ("time", "w0" every day, "w1" Sunday ... "w7" Saturday; a flag is on
// only when its text is exactly "1") and works in local calendar time: an alarm on the far side of
// a daylight-saving change still falls at its wall-clock time.

// Seconds from now (its milliseconds dropped) to the next alarm, at least 1, or -1
// when there is none (no "time", or weekday mode with no weekday chosen). An alarm
// whose second has begun counts as passed, and so does one due at `rung`, the
// instant of the alarm that rang last. `due`, when given, receives the instant of
// the alarm found. Throws EConvertError "'<text>' is not a valid time" for a "time"
// that does not read as a time.
int SecondsToNextAlarm(const QDateTime &now, const QString &iniPath, const AlarmInstant &rung = {},
                       AlarmInstant *due = nullptr);

// The same for the auto.ini in the settings folder.
int SecondsToNextAlarm(const QDateTime &now = QDateTime::currentDateTime());
int SecondsToNextAlarm(const QDateTime &now, const AlarmInstant &rung, AlarmInstant *due);

// The due value of a wake thread: the seconds in units of 100 ns (30 s gives
// 300 000 000, -1 gives -10 000 000). Not greater than 0 means no alarm.
qint64 DueValue(int seconds);

// The first moment at which the local clock (or, with Qt::UTC, a clock on
// UTC) shows time on date, as milliseconds since the epoch: of a time that occurs
// twice (the clock goes back) the earlier one, of a time that the clock skips (it
// goes forward) the moment of the jump.
qint64 FirstLocalInstant(const QDate &date, const QTime &time, Qt::TimeSpec clock = Qt::LocalTime);

// What the user is told of the next alarm as of now: "Next alarm: Thu 24 Dec, 07:30
// (in 9 h 12 min)" (the seconds of the time only when they are not 0, days before
// the hours when it is a day or more ahead, the minutes rounded up; not the alarm
// that rang last, ReadRungAlarm(), again), or "No alarm
// set", or, for a "time" that does not read, kBadAlarmTimeLine (the wake service
// then arms nothing).
QString NextAlarmLine(const QDateTime &now, const QString &iniPath,
                      const AlarmInstant &rung = {});
// The line for the auto.ini of the settings folder, the one the wake service reads.
QString NextAlarmLine(const QDateTime &now = QDateTime::currentDateTime());

inline constexpr const char *kNoAlarmLine = QT_TRANSLATE_NOOP("NextAlarm", "No alarm set");
inline constexpr const char *kBadAlarmTimeLine =
    QT_TRANSLATE_NOOP("NextAlarm", "No alarm will ring: the alarm time in auto.ini is not valid");

// A time or a date and time as the user reads them, in the format of the locale
// (QLocale(), the system's unless a default is set): the locale's short time,
// with its seconds when asked for, and the date as the weekday, day and month.
QString ShownTime(const QTime &time, bool withSeconds = false);
QString ShownDateTime(const QDateTime &when);
