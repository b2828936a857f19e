#pragma once

// The top of the player's volume scale: the volume slider's range is 0..kVolumeTop,
// and the level is written to the volume word as level x 256, so the top is 51 200
// of 65 535. The Auto Play page, MPRIS, the take-over and the playback core share it.
inline constexpr int kVolumeTop = 200;
