#include "skin/tskinbutton.h"

#include <QEnterEvent>
#include <QEvent>
#include <QMouseEvent>

TSkinButton::TSkinButton(QWidget *parent) : TSkinSkinGraphicControl(parent)
{
    resize(100, 25);
}

void TSkinButton::SetStyle(TSkinButtonStyle style)
{
    if (style == m_style)
        return;
    m_style = style;
    Redraw();
}

void TSkinButton::SetDown(bool down)
{
    if (down == m_down)
        return;
    m_down = down;
    Redraw();
    if (m_style == bsSwitch)
        checkedChanged();
}

void TSkinButton::Click()
{
    if (!isEnabled())
        return;
    if (m_style == bsSwitch)
        SetDown(!m_down);
    emit OnClick();
}

QSize TSkinButton::forcedSize(const QSize &asked) const
{
    if (graphic().isNull())
        return asked;
    return QSize(ClipRect().Width() / 5, ClipRect().Height());
}

int TSkinButton::FrameIndex() const
{
    if (!isEnabled())
        return m_down ? 3 : 2;
    if (m_pressing || (m_style == bsSwitch && m_down))
        return 1;
    return m_hover ? 4 : 0;
}

bool TSkinButton::HitTest(int x, int y) const
{
    if (MaskColor() == clNone)
        return true;
    if (graphic().isNull())
        return PixelColor(Background(), x, y) != MaskColor();
    // The frame bitmap is the frame's part of the graphic; reading the graphic
    // directly gives the same pixels without needing a paint first.
    const int frameWidth = ClipRect().Width() / 5;
    return PixelColor(graphic(), ClipRect().Left() + FrameIndex() * frameWidth + x,
                      ClipRect().Top() + y) != MaskColor();
}

void TSkinButton::paintFace(QImage &face)
{
    m_frame = face.copy();
    if (!graphic().isNull()) {
        const int frameWidth = ClipRect().Width() / 5;
        const QRect frame(ClipRect().Left() + FrameIndex() * frameWidth, ClipRect().Top(), width(),
                          height());
        MaskedCopy(m_frame, QPoint(0, 0), graphic(), frame, clNone);
    }
    MaskedCopy(face, QPoint(0, 0), m_frame, m_frame.rect(), MaskColor());
}

void TSkinButton::mousePressEvent(QMouseEvent *event)
{
    emit OnMouseDown(event);
    const QPoint p = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !isEnabled() || !HitTest(p.x(), p.y()))
        return;
    m_pressing = true;
    // The pointer is over an opaque pixel: a press without a move before it
    // (a window that appeared under a still mouse) still completes.
    m_hover = true;
    m_down = !m_down;
    Redraw();
}

void TSkinButton::mouseMoveEvent(QMouseEvent *event)
{
    emit OnMouseMove(event);
    const QPoint p = event->position().toPoint();
    if (m_pressing) {
        // Qt keeps sending moves to the grabbing control outside it; leaving it
        // while pressed cancels the click like a leave event does.
        if (m_hover && !rect().contains(p)) {
            m_hover = false;
            defaultCursor();
            Redraw();
        }
        return;
    }
    const bool hit = rect().contains(p) && HitTest(p.x(), p.y());
    if (hit && !m_hover) {
        m_hover = true;
        trackCursor(true);
        Redraw();
    } else if (!hit && m_hover) {
        m_hover = false;
        trackCursor(false);
        Redraw();
    }
}

void TSkinButton::mouseReleaseEvent(QMouseEvent *event)
{
    emit OnMouseUp(event);
    if (event->button() != Qt::LeftButton)
        return;
    const bool completed = m_hover && m_pressing;
    if (m_pressing) {
        if (m_style == bsSwitch && !completed)
            m_down = !m_down;
        m_pressing = false;
        Redraw();
    }
    if (completed)
        emit OnClick();
}

void TSkinButton::leaveEvent(QEvent *event)
{
    m_hover = false;
    Redraw();
    defaultCursor();
    TSkinSkinGraphicControl::leaveEvent(event);
}

void TSkinButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        Redraw();
    TSkinSkinGraphicControl::changeEvent(event);
}
