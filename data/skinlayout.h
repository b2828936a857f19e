#pragma once

#include <QRect>
#include <span>

// Where the skinned controls of the two windows stand, as far as the art needs
// it: the faces leave room for them and frame them, and the preview puts frame 0
// of every strip there. The windows place the real controls from their own tables.

enum class TArtKind
{
    Button,
    CheckBox,
    Slider,
    Text,
    Panel
};

struct TArtPlacement
{
    const char *control;
    const char *graphic; // nullptr for the panels the windows draw themselves
    TArtKind kind;
    int frames;
    QRect normal; // main window normal face, or the list window
    QRect small;  // main window small face; empty when not there
};

// The main window, both faces. A control of the small face that lies beyond the
// 340-pixel surface is left out of the small column.
std::span<const TArtPlacement> mainArtLayout();
// The list window.
std::span<const TArtPlacement> listArtLayout();
