#pragma once

#include "schedule/rungalarm.h"
#include "schedule/wakeability.h"

#include <QDateTime>
#include <QString>
#include <QtGlobal>

// The schedule arithmetic of the wake service, which the player shows too. It reads the alarm from
// section "auto" of auto.ini ("time", "w0" every day, "w1" Sunday ... "w7" Saturday; a flag is on
// only when its text is exactly "1") and works in local calendar time: an alarm on the far side of
// a daylight-saving change still falls at its wall-clock time.

// Seconds from now (its milliseconds dropped) to the next alarm, at least 1, or -1
// when there is none (no "time", or weekday mode with no weekday chosen). An alarm
// whose second has begun counts as passed, and so does the alarm that rang last,
// `rung`, come round again (RungAlarm::isRingOf). `due`, when given, receives the instant of
// the alarm found. Throws EConvertError "'<text>' is not a valid time" for a "time"
// that does not read as a time.
int SecondsToNextAlarm(const QDateTime &now, const QString &iniPath, const RungAlarm &rung = {},
                       AlarmInstant *due = nullptr);

// The same for the auto.ini in the settings folder.
int SecondsToNextAlarm(const QDateTime &now = QDateTime::currentDateTime());
int SecondsToNextAlarm(const QDateTime &now, const RungAlarm &rung, AlarmInstant *due);

// The due value of a wake thread: the seconds in units of 100 ns (30 s gives
// 300 000 000, -1 gives -10 000 000). Not greater than 0 means no alarm.
qint64 DueValue(int seconds);

// The first moment at which the local clock (or, with Qt::UTC, a clock on
// UTC) shows time on date, as milliseconds since the epoch: of a time that occurs
// twice (the clock goes back) the earlier one, of a time that the clock skips (it
// goes forward) the moment of the jump.
qint64 FirstLocalInstant(const QDate &date, const QTime &time, Qt::TimeSpec clock = Qt::LocalTime);

// What the user is told of the next alarm as of now: "Next alarm: Thu, 24 Dec, 07:30
// (in 9 h 12 min)" (the seconds of the time only when they are not 0, days before
// the hours when it is a day or more ahead, the minutes rounded up; not the alarm
// that rang last, ReadRungAlarm(), again), or "No alarm
// set", or, for a "time" that does not read, kBadAlarmTimeLine (the wake service
// then arms nothing). After "; " it says why the alarm will not wake the computer:
// the service's timer cannot (wake, NoWakeReason), or a power action turns it off
// or hibernates it first, after which the kernel arms no wake-up: closeAction,
// the action of the armed Auto Close (empty when not armed), or the one the alarm
// run ends with.
QString NextAlarmLine(const QDateTime &now, const QString &iniPath, const RungAlarm &rung = {},
                      WakeAbility wake = WakeAbility::Unknown, const QString &closeAction = {});
// The line for the auto.ini of the settings folder, the one the wake service reads,
// and what the service found of its timer (ReadWakeAbility).
QString NextAlarmLine(const QDateTime &now = QDateTime::currentDateTime());
QString NextAlarmLineWithClose(const QString &closeAction,
                               const QDateTime &now = QDateTime::currentDateTime());

inline constexpr const char *kNoAlarmLine = QT_TRANSLATE_NOOP("NextAlarm", "No alarm set");
inline constexpr const char *kBadAlarmTimeLine =
    QT_TRANSLATE_NOOP("NextAlarm", "No alarm will ring: the alarm time in auto.ini is not valid");

// A time or a date and time as the user reads them, in the format of the locale
// (QLocale(), the system's unless a default is set; on Linux the system's formats
// and names are those of LC_TIME, whatever the interface language): the locale's
// short time, with its seconds when asked for, and the date as the weekday, day and
// month in the locale's order.
QString ShownTime(const QTime &time, bool withSeconds = false);
QString ShownDateTime(const QDateTime &when);

// The locale's long date without its year, with short names: "ddd, MMM d" in the
// United States, "ddd, d. MMM" in Germany, "M月d日(ddd)" in Japan.
QString WeekdayDayMonthFormat(const QLocale &locale);

// The format of a time field: the locale's short time with its seconds, day half
// included ("HH:mm:ss", "h:mm:ss AP").
QString FieldTimeFormat(const QLocale &locale);
