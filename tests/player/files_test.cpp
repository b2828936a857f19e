// The files both programs read and write, put in hostile places: a named pipe or a
// device where a file should be, links and folders of another user.
#include "common/errors.h"
#include "player/windowplaces.h"
#include "schedule/rungalarm.h"
#include "schedule/tinifile.h"
#include "session/playlistfile.h"
#include "session/playlistformats.h"
#include "session/tagcache.h"
#include "skin/tskingraphics.h"
#include "tests/support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using fixtures::readFile;
using fixtures::writeFile;

// What a reader made of its file: empty when it refused it (a default, nothing
// loaded, an exception with a reason), else what it read.
using Reader = std::function<QString(const QString &path)>;

QString messageOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const EDawnlarkError &e) {
        return e.message();
    }
    return QStringLiteral("read");
}

struct ReaderCase
{
    const char *name;    // the file's name in its folder
    const char *content; // a content it accepts
    Reader read;         // "read" or what it found when it read the file
    bool refusalSays;    // the refusal ends with "Not a regular file."
};

// Every file either program reads, each with a reader that says whether it read it.
std::vector<ReaderCase> readers()
{
    return {
        {"auto.ini", "[auto]\nw0=1\n",
         [](const QString &p) {
             return TIniFile(p).ReadString(QStringLiteral("auto"), QStringLiteral("w0"),
                                           QStringLiteral("default"));
         },
         false},
        {"window.ini", "normal=5,6\n",
         [](const QString &p) {
             QWidget window;
             TWindowPlaces places(
                 &window, [] { return TWindowPlaces::Mode::Normal; }, p);
             const QPoint at = places.place(TWindowPlaces::Mode::Normal, QSize(10, 10), {});
             return at.isNull() ? QStringLiteral("default") : QStringLiteral("read");
         },
         false},
        {"last-alarm", "2027-01-04 07:30:00\n",
         [](const QString &p) {
             return ReadRungAlarm(p).isValid() ? QStringLiteral("read") : QStringLiteral("default");
         },
         false},
        {"list.ini", "/m/a.mp3\r\n",
         [](const QString &p) { return messageOf([&] { (void)readOwnPlaylistFile(p); }); }, true},
        {"saved.m3u", "/m/a.mp3\r\n",
         [](const QString &p) { return messageOf([&] { (void)readPlaylistAnyFormat(p); }); }, true},
        {"tags.cache", "",
         [](const QString &p) {
             TTagCache cache(p);
             cache.load();
             return QStringLiteral("default");
         },
         false},
        {"skin.store", "",
         [](const QString &p) {
             TSkinGraphics graphics;
             return messageOf([&] { graphics.LoadFromFile(p); });
         },
         true},
    };
}

// A pipe that nobody writes to would hold the open for good, a device would never
// end: each reader refuses both at once, as it refuses a folder.
TEST(SpecialFiles, EveryReaderRefusesAPipeOrADeviceWithoutWaiting)
{
    QTemporaryDir dir;
    for (const ReaderCase &r : readers()) {
        for (const char *kind : {"pipe", "device", "folder"}) {
            SCOPED_TRACE(std::string(r.name) + " as a " + kind);
            const QString folder =
                dir.filePath(QLatin1String(kind) + QLatin1Char('-') + QLatin1String(r.name));
            ASSERT_TRUE(QDir().mkpath(folder));
            const QString path = folder + QLatin1Char('/') + QLatin1String(r.name);
            const QByteArray native = QFile::encodeName(path);
            if (QLatin1String(kind) == QLatin1String("pipe"))
                ASSERT_EQ(::mkfifo(native.constData(), 0600), 0);
            else if (QLatin1String(kind) == QLatin1String("device"))
                ASSERT_EQ(::symlink("/dev/zero", native.constData()), 0);
            else
                ASSERT_TRUE(QDir().mkdir(path));

            auto read = std::async(std::launch::async, r.read, path);
            if (read.wait_for(std::chrono::seconds(3)) != std::future_status::ready) {
                ADD_FAILURE() << "the read waits";
                ::close(::open(native.constData(), O_WRONLY | O_NONBLOCK));
            }
            const QString got = read.get();
            EXPECT_NE(got, QStringLiteral("read"));
            if (r.refusalSays) {
                EXPECT_TRUE(got.endsWith(QStringLiteral("Not a regular file.")))
                    << got.toStdString();
            }
        }
    }
}

// The same readers take the file when it is an ordinary one, so the refusal above
// is the file's kind and not a reader that reads nothing.
TEST(SpecialFiles, TheSameReadersReadARegularFile)
{
    QTemporaryDir dir;
    for (const ReaderCase &r : readers()) {
        if (!*r.content)
            continue;
        SCOPED_TRACE(r.name);
        const QString path = dir.filePath(QLatin1String(r.name));
        writeFile(path, r.content);
        const QString got = r.read(path);
        EXPECT_TRUE(got == QStringLiteral("read") || got == QStringLiteral("1"))
            << got.toStdString();
    }
}

// What reads list.ini and what writes it agree: a pipe there is refused by both,
// and stays as it was.
TEST(SpecialFiles, AListIniThatIsAPipeIsNotReplaced)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.ini"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    for (const auto &write : std::initializer_list<std::function<void()>>{
             [&] { writeOwnPlaylistFile(path, {QStringLiteral("/m/a.mp3")}); },
             [&] { writePlaylistFile(path, {QStringLiteral("/m/a.mp3")}); }}) {
        try {
            write();
            ADD_FAILURE() << "written";
        } catch (const EFCreateError &e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("Cannot create file \"%1\". Not a regular file.").arg(path));
        }
        struct stat st;
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
    }
}

// A settings folder the running user does not own (as with sudo -E, or a settings
// folder of another account), or one everyone may change, is refused for
// reading and for writing, and so is a link that neither the running user nor
// root made: the files they lead to stay as they were.
TEST(OwnFiles, AnotherUsersLinksAndFoldersAreRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "files of another user need root to make";
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QByteArray victimIni = "[play]\r\nrando=0\r\n";
    const QByteArray victimList = "/m/mine.mp3\r\n";

    struct Setup
    {
        const char *name;
        uid_t folderOwner;
        mode_t folderMode;
        bool linkByNobody;
    };
    const Setup setups[] = {
        {"folder_of_nobody", 65534, 0755, true},
        {"folder_of_nobody_link_of_ours", 65534, 0755, false},
        {"our_folder_link_of_nobody", 0, 0755, true},
        {"our_folder_writable_by_all", 0, 0777, false},
    };
    for (const Setup &s : setups) {
        SCOPED_TRACE(s.name);
        const QString victims = dir.filePath(QLatin1String(s.name) + QStringLiteral("-victims"));
        ASSERT_TRUE(QDir().mkpath(victims));
        writeFile(victims + QStringLiteral("/auto.ini"), victimIni);
        writeFile(victims + QStringLiteral("/list.ini"), victimList);
        const QString folder = dir.filePath(QLatin1String(s.name));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QByteArray nativeFolder = QFile::encodeName(folder);
        ASSERT_EQ(::chmod(nativeFolder.constData(), s.folderMode), 0);
        ASSERT_EQ(::chown(nativeFolder.constData(), s.folderOwner, s.folderOwner), 0);
        const QString ini = folder + QStringLiteral("/auto.ini");
        const QString list = folder + QStringLiteral("/list.ini");
        fixtures::makeLink(QFile::encodeName(victims + QStringLiteral("/auto.ini")), ini,
                           s.linkByNobody);
        fixtures::makeLink(QFile::encodeName(victims + QStringLiteral("/list.ini")), list,
                           s.linkByNobody);

        EXPECT_EQ(TIniFile(ini).ReadString(QStringLiteral("play"), QStringLiteral("rando"),
                                           QStringLiteral("unread")),
                  QStringLiteral("unread"));
        try {
            TIniFile(ini).WriteString(QStringLiteral("play"), QStringLiteral("rando"),
                                      QStringLiteral("1"));
            ADD_FAILURE() << "auto.ini written";
        } catch (const EIniFileException &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Unable to write to ") + ini);
        }
        EXPECT_THROW((void)readOwnPlaylistFile(list), EDawnlarkError);
        EXPECT_THROW(writeOwnPlaylistFile(list, {QStringLiteral("/m/x.mp3")}), EFCreateError);

        EXPECT_EQ(readFile(victims + QStringLiteral("/auto.ini")), victimIni);
        EXPECT_EQ(readFile(victims + QStringLiteral("/list.ini")), victimList);
        EXPECT_TRUE(QFileInfo(ini).isSymLink());
        EXPECT_TRUE(QFileInfo(list).isSymLink());
    }
}

// Our own links in our own folder lead reads and writes to their files, also to
// one that is not there yet; so do root's, which only root could have planted.
TEST(OwnFiles, LinksOfOursAreFollowed)
{
    QTemporaryDir dir;
    const QString mine = dir.filePath(QStringLiteral("kept/auto.ini"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("kept"))));
    writeFile(mine, "[play]\r\nrando=0\r\n");
    const QString ini = dir.filePath(QStringLiteral("auto.ini"));
    fixtures::makeLink("kept/auto.ini", ini);
    TIniFile(ini).WriteString(QStringLiteral("play"), QStringLiteral("rando"), QStringLiteral("1"));
    EXPECT_EQ(readFile(mine), QByteArray("[play]\r\nrando=1\r\n"));
    EXPECT_EQ(TIniFile(ini).ReadString(QStringLiteral("play"), QStringLiteral("rando"), {}),
              QStringLiteral("1"));

    const QString list = dir.filePath(QStringLiteral("list.ini"));
    fixtures::makeLink("kept/list.ini", list);
    writeOwnPlaylistFile(list, {QStringLiteral("/m/a.mp3")});
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral("kept/list.ini"))), QByteArray("/m/a.mp3\r\n"));
    EXPECT_EQ(readOwnPlaylistFile(list), QStringList{QStringLiteral("/m/a.mp3")});
    EXPECT_TRUE(QFileInfo(list).isSymLink());
    EXPECT_EQ(readOwnPlaylistFile(dir.filePath(QStringLiteral("none.ini"))), std::nullopt);
}

} // namespace
