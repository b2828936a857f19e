#include "common/appid.h"
#include "common/apptitle.h"
#include "common/errorbox.h"
#include "common/errors.h"
#include "common/exedir.h"
#include "common/guard.h"
#include "common/pathcodec.h"
#include "common/replacefile.h"
#include "common/staletemporaries.h"
#include "common/tuserunit.h"
#include "tests/support/fixtures.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Recorder
{
    QStringList shown;
    Recorder()
    {
        setErrorBoxPresenter([this](const QString &m) { shown << m; });
    }
    ~Recorder() { setErrorBoxPresenter(nullptr); }
};

TEST(Guard, ShowsTheMessageOfWhateverLeavesAHandlerAndGoesOn)
{
    Recorder r;
    guarded([] { throw EMCIDeviceError(QStringLiteral("No MCI device open")); })();
    guarded([] { throw std::runtime_error("plain failure"); })();
    guarded([] { throw 42; })();
    int ran = 0;
    guarded([&] { ++ran; })();
    EXPECT_EQ(r.shown,
              (QStringList{QStringLiteral("No MCI device open"), QStringLiteral("plain failure"),
                           QStringLiteral("Unknown error")}));
    EXPECT_EQ(ran, 1);
}

TEST(Guard, WrapsSignalHandlersAndPassesTheirArguments)
{
    Recorder r;
    int got = 0;
    auto handler = guarded([&](int v) {
        got = v;
        if (v < 0)
            throwListIndexError(v);
    });
    handler(7);
    handler(-1);
    EXPECT_EQ(got, -1);
    EXPECT_EQ(r.shown, QStringList{QStringLiteral("List index out of bounds (-1)")});

    // A handler that takes nothing fits a signal that carries arguments.
    int clicks = 0;
    guarded([&] { ++clicks; })(true, QStringLiteral("ignored"));
    EXPECT_EQ(clicks, 1);
}

TEST(Guard, ACommandFromOutsideReportsToItsCallerInsteadOfTheBox)
{
    Recorder r;
    QStringList answered;
    auto report = [&](const QString &m) { answered << m; };
    EXPECT_TRUE(guarded([] {}, report)());
    EXPECT_FALSE(
        guarded([] { throw EMCIDeviceError(QStringLiteral("No MCI device open")); }, report)());
    EXPECT_EQ(answered, QStringList{QStringLiteral("No MCI device open")});
    EXPECT_TRUE(r.shown.isEmpty());
}

template <typename F> bool waitFor(F done)
{
    const QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

QList<QMessageBox *> openBoxes()
{
    QList<QMessageBox *> boxes;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
            boxes << box;
    return boxes;
}

// The real box: shown and left open while the handler returns. A failure while it
// is open joins it, each line once, and work that waits for it runs after its close.
TEST(Guard, TheRealBoxIsOneCriticalBoxThatFailuresJoin)
{
    setApplicationTitle(QStringLiteral("ROVAZOZAVOZIRI"));
    installErrorBox();
    // A box that ran a loop of its own would hold the test here: close it from there.
    bool nestedLoop = false;
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            nestedLoop = true;
            modal->close();
        }
    });
    watchdog.start(1000);
    QStringList order;
    const auto fail = [&](const QString &m) {
        guarded([m] { throw EConvertError(m); })();
        order << QStringLiteral("returned");
    };
    fail(QStringLiteral("'x' is not a valid integer value"));
    afterErrorBox([&] { order << QStringLiteral("after the box"); });
    fail(QStringLiteral("a.mp3 does not open\nb.mp3 does not open"));
    fail(QStringLiteral("b.mp3 does not open\n\n'x' is not a valid integer value"));
    fail(QStringLiteral("c.mp3 does not open"));
    watchdog.stop();
    EXPECT_FALSE(nestedLoop);
    const QList<QMessageBox *> boxes = openBoxes();
    ASSERT_EQ(boxes.size(), 1);
    QMessageBox *box = boxes.first();
    EXPECT_EQ(box->windowTitle(), QStringLiteral("ROVAZOZAVOZIRI"));
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_TRUE(box->isModal());
    EXPECT_EQ(box->text(), QStringLiteral("'x' is not a valid integer value\na.mp3 does not "
                                          "open\nb.mp3 does not open\nc.mp3 does not open"));
    EXPECT_TRUE(errorBoxOpen());
    EXPECT_EQ(order.count(QStringLiteral("after the box")), 0);

    box->accept();
    EXPECT_TRUE(waitFor([&] { return order.last() == QStringLiteral("after the box"); }));
    EXPECT_FALSE(errorBoxOpen());
    EXPECT_TRUE(openBoxes().isEmpty());
    // Once closed, the next failure opens a box of its own, naming it again.
    fail(QStringLiteral("c.mp3 does not open"));
    ASSERT_EQ(openBoxes().size(), 1);
    EXPECT_EQ(openBoxes().first()->text(), QStringLiteral("c.mp3 does not open"));
    openBoxes().first()->accept();
    EXPECT_TRUE(waitFor([] { return !errorBoxOpen(); }));
    // With no box open, the work runs at once.
    int ran = 0;
    afterErrorBox([&] { ++ran; });
    EXPECT_EQ(ran, 1);
}

TEST(ExeDir, IsTheFolderOfTheRunningProgram)
{
    EXPECT_EQ(exeDirectory(), QFileInfo(QCoreApplication::applicationFilePath()).absolutePath());
    EXPECT_EQ(besideExe(QStringLiteral("auto.ini")), exeDirectory() + QStringLiteral("/auto.ini"));
}

// A folder laid out as an installed copy: bin/ with share/applications/<id>.desktop.
QString makeInstalledLayout(const QTemporaryDir &dir)
{
    const QString prefix = dir.filePath(QStringLiteral("usr"));
    EXPECT_TRUE(QDir().mkpath(prefix + QStringLiteral("/bin")));
    EXPECT_TRUE(QDir().mkpath(prefix + QStringLiteral("/share/applications")));
    QFile entry(prefix + QStringLiteral("/share/applications/") + appId() +
                QStringLiteral(".desktop"));
    EXPECT_TRUE(entry.open(QIODevice::WriteOnly));
    return prefix + QStringLiteral("/bin");
}

TEST(SettingsDirectory, BesideAPortableCopyElseInTheUsersFolder)
{
    QTemporaryDir dir;
    const QString portable = dir.path();
    const QString installed = makeInstalledLayout(dir);
    // Both programs decide alike only if a missing folder counts as not writable.
    const QString missing = dir.filePath(QStringLiteral("gone"));
    const QString home = QStringLiteral("/home/u");
    const QString userDir = QStringLiteral("/home/u/.config/dawnlark");
    struct Case
    {
        const char *what;
        QString exeDir;
        SettingsEnvironment env;
        QString expected;
    } cases[] = {
        {"portable copy", portable, {{}, QStringLiteral("/x/cfg"), home}, portable},
        {"installed copy, even where it may write", installed, {{}, {}, home}, userDir},
        {"folder it cannot write", missing, {{}, {}, home}, userDir},
        {"XDG_CONFIG_HOME",
         installed,
         {{}, QStringLiteral("/x/cfg/"), home},
         QStringLiteral("/x/cfg/dawnlark")},
        {"relative XDG_CONFIG_HOME is ignored",
         installed,
         {{}, QStringLiteral("cfg"), home},
         userDir},
        {"handed over",
         portable,
         {QStringLiteral("/srv/a b//"), {}, home},
         QStringLiteral("/srv/a b")},
        {"relative handed over is ignored", installed, {QStringLiteral("a"), {}, home}, userDir},
    };
    for (const Case &c : cases)
        EXPECT_EQ(chooseSettingsDirectory(c.exeDir, c.env), c.expected) << c.what;
}

TEST(SettingsDirectory, MakesTheUsersFolderPrivate)
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("config"));
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    overrideExeDirectory(makeInstalledLayout(dir));
    EXPECT_EQ(settingsFile(QStringLiteral("auto.ini")),
              config + QStringLiteral("/dawnlark/auto.ini"));
    for (const QString &made : QStringList{config, config + QStringLiteral("/dawnlark")}) {
        struct stat st
        {
        };
        ASSERT_EQ(::stat(QFile::encodeName(made).constData(), &st), 0) << made.toStdString();
        EXPECT_EQ(st.st_mode & 0777, 0700u) << made.toStdString();
    }

    overrideExeDirectory(dir.path());
    EXPECT_EQ(settingsDirectory(), dir.path());
    overrideExeDirectory(QString());
}

} // namespace

TEST(PathCodec, EveryByteStringComesBackAsItWas)
{
    const QByteArray cases[] = {
        "\xEF\xBB\xBF/m/a.mp3",            // a byte order mark first
        "/m/\xEF\xBB\xBF.mp3",             // and inside
        "\xEF\xBB\xBF",                    // and alone
        "\xFF\xEF\xBB\xBF\xFE",            // between bytes that are no UTF-8
        "\xEF\xBB\xBF\xE9t\xE9",           // first, before bytes that are no UTF-8
        "\xEF\xBB",                        // a cut-short mark
        "/m/caf\xC3\xA9-\xF0\x9F\x8E\xB5", // valid UTF-8 of every length
        "\xED\xA0\x80\xC0\xAF",            // an encoded surrogate and an overlong form
    };
    for (const QByteArray &bytes : cases) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        EXPECT_EQ(encodePath(decodePath(bytes)), bytes);
    }
    EXPECT_EQ(decodePath("\xEF\xBB\xBF"
                         "a"),
              QStringLiteral("\uFEFFa"));
    EXPECT_EQ(decodePath("\xFF\xEF\xBB\xBF"), QString(QChar(0xDCFF)) + QChar(0xFEFF));
}

// The names our writer gives its temporaries, for the clean-up to find.
QString ours(const char *target, const char *digits = "0123456789abcdef")
{
    return QStringLiteral(".%1.dawnlark-write.%2")
        .arg(QLatin1String(target), QLatin1String(digits));
}

// Only what our writer left goes: the start-up's clean-up must never take a file
// of the user's, whatever its name looks like, for one of ours.
TEST(StaleTemporaries, OnlyOldLeftoversOfOurWriterGo)
{
    QTemporaryDir dir;
    const auto make = [&](const QString &name, bool old) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.flush(); // before the time is set, or the write sets it again
        if (old)
            f.setFileTime(QDateTime::currentDateTime().addSecs(-120),
                          QFileDevice::FileModificationTime);
        f.close();
    };
    const QStringList gone{ours("list.ini"), ours("auto.ini", "00000000000000ff")};
    const QStringList kept{
        QStringLiteral("list.ini"), QStringLiteral("auto.ini"),
        // names a user gives copies: the old forms of our writers matched them
        QStringLiteral("auto.ini.Backup"), QStringLiteral("list.ini.Summer"),
        QStringLiteral("auto.ini.backup"), QStringLiteral(".list.ini.old"),
        QStringLiteral(".list.ini.k3x9q0"), QStringLiteral(".list.ini.dawnlark-write."),
        ours("list.ini", "0123456789ABCDEF"), ours("list.ini", "0123456789abcde"),
        ours("list.ini", "0123456789abcdef0"), ours("other.ini")};
    for (const QString &n : gone + kept)
        make(n, true);
    const QString fresh = ours("list.ini", "fffffffffffffff0");
    make(fresh, false); // a write going on right now
    // A second name of a file of the user's, a link, a folder: none is our temporary.
    const QString linked = ours("auto.ini", "1111111111111111");
    make(QStringLiteral("copy"), true);
    ASSERT_EQ(::link(QFile::encodeName(dir.filePath(QStringLiteral("copy"))).constData(),
                     QFile::encodeName(dir.filePath(linked)).constData()),
              0);
    const QString symlinked = ours("auto.ini", "2222222222222222");
    fixtures::makeLink("auto.ini", dir.filePath(symlinked));
    const QString folder = ours("list.ini", "3333333333333333");
    ASSERT_TRUE(QDir(dir.path()).mkdir(folder));
    QStringList expected = kept;
    expected << fresh << QStringLiteral("copy") << linked << symlinked << folder;
    if (::geteuid() == 0) { // another user's
        const QString theirs = ours("list.ini", "4444444444444444");
        make(theirs, true);
        ASSERT_EQ(::chown(QFile::encodeName(dir.filePath(theirs)).constData(), 65534, 65534), 0);
        expected << theirs;
    }

    removeStaleTemporaries(dir.path(), {QStringLiteral("list.ini"), QStringLiteral("auto.ini")});
    QStringList left =
        QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    left.sort();
    expected.sort();
    EXPECT_EQ(left.join(u' ').toStdString(), expected.join(u' ').toStdString());
}

// A temporary whose writer still holds it is in use, whatever its age; one that
// nobody holds is a killed write's. Only the temporaries of the target go.
TEST(ReplaceFile, RemovesOnlyTheTemporariesNobodyHolds)
{
    QTemporaryDir dir;
    const auto make = [&](const QString &name) {
        const int fd = ::open(QFile::encodeName(dir.filePath(name)).constData(),
                              O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        EXPECT_GE(fd, 0);
        return fd;
    };
    ::close(make(ours("list.ini")));
    const QString heldName = ours("list.ini", "aaaaaaaaaaaaaaaa");
    const int held = make(heldName);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    ::close(make(QStringLiteral(".list.ini.k3x9q0"))); // a user's, or an older writer's
    ::close(make(ours("auto.ini")));                   // another target's

    const QByteArray target = QFile::encodeName(dir.filePath(QStringLiteral("list.ini")));
    ASSERT_TRUE(replaceFileAtomically(target, "a\r\n"));
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    QStringList expected{ours("auto.ini"), QStringLiteral(".list.ini.k3x9q0"), heldName,
                         QStringLiteral("list.ini")};
    expected.sort();
    EXPECT_EQ(left.join(u' ').toStdString(), expected.join(u' ').toStdString());

    ::close(held);
    removeKilledTemporaries(target);
    EXPECT_FALSE(QFile::exists(dir.filePath(heldName)));
    QFile f(dir.filePath(QStringLiteral("list.ini")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("a\r\n"));
}

TEST(UserUnit, TheShippedUnitIsTheOneBesideTheProgramThatRunsIt)
{
    QTemporaryDir prefix;
    const QString program = prefix.filePath(QStringLiteral("bin/Dawnlark"));
    const QString unit = prefix.filePath(QStringLiteral("lib/systemd/user/dawnlark.service"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(unit).absolutePath()));
    EXPECT_EQ(TUserUnit::packagedUnit(program), QString()) << "none shipped";
    const auto write = [&](const QString &text) {
        QFile f(unit);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    };
    write(TUserUnit::packagedText(QStringLiteral("/usr/bin/Dawnlark")));
    EXPECT_EQ(TUserUnit::packagedUnit(program), QString()) << "another program's";
    write(TUserUnit::packagedText(program));
    EXPECT_EQ(TUserUnit::packagedUnit(program), unit);
    EXPECT_FALSE(TUserUnit::managerSearches(unit));
    if (QFileInfo::exists(QStringLiteral("/usr/lib/systemd/user"))) {
        EXPECT_TRUE(
            TUserUnit::managerSearches(QStringLiteral("/usr/lib/systemd/user/dawnlark.service")));
    }
}
