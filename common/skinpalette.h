#pragma once

#include <QRgb>

// The colours of the delivered skin, shared by the art that draws it, the program
// icon and the windows and pages drawn beside it.
namespace skinpalette {

// One light from the top left; graphite face, one green accent.
inline constexpr QRgb kFaceTop = qRgb(84, 88, 95);
inline constexpr QRgb kFaceBottom = qRgb(46, 49, 55);
inline constexpr QRgb kEdgeLight = qRgb(152, 158, 166);
inline constexpr QRgb kEdgeDark = qRgb(14, 15, 17);
inline constexpr QRgb kEdgeMid = qRgb(80, 84, 90);
inline constexpr QRgb kInnerLight = qRgb(104, 109, 116);
inline constexpr QRgb kInnerDark = qRgb(34, 36, 40);
inline constexpr QRgb kInsetDark = qRgb(20, 21, 24);
inline constexpr QRgb kInsetLight = qRgb(118, 123, 130);
inline constexpr QRgb kPlate = qRgb(38, 40, 45);
inline constexpr QRgb kWell = qRgb(28, 30, 34);
inline constexpr QRgb kLcd = qRgb(10, 20, 13);
inline constexpr QRgb kStrip = qRgb(0, 0, 0);
inline constexpr QRgb kAccent = qRgb(102, 204, 102);
inline constexpr QRgb kAccentShadow = qRgb(18, 44, 22);
inline constexpr QRgb kAccentDim = qRgb(78, 134, 82);
inline constexpr QRgb kAccentOff = qRgb(70, 106, 74);
inline constexpr QRgb kAccentGrayOff = qRgb(82, 96, 86);
inline constexpr QRgb kInk = qRgb(222, 226, 230);
inline constexpr QRgb kInkShadow = qRgb(34, 36, 40);
inline constexpr QRgb kInkOff = qRgb(108, 112, 118);
inline constexpr QRgb kPrint = qRgb(176, 181, 188);

// Pixels outside both window outlines.
inline constexpr QRgb kWindowMask = qRgb(0, 102, 0);
// Pixels around the round keys of the transport buttons and the mute box.
inline constexpr QRgb kKeyMask = qRgb(240, 240, 240);

// The playlist's text (colour 7002221) and its selected entries, also the text of
// the schedule pages.
inline constexpr QRgb kListText = qRgb(109, 216, 106);
inline constexpr QRgb kListSelection = qRgb(0x3f, 0x7a, 0x3d);
// The edge of a schedule page's control whose stored value is bad: far from the
// green in hue, and as bright, so that it reads on the dark face.
inline constexpr QRgb kWarning = qRgb(236, 96, 72);

} // namespace skinpalette
