#pragma once

#include "common/volumescale.h"
#include "schedule/settingskeys.h"

#include <QList>
#include <QString>
#include <QTime>
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>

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

// One key as it stood where the settings were read from: in the file (or in a page's
// field), with its text as it stands, and whether that converted. A key that is not
// there took its default; one that did not convert took it too, and its text is
// kept so that a page can show it and leave it alone until it is set.
struct TStoredText
{
    bool present = false;
    QString text;    // as stored; empty when not present
    QString problem; // the conversion's words when it did not convert; else empty

    bool converted() const { return problem.isEmpty(); }
};

// The Auto Play settings, section [auto], as values. read() takes each key on its
// own: a missing key gives its default, and so does a key whose text does not
// convert, which is also reported in `problems`, in key order, for the reader to
// show or log; `stored` keeps how each key stood (SettingsKeys::kAutoPlayKeys
// order). write() writes keys back: a switch, the time, the volume and the action
// from the values, a number from its stored text where there is one (a page's
// field is written as it reads, unconverted), else from its value.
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
    std::array<TStoredText, SettingsKeys::kAutoPlayKeys.size()> stored;

    TFadeIn fade() const { return {vol1, volt}; }
    // What went wrong with `key`; empty when it read.
    QString problemOf(const SettingsKeys::Key &key) const;
    // The text key i (of kAutoPlayKeys) is written as.
    QString textOf(size_t i) const;

    static TAutoPlaySettings read(const TIniFile &ini);
    // Writes the keys `which` names (by their index), in key order, each told to
    // `written` once it is in the file. Throws EIniFileException at the first that
    // cannot be written.
    void write(TIniFile &ini, const std::function<bool(size_t)> &which,
               const std::function<void(size_t)> &written = {}) const;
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
    std::array<TStoredText, SettingsKeys::kAutoCloseKeys.size()> stored; // kAutoCloseKeys order

    // The power action's name in the code ("Turn off", ...), empty for none.
    QString action() const;
    QString problemOf(const SettingsKeys::Key &key) const;
    QString textOf(size_t i) const; // of kAutoCloseKeys

    static TAutoCloseSettings read(const TIniFile &ini);
    void write(TIniFile &ini, const std::function<bool(size_t)> &which,
               const std::function<void(size_t)> &written = {}) const;
};
