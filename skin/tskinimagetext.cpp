#include "skin/tskinimagetext.h"

#include <QMouseEvent>
#include <algorithm>

TSkinImageText::TSkinImageText(QWidget *parent) : TSkinSkinGraphicControl(parent)
{
    resize(80, 25);
    m_clipRect.SetOnChange([this](TSkinPersistent *) { Redraw(); });
}

void TSkinImageText::SetGraphicName(const QString &name)
{
    if (name == m_graphicName)
        return;
    m_graphicName = name;
    UpdateGraphic(true);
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

void TSkinImageText::SetMaskColor(TColor color)
{
    if (color == m_maskColor)
        return;
    m_maskColor = color;
    Redraw();
}

void TSkinImageText::SetText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    Redraw();
}

int TSkinImageText::CellWidth() const
{
    return m_clipRect.Width() / std::max<int>(1, int(m_layout.size()));
}

void TSkinImageText::UpdateGraphic(bool reset)
{
    m_graphic = lookUp(m_graphicName);
    if (!m_graphic.isNull() && reset)
        m_clipRect.SetClipRect(0, 0, m_graphic.width(), m_graphic.height());
    // A new picture of the same size leaves the clip rectangle as it was, so it
    // would not repaint by itself.
    Redraw();
}

void TSkinImageText::paintFace(QImage &face)
{
    if (m_graphic.isNull())
        return;
    const int cell = CellWidth();
    const int y = (height() - m_clipRect.Height()) / 2;
    const int advance = std::max(1, cell + m_spacing);
    int x = 0;
    for (const QChar c : std::as_const(m_text)) {
        if (x >= width())
            break;
        const qsizetype i = m_layout.indexOf(c, 0, Qt::CaseSensitive);
        if (i >= 0)
            MaskedCopy(face, QPoint(x, y), m_graphic,
                       QRect(m_clipRect.Left() + int(i) * cell, m_clipRect.Top(), cell,
                             m_clipRect.Height()),
                       m_maskColor);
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
