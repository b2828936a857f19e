#pragma once

#include <span>

// Where each control of the main window stands in the two window modes, on the skin
// surface (messages_window on the window, with its width). A left of kKeepLeft
// leaves the left where it is.
struct TLayoutDef
{
    const char *name;
    int normalLeft, normalTop;
    int smallLeft, smallTop;
    int normalWidth = 0, smallWidth = 0; // 0: the control keeps its own width
};

inline constexpr int kKeepLeft = -1;

std::span<const TLayoutDef> mainLayoutTable();

class QPoint;
class QRect;
class QSize;

// Where the playlist window goes the first time it is shown: right under the main
// window with their left edges in line, or right above it when the screen has no
// room below, pulled sideways into the screen's free area.
QPoint listWindowPlace(const QRect &mainWindow, const QSize &listWindow, const QRect &screen);
