// Writes one of the player's files over and over until it is killed, so that a test
// can kill it at any moment of a write: writeloop save|list|ini|cache PATH [once].
#include "schedule/tinifile.h"
#include "session/playlistfile.h"
#include "session/playlistformats.h"
#include "session/tagcache.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QByteArray kind = argv[1];
    const QString path = QString::fromLocal8Bit(argv[2]);
    const bool once = argc > 3 && std::strcmp(argv[3], "once") == 0;

    // Big enough that a write takes a while, as a user's long playlist does.
    QStringList paths, names;
    for (int i = 0; i < 20000; ++i) {
        paths << QStringLiteral("/home/user/Music/Some Artist/Some Album/%1 A Song.mp3").arg(i);
        names << QStringLiteral("Some Artist - A Song %1").arg(i);
    }
    std::puts("writing");
    std::fflush(stdout);
    for (qint64 round = 0;; ++round) {
        if (kind == "save") {
            writePlaylistAs(path, paths, names);
        } else if (kind == "list") {
            writePlaylistFile(path, paths);
        } else if (kind == "ini") {
            TIniFile(path).WriteString(QStringLiteral("auto"), QStringLiteral("short"),
                                       QString::number(round));
        } else if (kind == "cache") {
            TTagCache cache(path);
            for (int i = 0; i < 2000; ++i)
                cache.insert(paths[i].toUtf8(), i, round, names[i]);
            cache.save();
        } else {
            return 2;
        }
        if (once)
            return 0;
    }
}
