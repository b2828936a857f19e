#pragma once

#include "skin/tskinpersistent.h"

#include <QImage>
#include <QString>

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

    const QImage &Bitmap() const { return m_bitmap; }
    // Stores the picture converted to Format_RGB32 (a null image stays null).
    void SetBitmap(const QImage &bitmap);
    bool IsEmpty() const { return m_bitmap.isNull(); }

    // Copies name and bitmap inside BeginUpdate/EndUpdate.
    void Assign(const TSkinGraphic &other);

private:
    QString m_name;
    QImage m_bitmap;
};
