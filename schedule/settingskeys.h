#pragma once

#include <QLatin1String>
#include <array>

// Every section and key of auto.ini, with the text a reader takes when the key is
// missing. Readers and writers use these names only, never string literals, so the
// player, its schedule panels and the wake service agree on one file.
//
// Values are text: switches are "1" (on; anything else is off), numbers decimal
// text, times "HH:MM:SS" (TimeToStr / StrToTime), choices an item index.
namespace SettingsKeys {

// The file beside the executable.
inline constexpr QLatin1String kFileName{"auto.ini"};

inline constexpr QLatin1String kOn{"1"};
inline constexpr QLatin1String kOff{"0"};

// A key and the text read when it is missing.
struct Key
{
    QLatin1String name;
    QLatin1String defaultValue;
};

// --- [play]: the main window's play modes -----------------------------------
inline constexpr QLatin1String kPlay{"play"};
inline constexpr Key kLoop{QLatin1String("loop"), QLatin1String("0")};   // continuous play
inline constexpr Key kRando{QLatin1String("rando"), QLatin1String("0")}; // shuffle play

// --- [auto]: the Auto Play schedule ------------------------------------------
inline constexpr QLatin1String kAuto{"auto"};
// Empty means no Auto Play: no wake-up, no run; the panel keeps its own 07:30:00.
inline constexpr Key kAutoTime{QLatin1String("time"), QLatin1String("")};
// w0 "All" (every day); w1..w7 Sunday..Saturday.
inline constexpr Key kW0{QLatin1String("w0"), QLatin1String("0")};
inline constexpr Key kW1{QLatin1String("w1"), QLatin1String("0")};
inline constexpr Key kW2{QLatin1String("w2"), QLatin1String("0")};
inline constexpr Key kW3{QLatin1String("w3"), QLatin1String("0")};
inline constexpr Key kW4{QLatin1String("w4"), QLatin1String("0")};
inline constexpr Key kW5{QLatin1String("w5"), QLatin1String("0")};
inline constexpr Key kW6{QLatin1String("w6"), QLatin1String("0")};
inline constexpr Key kW7{QLatin1String("w7"), QLatin1String("0")};
// On: play on without a stop. Off: stop after `short` minutes.
inline constexpr Key kAlong{QLatin1String("along"), QLatin1String("0")};
inline constexpr Key kShort{QLatin1String("short"), QLatin1String("30")}; // minutes
// After `short` minutes, the power action `mode` through the Auto Close count-down.
inline constexpr Key kOffAfter{QLatin1String("off"), QLatin1String("0")};
inline constexpr Key kOfft{QLatin1String("offt"), QLatin1String("30")}; // notice seconds
// Target volume of the fade-in, 0..200. The panel's fill reads a missing key as the
// main window's current volume and the Auto Play run as "0": this default is the run's.
inline constexpr Key kVol1{QLatin1String("vol1"), QLatin1String("0")};
inline constexpr Key kVolt{QLatin1String("volt"), QLatin1String("0")}; // fade-in minutes, 0 none
inline constexpr Key kAutoMode{QLatin1String("mode"),
                               QLatin1String("0")}; // 0 off, 1 hibernate, 2 standby
// Minutes a snoozed alarm stays silent, 1..60.
inline constexpr Key kSnooze{QLatin1String("snooze"), QLatin1String("9")};
// The least volume of the sound server's sink while the alarm rings, in percent of
// its normal volume; 0 leaves the sink alone. Not on the page: edited by hand.
inline constexpr Key kOutputFloor{QLatin1String("floor"), QLatin1String("50")};

// The Auto Play panel's keys in the order its OK writes them (and the start-up fills them).
inline constexpr std::array<Key, 17> kAutoPlayKeys{
    kAutoTime, kW0,    kW1,       kW2,   kW3,   kW4,   kW5,       kW6,    kW7,
    kAlong,    kShort, kOffAfter, kOfft, kVol1, kVolt, kAutoMode, kSnooze};
// w0..w7 in index order.
inline constexpr std::array<Key, 8> kWeekdayKeys{kW0, kW1, kW2, kW3, kW4, kW5, kW6, kW7};

// --- [auto2]: the Auto Close settings (read only to fill the panel) ---------
inline constexpr QLatin1String kAuto2{"auto2"};
inline constexpr Key kCloseMode{QLatin1String("mode"),
                                QLatin1String("0")}; // 0 off, 1 hibernate, 2 standby
// "rb1" the specified time; any other text the count-down.
inline constexpr Key kCloseRb{QLatin1String("rb"), QLatin1String("rb1")};
inline constexpr QLatin1String kRbSpecifiedTime{"rb1"};
inline constexpr QLatin1String kRbCountDown{"rb2"};
inline constexpr Key kCloseTime{QLatin1String("time"), QLatin1String("12:00:00")};
inline constexpr Key kCloseCount{QLatin1String("count"), QLatin1String("30")}; // minutes
inline constexpr Key kCloseNotice{QLatin1String("not"), QLatin1String("30")};  // seconds

// The Auto Close panel's keys in the order its OK writes them (and the start-up fills them).
inline constexpr std::array<Key, 5> kAutoCloseKeys{kCloseMode, kCloseRb, kCloseTime, kCloseCount,
                                                   kCloseNotice};

// The power actions of both panels' drop-down boxes, by index.
// They are the actions' names in the code; the boxes show them translated (context
// kPowerActionContext).
inline constexpr char kPowerActionContext[] = "TPowerAction";
inline constexpr std::array<QLatin1String, 3> kPowerActions{
    QLatin1String(QT_TRANSLATE_NOOP("TPowerAction", "Turn off")),
    QLatin1String(QT_TRANSLATE_NOOP("TPowerAction", "Hibernate")),
    QLatin1String(QT_TRANSLATE_NOOP("TPowerAction", "Standby"))};

// --- [dialogs]: the player's file dialogs -------------------------------------
inline constexpr QLatin1String kDialogs{"dialogs"};
// The folder the last of them was used in; empty: none yet.
inline constexpr Key kDialogFolder{QLatin1String("folder"), QLatin1String("")};

} // namespace SettingsKeys
