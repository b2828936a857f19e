#pragma once

#include <QDateTime>
#include <QTime>

// Whether the time of day `target` (to the second) came round in the span
// (previous, now]. A timer that ticks late therefore still meets the target
// instead of missing it for a day; the span may cross midnight. A clock set back
// (now before previous) meets nothing. A target the clock skips is met at the
// moment of the jump, one it shows twice at its first showing, as the wake service
// rings an alarm.
bool targetTimeReached(const QDateTime &previous, const QDateTime &now, const QTime &target);
