#pragma once

#include "skin/tskinpersistent.h"

#include <QImage>
#include <QString>
#include <functional>
#include <memory>

// One named bitmap of the store. Names are 8-bit text (each character one byte in
// the store, read and written as Latin-1). Bitmaps are QImage::Format_RGB32; an
// empty bitmap is a null QImage.
class TSkinGraphic : public TSkinPersistent
{
public:
    TSkinGraphic() = default;
    TSkinGraphic(const QString &name, const QImage &bitmap);

    const QString &Name() const { return m_name; }
    void SetName(const QString &name);

    // A deferred picture is decoded by the first call.
    const QImage &Bitmap() const;
    // Stores the picture converted to Format_RGB32 (a null image stays null).
    void SetBitmap(const QImage &bitmap);
    // A picture that is there but decoded only when first asked for, by `decode`
    // (whose result is taken as SetBitmap takes it). Copies share the decoding.
    void SetDeferredBitmap(std::function<QImage()> decode);
    bool IsEmpty() const { return !m_decode && m_bitmap.isNull(); }

    // Copies name and bitmap inside BeginUpdate/EndUpdate.
    void Assign(const TSkinGraphic &other);

private:
    QString m_name;
    mutable QImage m_bitmap;
    mutable std::shared_ptr<const std::function<QImage()>> m_decode;
};
