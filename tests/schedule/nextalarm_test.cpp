#include "common/errors.h"
#include "common/exedir.h"
#include "schedule/nextalarm.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimeZone>
#include <ctime>
#include <gtest/gtest.h>
#include <vector>

namespace {

class NextAlarm : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // A zone with daylight saving, so that the calendar rows mean something.
        qputenv("TZ", "Europe/Berlin");
        ::tzset();
    }

    QString ini(const QByteArray &autoSection)
    {
        const QString path = dir.filePath(QStringLiteral("auto.ini"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[play]\nloop=1\n[auto]\n" + autoSection + "[auto2]\ntime=08:00:00\n");
        return path;
    }

    QTemporaryDir dir;
};

QDateTime local(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms));
}

// An instant given in UTC, for wall times that occur twice.
QDateTime utc(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone::utc()).toLocalTime();
}

TEST_F(NextAlarm, Schedule)
{
    // 2024-06-03 is a Monday; June has no change of the clock.
    const QByteArray everyDay7 = "time=07:00:00\nw0=1\n";
    struct Row
    {
        const char *what;
        QByteArray settings;
        QDateTime now;
        int expected;
    } rows[] = {
        {"every day, later today", everyDay7, local(2024, 6, 3, 6, 59, 30), 30},
        {"every day, second begun", everyDay7, local(2024, 6, 3, 7, 0, 0, 250), 86400},
        {"every day, evening", everyDay7, local(2024, 6, 3, 23, 0, 0), 28800},
        {"midnight", "time=00:00:00\nw0=1\n", local(2024, 6, 3, 23, 59, 59, 500), 1},
        {"just before, milliseconds dropped", everyDay7, local(2024, 6, 3, 6, 59, 59, 999), 1},
        {"Monday only, passed", "time=07:00:00\nw2=1\n", local(2024, 6, 3, 8, 0, 0), 601200},
        {"Monday only, later today", "time=07:00:00\nw2=1\n", local(2024, 6, 3, 6, 0, 0), 3600},
        {"Sunday only, from Saturday", "time=06:00:00\nw1=1\n", local(2024, 6, 8, 22, 0, 0), 28800},
        {"Saturday only, from Sunday", "time=06:00:00\nw7=1\n", local(2024, 6, 9, 5, 0, 0),
         6 * 86400 + 3600},
        {"no weekday", "time=07:00:00\nw0=0\nw1=0\nw2=0\n", local(2024, 6, 3, 6, 0, 0), -1},
        {"only \"1\" is on", "time=07:00:00\nw0=yes\nw3=true\nw5=01\nw4= 1\n",
         local(2024, 6, 3, 6, 0, 0), 2 * 86400 + 3600},
        {"w0 overrides Monday only", "time=07:00:00\nw0=1\nw2=1\n", local(2024, 6, 4, 8, 0, 0),
         82800},
        {"no time", "w0=1\n", local(2024, 6, 3, 6, 0, 0), -1},
        {"empty time", "time=\nw0=1\n", local(2024, 6, 3, 6, 0, 0), -1},
        {"12-hour text", "time=7:30 PM\nw0=1\n", local(2024, 6, 3, 19, 0, 0), 1800},

        // Berlin: 2024-03-31 02:00 CET becomes 03:00 CEST, 2024-10-27 03:00 CEST
        // becomes 02:00 CET. The alarm keeps its wall-clock time.
        {"spring forward", everyDay7, local(2024, 3, 30, 8, 0, 0), 82800 - 3600},
        {"fall back", everyDay7, local(2024, 10, 26, 8, 0, 0), 82800 + 3600},
        {"spring forward, Sunday a week on", "time=07:00:00\nw1=1\n", local(2024, 3, 24, 8, 0, 0),
         7 * 86400 - 3600 - 3600},
        {"alarm in the skipped hour fires at the jump", "time=02:30:00\nw0=1\n",
         local(2024, 3, 31, 1, 0, 0), 3600},
        {"alarm in the repeated hour fires once, the first time", "time=02:30:00\nw0=1\n",
         utc(2024, 10, 26, 23, 0, 0) /* 01:00 CEST */, 5400},
        {"repeated hour, second pass: next day", "time=02:30:00\nw0=1\n",
         utc(2024, 10, 27, 1, 10, 0) /* 02:10 CET */, 86400 + 1200},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(SecondsToNextAlarm(row.now, ini(row.settings)), row.expected) << row.what;
    }
}

TEST_F(NextAlarm, MissingFileMeansNoAlarm)
{
    EXPECT_EQ(SecondsToNextAlarm(local(2024, 6, 3, 6, 0, 0), dir.filePath(QStringLiteral("none"))),
              -1);
}

TEST_F(NextAlarm, UnreadableTimeFails)
{
    try {
        SecondsToNextAlarm(local(2024, 6, 3, 6, 0, 0), ini("time=7 Uhr\nw0=1\n"));
        FAIL() << "no error";
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("'7 Uhr' is not a valid time"));
    }
}

TEST_F(NextAlarm, LineTellsWhenAndHowLongFromNow)
{
    const struct
    {
        const char *settings;
        QDateTime now;
        const char *line;
    } rows[] = {
        {"w0=1\n", local(2026, 12, 23, 22, 18, 0), "No alarm set"},
        {"time=07:30:00\nw0=0\n", local(2026, 12, 23, 22, 18, 0), "No alarm set"},
        {"time=07:30:00\nw0=1\n", local(2026, 12, 23, 22, 18, 0),
         "Next alarm: Thu, 24 Dec, 07:30 (in 9 h 12 min)"},
        // later today; the half minute left over counts as a whole one
        {"time=07:30:00\nw0=1\n", local(2026, 12, 24, 7, 0, 30),
         "Next alarm: Thu, 24 Dec, 07:30 (in 30 min)"},
        {"time=07:30:15\nw0=1\n", local(2026, 12, 24, 7, 30, 0),
         "Next alarm: Thu, 24 Dec, 07:30:15 (in 1 min)"},
        // a week ahead: Mondays only, Monday after the alarm
        {"time=07:00:00\nw2=1\n", local(2026, 12, 21, 8, 0, 0),
         "Next alarm: Mon, 28 Dec, 07:00 (in 6 d 23 h 0 min)"},
        // across the spring change the night is an hour short; a skipped time rings
        // at the jump
        {"time=07:00:00\nw0=1\n", local(2026, 3, 28, 8, 0, 0),
         "Next alarm: Sun, 29 Mar, 07:00 (in 22 h 0 min)"},
        {"time=02:30:00\nw0=1\n", local(2026, 3, 29, 1, 0, 0),
         "Next alarm: Sun, 29 Mar, 03:00 (in 1 h 0 min)"},
        {"time=07:00:00\nw0=1\n", local(2026, 10, 24, 8, 0, 0),
         "Next alarm: Sun, 25 Oct, 07:00 (in 1 d 0 h 0 min)"},
        {"time=7 Uhr\nw0=1\n", local(2026, 12, 23, 22, 18, 0),
         "No alarm will ring: the alarm time in auto.ini is not valid"},
        {"time=25:99:99\nw0=1\n", local(2026, 12, 23, 22, 18, 0),
         "No alarm will ring: the alarm time in auto.ini is not valid"},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(NextAlarmLine(row.now, ini(row.settings)), QLatin1String(row.line))
            << row.settings << " at " << row.now.toString(Qt::ISODate).toStdString();
    }
}

// An installed player keeps auto.ini in the settings folder, not beside the
// program: the line must come from the file the wake service reads.
TEST_F(NextAlarm, LineReadsTheSettingsFolderNotTheProgramsFolder)
{
    QTemporaryDir program;
    ini("time=07:30:00\nw0=1\n");
    qputenv("DAWNLARK_CONFIG_DIR", QFile::encodeName(dir.path()));
    overrideExeDirectory(program.path());
    const QString line = NextAlarmLine(local(2026, 12, 23, 22, 18, 0));
    qunsetenv("DAWNLARK_CONFIG_DIR");
    overrideExeDirectory(QString());
    EXPECT_EQ(line, QStringLiteral("Next alarm: Thu, 24 Dec, 07:30 (in 9 h 12 min)"));
}

// Today's alarm carries the date and time of the alarm that rang last. It is that
// ring come round again (the clock set back a little since) only when little real
// time has passed since it; a clock a day ahead at the ring makes today's the next.
TEST_F(NextAlarm, TheRungInstantIsSkippedOnlyNearTheRing)
{
    const QDateTime now = local(2026, 12, 23, 7, 29, 55);
    const qint64 nowMs = now.toMSecsSinceEpoch();
    const AlarmInstant today{QDate(2026, 12, 23), QTime(7, 30)};
    const qint64 bootStart = nowMs - BootTimeMs();
    const struct
    {
        const char *what;
        RungAlarm rung;
        int expected;
    } rows[] = {
        {"none", {}, 5},
        {"this boot, ten seconds ago",
         {today, nowMs + 5000, CurrentBootId(), BootTimeMs() - 10'000},
         86405},
        {"this boot, a day ago",
         {today, nowMs + 5000, CurrentBootId(), BootTimeMs() - 86'400'000},
         5},
        {"an earlier boot, its clock before this boot began",
         {today, bootStart - 60'000, "other", 1000},
         86405},
        {"an earlier boot, its clock after this boot began (one of them was wrong)",
         {today, bootStart + 60'000, "other", 1000},
         5},
        {"only the instant kept", ReadRungAlarm(QStringLiteral("/nonexistent")), 5},
        {"another instant",
         {{QDate(2026, 12, 22), QTime(7, 30)}, nowMs, CurrentBootId(), BootTimeMs()},
         5},
    };
    const QString settings = ini("time=07:30:00\nw0=1\n");
    for (const auto &row : rows) {
        EXPECT_EQ(SecondsToNextAlarm(now, settings, row.rung), row.expected) << row.what;
    }

    // A file of the instant alone, as an older service wrote it, still reads as that ring.
    const QString file = dir.filePath(QStringLiteral("last-alarm"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("2026-12-23 07:30:00\n");
    f.close();
    const RungAlarm old = ReadRungAlarm(file);
    EXPECT_EQ(old.due, today);
    EXPECT_EQ(SecondsToNextAlarm(now, settings, old), 86405);
}

// The 02:30 alarm on the night the clock skips from 02:00 to 03:00 rings at the jump.
// Its instant must be kept all the same, or a service restarted after a move of the
// zone west, where 02:30 comes half an hour later, rings it a second time.
TEST_F(NextAlarm, ARingInTheSkippedHourKeepsItsInstant)
{
    const AlarmInstant skipped{QDate(2026, 3, 29), QTime(2, 30)};
    const QString file = dir.filePath(QStringLiteral("state/last-alarm"));
    ASSERT_TRUE(WriteRungAlarm(RungAlarm::now(skipped), file));
    const RungAlarm rung = ReadRungAlarm(file);
    EXPECT_EQ(rung.due, skipped);

    qputenv("TZ", "Europe/London");
    ::tzset();
    const QDateTime rangAt = utc(2026, 3, 29, 1, 0, 5); // 03:00:05 CEST, 02:00:05 BST
    const int seconds = SecondsToNextAlarm(rangAt, ini("time=02:30:00\nw0=1\n"), rung);
    qputenv("TZ", "Europe/Berlin");
    ::tzset();
    EXPECT_EQ(seconds, 86400 + 1800 - 5); // the next night's
}

// The line ends with why the alarm will not wake the computer: the service's timer
// cannot, or a power action turns the computer off or hibernates it before the
// alarm, after which the kernel arms no wake-up; suspend keeps it.
TEST_F(NextAlarm, LineSaysWhenTheAlarmWillNotWakeTheComputer)
{
    const QByteArray alarm = "time=07:30:00\nw0=1\n";
    const QString at = QStringLiteral("Next alarm: Thu, 24 Dec, 07:30 (in 9 h 12 min)");
    const QString noClock = at + QStringLiteral("; will not wake the computer from sleep: no "
                                                "wake-up clock");
    const QString afterOff = at + QStringLiteral("; will not wake the computer after Turn off");
    const QString afterHibernate =
        at + QStringLiteral("; will not wake the computer after Hibernate");
    const struct
    {
        const char *what;
        QByteArray settings;
        WakeAbility wake;
        const char *closeAction;
        QString line;
    } rows[] = {
        {"wakes", alarm, WakeAbility::Wakes, "", at},
        {"not known", alarm, WakeAbility::Unknown, "", at},
        {"no wake-up clock", alarm, WakeAbility::NoWakeClock, "", noClock},
        {"no permission", alarm, WakeAbility::NoPermission, "",
         at + QStringLiteral("; will not wake the computer from sleep: the service may not use "
                             "the wake-up clock")},
        {"the run turns off", alarm + "off=1\nmode=0\n", WakeAbility::Wakes, "", afterOff},
        {"the run hibernates", alarm + "off=1\nmode=1\n", WakeAbility::Wakes, "", afterHibernate},
        {"the run suspends", alarm + "off=1\nmode=2\n", WakeAbility::Wakes, "", at},
        {"the run plays on", alarm + "along=1\noff=1\nmode=0\n", WakeAbility::Wakes, "", at},
        {"no power action", alarm + "off=0\nmode=0\n", WakeAbility::Wakes, "", at},
        {"Auto Close turns off", alarm, WakeAbility::Wakes, "Turn off", afterOff},
        {"Auto Close hibernates", alarm, WakeAbility::Wakes, "Hibernate", afterHibernate},
        {"Auto Close suspends", alarm, WakeAbility::Wakes, "Standby", at},
        {"one reason is enough", alarm + "off=1\nmode=0\n", WakeAbility::NoWakeClock, "", noClock},
        {"no alarm", "w0=1\n", WakeAbility::NoWakeClock, "Turn off",
         QStringLiteral("No alarm set")},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(NextAlarmLine(local(2026, 12, 23, 22, 18, 0), ini(row.settings), {}, row.wake,
                                QLatin1String(row.closeAction)),
                  row.line)
            << row.what;
    }

    // What the service keeps for the player reads back; a file of another version's
    // word is not known.
    const QString file = dir.filePath(QStringLiteral("state/wake"));
    for (const WakeAbility wake : {WakeAbility::Wakes, WakeAbility::NoWakeClock,
                                   WakeAbility::NoPermission, WakeAbility::Failed}) {
        ASSERT_TRUE(WriteWakeAbility(wake, file));
        EXPECT_EQ(ReadWakeAbility(file), wake);
    }
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("sometimes\n");
    f.close();
    EXPECT_EQ(ReadWakeAbility(file), WakeAbility::Unknown);
    EXPECT_EQ(ReadWakeAbility(dir.filePath(QStringLiteral("none"))), WakeAbility::Unknown);
}

TEST(DueValue, HundredNanosecondUnits)
{
    EXPECT_EQ(DueValue(30), 300'000'000);
    EXPECT_EQ(DueValue(-1), -10'000'000);
    EXPECT_EQ(DueValue(7 * 86400), 6'048'000'000'000LL);
}

} // namespace

// What the user reads follows the locale: its names and its short time, with the
// seconds only where they are not 0. The C locale gives the English line above.
TEST_F(NextAlarm, LineAndTimesFollowTheLocale)
{
    const QLocale before;
    for (const QLocale &locale :
         {QLocale(QLocale::English, QLocale::UnitedStates),
          QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::Japanese, QLocale::Japan)}) {
        QLocale::setDefault(locale);
        const QString shortTime = locale.toString(QTime(7, 30), QLocale::ShortFormat);
        EXPECT_EQ(ShownTime(QTime(7, 30)), shortTime) << locale.name().toStdString();
        const QString withSeconds = ShownTime(QTime(7, 30, 15), true);
        EXPECT_TRUE(withSeconds.contains(QLatin1String("30:15"))) << withSeconds.toStdString();
        const QString line =
            NextAlarmLine(local(2026, 12, 23, 22, 18, 0), ini("time=07:30:00\nw0=1\n"));
        EXPECT_TRUE(line.contains(shortTime)) << line.toStdString();
        EXPECT_TRUE(line.contains(locale.dayName(4, QLocale::ShortFormat))) << line.toStdString();
        EXPECT_TRUE(line.contains(locale.monthName(12, QLocale::ShortFormat)))
            << line.toStdString();
    }
    QLocale::setDefault(before);
}

// The dates and times follow LC_TIME as the C library has it (LC_ALL, then LC_TIME,
// then LANG), whatever language the interface speaks: the order of the date's parts,
// the names, the 12- or 24-hour clock, in the line, the notification's times and the
// pages' time fields alike.
TEST(ShownDateTime, FollowsTheTimeLocaleNotTheLanguage)
{
    const struct
    {
        std::vector<const char *> env;
        const char *lines;
    } cases[] = {
        {{"LANG=en_US.UTF-8"}, "Tue, Jan 5, 7:30 AM\n7:30:15 AM\n7:05:09 PM\n"},
        {{"LANG=en_US.UTF-8", "LC_TIME=de_DE.UTF-8"}, "Di., 5. Jan., 07:30\n07:30:15\n19:05:09\n"},
        {{"LANGUAGE=de", "LANG=de_DE.UTF-8", "LC_TIME=en_US.UTF-8"},
         "Tue, Jan 5, 7:30 AM\n7:30:15 AM\n7:05:09 PM\n"},
        {{"LC_ALL=de_DE.UTF-8", "LC_TIME=en_US.UTF-8"},
         "Di., 5. Jan., 07:30\n07:30:15\n19:05:09\n"},
        {{"LANG=en_GB.UTF-8"}, "Tue, 5 Jan, 07:30\n07:30:15\n19:05:09\n"},
        {{"LANG=fr_FR.UTF-8"}, "mar. 5 janv. 07:30\n07:30:15\n19:05:09\n"},
        {{"LANG=es_ES.UTF-8"}, "mar, 5 de ene, 7:30\n7:30:15\n19:05:09\n"},
        {{"LANG=ru_RU.UTF-8"}, "вт, 5 янв., 07:30\n07:30:15\n19:05:09\n"},
        {{"LANG=ja_JP.UTF-8"}, "1月5日(火) 7:30\n7:30:15\n19:05:09\n"},
        {{"LANG=zh_CN.UTF-8"}, "1月5日周二 07:30\n07:30:15\n19:05:09\n"},
        {{"LANG=C.UTF-8"}, "Tue, 5 Jan, 07:30\n07:30:15\n19:05:09\n"},
    };
    for (const auto &c : cases) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *var : {"LC_ALL", "LC_TIME", "LC_MESSAGES", "LANG", "LANGUAGE"})
            env.remove(QLatin1String(var));
        QStringList set;
        for (const char *entry : c.env) {
            set << QString::fromUtf8(entry);
            env.insert(set.last().section(u'=', 0, 0), set.last().section(u'=', 1));
        }
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.start(QStringLiteral(SHOWN_WHEN), {});
        ASSERT_TRUE(probe.waitForFinished(10000));
        EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput()), QString::fromUtf8(c.lines))
            << set.join(u' ').toStdString() << probe.readAllStandardError().toStdString();
    }
}
