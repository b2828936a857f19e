#pragma once

#include <QByteArray>

// How the player meets the display, decided from the environment before
// QApplication exists (Qt reads these variables once, in its constructor).
//
// The shaped, positioned, stay-on-top window needs X11, so the player runs on
// Qt's xcb platform (XWayland under a Wayland session) whatever QT_QPA_PLATFORM
// says of Wayland; another platform the user names (offscreen, vnc, ...) stands.
// An alarm falls back to offscreen, to be heard without windows.
struct TPlatformChoice
{
    QByteArray platform; // what QT_QPA_PLATFORM is set to; empty: the user's value stands
    bool needsX = false; // a start that cannot go on without an X display
};
TPlatformChoice choosePlatform(const QByteArray &userPlatform, bool alarm);

// QT_SCREEN_SCALE_FACTORS ("1.5", or "eDP-1=1.5;HDMI-1=1;") with each factor rounded
// to the nearest whole one, at least 1, as the rounding policy treats a factor Qt
// derives from Xft.dpi: the skin is pixel art. What cannot be read is kept as it is.
QByteArray roundedScreenScaleFactors(const QByteArray &factors);

// Sets the process's variables as above, and the rest that the player runs with.
TPlatformChoice preparePlatform(bool alarm);

// Qt's own complaints of a display that does not answer are left out while it is
// looked for: when none answers, the player says so itself.
void quietPlatformMessages(bool quiet);

// After QApplication: when the start needs an X display and Qt found none (it fell
// back to offscreen), says so on standard error, in words of ours that name what
// gives one, and returns true: the player then ends with status 1.
bool refusedWithoutDisplay(const TPlatformChoice &choice);
