#pragma once

#include "skin/tskinpersistent.h"

#include <QRect>

// The part of a bitmap that holds a control's frames, given as origin and size
// (all 0 when created). Every change that alters a value calls Changed once.
class TSkinClipRect : public TSkinPersistent
{
public:
    qint32 Left() const { return m_left; }
    qint32 Top() const { return m_top; }
    qint32 Width() const { return m_width; }
    qint32 Height() const { return m_height; }

    // The single setter: does nothing when the four values equal the current ones,
    // otherwise stores them and calls Changed.
    void SetClipRect(qint32 left, qint32 top, qint32 width, qint32 height);
    // Set one field, keeping the other three.
    void SetLeft(qint32 v) { SetClipRect(v, m_top, m_width, m_height); }
    void SetTop(qint32 v) { SetClipRect(m_left, v, m_width, m_height); }
    void SetWidth(qint32 v) { SetClipRect(m_left, m_top, v, m_height); }
    void SetHeight(qint32 v) { SetClipRect(m_left, m_top, m_width, v); }

    // As a QRect (origin and size). QRect's right() is left + width - 1; the corner
    // form of this rectangle has right = left + width, bottom = top + height.
    QRect Rect() const { return QRect(m_left, m_top, m_width, m_height); }
    void SetRect(const QRect &r) { SetClipRect(r.x(), r.y(), r.width(), r.height()); }
    // From corner coordinates (right = left + width, bottom = top + height).
    void SetCorners(qint32 left, qint32 top, qint32 right, qint32 bottom)
    {
        SetClipRect(left, top, right - left, bottom - top);
    }

    // Copies the four values inside BeginUpdate/EndUpdate.
    void Assign(const TSkinClipRect &other);

private:
    qint32 m_left = 0;
    qint32 m_top = 0;
    qint32 m_width = 0;
    qint32 m_height = 0;
};
