#pragma once

#include <QTime>
#include <cstdint>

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
