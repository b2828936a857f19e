#pragma once

#include <span>

class TForm_main;

// One row of the main window's popup menu PopupMenu1, in menu order. A submenu row
// holds the rows of level 1 that follow it; a caption of "-" is a separator.
struct TMenuItemDef
{
    const char *name;
    const char *caption;
    const char *shortcut; // QKeySequence text, empty for none
    bool visible;
    int level; // 0: top of PopupMenu1, 1: inside the submenu above it
    bool submenu;
    void (TForm_main::*handler)();
};

std::span<const TMenuItemDef> mainMenuTable();
