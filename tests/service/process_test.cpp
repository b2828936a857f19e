#include "schedule/convert.h"
#include "schedule/rungalarm.h"
#include "schedule/wakeability.h"
#include "systemdmock.h"

#include <QDBusVariant>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// The real Dawnlark, run the way the systemd user manager runs it: the test binds
// the notification socket and reads what the service reports, and sends SIGTERM.
namespace {

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// What a service whose start worked reports: ready, and on a machine where its
// timer cannot wake the computer, why not.
QString readyLine(bool privileged = ::geteuid() == 0)
{
    const QDir rtcs(QStringLiteral("/sys/class/rtc"));
    bool wakeClock = false;
    for (const QString &rtc : rtcs.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        wakeClock = wakeClock || QFile::exists(rtcs.filePath(rtc + QStringLiteral("/wakealarm")));
    if (!wakeClock)
        return QStringLiteral("READY=1\nSTATUS=The alarm will not wake the computer from sleep: "
                              "no wake-up clock");
    if (!privileged)
        return QStringLiteral("READY=1\nSTATUS=The alarm will not wake the computer from sleep: "
                              "the service may not use the wake-up clock");
    return QStringLiteral("READY=1");
}

// An abstract AF_UNIX datagram socket, reachable by any user.
class NotifySocket
{
public:
    NotifySocket()
    {
        static int serial = 0;
        m_name = QStringLiteral("@dawnlark-test-%1-%2").arg(::getpid()).arg(++serial);
        m_fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        const QByteArray name = m_name.toLatin1();
        memcpy(addr.sun_path + 1, name.constData() + 1, name.size() - 1);
        const socklen_t len = socklen_t(offsetof(sockaddr_un, sun_path) + name.size());
        EXPECT_EQ(::bind(m_fd, reinterpret_cast<sockaddr *>(&addr), len), 0);
    }
    ~NotifySocket() { ::close(m_fd); }
    const QString &name() const { return m_name; }

    // The next datagram, or an empty text when none comes in time.
    QString receive(int timeoutMs)
    {
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0)
            return QString();
        char buffer[4096];
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        return n > 0 ? QString::fromUtf8(buffer, int(n)) : QString();
    }

private:
    QString m_name;
    int m_fd = -1;
};

class ServiceProcess : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Open to everyone: one case runs the service as an unprivileged user. Sticky,
        // as /tmp is, or the service would not trust the settings in it.
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 01777), 0);
        const QString bin = qEnvironmentVariable("DAWNLARK_BIN_DIR");
        ASSERT_FALSE(bin.isEmpty());
        ASSERT_TRUE(QFile::copy(bin + QStringLiteral("/Dawnlark"), path("Dawnlark")));
        writeFile("Pebbleplay",
                  "#!/bin/sh\nenv > \"$(dirname \"$0\")/env.txt\"\n"
                  "echo \"$(date +%s.%N) $*\" >> \"$(dirname \"$0\")/started.txt\"\n");
        QFile::setPermissions(path("Pebbleplay"), QFileDevice::Permissions(0x7755));
        QFile::setPermissions(path("Dawnlark"), QFileDevice::Permissions(0x7755));
        // The runtime folder of the test's own "user", where the service's lock lies.
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("run")));
        QFile::setPermissions(path("run"), QFileDevice::Permissions(0x7777));
    }
    void TearDown() override
    {
        if (service.state() != QProcess::NotRunning) {
            service.kill();
            service.waitForFinished(2000);
        }
    }

    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }

    void writeFile(const char *name, const QByteArray &text)
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        f.close();
        f.setPermissions(QFileDevice::Permissions(0x6644));
    }

    // Every day at the whole second of atMs.
    void setAlarm(qint64 atMs)
    {
        writeFile(
            "auto.ini",
            "[auto]\ntime=" + TimeToStr(QDateTime::fromMSecsSinceEpoch(atMs).time()).toLatin1() +
                "\nw0=1\n");
    }

    // Starts the service, under prefix (e.g. setpriv) when given, with the variables
    // of extra added to its environment.
    void start(bool withNotifySocket, const QStringList &prefix = {},
               const QProcessEnvironment &extra = {})
    {
        startAnother(service, withNotifySocket ? &notify : nullptr, prefix, extra);
    }
    void startAnother(QProcess &process, NotifySocket *socket, const QStringList &prefix = {},
                      const QProcessEnvironment &extra = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *drop : {"NOTIFY_SOCKET", "JOURNAL_STREAM", "DISPLAY", "WAYLAND_DISPLAY",
                                 "DBUS_SESSION_BUS_ADDRESS"})
            env.remove(QLatin1String(drop));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("run"));
        env.insert(QStringLiteral("XDG_STATE_HOME"), path("state"));
        env.insert(extra);
        if (socket)
            env.insert(QStringLiteral("NOTIFY_SOCKET"), socket->name());
        process.setProcessEnvironment(env);
        QStringList argv = prefix;
        argv << path("Dawnlark");
        process.start(argv.takeFirst(), argv);
        ASSERT_TRUE(process.waitForStarted(5000));
    }

    QStringList started() const
    {
        QFile f(path("started.txt"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Waits for the stand-in player and checks that it was started with "-auto"
    // 5 s after the alarm.
    void expectPlayerStartedAfter(qint64 alarmMs)
    {
        QElapsedTimer t;
        t.start();
        while (started().isEmpty() && nowMs() < alarmMs + 8000)
            QThread::msleep(20);
        const QStringList lines = started();
        ASSERT_EQ(lines.size(), 1) << service.readAllStandardError().constData();
        const QStringList fields = lines.first().split(QLatin1Char(' '));
        ASSERT_EQ(fields.size(), 2);
        EXPECT_EQ(fields[1], QStringLiteral("-auto"));
        EXPECT_NEAR(fields[0].toDouble(), static_cast<double>(alarmMs + 5000) / 1000.0, 0.5);
    }

    // The ring the service keeps once it has started the player. It is written after
    // the start and flushed to the disk, which on a busy machine can take a while
    // after the stand-in player has already noted its start.
    RungAlarm keptRing()
    {
        QElapsedTimer t;
        t.start();
        RungAlarm rung = ReadRungAlarm(path("state/dawnlark/last-alarm"));
        while (!rung.isValid() && t.elapsed() < 10000) {
            QThread::msleep(20);
            rung = ReadRungAlarm(path("state/dawnlark/last-alarm"));
        }
        return rung;
    }

    // SIGTERM: the service reports STOPPING=1 and ends with exit code 0.
    void expectCleanStop()
    {
        service.terminate();
        EXPECT_EQ(notify.receive(3000), QStringLiteral("STOPPING=1"));
        ASSERT_TRUE(service.waitForFinished(3000));
        EXPECT_EQ(service.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(service.exitCode(), 0);
    }

    QTemporaryDir dir;
    NotifySocket notify;
    QProcess service;
};

TEST_F(ServiceProcess, AlarmStartsThePlayerFiveSecondsLater)
{
    const qint64 alarm = (nowMs() / 1000 + 3) * 1000;
    setAlarm(alarm);
    start(true);
    EXPECT_EQ(notify.receive(2000), readyLine());
    expectPlayerStartedAfter(alarm);
    EXPECT_EQ(service.state(), QProcess::Running); // waiting for tomorrow
    expectCleanStop();
    if (::geteuid() == 0) { // root may wake the machine: nothing to say
        EXPECT_EQ(service.readAllStandardError(), QByteArray());
    }
    // The player's next-alarm line says what the status line says.
    const WakeAbility wake = ReadWakeAbility(path("state/dawnlark/wake"));
    EXPECT_NE(wake, WakeAbility::Unknown);
    EXPECT_EQ(readyLine(), QStringLiteral("READY=1") +
                               (wake == WakeAbility::Wakes ? QString()
                                                           : QStringLiteral("\nSTATUS=The alarm ") +
                                                                 NoWakeReason(wake, false)));
}

// The service is restarted (the page's OK, a login) after the alarm fell due but
// before the player's start: the new service starts it, once, when the old would have.
TEST_F(ServiceProcess, ARestartBeforeThePlayerStartsItOnce)
{
    const qint64 alarm = (nowMs() / 1000 + 2) * 1000;
    setAlarm(alarm);
    start(true);
    EXPECT_EQ(notify.receive(2000), readyLine());
    while (nowMs() < alarm + 2000)
        QThread::msleep(20);
    expectCleanStop();
    EXPECT_TRUE(started().isEmpty());
    start(true);
    EXPECT_EQ(notify.receive(2000), readyLine());
    expectPlayerStartedAfter(alarm);
    // Kept as rung now: a further restart leaves it.
    EXPECT_EQ(keptRing().due.time, QDateTime::fromMSecsSinceEpoch(alarm).time());
    expectCleanStop();
    start(true);
    EXPECT_EQ(notify.receive(2000), readyLine());
    QThread::msleep(std::max<qint64>(alarm + 6000 - nowMs(), 0));
    EXPECT_EQ(started().size(), 1);
    expectCleanStop();
}

// At the last ring the clock was a day ahead: it showed today's alarm time, and the
// ring was kept as today's. The clock has been put right since. A service started
// this morning must ring today's alarm all the same.
TEST_F(ServiceProcess, ARingWhileTheClockWasADayAheadDoesNotSilenceToday)
{
    const qint64 alarm = (nowMs() / 1000 + 3) * 1000;
    setAlarm(alarm);
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(alarm);
    ASSERT_TRUE(WriteRungAlarm({{at.date(), at.time()},
                                alarm + 5000,
                                CurrentBootId(),
                                BootTimeMs() - (86400 * 1000 - 8000)},
                               path("state/dawnlark/last-alarm")));
    start(true);
    EXPECT_EQ(notify.receive(2000), readyLine());
    expectPlayerStartedAfter(alarm);
    expectCleanStop();
}

TEST_F(ServiceProcess, OneServicePerUser)
{
    const qint64 alarm = (nowMs() / 1000 + 3) * 1000;
    setAlarm(alarm);
    start(true);
    EXPECT_EQ(notify.receive(2000), readyLine());

    NotifySocket secondNotify;
    QProcess second;
    startAnother(second, &secondNotify);
    ASSERT_TRUE(second.waitForFinished(3000));
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_EQ(secondNotify.receive(0), QString()); // never ready
    const QString log = QString::fromLocal8Bit(second.readAllStandardError()).trimmed();
    EXPECT_EQ(log, QStringLiteral("Another Dawnlark service already runs for this user, process "
                                  "%1 (it holds %2); this one ends")
                       .arg(service.processId())
                       .arg(path("run/dawnlark.lock")));

    expectPlayerStartedAfter(alarm); // once
    expectCleanStop();

    // The lock ends with its holder.
    startAnother(second, &secondNotify);
    EXPECT_EQ(secondNotify.receive(2000), readyLine());
    second.terminate();
    EXPECT_TRUE(second.waitForFinished(3000));
}

// The service starts with the user manager at login, before the desktop has told
// the manager its display; the player it starts for an alarm needs that display.
TEST_F(ServiceProcess, PlayerGetsTheSessionFromTheUserManager)
{
    SystemdMock manager;
    ASSERT_FALSE(manager.address().isEmpty()) << manager.error().toStdString();
    ASSERT_TRUE(manager.mock(
        "AddProperty",
        {QStringLiteral("org.freedesktop.systemd1.Manager"), QStringLiteral("Environment"),
         QVariant::fromValue(QDBusVariant(QStringList{
             QStringLiteral("DISPLAY=:42"), QStringLiteral("XAUTHORITY=/run/user/42/xauth")}))}));
    const qint64 alarm = (nowMs() / 1000 + 3) * 1000;
    setAlarm(alarm);
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), manager.address());
    extra.insert(QStringLiteral("XAUTHORITY"), QStringLiteral("/stale/xauth"));
    start(true, {}, extra);
    EXPECT_EQ(notify.receive(2000), readyLine());
    expectPlayerStartedAfter(alarm);
    expectCleanStop();

    QFile f(path("env.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList env = QString::fromLocal8Bit(f.readAll()).split(QLatin1Char('\n'));
    EXPECT_TRUE(env.contains(QStringLiteral("DISPLAY=:42")));
    EXPECT_TRUE(env.contains(QStringLiteral("XAUTHORITY=/run/user/42/xauth")));
    EXPECT_FALSE(env.contains(QStringLiteral("XAUTHORITY=/stale/xauth")));
    // The service's own variables stay, but the player is not the service.
    EXPECT_TRUE(env.contains(QStringLiteral("DBUS_SESSION_BUS_ADDRESS=") + manager.address()));
    EXPECT_TRUE(env.filter(QRegularExpression(QStringLiteral("^NOTIFY_SOCKET="))).isEmpty());
}

TEST_F(ServiceProcess, WithoutWakeCapabilityFallsBackAndSaysHow)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run the service as another user";
    const qint64 alarm = (nowMs() / 1000 + 3) * 1000;
    setAlarm(alarm);
    start(true, {QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"),
                 QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups")});
    EXPECT_EQ(notify.receive(2000), readyLine(false));
    expectPlayerStartedAfter(alarm);
    expectCleanStop();
    const QString log = QString::fromLocal8Bit(service.readAllStandardError());
    EXPECT_TRUE(log.contains(QLatin1String("CAP_WAKE_ALARM"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QLatin1String("setcap cap_wake_alarm+ep"))) << log.toStdString();
    EXPECT_EQ(log.count(QLatin1Char('\n')), 1) << log.toStdString();
}

TEST_F(ServiceProcess, NoAlarmRunsIdle)
{
    writeFile("auto.ini", "[auto]\nw0=1\n");
    start(true);
    EXPECT_EQ(notify.receive(2000), readyLine());
    QThread::msleep(1000);
    EXPECT_EQ(service.state(), QProcess::Running);
    EXPECT_TRUE(started().isEmpty());
    expectCleanStop();
}

TEST_F(ServiceProcess, UnreadableTimeKeepsTheServiceRunningAndSaysWhy)
{
    writeFile("auto.ini", "[auto]\ntime=25:99:99\nw0=1\n");
    start(true);
    EXPECT_EQ(notify.receive(3000),
              QStringLiteral("READY=1\nSTATUS=No alarm will ring: the alarm time in auto.ini is "
                             "not valid ('25:99:99' is not a valid time)"));
    QThread::msleep(500);
    EXPECT_EQ(service.state(), QProcess::Running);
    EXPECT_TRUE(started().isEmpty());
    expectCleanStop();
    EXPECT_EQ(QString::fromLocal8Bit(service.readAllStandardError()).trimmed(),
              QStringLiteral("Service failed on start: '25:99:99' is not a valid time"));
}

TEST_F(ServiceProcess, StartedByHandSaysSoAndEnds)
{
    setAlarm(nowMs() + 2000);
    start(false);
    ASSERT_TRUE(service.waitForFinished(3000));
    EXPECT_NE(service.exitCode(), 0);
    const QString log = QString::fromLocal8Bit(service.readAllStandardError());
    EXPECT_TRUE(log.contains(QLatin1String("must be started by"))) << log.toStdString();
    QThread::msleep(100);
    EXPECT_TRUE(started().isEmpty());
}

} // namespace
