#pragma once

#include <QString>
#include <cstdint>

// Two-digit minutes within the hour, ":" and two-digit seconds: 3,723,000 ms is "02:03".
QString format_mmss(int32_t milliseconds);

// Thousandths of the length that the position bar shows for a position; 0 while the
// length is unknown (0) or nonsensical.
int progressPermille(int32_t position, int32_t length);

// The millisecond a bar position (0..1000) stands for in a file of `length` ms.
int32_t seekTarget(int32_t length, int barPosition);
