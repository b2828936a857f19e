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

// Capitals 5 pixels high for labels: Latin with its accented letters, Cyrillic,
// digits and a little punctuation; a space is 2 pixels wide. Accents take the
// second row above the letter, the ogonek and the cedilla the row below, as do
// the descenders of Cyrillic letters.
// Whether every character of `text` has a glyph (lower case has none).
bool labelCovers(const QString &text);
// The width `text` takes, 0 when it is not covered.
int labelWidth(const QString &text);
// Draws `text` with the top of its capitals at y (nothing when it is not
// covered); the shadow, when given, one pixel down and right.
void drawLabel(pixelart::Canvas c, int x, int y, const QString &text, QRgb ink, QRgb shadow = 0);

} // namespace skinfont
