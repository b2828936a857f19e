#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QString>
#include <vector>

class QPainter;

// The delivered skin, drawn by our own code: the window faces and outlines, the
// frame strips of the buttons and two-state buttons, the slider thumb and the
// glyph cells of the two bitmap-text displays.

// One named picture, as the skin store keeps it.
struct TSkinArtGraphic
{
    QString name;
    QImage image; // Format_RGB32
};

// The 28 pictures of the skin store, in the order the store holds them.
std::vector<TSkinArtGraphic> drawSkinArt();

// The captions of the page tabs ("bt1.bmp" to "bt3.bmp", 56 x 26 frames), which
// the pictures leave out so that the program can write them in the user's
// language. A caption the 5-pixel label font covers and that fits is written in
// it, pixel for pixel, in the frame's ink with its shadow; any other (a script
// without capitals, or too long) in the painter's font at the largest size that
// fits, cut short with an ellipsis only below the smallest readable size.

// Where a caption may set ink in frame 0 to 5 (tab coordinates): below the
// symbol (whose shadow may fall on its top row, where accents go), inside the
// tab's bevel with a pixel to spare.
QRect tabCaptionBox(int frame);
// Writes `caption` as given (capitals are the caller's choice) on a tab showing
// `frame`, the painter in tab coordinates at any device pixel ratio; nothing
// outside tabCaptionBox(frame).
void drawTabCaption(QPainter &painter, int frame, const QString &caption);
