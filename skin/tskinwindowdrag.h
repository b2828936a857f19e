#pragma once

#include <QPoint>

class QMouseEvent;
class QWidget;

// Moves a widget's top-level window while the left button is held on it: the
// platform's system move when it offers one, else by following the mouse.
//
// The move starts with the first motion of the held button, not at the press: a
// window manager's move takes the pointer, so a move begun at the press would
// swallow the release and the second click of a double click.
class TSkinWindowDrag
{
public:
    // Arms a drag for a left press on `source`; returns true when armed.
    bool press(QWidget *source, QMouseEvent *event);
    // While armed or following: starts or continues the move; returns true when
    // the event was part of a drag.
    bool move(QWidget *source, QMouseEvent *event);
    void release() { m_state = Idle; }
    bool active() const { return m_state != Idle; }

private:
    enum State
    {
        Idle,
        Armed,    // pressed, not moved yet
        Following // no system move: the window follows the mouse
    };
    State m_state = Idle;
    QPoint m_pressAt; // global press point
    QPoint m_grab;    // press point in global coordinates minus the window's position
};
