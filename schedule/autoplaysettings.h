#pragma once

#include "common/volumescale.h"

#include <algorithm>
#include <cstdint>

// The fade-in of an alarm, or of the Auto Play page's TEST: from the volume it starts
// at up to `target` (the volume slider's scale, 0..kVolumeTop) in about `minutes`, six
// steps a minute. No fade when `minutes` is 0.
struct TFadeIn
{
    int target = 0;
    int minutes = 0;

    bool fades() const { return minutes != 0; }
    // target div (minutes x 6), at least 1; in 64 bits, so that no setting overflows.
    int step() const
    {
        if (minutes == 0)
            return 1;
        const int64_t s = int64_t(target) / (int64_t(minutes) * 6);
        return int(std::clamp<int64_t>(s, 1, kVolumeTop));
    }
};

// The play time of an alarm's timed stop in minutes, from the number stored as
// `short`: the page takes 1 to 600, and a stored 0 (or less) plays for a minute.
inline int playMinutes(int stored)
{
    return std::max(stored, 1);
}
