// Writes the user unit that an installation ships, for the wake service installed
// at the given path; run by "cmake --install" (and so by cpack) for the prefix it
// installs into.
//
//   packagedunit <installed Dawnlark> <unit file to write>

#include "common/tuserunit.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: packagedunit <installed Dawnlark> <unit file>\n");
        return 2;
    }
    QByteArray text;
    try {
        text = TUserUnit::packagedText(QString::fromLocal8Bit(argv[1])).toUtf8();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "packagedunit: %s\n", e.what());
        return 1;
    }
    const QString path = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) {
        std::fprintf(stderr, "packagedunit: cannot write %s\n", argv[2]);
        return 1;
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                    QFile::ReadOther);
    return 0;
}
