#pragma once

#include <QString>

// Whether the wake service's timer can wake the computer from sleep. The service
// finds it when it starts and keeps it for the player, which tells the user.
enum class WakeAbility
{
    Unknown,      // no service has said
    Wakes,        // a waking timer and a clock to wake the computer
    NoWakeClock,  // the machine has no wake-up clock (no RTC with an alarm)
    NoPermission, // the service lacks CAP_WAKE_ALARM
    Failed,       // the waking timer fails otherwise
};

// $XDG_STATE_HOME/dawnlark/wake, beside last-alarm: one word per value.
QString WakeAbilityFile();
// Unknown when the file is missing or holds no known word.
WakeAbility ReadWakeAbility(const QString &file = WakeAbilityFile());
// Replaces it atomically (the folder made when missing); false with errno set.
bool WriteWakeAbility(WakeAbility ability, const QString &file = WakeAbilityFile());

// Why an alarm will not wake the computer from sleep, in a few words for the end of
// the next-alarm line ("will not wake the computer from sleep: no wake-up clock"),
// translated; empty for Wakes and Unknown. The service's status line uses the text
// untranslated (translate = false).
QString NoWakeReason(WakeAbility ability, bool translate = true);
