#include "actions/targettime.h"

#include <QTimeZone>
#include <ctime>
#include <gtest/gtest.h>

namespace {

QDateTime at(int day, const char *hms)
{
    return QDateTime(QDate(2024, 3, day),
                     QTime::fromString(QString::fromLatin1(hms), QStringLiteral("HH:mm:ss.zzz")),
                     Qt::UTC);
}

struct Span
{
    int fromDay;
    const char *from;
    int toDay;
    const char *to;
    const char *target;
    bool reached;
};

TEST(TargetTime, ReachedWhenTheTargetSecondLiesInTheSpan)
{
    const Span cases[] = {
        // an on-time tick onto the target second
        {10, "11:59:59.400", 10, "12:00:00.400", "12:00:00.000", true},
        // a tick that lands in the same second as the previous one (ms dropped)
        {10, "12:00:00.100", 10, "12:00:00.900", "12:00:00.000", false},
        // ticks before and after
        {10, "11:59:58.000", 10, "11:59:59.000", "12:00:00.000", false},
        {10, "12:00:00.000", 10, "12:00:01.000", "12:00:00.000", false},
        // a late tick that skips the target second
        {10, "11:59:59.000", 10, "12:00:03.000", "12:00:00.000", true},
        // across midnight, target just after it and just before it
        {10, "23:59:59.000", 11, "00:00:02.000", "00:00:01.000", true},
        {10, "23:59:58.000", 11, "00:00:01.000", "23:59:59.000", true},
        {10, "23:59:59.000", 11, "00:00:00.000", "12:00:00.000", false},
        // a target earlier in the day than the arming comes only the next day
        {10, "13:00:00.000", 10, "13:00:01.000", "12:00:00.000", false},
        {10, "13:00:00.000", 11, "12:00:00.000", "12:00:00.000", true},
        // a machine asleep for more than a day
        {10, "13:00:00.000", 12, "14:00:00.000", "12:30:00.000", true},
        // the clock set back
        {10, "12:00:05.000", 10, "11:59:00.000", "12:00:00.000", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to + " target " + c.target);
        EXPECT_EQ(targetTimeReached(at(c.fromDay, c.from), at(c.toDay, c.to),
                                    QTime::fromString(QString::fromLatin1(c.target),
                                                      QStringLiteral("HH:mm:ss.zzz"))),
                  c.reached);
    }
}

// Berlin 2026: on 29 March the clock goes from 02:00 CET to 03:00 CEST, on 25
// October from 03:00 CEST back to 02:00 CET. Spans are given as UTC instants and
// checked on the local clock, as the timer sees them.
TEST(TargetTime, SkippedAndRepeatedTimesAreMetWhereTheAlarmRings)
{
    const QByteArray savedTz = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    ::tzset();
    const auto utc = [](const QDate &date, const char *hms) {
        return QDateTime(date, QTime::fromString(QString::fromLatin1(hms)), QTimeZone::utc())
            .toLocalTime();
    };
    const QDate eve(2026, 3, 28), spring(2026, 3, 29), autumn(2026, 10, 25);
    const struct
    {
        QDate fromDay;
        const char *from;
        QDate toDay;
        const char *to;
        bool reached;
    } cases[] = {
        // 02:30 is skipped: met by the tick onto the jump (01:59:59 CET -> 03:00:00 CEST)
        {spring, "00:59:59", spring, "01:00:00", true},
        {spring, "00:59:58", spring, "00:59:59", false},
        // armed the evening before, ticking through the night
        {eve, "21:00:00", spring, "00:59:59", false},
        {eve, "21:00:00", spring, "01:00:01", true},
        // 02:30 shown twice: met at the first showing (CEST), not at the second (CET)
        {autumn, "00:29:59", autumn, "00:30:00", true},
        {autumn, "01:10:00", autumn, "01:31:00", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fromDay.toString(Qt::ISODate).toStdString() + " " + c.from + " -> " + c.to +
                     " UTC");
        EXPECT_EQ(targetTimeReached(utc(c.fromDay, c.from), utc(c.toDay, c.to), QTime(2, 30)),
                  c.reached);
    }
    if (savedTz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", savedTz);
    ::tzset();
}

} // namespace
