#include "actions/targettime.h"

namespace {
QDateTime toSecond(const QDateTime &t)
{
    QDateTime s = t;
    s.setTime(QTime(t.time().hour(), t.time().minute(), t.time().second()));
    return s;
}
} // namespace

bool targetTimeReached(const QDateTime &previous, const QDateTime &now, const QTime &target)
{
    const QDateTime from = toSecond(previous);
    const QDateTime to = toSecond(now);
    if (!from.isValid() || !to.isValid() || to <= from)
        return false;
    const QTime t(target.hour(), target.minute(), target.second());
    QDateTime next(from.date(), t, from.timeSpec());
    if (!next.isValid() || next <= from)
        next = QDateTime(from.date().addDays(1), t, from.timeSpec());
    // A day with no such local time (a clock change) still counts as reached once
    // the span covers a whole day.
    return (next.isValid() && next <= to) || from.daysTo(to) >= 2;
}
