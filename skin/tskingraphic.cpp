#include "skin/tskingraphic.h"

TSkinGraphic::TSkinGraphic(const QString &name, const QImage &bitmap) : m_name(name)
{
    SetBitmap(bitmap);
}

void TSkinGraphic::SetName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    Changed();
}

void TSkinGraphic::SetBitmap(const QImage &bitmap)
{
    if (bitmap.isNull())
        m_bitmap = QImage();
    else if (bitmap.format() == QImage::Format_RGB32)
        m_bitmap = bitmap;
    else
        m_bitmap = bitmap.convertToFormat(QImage::Format_RGB32);
    Changed();
}

void TSkinGraphic::Assign(const TSkinGraphic &other)
{
    TSkinUpdateGuard update(*this);
    SetName(other.m_name);
    SetBitmap(other.m_bitmap);
}
