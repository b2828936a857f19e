#pragma once

#include <QPoint>

class QMouseEvent;
class QWidget;

// Moves a widget's top-level window while the left button is held on it: the
// platform's system move when it offers one, else by following the mouse.
class TSkinWindowDrag
{
public:
    // Starts a drag for a left press on `source`; returns true when one started.
    bool press(QWidget *source, QMouseEvent *event);
    // While a mouse-driven drag runs: moves the window; returns true when it did.
    bool move(QWidget *source, QMouseEvent *event);
    void release() { m_active = false; }
    bool active() const { return m_active; }

private:
    bool m_active = false;
    QPoint m_grab; // press point in global coordinates minus the window's position
};
