// Pictures of the player's own windows for the software centres: the main window,
// the playlist window and its Auto Play page, built as the program builds them
// (with a playlist of its own) and drawn at twice their size into PNG files.
//
//   drawscreenshots <folder>
//
// A build tool: it draws on Qt's offscreen platform, so it needs no display, and
// everything it reads or writes lives in a folder of its own that it removes. It
// touches no setting of the user's, asks no bus and plays nothing aloud.

#include "actions/tscheduledactions.h"
#include "common/exedir.h"
#include "common/guard.h"
#include "player/tform_main.h"
#include "player/windowplaces.h"
#include "playlist/tform_list.h"
#include "session/tplaylist.h"
#include "session/tservicecontrol.h"
#include "session/tsession.h"

#include <QApplication>
#include <QBitmap>
#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

// Named by ID3v1 blocks, as a music folder's files are; they hold no audio, which
// no picture shows.
struct Song
{
    const char *file;
    const char *artist;
    const char *title;
};
constexpr Song kSongs[] = {
    {"01.mp3", "Morning Birds", "First Light"},  {"02.mp3", "The Larks", "Dawn Chorus"},
    {"03.mp3", "Anna Sol", "Wake Up Slowly"},    {"04.mp3", "Blue Hour", "Coffee Steam"},
    {"05.mp3", "Morning Birds", "Open Windows"}, {"06.mp3", "The Larks", "Sunrise Road"},
    {"07.mp3", "Quiet Harbour", "Early Tide"},   {"08.mp3", "Anna Sol", "Seven O'Clock"},
};

bool writeSong(const QString &path, const Song &song)
{
    QByteArray block = "TAG" + QByteArray(song.title).leftJustified(30, '\0', true) +
                       QByteArray(song.artist).leftJustified(30, '\0', true);
    block = block.leftJustified(128, '\0');
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(QByteArray(256, '\0') + block) > 0;
}

void settle(int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The window as drawn, transparent outside its shape.
bool save(QWidget *window, const QString &file)
{
    QImage image = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QRegion shape = window->mask();
    if (!shape.isEmpty()) {
        QImage masked(image.size(), QImage::Format_ARGB32);
        masked.setDevicePixelRatio(image.devicePixelRatio());
        masked.fill(Qt::transparent);
        QPainter p(&masked);
        p.setClipRegion(shape);
        p.drawImage(0, 0, image);
        p.end();
        image = masked;
    }
    if (image.isNull() || !image.save(file, "PNG")) {
        std::fprintf(stderr, "drawscreenshots: cannot write %s\n", qPrintable(file));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawscreenshots <folder>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    qputenv("DAWNLARK_AUDIO_SINK", "fakesink");
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    for (const char *variable :
         {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME"})
        qputenv(variable, QFile::encodeName(home.path()));
    // No desktop's look or language: the pictures are the same on every build machine.
    for (const char *variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "QT_STYLE_OVERRIDE"})
        qunsetenv(variable);
    qputenv("LANG", "C.UTF-8");
    QApplication app(argc, argv);
    const QString out = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "drawscreenshots: cannot make %s\n", argv[1]);
        return 1;
    }

    overrideExeDirectory(home.path());
    int failures = 0;
    setErrorBoxPresenter([&failures](const QString &message) {
        std::fprintf(stderr, "drawscreenshots: %s\n", qPrintable(message));
        ++failures;
    });
    QByteArray list;
    for (const Song &song : kSongs) {
        const QString path = home.filePath(QString::fromLatin1(song.file));
        if (!writeSong(path, song))
            return 1;
        list += QFile::encodeName(path) + "\r\n";
    }
    // An alarm on weekdays that fades in over five minutes.
    QFile autoIni(home.filePath(QStringLiteral("auto.ini")));
    const QByteArray settings =
        "[auto]\r\nw2=1\r\nw3=1\r\nw4=1\r\nw5=1\r\nw6=1\r\nvol1=160\r\nvolt=5\r\n";
    if (!autoIni.open(QIODevice::WriteOnly) || autoIni.write(settings) != settings.size())
        return 1;
    autoIni.close();
    QFile listIni(home.filePath(QStringLiteral("list.ini")));
    if (!listIni.open(QIODevice::WriteOnly) || listIni.write(list) != list.size())
        return 1;
    listIni.close();

    TSession session(std::make_unique<TServiceControl>(
        QStringLiteral("/bin/true"), QDBusConnection(QStringLiteral("dawnlark-no-bus"))));
    TScheduledActions actions(session);
    TForm_main main(session);
    TForm_list playlist(&main, session);
    main.attachFormList(&playlist, actions);
    playlist.start();
    main.show();
    const QDeadlineTimer named(20000);
    while (playlist.playlist().namesPending() && !named.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    settle(300);
    bool ok = save(&main, out + QStringLiteral("/main-window.png"));
    main.N18Click();
    settle(300);
    ok = save(&playlist, out + QStringLiteral("/playlist-window.png")) && ok;
    main.Autoplay1Click();
    settle(300);
    ok = save(&playlist, out + QStringLiteral("/auto-play.png")) && ok;
    setErrorBoxPresenter(nullptr);
    return ok && failures == 0 ? 0 : 1;
}
