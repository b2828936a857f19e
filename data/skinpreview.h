#pragma once

#include <QImage>
#include <QString>
#include <functional>

// Pictures of both windows as a user sees them with the delivered skin: each
// face with frame 0 of every control at its place, the displays showing their
// start texts, and stand-ins for the panels the windows draw themselves.
// Outside the window outline the desktop shows. Labels are written only when a
// QGuiApplication runs (fonts need one).
struct TSkinPreview
{
    QImage normal;
    QImage small;
    QImage list;
    // Every graphic of the store, enlarged 4x, one under the other.
    QImage sheet;
};

// `graphic` returns the store's picture of that name (a null image when absent).
TSkinPreview renderSkinPreview(const std::function<QImage(const QString &)> &graphic,
                               const QStringList &names);

// Nearest-neighbour enlargement, so that every pixel stays a crisp square.
QImage enlarged(const QImage &image, int factor);
