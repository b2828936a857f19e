#pragma once

#include <span>

class QAction;
class TForm_main;

// One row of the main window's popup menu PopupMenu1, in menu order. A submenu row
// holds the rows of level 1 that follow it; a caption of "-" is a separator.
struct TMenuItemDef
{
    const char *name;
    const char *caption;
    const char *shortcut; // QKeySequence text, empty for none
    bool visible;
    bool checkable; // carries a check mark
    int level;      // 0: top of PopupMenu1, 1: inside the submenu above it
    bool submenu;
    QAction *TForm_main::*action;  // the member that holds the item
    void (TForm_main::*handler)(); // nullptr for separators and submenus
};

std::span<const TMenuItemDef> mainMenuTable();

// Makes the rows of mainMenuTable() into their members of `form`, with their keys,
// check marks and handlers, and adds the keys of a desktop player beside the menu's
// (Space, +, -, Left, Right, Shift+F10). PopupMenu1, which holds the items, is made at its
// first popup; the skinned controls pass their right-clicks on to the face.
void buildMainMenu(TForm_main &form);
