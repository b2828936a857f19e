#include "actions/targettime.h"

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

} // namespace
