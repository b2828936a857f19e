#include "data/windowicon.h"

#include <QDirIterator>
#include <QImageReader>
#include <QPixmap>

QIcon deliveredWindowIcon()
{
    QIcon icon;
    // The format is named: a reader left to guess asks every image plugin installed
    // (JPEG, GIF, ICO, ...), and each one loaded stays in memory for the whole run.
    // The X server gets every size at the first show anyway, so they are read now.
    QDirIterator it(QStringLiteral(":/icons"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QImageReader reader(it.next(), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
