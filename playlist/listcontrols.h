#pragma once

#include "skin/tskincontroltable.h"

#include <span>

class TForm_list;

// The skinned controls of the playlist window: the title bar's two buttons and the
// three tabs, on the skin surface. The window has one mode.
std::span<const TSkinControlDef<TForm_list>> listControlTable();
