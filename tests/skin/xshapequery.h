#pragma once

#include <QList>
#include <QRect>

// The bounding shape the X server holds for a window: whether it is shaped, and
// its rectangles. Kept apart so that Xlib's macros never meet other headers.
bool queryBoundingShape(unsigned long window, QList<QRect> *rects);

// Whether a window manager has announced itself on the root window
// (_NET_SUPPORTING_WM_CHECK).
bool windowManagerRunning();
