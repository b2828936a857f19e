#pragma once

#include <QTime>
#include <algorithm>
#include <cstdint>
#include <limits>

// The Auto Close state, held by the playlist window and shared with the Auto Play
// run and the Auto Close timing. It is armed exactly while the playlist window's
// Timer1 runs; the state itself says nothing about that. Everything is zero when the
// player starts (count-down mode, midnight, no count), and nothing of it is stored.
struct TAutoCloseState
{
    // True: fire when the clock reaches `target` (specified time).
    // False: fire when `elapsed` reaches `total` (count-down).
    bool mode = false;
    // The specified time of day.
    QTime target{0, 0};
    // Count-down length in seconds (minutes of the count-down field times 60).
    int32_t total = 0;
    // Seconds counted since the count-down was armed.
    int32_t elapsed = 0;
    // Notice seconds of the warning before the power action.
    int32_t warningSeconds = 0;
};

// Count-down minutes as the state's total in seconds, kept within 32 bits: a
// wrapped, negative total would fire at once.
inline int32_t countDownSeconds(qint64 minutes)
{
    return int32_t(std::clamp<qint64>(minutes * 60, std::numeric_limits<int32_t>::min(),
                                      std::numeric_limits<int32_t>::max()));
}
