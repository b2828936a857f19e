#include "common/exedir.h"
#include "common/tuserunit.h"
#include "session/tservicecontrol.h"
#include "tests/service/systemdmock.h"

#include <QDBusConnection>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A stand-in for the service program that notes how it was called.
class FakeInstaller
{
public:
    // packaged: in the layout of an installation, <prefix>/bin/Dawnlark with the unit
    // its installation ships in <prefix>/lib/systemd/user.
    // says: shell lines its run ends with (what it writes, its exit status).
    explicit FakeInstaller(bool packaged = false, const char *says = "") : m_packaged(packaged)
    {
        if (packaged) {
            QDir().mkpath(m_dir.filePath(QStringLiteral("bin")));
            QDir().mkpath(m_dir.filePath(QStringLiteral("lib/systemd/user")));
            QFile unit(m_dir.filePath(QStringLiteral("lib/systemd/user/dawnlark.service")));
            EXPECT_TRUE(unit.open(QIODevice::WriteOnly));
            unit.write(TUserUnit::packagedText(path()).toUtf8());
        }
        QFile f(path());
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n"
                "echo \"$DAWNLARK_CONFIG_DIR\" >> \"$(dirname \"$0\")/config.txt\"\n"
                "echo \"$*\" >> \"$(dirname \"$0\")/calls.txt\"\n");
        f.write(says);
        f.close();
        f.setPermissions(f.permissions() | QFile::ExeOwner);
    }
    QString path() const
    {
        return m_dir.filePath(m_packaged ? QStringLiteral("bin/Dawnlark")
                                         : QStringLiteral("Dawnlark"));
    }
    QString packagedUnit() const
    {
        return m_dir.filePath(QStringLiteral("lib/systemd/user/dawnlark.service"));
    }

    // The argument lines of its runs, after giving a run time to happen.
    QStringList runs(int waitMs = 1000) const
    {
        QElapsedTimer t;
        t.start();
        QFile f(QFileInfo(path()).absolutePath() + QStringLiteral("/calls.txt"));
        while (!f.exists() && t.elapsed() < waitMs)
            QThread::msleep(20);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The settings folder each run was handed (after runs() has waited for them).
    QStringList configDirs() const
    {
        QFile f(QFileInfo(path()).absolutePath() + QStringLiteral("/config.txt"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir m_dir;
    bool m_packaged;
};

QStringList unitRequests(const SystemdMock &manager)
{
    return manager.calls().filter(QRegularExpression(QStringLiteral("^(Stop|Start)Unit ")));
}

// The start-up look, to its end.
void openAtStartup(TServiceControl &control, bool alarmRun = false)
{
    QSignalSpy done(&control, &TServiceControl::startupLookDone);
    control.OpenAtStartup(alarmRun);
    if (done.isEmpty()) {
        ASSERT_TRUE(done.wait(20000));
    }
}

// Restarts and serves the event loop until the restart is over; false if it never ends.
bool restart(TServiceControl &control, int timeoutMs = 40000)
{
    bool done = false;
    control.Restart([&done] { done = true; });
    return QTest::qWaitFor([&done] { return done; }, timeoutMs);
}

TEST(ServiceControl, RestartStopsThenStartsTheUnit)
{
    SystemdMock manager;
    ASSERT_FALSE(manager.address().isEmpty()) << manager.error().toStdString();
    manager.addUnit(QStringLiteral("dawnlark.service"));
    FakeInstaller installer;

    TServiceControl control(installer.path(), manager.connection());
    openAtStartup(control);
    EXPECT_TRUE(control.hasUnit());
    EXPECT_TRUE(installer.runs(300).isEmpty());

    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(restart(control));
    EXPECT_GE(t.elapsed(), 2 * TServiceControl::kSettleMs);
    EXPECT_LT(t.elapsed(), 2 * TServiceControl::kSettleMs + 1500);
    EXPECT_EQ(unitRequests(manager),
              (QStringList{QStringLiteral("StopUnit \"dawnlark.service\" \"replace\""),
                           QStringLiteral("StartUnit \"dawnlark.service\" \"replace\"")}));
}

// A manager slow to answer holds up neither the start nor a restart asked for
// meanwhile, which goes on once the unit is known.
TEST(ServiceControl, TheStartUpLookDoesNotWaitForTheManager)
{
    SystemdMock manager;
    ASSERT_FALSE(manager.address().isEmpty()) << manager.error().toStdString();
    manager.addUnit(QStringLiteral("dawnlark.service"));
    manager.addManagerMethod("GetUnit", "s", "o",
                             "import time\ntime.sleep(1.5)\n"
                             "ret = '/org/freedesktop/systemd1/unit/dawnlark_service'");
    FakeInstaller installer;
    TServiceControl control(installer.path(), manager.connection());
    QSignalSpy done(&control, &TServiceControl::startupLookDone);
    control.OpenAtStartup();
    EXPECT_TRUE(control.lookingAtStartup());
    EXPECT_TRUE(done.isEmpty());
    ASSERT_TRUE(restart(control));
    EXPECT_EQ(done.size(), 1);
    EXPECT_TRUE(control.hasUnit());
    EXPECT_EQ(unitRequests(manager),
              (QStringList{QStringLiteral("StopUnit \"dawnlark.service\" \"replace\""),
                           QStringLiteral("StartUnit \"dawnlark.service\" \"replace\"")}));
    EXPECT_TRUE(installer.runs(300).isEmpty());
}

TEST(ServiceControl, RestartWaitsWhileTheUnitIsDeactivating)
{
    SystemdMock manager;
    ASSERT_FALSE(manager.address().isEmpty()) << manager.error().toStdString();
    manager.addUnit(QStringLiteral("dawnlark.service"));
    // The stop takes a while: the unit reads "deactivating" until 2.5 s after it.
    manager.addManagerMethod(
        "StopUnit", "ss", "o",
        "from gi.repository import GLib\n"
        "u = objects['/org/freedesktop/systemd1/unit/dawnlark_service']\n"
        "u.UpdateProperties('org.freedesktop.systemd1.Unit', {'ActiveState': 'deactivating'})\n"
        "GLib.timeout_add(2500, lambda u=u: u.UpdateProperties('org.freedesktop.systemd1.Unit', "
        "{'ActiveState': 'inactive'}) and False)\n"
        "ret = '/org/freedesktop/systemd1/Job/1'");
    TServiceControl control(QString(), manager.connection());
    openAtStartup(control);
    ASSERT_TRUE(control.hasUnit());

    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(restart(control));
    // 1 s settle, polls at 1, 2 and 3 s, then the start and its 1 s settle.
    EXPECT_GE(t.elapsed(), 4000);
    EXPECT_LT(t.elapsed(), 5500);
    EXPECT_EQ(unitRequests(manager).size(), 2);
}

// The restart goes on while the window answers: Restart returns at once, events are
// served meanwhile, and a second OK during it restarts once more for the newest
// settings, both OKs ending together.
TEST(ServiceControl, RestartWaitsOnNothingAndAnOkDuringItRestartsAgain)
{
    SystemdMock manager;
    ASSERT_FALSE(manager.address().isEmpty()) << manager.error().toStdString();
    manager.addUnit(QStringLiteral("dawnlark.service"));
    TServiceControl control(QString(), manager.connection());
    openAtStartup(control);
    ASSERT_TRUE(control.hasUnit());

    int firstDone = 0;
    int secondDone = 0;
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
    tick.start(100);
    control.Restart([&] { ++firstDone; });
    EXPECT_TRUE(control.restarting());
    EXPECT_EQ(firstDone, 0) << "nothing of the restart is waited for in Restart";
    // Once the stop has been taken, the second OK comes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return unitRequests(manager).size() == 1; }, 10000));
    control.Restart([&] { ++secondDone; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !control.restarting(); }, 20000));
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(secondDone, 1);
    // Four settles of a second each: the event loop went on all the while.
    EXPECT_GE(ticks, 30);
    const QString stop = QStringLiteral("StopUnit \"dawnlark.service\" \"replace\"");
    const QString start = QStringLiteral("StartUnit \"dawnlark.service\" \"replace\"");
    EXPECT_EQ(unitRequests(manager), (QStringList{stop, start, stop, start}));
}

// The player shows what the installer said: its success from standard output, what
// went wrong from standard error, with the exit status that tells which; of what
// went wrong only the last line, the installer's own words, and not the lines it
// logged before (a manager's traceback among them).
TEST(ServiceControl, TheInstallersEndTellsItsStatusAndWhatItSaid)
{
    const struct
    {
        const char *says;
        int status;
        const char *said;
    } cases[] = {
        {"echo 'Service installed successfully'\necho '<6>log line' >&2\n", 0,
         "Service installed successfully"},
        {"echo 'half done'\necho 'nothing runs it' >&2\nexit 2\n", 2, "nothing runs it"},
        {"echo 'Service failed' >&2\nexit 1\n", 1, "Service failed"},
        {"echo '<4>refused: Traceback (most recent call last):' >&2\n"
         "echo '  File \"service.py\", line 712' >&2\necho 'Service failed' >&2\nexit 1\n",
         1, "Service failed"},
        {"exit 0\n", 0, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.says);
        SystemdMock bus(SystemdMock::NoManager);
        ASSERT_FALSE(bus.address().isEmpty()) << bus.error().toStdString();
        FakeInstaller installer(false, c.says);
        TServiceControl control(installer.path(), bus.connection());
        QSignalSpy finished(&control, &TServiceControl::installerFinished);
        openAtStartup(control);
        ASSERT_TRUE(finished.wait(10000));
        EXPECT_EQ(finished.first().at(0).toInt(), c.status);
        EXPECT_EQ(finished.first().at(1).toString(), QString::fromLatin1(c.said));
    }
}

TEST(ServiceControl, MissingUnitOrManagerRunsTheInstallerOnce)
{
    struct Case
    {
        const char *what;
        SystemdMock::Kind bus;
        bool noSuchUnit;
    } cases[] = {
        {"no such unit", SystemdMock::Manager, true},
        {"no manager on the bus", SystemdMock::NoManager, false},
        {"an activation file that fails", SystemdMock::FailingActivation, false},
    };
    for (const Case &c : cases) {
        SystemdMock bus(c.bus);
        ASSERT_FALSE(bus.address().isEmpty()) << bus.error().toStdString();
        if (c.noSuchUnit)
            bus.addManagerMethod(
                "GetUnit", "s", "o",
                "raise dbus.exceptions.DBusException('Unit dawnlark.service not loaded.', "
                "name='org.freedesktop.systemd1.NoSuchUnit')");
        FakeInstaller installer;

        TServiceControl control(installer.path(), bus.connection());
        openAtStartup(control);
        EXPECT_FALSE(control.hasUnit()) << c.what;
        EXPECT_EQ(control.managerAbsent(), c.bus != SystemdMock::Manager) << c.what;
        EXPECT_EQ(installer.runs(), QStringList{QStringLiteral("-install")}) << c.what;
        EXPECT_EQ(installer.configDirs(), QStringList{settingsDirectory()}) << c.what;

        // Still no unit at the Auto Play OK: nothing to stop or start, no second installer.
        EXPECT_TRUE(restart(control)) << c.what;
        if (c.bus == SystemdMock::Manager) {
            EXPECT_TRUE(unitRequests(bus).isEmpty()) << c.what;
        }
        EXPECT_EQ(installer.runs(), QStringList{QStringLiteral("-install")}) << c.what;
    }
}

// A first start: the unit is missing at start-up and made by the installer; the
// alarm saved in that same run is armed by the restart.
TEST(ServiceControl, UnitInstalledDuringTheRunIsRestarted)
{
    SystemdMock manager;
    ASSERT_FALSE(manager.address().isEmpty()) << manager.error().toStdString();
    manager.addManagerMethod("GetUnit", "s", "o",
                             "raise dbus.exceptions.DBusException('Unit dawnlark.service not "
                             "loaded.', name='org.freedesktop.systemd1.NoSuchUnit')");
    FakeInstaller installer;
    TServiceControl control(installer.path(), manager.connection());
    openAtStartup(control);
    ASSERT_FALSE(control.hasUnit());
    ASSERT_EQ(installer.runs(), QStringList{QStringLiteral("-install")});

    manager.addUnit(QStringLiteral("dawnlark.service"));
    manager.addManagerMethod("GetUnit", "s", "o", "ret = self.units[args[0]]");
    ASSERT_TRUE(restart(control));
    EXPECT_TRUE(control.hasUnit());
    EXPECT_EQ(unitRequests(manager),
              (QStringList{QStringLiteral("StopUnit \"dawnlark.service\" \"replace\""),
                           QStringLiteral("StartUnit \"dawnlark.service\" \"replace\"")}));
}

// A unit file that another copy of the programs wrote (a build folder, an older
// install, other settings) would ring that copy's alarm: the installer writes it anew.
TEST(ServiceControl, AUnitFileOfAnotherCopyIsWrittenAgain)
{
    SystemdMock manager;
    ASSERT_FALSE(manager.address().isEmpty()) << manager.error().toStdString();
    manager.addUnit(QStringLiteral("dawnlark.service"));
    ASSERT_TRUE(QDir().mkpath(TUserUnit::folder()));
    const QString unitFile = TUserUnit::folder() + QStringLiteral("/dawnlark.service");
    struct Case
    {
        const char *what;
        std::function<QString(const QString &program)> text;
        bool rewritten;
    } cases[] = {
        {"another program",
         [](const QString &) {
             return TUserUnit::text(QStringLiteral("/opt/old/Dawnlark"), settingsDirectory());
         },
         true},
        {"another settings folder",
         [](const QString &program) {
             return TUserUnit::text(program, QStringLiteral("/elsewhere"));
         },
         true},
        {"an older unit without the folder",
         [](const QString &program) { return TUserUnit::text(program); }, true},
        {"the unit it would write",
         [](const QString &program) { return TUserUnit::text(program, settingsDirectory()); },
         false},
    };
    for (const Case &c : cases) {
        FakeInstaller installer;
        QFile f(unitFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.text(installer.path()).toUtf8());
        f.close();

        TServiceControl control(installer.path(), manager.connection());
        openAtStartup(control);
        EXPECT_TRUE(control.hasUnit()) << c.what;
        EXPECT_EQ(installer.runs(c.rewritten ? 1000 : 300),
                  c.rewritten ? QStringList{QStringLiteral("-install")} : QStringList())
            << c.what;
    }
    QFile::remove(unitFile);
}

// An installed player's unit is the one its installation ships: the manager always
// finds it, so what tells that the installer has enabled it for this player is in
// the user's unit folder.
TEST(ServiceControl, AnInstalledPlayerHasTheShippedUnitEnabledForItsSettings)
{
    SystemdMock manager;
    ASSERT_FALSE(manager.address().isEmpty()) << manager.error().toStdString();
    manager.addUnit(QStringLiteral("dawnlark.service"));
    const auto write = [](const QString &path, const QString &text) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    };
    const struct
    {
        const char *what;
        bool enabled;       // the link in default.target.wants
        const char *dropIn; // the folder it names; nullptr: none
        bool ownUnit;       // a unit file of the user's by the same name
        bool installerRuns;
    } cases[] = {
        {"not enabled", false, "self", false, true},
        {"enabled as the installer enables it", true, "self", false, false},
        {"enabled for another settings folder", true, "/elsewhere", false, true},
        {"enabled without the drop-in", true, nullptr, false, true},
        {"hidden by a unit of the user's", true, "self", true, true},
    };
    for (const auto &c : cases) {
        FakeInstaller installer(true);
        for (const QString &path :
             {TUserUnit::path(), TUserUnit::wantsLink(), TUserUnit::dropInPath()})
            QFile::remove(path);
        if (c.enabled) {
            QDir().mkpath(QFileInfo(TUserUnit::wantsLink()).absolutePath());
            ASSERT_TRUE(QFile::link(installer.packagedUnit(), TUserUnit::wantsLink()));
        }
        if (c.dropIn)
            write(TUserUnit::dropInPath(),
                  TUserUnit::dropInText(qstrcmp(c.dropIn, "self") == 0
                                            ? settingsDirectory()
                                            : QString::fromLatin1(c.dropIn)));
        if (c.ownUnit)
            write(TUserUnit::path(), TUserUnit::text(installer.path(), settingsDirectory()));
        TServiceControl control(installer.path(), manager.connection());
        openAtStartup(control);
        EXPECT_TRUE(control.hasUnit()) << c.what;
        EXPECT_EQ(installer.runs(c.installerRuns ? 1000 : 300),
                  c.installerRuns ? QStringList{QStringLiteral("-install")} : QStringList())
            << c.what;
    }
    for (const QString &path : {TUserUnit::path(), TUserUnit::wantsLink(), TUserUnit::dropInPath()})
        QFile::remove(path);
}

TEST(ServiceControl, NoBusRunsTheInstaller)
{
    FakeInstaller installer;
    TServiceControl control(installer.path(),
                            QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent"),
                                                          QStringLiteral("nowhere")));
    openAtStartup(control);
    EXPECT_FALSE(control.hasUnit());
    EXPECT_TRUE(control.managerAbsent());
    EXPECT_EQ(installer.runs(), QStringList{QStringLiteral("-install")});
    QElapsedTimer t;
    t.start();
    control.Restart();
    EXPECT_LT(t.elapsed(), 100);
}

// Installing again cannot help when the unit is there and only the manager is
// missing, and an alarm run may have nobody to answer the installer's box: ten
// starts must not leave ten installers waiting.
TEST(ServiceControl, NoInstallerForAUnitInPlaceOrDuringAnAlarm)
{
    const QString unitFile = TUserUnit::folder() + QStringLiteral("/dawnlark.service");
    const auto writeUnit = [&](const QString &program) {
        QDir().mkpath(TUserUnit::folder());
        QFile unit(unitFile);
        ASSERT_TRUE(unit.open(QIODevice::WriteOnly | QIODevice::Truncate));
        unit.write(TUserUnit::text(program, settingsDirectory()).toUtf8());
    };
    const struct
    {
        const char *what;
        const char *unitFor; // "self": the installer's own program, nullptr: no unit file
        bool alarmRun;
        bool installerRuns;
    } cases[] = {
        {"the unit it would write, in place", "self", false, false},
        {"the unit of a copy elsewhere", "/opt/elsewhere/Dawnlark", false, true},
        {"no unit, alarm run", nullptr, true, false},
        {"no unit, ordinary start", nullptr, false, true},
    };
    for (const auto &c : cases) {
        SystemdMock bus(SystemdMock::FailingActivation);
        ASSERT_FALSE(bus.address().isEmpty()) << bus.error().toStdString();
        FakeInstaller installer;
        QFile::remove(unitFile);
        if (c.unitFor)
            writeUnit(qstrcmp(c.unitFor, "self") == 0 ? installer.path()
                                                      : QString::fromLatin1(c.unitFor));
        TServiceControl control(installer.path(), bus.connection());
        openAtStartup(control, c.alarmRun);
        EXPECT_TRUE(control.managerAbsent()) << c.what;
        EXPECT_EQ(installer.runs(c.installerRuns ? 1000 : 300),
                  c.installerRuns ? QStringList{QStringLiteral("-install")} : QStringList())
            << c.what;
    }
    QFile::remove(unitFile);
}

} // namespace
