#pragma once

#include "skin/tskincontroltable.h"

#include <span>

class QPoint;
class QRect;
class QSize;
class TForm_main;

// The faces of the main window's normal and small modes.
inline constexpr char kNormalFace[] = "maincopy.bmp";
inline constexpr char kSmallFace[] = "maincopyMin.bmp";

// The skinned controls of the main window with their places in its two modes, on
// the skin surface (messages_window on the window, with its width).
std::span<const TSkinControlDef<TForm_main>> mainControlTable();

// Where the playlist window goes the first time it is shown: right under the main
// window with their left edges in line, or right above it when the screen has no
// room below, pulled sideways into the screen's free area.
QPoint listWindowPlace(const QRect &mainWindow, const QSize &listWindow, const QRect &screen);
