#pragma once

#include "data/pixelart.h"

#include <QString>

// The hand-drawn lettering of the skin: the LCD digits of the time display, the
// play-state symbols, the small capitals of the name and a 5-pixel label font.
namespace skinfont {

// 7 x 13 cells in the order "1234567890:-".
const pixelart::Bitmap &lcdGlyph(char c);
// 7 x 13 cells: '1' playing, '2' paused, '3' stopped.
const pixelart::Bitmap &stateGlyph(char c);

// Letters of the name: 'D' as a 9-pixel capital, the rest as 7-pixel small
// capitals standing on the same baseline.
const pixelart::Bitmap &logoGlyph(char c);
// Draws "Dawnlark" with its top-left at (x, y); returns the width used.
int drawLogo(pixelart::Canvas c, int x, int y, QRgb ink, QRgb shadow);
int logoWidth();

// Capitals 5 pixels high for labels; unknown characters are a 2-pixel space.
int labelWidth(std::string_view text);
void drawLabel(pixelart::Canvas c, int x, int y, std::string_view text, QRgb ink, QRgb shadow = 0);

} // namespace skinfont
