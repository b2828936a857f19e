#pragma once

#include <QImage>
#include <QRgb>
#include <QString>
#include <vector>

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
