#include "actions/targettime.h"

#include "schedule/nextalarm.h"

namespace {
// On the instant: setting the time of day again would move a time the clock shows
// twice to its first showing.
QDateTime toSecond(const QDateTime &t)
{
    return t.addMSecs(-t.time().msec());
}
} // namespace

bool targetTimeReached(const QDateTime &previous, const QDateTime &now, const QTime &target)
{
    const QDateTime from = toSecond(previous);
    const QDateTime to = toSecond(now);
    if (!from.isValid() || !to.isValid() || to <= from)
        return false;
    const QTime t(target.hour(), target.minute(), target.second());
    // The wake service's rule for a time the clock skips or shows twice: the moment
    // of the jump, and the first of the two.
    const Qt::TimeSpec clock = from.timeSpec() == Qt::UTC ? Qt::UTC : Qt::LocalTime;
    const qint64 start = from.toMSecsSinceEpoch();
    qint64 next = FirstLocalInstant(from.date(), t, clock);
    if (next <= start)
        next = FirstLocalInstant(from.date().addDays(1), t, clock);
    return next <= to.toMSecsSinceEpoch();
}
