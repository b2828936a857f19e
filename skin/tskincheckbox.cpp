#include "skin/tskincheckbox.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

TSkinCheckBox::TSkinCheckBox(QWidget *parent) : TSkinSkinGraphicControl(parent)
{
    resize(100, 21);
    m_clipRect.SetOnChange([this](TSkinPersistent *) { Fit(); });
}

void TSkinCheckBox::SetGraphicName(const QString &name)
{
    if (name == m_graphicName)
        return;
    m_graphicName = name;
    UpdateGraphic(true);
}

void TSkinCheckBox::SetMaskColor(TColor color)
{
    if (color == m_maskColor)
        return;
    m_maskColor = color;
    Redraw();
}

void TSkinCheckBox::SetState(TSkinCheckBoxState state)
{
    if (state == m_state)
        return;
    m_state = state;
    Redraw();
}

void TSkinCheckBox::SetSpacing(int spacing)
{
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    Fit();
    Redraw();
}

void TSkinCheckBox::SetCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    Fit();
    Redraw();
}

void TSkinCheckBox::UpdateGraphic(bool reset)
{
    m_graphic = lookUp(m_graphicName);
    if (!m_graphic.isNull() && reset)
        m_clipRect.SetClipRect(0, 0, m_graphic.width(), m_graphic.height());
    Fit();
}

QSize TSkinCheckBox::forcedSize(const QSize &asked) const
{
    // Without a graphic the asked size stands: growing it by the caption on each
    // fit would widen the box every time it is refreshed.
    if (m_graphic.isNull())
        return asked;
    QSize size(m_clipRect.Width() / 6, m_clipRect.Height());
    if (!m_caption.trimmed().isEmpty()) {
        const QFontMetrics metrics(font());
        size.rwidth() += m_spacing + metrics.horizontalAdvance(m_caption) + 4;
        size.setHeight(std::max(size.height(), metrics.height() + 4));
    }
    return size;
}

int TSkinCheckBox::FrameIndex() const
{
    return (isEnabled() ? 0 : 3) + int(m_state);
}

QRect TSkinCheckBox::indicatorPlace() const
{
    if (m_graphic.isNull())
        return {};
    const int w = m_clipRect.Width() / 6;
    const int h = m_clipRect.Height();
    return QRect(0, (height() - h) / 2, w, h);
}

bool TSkinCheckBox::HitTest(int x, int y) const
{
    const QRect place = indicatorPlace();
    if (!place.contains(x, y))
        return false;
    if (m_maskColor == clNone)
        return true;
    const int frameWidth = m_clipRect.Width() / 6;
    return PixelColor(m_graphic, m_clipRect.Left() + FrameIndex() * frameWidth + x - place.x(),
                      m_clipRect.Top() + y - place.y()) != m_maskColor;
}

void TSkinCheckBox::Toggle()
{
    switch (m_state) {
    case vcUnchecked:
        SetState(m_allowGrayed ? vcGrayed : vcChecked);
        break;
    case vcChecked:
        SetState(vcUnchecked);
        break;
    case vcGrayed:
        SetState(vcChecked);
        break;
    }
}

void TSkinCheckBox::paintFace(QImage &face)
{
    const QRect place = indicatorPlace();
    if (!m_graphic.isNull()) {
        m_indicator = QImage(place.size(), QImage::Format_RGB32);
        m_indicator.fill(Qt::black);
        const int frameWidth = m_clipRect.Width() / 6;
        MaskedCopy(m_indicator, QPoint(0, 0), m_graphic,
                   QRect(m_clipRect.Left() + FrameIndex() * frameWidth, m_clipRect.Top(),
                         frameWidth, m_clipRect.Height()),
                   clNone);
        MaskedCopy(face, place.topLeft(), m_indicator, m_indicator.rect(), m_maskColor);
    }
    if (m_caption.isEmpty())
        return;
    QPainter painter(&face);
    painter.setFont(font());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    const QRect text = rect().adjusted(place.width() + m_spacing, 0, 0, 0);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_caption);
}

void TSkinCheckBox::mousePressEvent(QMouseEvent *event)
{
    emit OnMouseDown(event);
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton && isEnabled())
        m_pressedInside = HitTest(p.x(), p.y());
}

void TSkinCheckBox::mouseMoveEvent(QMouseEvent *event)
{
    emit OnMouseMove(event);
    if (m_pressedInside)
        return;
    const QPoint p = event->position().toPoint();
    const bool hit = HitTest(p.x(), p.y());
    if (hit != m_hover) {
        m_hover = hit;
        trackCursor(hit);
    }
}

void TSkinCheckBox::mouseReleaseEvent(QMouseEvent *event)
{
    emit OnMouseUp(event);
    if (event->button() != Qt::LeftButton || !m_pressedInside)
        return;
    m_pressedInside = false;
    const QPoint p = event->position().toPoint();
    if (HitTest(p.x(), p.y())) {
        Toggle();
        emit OnClick();
    }
}

void TSkinCheckBox::leaveEvent(QEvent *event)
{
    m_hover = false;
    defaultCursor();
    TSkinSkinGraphicControl::leaveEvent(event);
}

void TSkinCheckBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange)
        Redraw();
    TSkinSkinGraphicControl::changeEvent(event);
}
