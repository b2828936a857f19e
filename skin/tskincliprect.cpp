#include "skin/tskincliprect.h"

void TSkinClipRect::SetClipRect(qint32 left, qint32 top, qint32 width, qint32 height)
{
    if (left == m_left && top == m_top && width == m_width && height == m_height)
        return;
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    Changed();
}

void TSkinClipRect::Assign(const TSkinClipRect &other)
{
    TSkinUpdateGuard update(*this);
    SetClipRect(other.m_left, other.m_top, other.m_width, other.m_height);
}
