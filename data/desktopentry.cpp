// Writes the desktop entry from its template, with the MIME types of the tables of
// audio and playlist types the player opens in place of @MIME_TYPES@.
//
//   desktopentry <template> <output>

#include "common/audiotypes.h"

#include <QFile>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: desktopentry <template> <output>\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "desktopentry: cannot read %s\n", argv[1]);
        return 1;
    }
    QByteArray text = in.readAll();
    if (!text.contains("@MIME_TYPES@")) {
        std::fprintf(stderr, "desktopentry: %s has no @MIME_TYPES@\n", argv[1]);
        return 1;
    }
    text.replace("@MIME_TYPES@",
                 (openedMimeTypes().join(QLatin1Char(';')) + QLatin1Char(';')).toUtf8());
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) {
        std::fprintf(stderr, "desktopentry: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
