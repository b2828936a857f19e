#pragma once

#include "common/volumescale.h"
#include "schedule/settingskeys.h"

#include <QList>
#include <QString>
#include <QTime>
#include <algorithm>
#include <array>
#include <cstdint>

class TIniFile;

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

// A key of auto.ini whose text did not read: the key took its default.
struct TSettingsProblem
{
    QString key;
    QString message; // the conversion's words: "'x' is not a valid integer value"
};

// The Auto Play settings, section [auto], as values. read() takes each key on its
// own: a missing key gives its default, and so does a key whose text does not
// convert, which is also reported in `problems`, in key order, for the reader to
// show or log.
struct TAutoPlaySettings
{
    // No Auto Play (no wake-up, no run) while `time` is empty in the file.
    bool scheduled = false;
    QTime time{7, 30};
    std::array<bool, 8> weekdays{}; // w0 "All", w1..w7 Sunday..Saturday
    bool along = false;
    int shortMinutes = 30; // as stored; the timed stop plays playMinutes() of it
    bool off = false;
    int offt = 30;
    int vol1 = 0;
    int volt = 0;
    int mode = 0;          // the power action's index; outside 0..2 none
    int snoozeMinutes = 9; // 1..60
    QList<TSettingsProblem> problems;

    TFadeIn fade() const { return {vol1, volt}; }
    // What went wrong with `key`; empty when it read.
    QString problemOf(const SettingsKeys::Key &key) const;

    static TAutoPlaySettings read(const TIniFile &ini);
};

// The Auto Close settings, section [auto2], read as TAutoPlaySettings is.
struct TAutoCloseSettings
{
    int mode = 0;              // the power action's index; outside 0..2 none
    bool specifiedTime = true; // false: the count-down
    QTime time{12, 0};         // the specified time
    int countMinutes = 30;     // the count-down
    int noticeSeconds = 30;    // the power-off dialog's notice
    QList<TSettingsProblem> problems;

    // The power action's name in the code ("Turn off", ...), empty for none.
    QString action() const;
    QString problemOf(const SettingsKeys::Key &key) const;

    static TAutoCloseSettings read(const TIniFile &ini);
};
