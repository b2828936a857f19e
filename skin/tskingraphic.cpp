#include "skin/tskingraphic.h"

#include <utility>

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

namespace {

QImage asRgb32(const QImage &bitmap)
{
    if (bitmap.isNull())
        return QImage();
    if (bitmap.format() == QImage::Format_RGB32)
        return bitmap;
    return bitmap.convertToFormat(QImage::Format_RGB32);
}

} // namespace

const QImage &TSkinGraphic::Bitmap() const
{
    if (m_decode) {
        // Taken out first: decoding is done once, even when it gives nothing.
        const auto decode = std::exchange(m_decode, nullptr);
        m_bitmap = asRgb32((*decode)());
    }
    return m_bitmap;
}

void TSkinGraphic::SetDeferredBitmap(std::function<QImage()> decode)
{
    m_bitmap = QImage();
    m_decode = std::make_shared<const std::function<QImage()>>(std::move(decode));
    Changed();
}

void TSkinGraphic::SetBitmap(const QImage &bitmap)
{
    m_decode.reset();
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
    if (other.m_decode) {
        m_bitmap = QImage();
        m_decode = other.m_decode;
        Changed();
    } else {
        SetBitmap(other.m_bitmap);
    }
}
