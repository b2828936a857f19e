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
