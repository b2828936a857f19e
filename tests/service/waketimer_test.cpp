#include "common/exedir.h"
#include "schedule/convert.h"
#include "schedule/nextalarm.h"
#include "schedule/rungalarm.h"
#include "service/tdawnlark.h"
#include "service/twakefromsleep.h"
#include "service/twaketimer.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <ctime>
#include <thread>
#include <unistd.h>

namespace {

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

void writeFile(const QString &path, const QByteArray &text, bool executable = false)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
    f.close();
    if (executable)
        f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
}

// Replaces a file by a rename, as a change of the system's time zone does.
void replaceZoneFile(const QString &path)
{
    writeFile(path + QStringLiteral(".new"), "zone");
    QFile::remove(path);
    ASSERT_TRUE(QFile::rename(path + QStringLiteral(".new"), path));
}

TEST(WakeTimer, FiresAtTheInstant)
{
    TWakeTimer timer;
    ASSERT_TRUE(timer.open());
    if (::geteuid() == 0) {
        EXPECT_TRUE(timer.wakesFromSuspend());
    }
    const qint64 due = nowMs() + 1200;
    ASSERT_TRUE(timer.armAt(due));
    EXPECT_EQ(timer.wait(), TWakeTimer::Result::Due);
    EXPECT_NEAR(double(nowMs() - due), 0.0, 100.0);

    // An instant already past fires at once.
    ASSERT_TRUE(timer.armAt(nowMs() - 60000));
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(timer.wait(), TWakeTimer::Result::Due);
    EXPECT_LT(t.elapsed(), 100);
}

TEST(WakeTimer, InterruptEndsWaitAndPause)
{
    TWakeTimer timer;
    ASSERT_TRUE(timer.open());
    ASSERT_TRUE(timer.armAt(nowMs() + 60000));
    std::thread other([&] {
        QThread::msleep(200);
        timer.interrupt();
    });
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(timer.wait(), TWakeTimer::Result::Interrupted);
    EXPECT_LT(t.elapsed(), 1000);
    other.join();
    EXPECT_FALSE(timer.pause(60000));
}

TEST(WakeTimer, ZoneChangeEndsWait)
{
    QTemporaryDir dir;
    const QString zone = dir.filePath(QStringLiteral("localtime"));
    writeFile(zone, "old");
    TWakeTimer timer(zone);
    ASSERT_TRUE(timer.open());
    ASSERT_TRUE(timer.armAt(nowMs() + 60000));
    std::thread other([&] {
        QThread::msleep(100);
        // Other files of the folder change too; only the zone file counts.
        writeFile(dir.filePath(QStringLiteral("hostname")), "x");
        QThread::msleep(100);
        replaceZoneFile(zone);
    });
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(timer.wait(), TWakeTimer::Result::ClockChanged);
    EXPECT_GE(t.elapsed(), 150);
    EXPECT_LT(t.elapsed(), 2000);
    other.join();
}

// The waking clock gives timers also where no real-time clock could wake the machine;
// only an RTC with an alarm makes them wake it.
TEST(WakeTimer, ProbeNeedsAWakeUpClock)
{
    QTemporaryDir rtcs;
    ASSERT_TRUE(QDir(rtcs.path()).mkpath(QStringLiteral("rtc1")));
    EXPECT_EQ(TWakeTimer::probe(rtcs.path()), WakeAbility::NoWakeClock); // an RTC without alarm
    EXPECT_EQ(TWakeTimer::probe(rtcs.filePath(QStringLiteral("none"))), WakeAbility::NoWakeClock);
    ASSERT_TRUE(QDir(rtcs.path()).mkpath(QStringLiteral("rtc0")));
    writeFile(rtcs.filePath(QStringLiteral("rtc0/wakealarm")), "");
    EXPECT_EQ(TWakeTimer::probe(rtcs.path()),
              ::geteuid() == 0 ? WakeAbility::Wakes : WakeAbility::NoPermission);
}

int openDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

// The wake thread in this process, with a stand-in player that notes its
// arguments and the time it was started.
class WakeThread : public ::testing::Test
{
protected:
    void SetUp() override
    {
        overrideExeDirectory(dir.path());
        writeFile(dir.filePath(QStringLiteral("Pebbleplay")),
                  "#!/bin/sh\necho \"$(date +%s.%N) $*\" >> \"$(dirname \"$0\")/started.txt\"\n",
                  true);
        writeFile(zone, "old");
        QFile::remove(RungAlarmFile());
    }
    void TearDown() override { overrideExeDirectory(QString()); }

    // Section auto with the alarm at the whole second `at` every day.
    void setAlarm(qint64 atMs)
    {
        const QString time = TimeToStr(QDateTime::fromMSecsSinceEpoch(atMs).time());
        writeFile(dir.filePath(QStringLiteral("auto.ini")),
                  "[auto]\ntime=" + time.toLatin1() + "\nw0=1\n");
    }

    QStringList started() const
    {
        QFile f(dir.filePath(QStringLiteral("started.txt")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir dir;
    QString zone = dir.filePath(QStringLiteral("localtime"));
};

TEST_F(WakeThread, NoAlarmEndsAtOnce)
{
    TWakeFromSleep thread(-1);
    EXPECT_EQ(thread.dueValue(), -10'000'000);
    ASSERT_TRUE(thread.wait(1000));
    EXPECT_EQ(thread.successor(), nullptr);
    EXPECT_TRUE(started().isEmpty());
}

TEST_F(WakeThread, ZoneChangeRearmsForTheNewAlarm)
{
    // Armed a minute ahead; then the settings move the alarm to 2 s ahead and the
    // time zone changes, so the thread works the alarm out again.
    const QDateTime from = QDateTime::currentDateTime();
    const qint64 base = from.toMSecsSinceEpoch() - from.time().msec();
    setAlarm(base + 60000);
    const int descriptors = openDescriptors();
    TWakeFromSleep thread(60, from, zone);
    QThread::msleep(200);
    const qint64 alarm = (nowMs() / 1000 + 2) * 1000;
    setAlarm(alarm);
    replaceZoneFile(zone);

    QElapsedTimer t;
    t.start();
    while (started().isEmpty() && t.elapsed() < 10000)
        QThread::msleep(20);
    const QStringList lines = started();
    ASSERT_EQ(lines.size(), 1);
    const QStringList fields = lines.first().split(QLatin1Char(' '));
    ASSERT_EQ(fields.size(), 2);
    EXPECT_EQ(fields[1], QStringLiteral("-auto"));
    const double startedAt = fields[0].toDouble();
    EXPECT_NEAR(startedAt, static_cast<double>(alarm + TWakeFromSleep::kDelayAfterAlarmMs) / 1000.0,
                0.5);

    // The successor waits for tomorrow's alarm, and a stop ends it promptly.
    ASSERT_TRUE(thread.wait(2000));
    TWakeFromSleep *next = thread.successor();
    ASSERT_NE(next, nullptr);
    EXPECT_GT(next->dueValue(), DueValue(86000));
    EXPECT_FALSE(next->isFinished());
    t.restart();
    thread.Stop();
    EXPECT_TRUE(next->wait(1000));
    EXPECT_LT(t.elapsed(), 1000);
    // Ended threads stay in the chain, but hold no timer.
    EXPECT_EQ(openDescriptors(), descriptors);
}

// The alarm of a few seconds from now has rung by the wall clock; then the clock was
// set back (here the wall clock stands where the set-back clock would). The successor
// waits for tomorrow's; the change of the clock makes it look again. Whether today's
// alarm is the one that rang is for the real time since the ring to say: seconds,
// and it must not ring again; a day, because the clock was a day ahead at the ring,
// and today's is the next day's alarm, which must ring.
TEST_F(WakeThread, AfterAClockSetBackTheRealTimeSinceTheRingDecides)
{
    const struct
    {
        const char *what;
        qint64 rangAgoMs;
        bool ringsToday;
    } cases[] = {{"rang just now", 0, false}, {"rang a day ago", 86400 * 1000 - 3000, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const qint64 rang = (nowMs() / 1000 + 3) * 1000;
        setAlarm(rang);
        const QDateTime fromRang = QDateTime::fromMSecsSinceEpoch(rang);
        const int toTomorrow = SecondsToNextAlarm(fromRang);
        const qint64 tomorrow = rang + qint64(toTomorrow) * 1000;
        const RungAlarm ring{
            {fromRang.date(), fromRang.time()}, rang, CurrentBootId(), BootTimeMs() - c.rangAgoMs};
        TWakeFromSleep successor(toTomorrow, fromRang, zone, ring);
        EXPECT_EQ(successor.target(), tomorrow);

        QThread::msleep(200); // waiting
        replaceZoneFile(zone);
        QElapsedTimer t;
        t.start();
        while (successor.target() == tomorrow && t.elapsed() < 1000)
            QThread::msleep(10);
        EXPECT_EQ(successor.target(), c.ringsToday ? rang : tomorrow);
        EXPECT_FALSE(successor.isFinished());
        successor.Stop();
    }
}

// A time zone for the test: the wake thread reads the zone from TZ as the C library
// does, and the zone file's replacement tells it to look again.
class TestZone
{
public:
    TestZone() : m_old(qgetenv("TZ")), m_had(qEnvironmentVariableIsSet("TZ")) {}
    ~TestZone()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        ::tzset();
    }
    // POSIX form: "AAA-01:00:00" is one hour east of UTC.
    void set(const char *tz)
    {
        qputenv("TZ", tz);
        ::tzset();
    }

private:
    QByteArray m_old;
    bool m_had;
};

// A zone change before the alarm moves it to the same wall-clock time in the new
// zone, either way.
TEST_F(WakeThread, AZoneChangeBeforeTheAlarmRingsAtTheNewLocalTime)
{
    const struct
    {
        const char *to;
        qint64 laterMs;
    } cases[] = {{"AAA-00:59:30", 30000}, {"AAA-01:00:30", -30000}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.to);
        TestZone tz;
        tz.set("AAA-01:00:00");
        const QDateTime from = QDateTime::currentDateTime();
        const qint64 base = from.toMSecsSinceEpoch() - from.time().msec();
        setAlarm(base + 120000);
        TWakeFromSleep thread(SecondsToNextAlarm(from), from, zone);
        EXPECT_EQ(thread.target(), base + 120000);
        QThread::msleep(100);
        tz.set(c.to);
        replaceZoneFile(zone);
        QElapsedTimer t;
        t.start();
        while (thread.target() == base + 120000 && t.elapsed() < 3000)
            QThread::msleep(10);
        EXPECT_EQ(thread.target(), base + 120000 + c.laterMs);
        thread.Stop();
    }
}

// The zone moves 30 s west just after the alarm has rung: the same wall-clock time
// comes round again 30 s later, and must not ring a second time; nor after a
// restart of the service, which finds the instant where the ring kept it.
TEST_F(WakeThread, AZoneChangeWestAfterTheRingDoesNotRingItAgain)
{
    TestZone tz;
    tz.set("AAA-01:00:00");
    const QDateTime from = QDateTime::currentDateTime();
    const qint64 alarm = from.toMSecsSinceEpoch() - from.time().msec() + 1000;
    setAlarm(alarm);
    const QDateTime dueAt = QDateTime::fromMSecsSinceEpoch(alarm);
    TWakeFromSleep thread(SecondsToNextAlarm(from), from, zone);
    ASSERT_TRUE(thread.wait(10000));
    QElapsedTimer t;
    t.start();
    while (started().isEmpty() && t.elapsed() < 5000) // the stand-in player's note
        QThread::msleep(20);
    ASSERT_EQ(started().size(), 1);
    TWakeFromSleep *next = thread.successor();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->target(), alarm + 86400 * 1000);
    EXPECT_EQ(ReadRungAlarm().due, (AlarmInstant{dueAt.date(), dueAt.time()}));

    tz.set("AAA-00:59:30");
    replaceZoneFile(zone);
    t.restart();
    while (next->target() == alarm + 86400 * 1000 && t.elapsed() < 3000)
        QThread::msleep(10);
    // Tomorrow's, at its wall-clock time in the new zone.
    EXPECT_EQ(next->target(), alarm + 86400 * 1000 + 30000);
    thread.Stop();

    // The service started again now counts from the new zone's clock, where the
    // alarm's time of day has not yet come.
    TDawnlark service;
    service.ServiceStart();
    ASSERT_NE(service.wakeThread(), nullptr);
    EXPECT_EQ(service.wakeThread()->target(), alarm + 86400 * 1000 + 30000);
    service.ServiceStop();
}

TEST_F(WakeThread, StopDuringTheDelayStartsNothing)
{
    TWakeFromSleep thread(1);
    QThread::msleep(1500); // the alarm has come; the 5 s delay runs
    thread.Stop();
    EXPECT_TRUE(thread.wait(500));
    EXPECT_EQ(thread.successor(), nullptr);
    EXPECT_TRUE(started().isEmpty());
    // Not rung: a service started now takes the alarm over.
    EXPECT_FALSE(ReadRungAlarm().isValid());
}

} // namespace
