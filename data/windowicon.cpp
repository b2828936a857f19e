#include "data/windowicon.h"

#include <QDirIterator>

QIcon deliveredWindowIcon()
{
    QIcon icon;
    // Each file's size is read from its header here; the pixels only when shown.
    QDirIterator it(QStringLiteral(":/icons"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        icon.addFile(it.next());
    return icon;
}
