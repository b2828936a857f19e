#include "skin/tskincheckbox.h"

#include "skin/tskinengine.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

TSkinCheckBox::TSkinCheckBox(QWidget *parent) : TSkinSkinGraphicControl(parent)
{
    resize(100, 21);
}

void TSkinCheckBox::SetState(TSkinCheckBoxState state)
{
    if (state == m_state)
        return;
    m_state = state;
    Redraw();
    checkedChanged();
}

void TSkinCheckBox::Click()
{
    if (!isEnabled())
        return;
    Toggle();
    emit OnClick();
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

void TSkinCheckBox::SetFaceCaption(const QString &caption)
{
    if (caption == m_faceCaption)
        return;
    m_faceCaption = caption;
    Redraw();
}

QSize TSkinCheckBox::forcedSize(const QSize &asked) const
{
    // Without a graphic the asked size stands: growing it by the caption on each
    // fit would widen the box every time it is refreshed.
    if (graphic().isNull())
        return asked;
    QSize size(ClipRect().Width() / 6, ClipRect().Height());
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
    if (graphic().isNull())
        return {};
    const int w = ClipRect().Width() / 6;
    const int h = ClipRect().Height();
    return QRect(0, (height() - h) / 2, w, h);
}

bool TSkinCheckBox::HitTest(int x, int y) const
{
    const QRect place = indicatorPlace();
    if (!place.contains(x, y))
        return false;
    if (MaskColor() == clNone)
        return true;
    const int frameWidth = ClipRect().Width() / 6;
    return PixelColor(graphic(), ClipRect().Left() + FrameIndex() * frameWidth + x - place.x(),
                      ClipRect().Top() + y - place.y()) != MaskColor();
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
    if (!graphic().isNull()) {
        m_indicator = QImage(place.size(), QImage::Format_RGB32);
        m_indicator.fill(Qt::black);
        const int frameWidth = ClipRect().Width() / 6;
        MaskedCopy(m_indicator, QPoint(0, 0), graphic(),
                   QRect(ClipRect().Left() + FrameIndex() * frameWidth, ClipRect().Top(),
                         frameWidth, ClipRect().Height()),
                   clNone);
        MaskedCopy(face, place.topLeft(), m_indicator, m_indicator.rect(), MaskColor());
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

void TSkinCheckBox::paintOver(QPainter &painter)
{
    const TSkinEngine *skin = engine();
    if (m_faceCaption.isEmpty() || graphic().isNull() || !skin || !skin->WriteCaption())
        return;
    painter.save();
    painter.translate(indicatorPlace().topLeft());
    skin->WriteCaption()(painter, FrameIndex(), m_faceCaption);
    painter.restore();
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
