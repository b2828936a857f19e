#include "schedule/nextalarm.h"

#include "common/errors.h"
#include "common/exedir.h"
#include "schedule/convert.h"
#include "schedule/settingskeys.h"
#include "schedule/tinifile.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QTimeZone>
#include <algorithm>
#include <optional>

namespace {
using namespace SettingsKeys;

bool isOn(const TIniFile &ini, const Key &key)
{
    return ini.ReadString(kAuto, key.name, key.defaultValue) == kOn;
}

constexpr qint64 kHourMs = 3600 * 1000;

// w1 Sunday ... w7 Saturday.
const Key &weekdayKey(const QDate &date)
{
    return kWeekdayKeys[date.dayOfWeek() % 7 + 1];
}

bool showsAtLeast(qint64 ms, const QDate &date, const QTime &time, Qt::TimeSpec clock)
{
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(ms, clock);
    return local.date() > date || (local.date() == date && local.time() >= time);
}

// The kernel arms the wake-up clock for its alarm timers when the machine suspends,
// not when it hibernates or turns off; after either, no alarm wakes it.
bool endsWakeUps(const QString &action)
{
    return action == kPowerActions[0] || action == kPowerActions[1];
}

// The note for the power action (the armed Auto Close's, or the one the alarm run
// ends with) after which the next alarm does not wake the computer; empty for none.
QString noWakeAfter(const QString &iniPath, const QString &closeAction)
{
    QString action;
    if (endsWakeUps(closeAction)) {
        action = closeAction;
    } else {
        const TIniFile ini(iniPath);
        int mode = -1;
        try {
            // As the alarm run reads it.
            mode = StrToInt(ini.ReadString(kAuto, kAutoMode.name, kAutoMode.defaultValue));
        } catch (const EConvertError &) {
        }
        if (!isOn(ini, kAlong) && isOn(ini, kOffAfter) && mode >= 0 &&
            size_t(mode) < kPowerActions.size() && endsWakeUps(kPowerActions[size_t(mode)]))
            action = kPowerActions[size_t(mode)];
    }
    if (action.isEmpty())
        return QString();
    return QCoreApplication::translate("NextAlarm", "will not wake the computer after %1",
                                       "%1 a power action")
        .arg(QCoreApplication::translate(kPowerActionContext, action.toLatin1().constData()));
}
} // namespace

qint64 FirstLocalInstant(const QDate &date, const QTime &time, Qt::TimeSpec clock)
{
    const qint64 wallAsUtc = QDateTime(date, time, QTimeZone::utc()).toMSecsSinceEpoch();

    // Every instant that shows this wall time lies within a day of wallAsUtc, so the
    // offsets in force there cover both sides of any change of the clock.
    std::optional<qint64> best;
    for (int hours = -28; hours <= 28; hours += 14) {
        const qint64 around = wallAsUtc + hours * kHourMs;
        const int offset = QDateTime::fromMSecsSinceEpoch(around, clock).offsetFromUtc();
        const qint64 candidate = wallAsUtc - qint64(offset) * 1000;
        const QDateTime shown = QDateTime::fromMSecsSinceEpoch(candidate, clock);
        if (shown.date() == date && shown.time() == time)
            best = std::min(best.value_or(candidate), candidate);
    }
    if (best)
        return *best;

    // Skipped by the clock: the moment of the jump, the first second showing later.
    qint64 lo = wallAsUtc / 1000 - 28 * 3600;
    qint64 hi = wallAsUtc / 1000 + 28 * 3600;
    while (hi - lo > 1) {
        const qint64 mid = lo + (hi - lo) / 2;
        if (showsAtLeast(mid * 1000, date, time, clock))
            hi = mid;
        else
            lo = mid;
    }
    return hi * 1000;
}

int SecondsToNextAlarm(const QDateTime &now, const QString &iniPath, const RungAlarm &rung,
                       AlarmInstant *due)
{
    const TIniFile ini(iniPath);
    const QString timeText = ini.ReadString(kAuto, kAutoTime.name, kAutoTime.defaultValue);
    if (timeText.isEmpty())
        return -1;
    const QTime alarm = StrToTime(timeText);
    const bool everyDay = isOn(ini, kW0);

    const QDate today = now.date();
    const qint64 nowMs = now.toMSecsSinceEpoch() - now.time().msec();
    for (int k = 0; k <= 7; ++k) {
        if (k == 0 && !(now.time() < alarm))
            continue;
        const QDate day = today.addDays(k);
        if (!everyDay && !isOn(ini, weekdayKey(day)))
            continue;
        const qint64 dueMs = FirstLocalInstant(day, alarm);
        // Here again after a zone moved west or a clock set back: it has rung.
        if (rung.isRingOf({day, alarm}, dueMs, nowMs))
            continue;
        const qint64 seconds = (dueMs - nowMs) / 1000;
        // Not positive only when the clock has gone back since today's alarm time
        // passed the first time; that alarm is not given twice.
        if (seconds >= 1) {
            if (due)
                *due = {day, alarm};
            return int(seconds);
        }
    }
    return -1;
}

int SecondsToNextAlarm(const QDateTime &now)
{
    return SecondsToNextAlarm(now, settingsFile(kFileName));
}

int SecondsToNextAlarm(const QDateTime &now, const RungAlarm &rung, AlarmInstant *due)
{
    return SecondsToNextAlarm(now, settingsFile(kFileName), rung, due);
}

qint64 DueValue(int seconds)
{
    return qint64(seconds) * 10'000'000;
}

QString NextAlarmLine(const QDateTime &now, const QString &iniPath, const RungAlarm &rung,
                      WakeAbility wake, const QString &closeAction)
{
    int seconds = -1;
    try {
        seconds = SecondsToNextAlarm(now, iniPath, rung);
    } catch (const EConvertError &) {
        return QCoreApplication::translate("NextAlarm", kBadAlarmTimeLine);
    }
    if (seconds < 0)
        return QCoreApplication::translate("NextAlarm", kNoAlarmLine);
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(
        now.toMSecsSinceEpoch() - now.time().msec() + qint64(seconds) * 1000, now.timeSpec());
    const qint64 minutes = (qint64(seconds) + 59) / 60;
    QStringList in;
    if (minutes >= 24 * 60)
        in << QCoreApplication::translate("NextAlarm", "%1 d").arg(minutes / (24 * 60));
    if (minutes >= 60)
        in << QCoreApplication::translate("NextAlarm", "%1 h").arg(minutes / 60 % 24);
    in << QCoreApplication::translate("NextAlarm", "%1 min").arg(minutes % 60);
    QString line = QCoreApplication::translate("NextAlarm", "Next alarm: %1 (in %2)")
                       .arg(ShownDateTime(when), in.join(QLatin1Char(' ')));
    // Once nothing wakes the computer, no power action makes it worse.
    QString note = NoWakeReason(wake);
    if (note.isEmpty())
        note = noWakeAfter(iniPath, closeAction);
    if (!note.isEmpty())
        line += QCoreApplication::translate("NextAlarm", "; %1", "the line, a note").arg(note);
    return line;
}

namespace {
// The locale's short time, with its seconds after the minutes or without any. Some
// locales' short time has its seconds already (the C locale's is HH:mm:ss).
QString shortTimeFormat(const QLocale &locale, bool withSeconds)
{
    QString format = locale.timeFormat(QLocale::ShortFormat);
    format.remove(QRegularExpression(QStringLiteral("[:.]ss?")));
    const qsizetype minutes = format.indexOf(QLatin1String("mm"));
    if (withSeconds && minutes >= 0)
        format.insert(minutes + 2, QLatin1String(":ss"));
    return format;
}
} // namespace

QString ShownTime(const QTime &time, bool withSeconds)
{
    const QLocale locale;
    return locale.toString(time, shortTimeFormat(locale, withSeconds));
}

QString WeekdayDayMonthFormat(const QLocale &locale)
{
    // The long date in pieces: runs of one pattern letter, and the text between them
    // (quoted text included), so that the year goes with the words that belong to it.
    struct Piece
    {
        QString text;
        bool field;
    };
    QList<Piece> pieces;
    const QString format = locale.dateFormat(QLocale::LongFormat);
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c.isLetter() && c.unicode() < 128) {
            qsizetype end = i;
            while (end < format.size() && format.at(end) == c)
                ++end;
            pieces.append({format.mid(i, end - i), true});
            i = end;
            continue;
        }
        qsizetype end = i;
        for (bool quoted = false; end < format.size(); ++end) {
            const QChar e = format.at(end);
            if (e == u'\'')
                quoted = !quoted;
            else if (!quoted && e.isLetter() && e.unicode() < 128)
                break;
        }
        if (pieces.isEmpty() || pieces.last().field)
            pieces.append({format.mid(i, end - i), false});
        else
            pieces.last().text += format.mid(i, end - i);
        i = end;
    }
    const auto year = std::find_if(pieces.cbegin(), pieces.cend(), [](const Piece &p) {
        return p.field && p.text.startsWith(u'y');
    });
    if (year != pieces.cend()) {
        qsizetype at = year - pieces.cbegin();
        pieces.removeAt(at);
        const bool fieldAfter = std::any_of(pieces.cbegin() + at, pieces.cend(),
                                            [](const Piece &p) { return p.field; });
        // A leading or inner year takes the text after it ("yyyy年", "yyyy. "); a
        // trailing one the text before it and its own word after it (", yyyy", " yyyy 'г'.").
        if (fieldAfter) {
            if (at < pieces.size() && !pieces.at(at).field)
                pieces.removeAt(at);
        } else {
            if (at < pieces.size())
                pieces.removeAt(at);
            if (at > 0 && !pieces.at(at - 1).field)
                pieces.removeAt(at - 1);
        }
    }
    // Short names, unless the short weekday is a bare letter ("火", "K") that reads as
    // a day only in a calendar's head: the long name then, or in Japanese and Korean
    // the short one in brackets, as dates there are written.
    const QString shortName = locale.dayName(2, QLocale::ShortFormat);
    QString weekday = QStringLiteral("ddd");
    if (shortName.size() <= 1)
        weekday =
            locale.script() == QLocale::JapaneseScript || locale.script() == QLocale::KoreanScript
                ? QStringLiteral("(ddd)")
                : QStringLiteral("dddd");
    QString shortened;
    for (const Piece &p : std::as_const(pieces)) {
        if (p.field && p.text == QLatin1String("dddd"))
            shortened += weekday;
        else if (p.field && p.text == QLatin1String("MMMM"))
            shortened += QLatin1String("MMM");
        else
            shortened += p.text;
    }
    return shortened;
}

QString ShownDateTime(const QDateTime &when)
{
    // All of it is the locale's (LC_TIME's, through QLocale::system()), not the
    // interface language's: the order, the names, and a comma before the time where
    // the locale's dates have commas.
    const QLocale locale;
    const QString date = locale.toString(when.date(), WeekdayDayMonthFormat(locale));
    const QString between = locale.dateFormat(QLocale::LongFormat).contains(u',')
                                ? QStringLiteral(", ")
                                : QStringLiteral(" ");
    return date + between + ShownTime(when.time(), when.time().second() != 0);
}

QString FieldTimeFormat(const QLocale &locale)
{
    // The short time with seconds rather than the long time: the long one of some
    // locales spells the units out ("H時mm分ss秒") and has no room in the field.
    return shortTimeFormat(locale, true);
}

QString NextAlarmLine(const QDateTime &now)
{
    return NextAlarmLineWithClose(QString(), now);
}

QString NextAlarmLineWithClose(const QString &closeAction, const QDateTime &now)
{
    return NextAlarmLine(now, settingsFile(kFileName), ReadRungAlarm(), ReadWakeAbility(),
                         closeAction);
}
