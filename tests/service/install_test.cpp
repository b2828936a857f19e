#include "common/errors.h"
#include "common/tuserunit.h"
#include "service/tserviceinstaller.h"
#include "systemdmock.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// "Dawnlark -install" and "-uninstall" as the user runs them, into a temporary
// home, from a folder whose name needs quoting in a unit file.
namespace {

struct Result
{
    int exitCode = -1;
    QString out;
    QString err;
};

class Install : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(programDir));
        ASSERT_TRUE(QFile::copy(
            qEnvironmentVariable("DAWNLARK_BIN_DIR") + QStringLiteral("/Dawnlark"), program));
    }

    // Runs the installer with the session bus at busAddress (none: a bus nobody
    // listens on), without a display.
    Result run(const QStringList &args, const QString &busAddress = QString())
    {
        QProcess p;
        p.setProcessEnvironment(environment(busAddress));
        p.start(program, args);
        EXPECT_TRUE(p.waitForFinished(10000));
        return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardOutput()),
                QString::fromLocal8Bit(p.readAllStandardError())};
    }

    QProcessEnvironment environment(const QString &busAddress = QString()) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *drop : {"DISPLAY", "WAYLAND_DISPLAY", "JOURNAL_STREAM"})
            env.remove(QLatin1String(drop));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                   busAddress.isEmpty()
                       ? QStringLiteral("unix:path=") + home.filePath(QStringLiteral("nobus"))
                       : busAddress);
        return env;
    }

    // systemd-analyze only warns about what it dislikes in a unit: any word on
    // standard error is a failure.
    void expectSystemdAccepts(const QString &unit) const
    {
        QProcess verify;
        verify.setProcessEnvironment(environment());
        verify.start(
            QStringLiteral("systemd-analyze"),
            {QStringLiteral("--user"), QStringLiteral("verify"), QStringLiteral("--man=no"), unit});
        ASSERT_TRUE(verify.waitForFinished(20000));
        EXPECT_EQ(verify.exitCode(), 0);
        EXPECT_EQ(QString::fromLocal8Bit(verify.readAllStandardError()), QString());
    }

    QString unitFile() const
    {
        return configHome + QStringLiteral("/systemd/user/dawnlark.service");
    }
    QString wantsLink() const
    {
        return configHome + QStringLiteral("/systemd/user/default.target.wants/dawnlark.service");
    }

    QTemporaryDir home;
    QString configHome = home.filePath(QStringLiteral("config"));
    QString programDir = home.filePath(QStringLiteral("Dawn lark 100% $HOME"));
    QString program = programDir + QStringLiteral("/Dawnlark");
};

QString readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST_F(Install, WithoutManagerWritesUnitAndLinkSaysSoAndUninstalls)
{
    // No bus at all, and Debian's session bus whose activation file for the manager
    // runs /bin/false. Either way nothing will run the service, and the installer
    // says so plainly, -silent or not, instead of its success.
    SystemdMock failing(SystemdMock::FailingActivation);
    ASSERT_FALSE(failing.address().isEmpty()) << failing.error().toStdString();
    const struct
    {
        const char *what;
        QString bus;
        QStringList installArgs;
    } cases[] = {
        {"no bus", QString(), {QStringLiteral("/INSTALL"), QStringLiteral("/SILENT")}},
        {"activation fails", failing.address(), {QStringLiteral("-install")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const Result installed = run(c.installArgs, c.bus);
        // A script can tell: the unit is there, but nothing runs it.
        EXPECT_EQ(installed.exitCode, 2) << installed.err.toStdString();
        EXPECT_EQ(installed.out, QString());
        EXPECT_EQ(installed.err.trimmed(), QLatin1String(TServiceInstaller::kNoManagerMessage));

        const QString unit = readAll(unitFile());
        EXPECT_TRUE(unit.contains(QLatin1String("\nDescription=Dawnlark Task\n")));
        EXPECT_TRUE(unit.contains(QLatin1String("\nType=notify\n")));
        EXPECT_TRUE(unit.contains(QLatin1String("\nWantedBy=default.target\n")));
        EXPECT_TRUE(unit.contains(
            QStringLiteral("\nExecStart=\"%1/Dawn lark 100%% $HOME/Dawnlark\"\n").arg(home.path())))
            << unit.toStdString();
        // A copy in a folder of its own keeps its settings there, and the unit says so.
        EXPECT_TRUE(unit.contains(
            QStringLiteral("\nEnvironment=\"DAWNLARK_CONFIG_DIR=%1/Dawn lark 100%% $HOME\"\n")
                .arg(home.path())))
            << unit.toStdString();
        EXPECT_EQ(QFileInfo(wantsLink()).symLinkTarget(), unitFile());

        // systemd itself reads it back.
        expectSystemdAccepts(unitFile());

        const Result removed = run({QStringLiteral("-Uninstall")}, c.bus);
        EXPECT_EQ(removed.exitCode, 0) << removed.err.toStdString();
        EXPECT_EQ(removed.out.trimmed(), QStringLiteral("Service uninstalled successfully"));
        EXPECT_FALSE(QFileInfo::exists(unitFile()));
        EXPECT_FALSE(QFileInfo(wantsLink()).isSymLink());

        const Result again = run({QStringLiteral("-uninstall")}, c.bus);
        EXPECT_EQ(again.exitCode, 1);
        EXPECT_TRUE(again.err.contains(QRegularExpression(
            QStringLiteral("^Service \"Dawnlark Task\" failed to uninstall with error: \".+\"$"),
            QRegularExpression::MultilineOption)))
            << again.err.toStdString();
    }
}

TEST_F(Install, ThroughTheUserManager)
{
    SystemdMock manager;
    ASSERT_FALSE(manager.address().isEmpty()) << manager.error().toStdString();
    manager.addManagerMethod("EnableUnitFiles", "asbb", "ba(sss)", "ret = (True, [])");
    manager.addManagerMethod("DisableUnitFiles", "asb", "a(sss)", "ret = []");
    manager.addManagerMethod("Reload", "", "", "");

    const Result installed = run({QStringLiteral("-install")}, manager.address());
    EXPECT_EQ(installed.exitCode, 0) << installed.err.toStdString();
    EXPECT_EQ(installed.out.trimmed(), QStringLiteral("Service installed successfully"));
    EXPECT_EQ(installed.err, QString());
    EXPECT_TRUE(QFileInfo::exists(unitFile()));
    EXPECT_FALSE(QFileInfo(wantsLink()).isSymLink()); // the manager's business

    const Result removed =
        run({QStringLiteral("-uninstall"), QStringLiteral("-silent")}, manager.address());
    EXPECT_EQ(removed.exitCode, 0) << removed.err.toStdString();
    EXPECT_EQ(removed.out, QString());
    EXPECT_FALSE(QFileInfo::exists(unitFile()));

    EXPECT_EQ(manager.calls(),
              (QStringList{QStringLiteral("EnableUnitFiles [\"dawnlark.service\"] False True"),
                           QStringLiteral("Reload"),
                           QStringLiteral("DisableUnitFiles [\"dawnlark.service\"] False"),
                           QStringLiteral("Reload")}));
}

// An installed program enables the unit its installation ships; a unit of the
// user's that would hide it goes, and a drop-in names the settings folder. Removing
// the installation then leaves nothing that runs a program no longer there.
TEST_F(Install, AnInstalledProgramEnablesTheShippedUnit)
{
    const QString prefix = home.filePath(QStringLiteral("prefix"));
    const QString installed = prefix + QStringLiteral("/bin/Dawnlark");
    const QString shipped = prefix + QStringLiteral("/lib/systemd/user/dawnlark.service");
    const QString settings = home.filePath(QStringLiteral("my settings"));
    const QString dropIn =
        configHome + QStringLiteral("/systemd/user/dawnlark.service.d/settings-folder.conf");
    const auto installTree = [&] {
        ASSERT_TRUE(QDir().mkpath(prefix + QStringLiteral("/bin")));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(shipped).absolutePath()));
        ASSERT_TRUE(QFile::copy(program, installed));
        QFile unit(shipped);
        ASSERT_TRUE(unit.open(QIODevice::WriteOnly));
        unit.write(TUserUnit::packagedText(installed).toUtf8());
    };
    const auto runInstalled = [&](const QStringList &args, const QString &bus) {
        QProcessEnvironment env = environment(bus);
        env.insert(QStringLiteral("DAWNLARK_CONFIG_DIR"), settings);
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(installed, args);
        EXPECT_TRUE(p.waitForFinished(10000));
        return std::pair(p.exitCode(), QString::fromLocal8Bit(p.readAllStandardError()));
    };
    const auto ownUnitOf = [&](const QString &exe) {
        QDir().mkpath(QFileInfo(unitFile()).absolutePath());
        QFile unit(unitFile());
        ASSERT_TRUE(unit.open(QIODevice::WriteOnly));
        unit.write(TUserUnit::text(exe, settings).toUtf8());
    };
    installTree();

    {
        SCOPED_TRACE("through the user manager");
        SystemdMock manager;
        ASSERT_FALSE(manager.address().isEmpty()) << manager.error().toStdString();
        manager.addManagerMethod("EnableUnitFiles", "asbb", "ba(sss)", "ret = (True, [])");
        manager.addManagerMethod("DisableUnitFiles", "asb", "a(sss)", "ret = []");
        manager.addManagerMethod("Reload", "", "", "");
        ownUnitOf(program); // an earlier start from the build folder
        const auto [status, err] = runInstalled(
            {QStringLiteral("-install"), QStringLiteral("-silent")}, manager.address());
        EXPECT_EQ(status, 0) << err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(unitFile()))
            << "no unit of the user's hides the shipped one";
        EXPECT_EQ(readAll(dropIn),
                  QStringLiteral("# Written by Dawnlark -install: the folder of the player's "
                                 "auto.ini.\n[Service]\nEnvironment=\"DAWNLARK_CONFIG_DIR=%1\"\n")
                      .arg(settings));
        const auto [removedStatus, removedErr] = runInstalled(
            {QStringLiteral("-uninstall"), QStringLiteral("-silent")}, manager.address());
        EXPECT_EQ(removedStatus, 0) << removedErr.toStdString();
        EXPECT_FALSE(QFileInfo::exists(dropIn));
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(dropIn).absolutePath()));
        // Outside the manager's own folders the shipped unit is enabled by its path.
        EXPECT_EQ(manager.calls(),
                  (QStringList{QStringLiteral("EnableUnitFiles [\"%1\"] False True").arg(shipped),
                               QStringLiteral("Reload"),
                               QStringLiteral("DisableUnitFiles [\"dawnlark.service\"] False"),
                               QStringLiteral("Reload")}));
    }
    {
        SCOPED_TRACE("without a manager, then the installation removed");
        const auto [status, err] = runInstalled({QStringLiteral("-install")}, QString());
        EXPECT_EQ(status, kNoManagerStatus) << err.toStdString();
        EXPECT_EQ(QFileInfo(unitFile()).symLinkTarget(), shipped);
        EXPECT_EQ(QFileInfo(wantsLink()).symLinkTarget(), unitFile());
        EXPECT_TRUE(readAll(dropIn).contains(settings));

        // systemd reads the shipped unit with the drop-in.
        expectSystemdAccepts(unitFile());

        // "apt remove": every unit left behind is a link to nothing, which the
        // manager takes as no unit at all; no file names the removed program.
        ASSERT_TRUE(QDir(prefix).removeRecursively());
        QDirIterator it(configHome + QStringLiteral("/systemd"), QDir::Files | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            EXPECT_FALSE(QFileInfo(path).exists() && !QFileInfo(path).isSymLink() &&
                         readAll(path).contains(QLatin1String("ExecStart")))
                << path.toStdString();
            if (QFileInfo(path).isSymLink()) {
                EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
            }
        }
    }
}

// A refusal is said in the installer's words on its last line, the line the player
// shows; the manager's own text, a whole traceback from a manager that is a Python
// script, goes only to the log before it.
TEST_F(Install, RefusalIsSaidInOwnWordsAndTheManagersTextIsLogged)
{
    const QString traceback = QStringLiteral(
        "Traceback (most recent call last):\n  File \"/usr/lib/python3/dist-packages/dbus/"
        "service.py\", line 712, in _message_cb\n    retval = candidate_method(self, *args)\n"
        "KeyError: 'dawnlark.service'");
    const struct
    {
        const char *what;
        QString raise;
        QString said;
    } cases[] = {
        {"a standard name",
         QStringLiteral("raise dbus.exceptions.DBusException('Access denied "
                        "by the policy of /etc/secret', "
                        "name='org.freedesktop.DBus.Error.AccessDenied')"),
         QStringLiteral("The systemd user manager refused to enable it. Reason: permission "
                        "denied.")},
        {"a Python exception with its traceback",
         QStringLiteral("raise dbus.exceptions.DBusException(%1, "
                        "name='org.freedesktop.DBus.Python.KeyError')")
             .arg(QStringLiteral("'%1'").arg(
                 QString(traceback)
                     .replace(QLatin1String("\n"), QLatin1String("\\n"))
                     .replace(QLatin1String("'"), QLatin1String("\\'")))),
         QStringLiteral("The systemd user manager refused to enable it.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SystemdMock manager;
        ASSERT_FALSE(manager.address().isEmpty()) << manager.error().toStdString();
        manager.addManagerMethod("EnableUnitFiles", "asbb", "ba(sss)",
                                 c.raise.toUtf8().constData());
        const Result r =
            run({QStringLiteral("-install"), QStringLiteral("-silent")}, manager.address());
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, QString());
        const QStringList lines = r.err.trimmed().split(QLatin1Char('\n'));
        EXPECT_EQ(lines.last(),
                  QStringLiteral("Service \"Dawnlark Task\" failed to install with error: \"%1\"")
                      .arg(c.said));
        EXPECT_TRUE(lines.first().contains(QLatin1String("refused"))) << r.err.toStdString();
    }
    // The peer's text is in the log, whole.
    SystemdMock manager;
    manager.addManagerMethod("EnableUnitFiles", "asbb", "ba(sss)",
                             cases[1].raise.toUtf8().constData());
    const Result r =
        run({QStringLiteral("-install"), QStringLiteral("-silent")}, manager.address());
    EXPECT_TRUE(r.err.contains(QLatin1String("KeyError: 'dawnlark.service'")))
        << r.err.toStdString();
}

// The unit hands the service the folder where the player keeps auto.ini: the one
// the player passed in DAWNLARK_CONFIG_DIR, else the one the installer decides for
// itself by the same rule.
TEST_F(Install, TheUnitNamesTheSettingsFolder)
{
    const QString prefix = home.filePath(QStringLiteral("prefix"));
    ASSERT_TRUE(QDir().mkpath(prefix + QStringLiteral("/bin")));
    ASSERT_TRUE(QDir().mkpath(prefix + QStringLiteral("/share/applications")));
    QFile entry(prefix + QStringLiteral("/share/applications/org.dawnlark.Player.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.close();
    const QString installed = prefix + QStringLiteral("/bin/Dawnlark");
    ASSERT_TRUE(QFile::copy(program, installed));

    struct Case
    {
        const char *what;
        QString program;
        QString handedOver;
        QString folder;
    } cases[] = {
        {"installed copy", installed, QString(), configHome + QStringLiteral("/dawnlark")},
        {"handed over by the player", installed, home.filePath(QStringLiteral("my 5% dir")),
         home.filePath(QStringLiteral("my 5%% dir"))},
        {"copy in a folder of its own", program, QString(),
         QString(programDir).replace(QLatin1String("%"), QLatin1String("%%"))},
    };
    for (const Case &c : cases) {
        QProcessEnvironment env = environment();
        if (!c.handedOver.isEmpty())
            env.insert(QStringLiteral("DAWNLARK_CONFIG_DIR"), c.handedOver);
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(c.program, {QStringLiteral("-install"), QStringLiteral("-silent")});
        ASSERT_TRUE(p.waitForFinished(10000)) << c.what;
        // No manager on this test's bus: installed, but said so.
        EXPECT_EQ(p.exitCode(), kNoManagerStatus)
            << c.what << p.readAllStandardError().toStdString();
        const QString unit = readAll(unitFile());
        EXPECT_TRUE(unit.contains(QStringLiteral("\nExecStart=\"%1\"\n")
                                      .arg(QString(c.program).replace(QLatin1String("%"),
                                                                      QLatin1String("%%")))) ||
                    unit.contains(QStringLiteral("\nExecStart=%1\n").arg(c.program)))
            << c.what << unit.toStdString();
        EXPECT_TRUE(unit.contains(
            QStringLiteral("\nEnvironment=\"DAWNLARK_CONFIG_DIR=%1\"\n").arg(c.folder)))
            << c.what << unit.toStdString();
    }
}

TEST(UnitText, RefusesPathsSystemdCannotTake)
{
    EXPECT_TRUE(TUserUnit::text(QStringLiteral("/opt/dawnlark/Dawnlark"))
                    .contains(QLatin1String("\nExecStart=/opt/dawnlark/Dawnlark\n")));
    for (const char *bad : {"/opt/x\n[Service]\nExecStartPre=/bin/rm/Dawnlark",
                            "/opt/it's/Dawnlark", "/opt/a\\b/Dawnlark", "relative/Dawnlark"}) {
        EXPECT_THROW(TUserUnit::text(QString::fromLatin1(bad)), EDawnlarkError) << bad;
    }
    EXPECT_THROW(TUserUnit::text(QStringLiteral("/opt/dawnlark/Dawnlark"),
                                 QStringLiteral("/home/a\"\nExecStartPre=/bin/rm")),
                 EDawnlarkError);
}

} // namespace
