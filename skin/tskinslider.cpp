#include "skin/tskinslider.h"

#include <QAccessible>
#include <QEvent>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

namespace {

// Nearest integer, halves to the even one (24.5 gives 24), whatever the
// floating-point rounding mode is.
qint64 roundHalfEven(double v)
{
    const double lower = std::floor(v);
    const double diff = v - lower;
    qint64 r = qint64(lower);
    if (diff > 0.5 || (diff == 0.5 && (r % 2) != 0))
        ++r;
    return r;
}

} // namespace

TSkinSlider::TSkinSlider(QWidget *parent) : TSkinSkinGraphicControl(parent)
{
    resize(150, 20);
}

void TSkinSlider::SetMinValue(int value)
{
    if (value == m_min || value >= m_max)
        return;
    m_min = value;
    if (m_position < m_min)
        SetPosition(m_min);
    else
        Redraw();
}

void TSkinSlider::SetMaxValue(int value)
{
    if (value == m_max || value <= m_min)
        return;
    m_max = value;
    if (m_position > m_max)
        SetPosition(m_max);
    else
        Redraw();
}

void TSkinSlider::SetPosition(int value)
{
    value = std::clamp(value, m_min, m_max);
    if (value == m_position)
        return;
    m_position = value;
    Redraw();
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, m_position);
        QAccessible::updateAccessibility(&event);
    }
    emit OnChange();
}

void TSkinSlider::MoveTo(int value)
{
    if (!isEnabled())
        return;
    const auto at = [this] {
        const QPointF p = QRectF(ThumbRect()).center();
        return std::pair(p, QPointF(mapToGlobal(p)));
    };
    const auto [pressAt, pressGlobal] = at();
    QMouseEvent press(QEvent::MouseButtonPress, pressAt, pressGlobal, Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    emit OnMouseDown(&press);
    SetPosition(value);
    const auto [to, toGlobal] = at();
    QMouseEvent move(QEvent::MouseMove, to, toGlobal, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    emit OnMouseMove(&move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, toGlobal, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    emit OnMouseUp(&release);
}

void TSkinSlider::SetDirection(TSkinSliderDirection direction)
{
    if (direction == m_direction)
        return;
    m_direction = direction;
    Redraw();
}

QSize TSkinSlider::ThumbSize() const
{
    return QSize(ClipRect().Width() / 2, ClipRect().Height());
}

int TSkinSlider::Travel() const
{
    const QSize thumb = ThumbSize();
    return m_direction == sdHorz ? width() - thumb.width() : height() - thumb.height();
}

int TSkinSlider::ValueToPixel(int value) const
{
    const double share = double(qint64(value) - m_min) / double(qint64(m_max) - m_min);
    const int p = int(roundHalfEven(double(Travel()) * share));
    if (m_direction == sdHorz)
        return p;
    return height() - p - ThumbSize().height();
}

int TSkinSlider::PixelToValue(int pixel) const
{
    const int travel = Travel();
    // A track no longer than the thumb has no values to pick from.
    if (travel <= 0)
        return m_position;
    qint64 p = pixel;
    if (m_direction == sdVert)
        p = qint64(height()) - p - ThumbSize().height();
    qint64 v = roundHalfEven(double(p) * double(qint64(m_max) - m_min) / double(travel));
    v = std::max<qint64>(v, 0) + m_min;
    return int(std::min<qint64>(v, m_max));
}

void TSkinSlider::SetFromPixel(int pixel)
{
    const int travel = Travel();
    if (travel <= 0)
        return;
    SetPosition(PixelToValue(std::clamp(pixel, 0, travel)));
}

QRect TSkinSlider::ThumbRect() const
{
    const QSize thumb = ThumbSize();
    if (m_direction == sdHorz)
        return QRect(QPoint(ValueToPixel(m_position), (height() - thumb.height()) / 2), thumb);
    return QRect(QPoint((width() - thumb.width()) / 2, ValueToPixel(m_position)), thumb);
}

void TSkinSlider::paintFace(QImage &face)
{
    if (graphic().isNull())
        return;
    const QRect thumb = ThumbRect();
    const int frame = isEnabled() ? 0 : 1;
    MaskedCopy(face, thumb.topLeft(), graphic(),
               QRect(ClipRect().Left() + frame * thumb.width(), ClipRect().Top(), thumb.width(),
                     thumb.height()),
               MaskColor());
}

// Only the left button works the slider. The right one opens the window's menu,
// which takes the mouse on its press, so a release would never follow a press
// reported for it.
void TSkinSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    emit OnMouseDown(event);
    if (!isEnabled())
        return;
    const QPoint p = event->position().toPoint();
    const QRect thumb = ThumbRect();
    const bool horz = m_direction == sdHorz;
    if (thumb.contains(p)) {
        m_dragging = true;
        m_grab = horz ? p.x() - thumb.left() : p.y() - thumb.top();
    } else {
        m_grab = horz ? p.x() - thumb.width() / 2 : p.y() - thumb.height() / 2;
        SetFromPixel(m_grab);
    }
}

void TSkinSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging) {
        const QPoint p = event->position().toPoint();
        SetFromPixel((m_direction == sdHorz ? p.x() : p.y()) - m_grab);
    }
    emit OnMouseMove(event);
}

void TSkinSlider::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    if (m_dragging) {
        m_dragging = false;
        Redraw();
    }
    emit OnMouseUp(event);
}

void TSkinSlider::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        m_dragging = false;
        Redraw();
    }
    TSkinSkinGraphicControl::changeEvent(event);
}
