#pragma once

#include <QImage>
#include <array>

// The program's icon: the rising sun of the skin's mark over a dark horizon, a
// lark above it, on a graphite tile. Each size is drawn for itself, pixel by pixel
// (no scaling, no anti-aliasing), so it stays crisp from 16 to 256 pixels.

// The sizes of the hicolor theme that the install provides.
inline constexpr std::array<int, 8> kAppIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

// Format_ARGB32, transparent outside the tile.
QImage drawAppIcon(int size);
