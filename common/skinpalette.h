#pragma once

#include <cstdint>

// The colours of the delivered skin, shared by the art that draws it, the program
// icon and the windows and pages drawn beside it.
namespace skinpalette {

// As QRgb (0xAARRGGBB, opaque), which it converts to, without Qt Gui: the wake
// service links common and no Gui.
using Rgb = uint32_t;
constexpr Rgb rgb(int r, int g, int b)
{
    return 0xFF000000u | (uint32_t(r & 0xFF) << 16) | (uint32_t(g & 0xFF) << 8) |
           uint32_t(b & 0xFF);
}

// One light from the top left; graphite face, one green accent.
inline constexpr Rgb kFaceTop = rgb(84, 88, 95);
inline constexpr Rgb kFaceBottom = rgb(46, 49, 55);
inline constexpr Rgb kEdgeLight = rgb(152, 158, 166);
inline constexpr Rgb kEdgeDark = rgb(14, 15, 17);
inline constexpr Rgb kEdgeMid = rgb(80, 84, 90);
inline constexpr Rgb kInnerLight = rgb(104, 109, 116);
inline constexpr Rgb kInnerDark = rgb(34, 36, 40);
inline constexpr Rgb kInsetDark = rgb(20, 21, 24);
inline constexpr Rgb kInsetLight = rgb(118, 123, 130);
inline constexpr Rgb kPlate = rgb(38, 40, 45);
inline constexpr Rgb kWell = rgb(28, 30, 34);
inline constexpr Rgb kLcd = rgb(10, 20, 13);
inline constexpr Rgb kStrip = rgb(0, 0, 0);
inline constexpr Rgb kAccent = rgb(102, 204, 102);
inline constexpr Rgb kAccentShadow = rgb(18, 44, 22);
inline constexpr Rgb kAccentDim = rgb(78, 134, 82);
inline constexpr Rgb kAccentOff = rgb(70, 106, 74);
inline constexpr Rgb kAccentGrayOff = rgb(82, 96, 86);
inline constexpr Rgb kInk = rgb(222, 226, 230);
inline constexpr Rgb kInkShadow = rgb(34, 36, 40);
inline constexpr Rgb kInkOff = rgb(108, 112, 118);
inline constexpr Rgb kPrint = rgb(176, 181, 188);

// Pixels outside both window outlines.
inline constexpr Rgb kWindowMask = rgb(0, 102, 0);
// Pixels around the round keys of the transport buttons and the mute box.
inline constexpr Rgb kKeyMask = rgb(240, 240, 240);

// The playlist's text (colour 7002221) and its selected entries, also the text of
// the schedule pages.
inline constexpr Rgb kListText = rgb(109, 216, 106);
inline constexpr Rgb kListSelection = rgb(0x3f, 0x7a, 0x3d);
// The edge of a schedule page's control whose stored value is bad: far from the
// green in hue, and as bright, so that it reads on the dark face.
inline constexpr Rgb kWarning = rgb(236, 96, 72);

} // namespace skinpalette
