#include "common/appid.h"
#include "common/apptitle.h"
#include "common/errors.h"
#include "common/exedir.h"
#include "common/guard.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>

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

TEST(Guard, TheRealBoxIsACriticalBoxTitledWithTheApplicationName)
{
    setApplicationTitle(QStringLiteral("ROVAZOZAVOZIRI"));
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->accept();
    });
    guarded([] { throw EConvertError(QStringLiteral("'x' is not a valid integer value")); })();
    EXPECT_EQ(title, QStringLiteral("ROVAZOZAVOZIRI"));
    EXPECT_EQ(text, QStringLiteral("'x' is not a valid integer value"));
    EXPECT_EQ(icon, QMessageBox::Critical);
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
