#include "skin/tskinwindowdrag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace {

// A double click's presses wander a pixel or two; only a larger motion is a drag.
constexpr int kDragSlop = 3;

} // namespace

bool TSkinWindowDrag::press(QWidget *source, QMouseEvent *event)
{
    m_state = Idle;
    if (event->button() != Qt::LeftButton)
        return false;
    m_state = Armed;
    m_pressAt = event->globalPosition().toPoint();
    m_grab = m_pressAt - source->window()->pos();
    return true;
}

bool TSkinWindowDrag::move(QWidget *source, QMouseEvent *event)
{
    if (m_state == Idle)
        return false;
    if (!(event->buttons() & Qt::LeftButton)) {
        m_state = Idle;
        return false;
    }
    QWidget *window = source->window();
    const QPoint at = event->globalPosition().toPoint();
    if (m_state == Armed) {
        if ((at - m_pressAt).manhattanLength() < kDragSlop)
            return true;
        // The window manager moves the window from where the pointer is now: first
        // catch up with the motion so far, or the window lags behind the grab point.
        window->move(at - m_grab);
        if (QWindow *handle = window->windowHandle(); handle && handle->startSystemMove()) {
            // The window manager has the pointer until the button is released.
            m_state = Idle;
            return true;
        }
        // Qt's implicit grab keeps the events coming to `source`.
        m_state = Following;
    }
    window->move(at - m_grab);
    return true;
}
