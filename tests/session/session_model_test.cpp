// The model without a window: the session's intake, the core's Play and advance,
// the shuffle pool, the alarm's pass-over, an alarm run and a remote caller, on real
// files played by GStreamer into a fake sink.
#include "actions/talarmguard.h"
#include "actions/tautoplayrun.h"
#include "actions/tscheduledactions.h"
#include "actions/tsleepinhibitor.h"
#include "audio/taudibleoutput.h"
#include "audio/tmediaplayer.h"
#include "common/errors.h"
#include "common/exedir.h"
#include "common/guard.h"
#include "session/tlistbox.h"
#include "session/tplaybackcore.h"
#include "session/tplaylist.h"
#include "session/tservicecontrol.h"
#include "session/tsession.h"
#include "tests/support/fixtures.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The sound server's and logind's sides of the alarm, left alone here.
class QuietOutput : public TAudibleOutput
{
public:
    void engage(int) override {}
    void restore() override {}
};
class QuietInhibitor : public TSleepInhibitor
{
public:
    void hold() override {}
    void release() override {}
};

bool waitFor(const std::function<bool()> &done, int ms = 8000)
{
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

class Session : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        overrideExeDirectory(dir.path());
        setErrorBoxPresenter([this](const QString &m) { errors << m; });
        session = std::make_unique<TSession>(std::make_unique<TServiceControl>(
            QStringLiteral("/bin/true"), QDBusConnection(QStringLiteral("dawnlark-no-bus"))));
        QObject::connect(&core(), &TPlayback::entryStarted,
                         [this](int k, const QString &) { started << k; });
        core().setContinuous(false);
    }
    void TearDown() override
    {
        session.reset();
        setErrorBoxPresenter(nullptr);
        overrideExeDirectory(QString());
    }

    TPlaybackCore &core() const { return session->core(); }
    TPlaylist &list() const { return session->playlist(); }

    QString wav(const QString &name, int ms = 250)
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        fixtures::makeWav(path, ms);
        return path;
    }
    QStringList listIni() const
    {
        const QByteArray bytes = fixtures::readFile(dir.filePath(QStringLiteral("list.ini")));
        QStringList lines = QString::fromLocal8Bit(bytes).split(QStringLiteral("\r\n"));
        lines.removeAll(QString());
        return lines;
    }

    QTemporaryDir dir;
    QStringList errors;
    // An intake, once it is in: what it refused.
    QString intake(const QStringList &paths)
    {
        QString refused;
        bool in = false;
        session->intake(paths, [&](const QString &r) {
            refused = r;
            in = true;
        });
        EXPECT_TRUE(waitFor([&] { return in; }));
        return refused;
    }
    QList<int> started;
    std::unique_ptr<TSession> session;
};

TEST_F(Session, IntakeScansFoldersReadsPlaylistsAppendsAndWritesTheList)
{
    const QString a = wav(QStringLiteral("album/1 a.wav"));
    const QString b = wav(QStringLiteral("album/2 b.wav"));
    const QString c = wav(QStringLiteral("c.wav"));
    const QString m3u = dir.filePath(QStringLiteral("mix.m3u"));
    fixtures::writeFile(m3u, QFile::encodeName(c) + "\n");
    const QString empty = dir.filePath(QStringLiteral("empty"));
    QDir().mkpath(empty);

    // What cannot be added is reported once the rest is in, and written; the
    // folders and the playlist are read off this thread, so nothing is in at once.
    session->intake({dir.filePath(QStringLiteral("album")), empty, m3u},
                    [this](const QString &refused) { errors << refused; });
    EXPECT_EQ(list().count(), 0);
    ASSERT_TRUE(waitFor([this] { return !errors.isEmpty(); }));
    EXPECT_TRUE(errors.takeFirst().contains(QDir::toNativeSeparators(empty)));
    const QStringList expected{a, b, c};
    EXPECT_EQ(list().ListBox_hide().Items(), expected);
    EXPECT_EQ(listIni(), expected);
    EXPECT_EQ(list().count(), 3);
    EXPECT_TRUE(started.isEmpty()); // intake alone plays nothing
}

TEST_F(Session, PlayAdvancesThroughTheListAndStopsAtItsEnd)
{
    intake({wav(QStringLiteral("a.wav")), wav(QStringLiteral("b.wav"))});
    core().Play();
    ASSERT_TRUE(waitFor([this] { return started.size() == 2; })) << started.size();
    EXPECT_EQ(started, (QList<int>{0, 1}));
    ASSERT_TRUE(waitFor([this] { return core().status() == TPlaybackCore::Status::Stopped; }));
    EXPECT_FALSE(core().running());
    EXPECT_EQ(list().current(), 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Session, ShufflePlayDrawsEachEntryOnceFromThePool)
{
    intake(
        {wav(QStringLiteral("a.wav")), wav(QStringLiteral("b.wav")), wav(QStringLiteral("c.wav"))});
    // Always the last place: the first entry still in the pool at or after it.
    core().setShuffleDraw([](int n) { return n - 1; });
    core().setShuffle(true, true);
    EXPECT_EQ(list().List2().Items(), list().ListBox_hide().Items());
    core().Play();
    ASSERT_TRUE(waitFor([this] { return started.size() == 3; })) << started.size();
    EXPECT_EQ(started, (QList<int>{2, 0, 1}));
    ASSERT_TRUE(waitFor([this] { return !core().running(); }));
    EXPECT_EQ(list().List2().Items(), QStringList(3)); // every entry drawn
    // The user's choice in the list refills the pool with that entry drawn.
    list().setShownCurrent(1);
    session->playShown();
    EXPECT_EQ(list().List2().Items(), (QStringList{list().path(0), QString(), list().path(2)}));
}

// An entry that does not open gives way: while the alarm sounds to the next in list
// order, without a word; when the user starts it, to the entry the advance plays
// after it (the end of the list ends it there, continuous play goes round once),
// and the box names each entry that failed by its shown name and path.
TEST_F(Session, AnEntryThatDoesNotOpenIsPassedOverAndNamed)
{
    struct Case
    {
        const char *name;
        bool alarm;
        bool loop;
        const char *entries; // b: broken, g: good
        int startAt;
        QList<int> heard;
        QList<int> named;
    };
    const Case cases[] = {
        {"alarm: list order, no box", true, false, "bbg", 0, {2}, {}},
        {"user: the advance's next", false, false, "bbg", 0, {2}, {0, 1}},
        {"user: the end of the list ends it", false, false, "gb", 1, {}, {1}},
        {"user: continuous play goes round", false, true, "gb", 1, {0}, {1}},
        {"user: a list of broken entries ends", false, true, "bb", 1, {}, {1, 0}},
    };
    const QString bad = dir.filePath(QStringLiteral("bad.wav"));
    fixtures::writeFile(bad, QByteArray(4096, 'x'));
    const QString good = wav(QStringLiteral("good.wav"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        list().clear();
        started.clear();
        errors.clear();
        QStringList paths;
        for (const char *e = c.entries; *e; ++e)
            paths << (*e == 'b' ? bad : good);
        intake(paths);
        core().setContinuous(c.loop);
        core().setAlarmSounding(c.alarm);
        list().makeCurrent(c.startAt);
        try {
            core().startEntry(c.startAt);
        } catch (const EDawnlarkError &e) {
            errors << e.message();
        }
        waitFor([&] { return !started.isEmpty() || !errors.isEmpty(); });
        waitFor([] { return false; }, 500); // nothing more follows
        // As std::vector: Qt's comparison of two empty lists hands memcmp a null.
        EXPECT_EQ(std::vector<int>(started.begin(), started.end()),
                  std::vector<int>(c.heard.begin(), c.heard.end()));
        if (c.named.isEmpty()) {
            EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        } else {
            ASSERT_EQ(errors.size(), 1) << errors.join(u'\n').toStdString();
            const QStringList lines = errors[0].split(u'\n');
            ASSERT_EQ(lines.size(), c.named.size()) << errors[0].toStdString();
            for (int i = 0; i < lines.size(); ++i) {
                const QString expected = QStringLiteral("Cannot play \u201c%1\u201d (%2): ")
                                             .arg(list().name(c.named[i]), bad);
                EXPECT_TRUE(lines[i].startsWith(expected)) << lines[i].toStdString();
            }
        }
        core().setAlarmSounding(false);
        core().Stop();
    }
}

TEST_F(Session, ARemoteCallerDrivesPlaybackThroughTheSessionAlone)
{
    // As MPRIS does: files come in through the intake, commands go to the core, and
    // what it reports is the core's status.
    intake({wav(QStringLiteral("long.wav"), 3000)});
    // What an open adds plays, from its first entry.
    session->intakeAndPlay({wav(QStringLiteral("next.wav"), 3000)});
    ASSERT_TRUE(waitFor([this] { return started == QList<int>{1}; }));
    EXPECT_EQ(list().current(), 1);
    list().makeCurrent(0);
    core().startEntry(0);
    ASSERT_TRUE(waitFor([this] { return started.endsWith(0); }));
    EXPECT_EQ(core().status(), TPlaybackCore::Status::Playing);
    core().pausePlaying();
    EXPECT_EQ(core().status(), TPlaybackCore::Status::Paused);
    core().pausePlaying(); // pauses only
    EXPECT_EQ(core().status(), TPlaybackCore::Status::Paused);
    core().playPause();
    EXPECT_EQ(core().status(), TPlaybackCore::Status::Playing);
    started.clear();
    core().seekOrNext(60'000); // past the end: the next entry
    ASSERT_TRUE(waitFor([this] { return started == QList<int>{1}; }));
    core().Stop();
    EXPECT_EQ(core().status(), TPlaybackCore::Status::Stopped);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

// An alarm as the wake service starts it, with no window: the schedules on the
// session, the run reading auto.ini, the core passing over what does not open.
TEST_F(Session, AnAlarmRunPlaysThroughTheSessionPassingOverWhatDoesNotOpen)
{
    fixtures::writeFile(dir.filePath(QStringLiteral("auto.ini")),
                        "[auto]\r\ntime=07:30:00\r\nshort=5\r\nvol1=100\r\nvolt=1\r\n");
    const QString bad = dir.filePath(QStringLiteral("bad.wav"));
    fixtures::writeFile(bad, QByteArray(4096, 'x'));
    const QString missing = dir.filePath(QStringLiteral("missing.wav"));
    // The first fails at once, the second once it is read; the third plays.
    intake({missing, bad, wav(QStringLiteral("good.wav"), 3000)});
    list().makeCurrent(0);
    session->setAlarmRun(true);
    TScheduledActions actions(*session);
    TAutoPlayRun &run = actions.autoPlay();
    run.alarmGuard()->setPieces(new QuietOutput, new QuietInhibitor);
    EXPECT_TRUE(run.Timer3->isActive()) << "an alarm start arms the run";
    run.Timer3Timer();
    ASSERT_TRUE(waitFor([this] { return !started.isEmpty(); })) << errors.join(u'\n').toStdString();
    EXPECT_EQ(started, QList<int>{2});
    EXPECT_TRUE(run.alarmSounding());
    EXPECT_EQ(session->title(), list().name(2));
    // The fade starts from silence, the timed stop is armed.
    EXPECT_EQ(core().volume(), 0);
    EXPECT_TRUE(run.Timer4->isActive());
    EXPECT_TRUE(run.Timer5->isActive());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    run.StopAlarm();
    EXPECT_FALSE(core().running());
    EXPECT_FALSE(run.alarmSounding());
}

TEST_F(Session, AnAlarmWhoseEntriesAllFailSoundsTheToneAndSaysWhy)
{
    fixtures::writeFile(dir.filePath(QStringLiteral("auto.ini")), "[auto]\r\ntime=07:30:00\r\n");
    const QString bad = dir.filePath(QStringLiteral("bad.wav"));
    fixtures::writeFile(bad, QByteArray(4096, 'x'));
    // Failing at once and failing once read: both count, each once.
    intake({dir.filePath(QStringLiteral("gone.wav")), bad});
    list().makeCurrent(0);
    TScheduledActions actions(*session);
    TAutoPlayRun &run = actions.autoPlay();
    EXPECT_FALSE(run.Timer3->isActive()) << "no alarm start, no run";
    run.alarmGuard()->setPieces(new QuietOutput, new QuietInhibitor);
    guarded([&run] { run.Timer3Timer(); })();
    ASSERT_TRUE(waitFor([this] { return !errors.isEmpty(); }));
    EXPECT_TRUE(errors.last().contains(QStringLiteral("The alarm tone plays instead.")))
        << errors.join(u'\n').toStdString();
    EXPECT_EQ(core().device().FileName, QLatin1String(TMediaPlayer::kAlarmTone));
    EXPECT_TRUE(started.isEmpty()) << "no entry was heard";
    EXPECT_TRUE(run.alarmSounding());
    run.StopAlarm();
}

} // namespace
