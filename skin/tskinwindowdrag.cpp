#include "skin/tskinwindowdrag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

bool TSkinWindowDrag::press(QWidget *source, QMouseEvent *event)
{
    m_active = false;
    if (event->button() != Qt::LeftButton)
        return false;
    QWidget *window = source->window();
    if (QWindow *handle = window->windowHandle(); handle && handle->startSystemMove())
        return true;
    // No window manager move on this platform: follow the mouse ourselves while
    // Qt's implicit grab keeps the events coming to `source`.
    m_active = true;
    m_grab = event->globalPosition().toPoint() - window->pos();
    return true;
}

bool TSkinWindowDrag::move(QWidget *source, QMouseEvent *event)
{
    if (!m_active)
        return false;
    if (!(event->buttons() & Qt::LeftButton)) {
        m_active = false;
        return false;
    }
    source->window()->move(event->globalPosition().toPoint() - m_grab);
    return true;
}
