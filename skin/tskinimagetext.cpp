#include "skin/tskinimagetext.h"

#include <QAccessible>
#include <QMouseEvent>
#include <algorithm>

TSkinImageText::TSkinImageText(QWidget *parent) : TSkinSkinGraphicControl(parent)
{
    resize(80, 25);
}

void TSkinImageText::SetLayout(const QString &layout)
{
    if (layout == m_layout)
        return;
    m_layout = layout;
    Redraw();
}

void TSkinImageText::SetSpacing(int spacing)
{
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    Redraw();
}

void TSkinImageText::SetText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    Redraw();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

int TSkinImageText::CellWidth() const
{
    return ClipRect().Width() / std::max<int>(1, int(m_layout.size()));
}

void TSkinImageText::paintFace(QImage &face)
{
    if (graphic().isNull())
        return;
    const int cell = CellWidth();
    const int y = (height() - ClipRect().Height()) / 2;
    const int advance = std::max(1, cell + m_spacing);
    int x = 0;
    for (const QChar c : std::as_const(m_text)) {
        if (x >= width())
            break;
        const qsizetype i = m_layout.indexOf(c, 0, Qt::CaseSensitive);
        if (i >= 0)
            MaskedCopy(face, QPoint(x, y), graphic(),
                       QRect(ClipRect().Left() + int(i) * cell, ClipRect().Top(), cell,
                             ClipRect().Height()),
                       MaskColor());
        x += advance;
    }
}

void TSkinImageText::mousePressEvent(QMouseEvent *event)
{
    emit OnMouseDown(event);
    if (event->button() == Qt::LeftButton && m_formDrag)
        m_drag.press(this, event);
}

void TSkinImageText::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.move(this, event);
    emit OnMouseMove(event);
}

void TSkinImageText::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.release();
    emit OnMouseUp(event);
}
