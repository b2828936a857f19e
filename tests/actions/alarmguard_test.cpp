#include "actions/talarmguard.h"
#include "actions/tautoclosetiming.h"
#include "actions/tautoplayrun.h"
#include "actions/tsleepinhibitor.h"
#include "audio/taudibleoutput.h"
#include "listfixture.h"
#include "player/tform3.h"

#include "schedule/tautoclosestate.h"
#include "session/tplaylist.h"

#include <gtest/gtest.h>

namespace {

// The sound server's side and logind's side of the alarm, recording what the run
// asks of them in one list.
class RecordingOutput : public TAudibleOutput
{
public:
    QStringList &calls;
    explicit RecordingOutput(QStringList &record) : calls(record) {}
    void engage(int floorPercent) override
    {
        calls << QStringLiteral("engage %1").arg(floorPercent);
    }
    void restore() override { calls << QStringLiteral("restore"); }
    void forget() override { calls << QStringLiteral("forget"); }
    void inherit(const QString &state) override { calls << QStringLiteral("inherit ") + state; }
};

class RecordingInhibitor : public TSleepInhibitor
{
public:
    QStringList &calls;
    explicit RecordingInhibitor(QStringList &record) : calls(record) {}
    void hold() override { calls << QStringLiteral("hold"); }
    void release() override { calls << QStringLiteral("release"); }
};

struct Ring : ListFixture
{
    QStringList calls; // of the output and the inhibitor
    std::unique_ptr<TAutoPlayRun> run;

    TAutoPlayRun &make(std::initializer_list<std::pair<const char *, const char *>> keys)
    {
        autoSettings(keys);
        ListFixture::make();
        playlist();
        return attach();
    }
    TAutoPlayRun &attach()
    {
        run = makeRun();
        run->alarmGuard()->setPieces(new RecordingOutput(calls), new RecordingInhibitor(calls));
        return *run;
    }
    void playlist()
    {
        EXPECT_TRUE(list->playlist()
                        .append({QStringLiteral("/music/a.wav"), QStringLiteral("/music/b.wav")})
                        .isEmpty());
    }
    QStringList take() { return std::exchange(calls, {}); }
};

const QStringList kRinging{QStringLiteral("hold"), QStringLiteral("engage 50")};
const QStringList kEnded{QStringLiteral("release"), QStringLiteral("restore")};

// Each way an alarm run ends lets the machine sleep again and puts the sink back,
// once; a snooze keeps both, and the re-ring checks the sink again.
TEST(AlarmGuard, HeldFromTheStartThroughSnoozesToEachEndOfTheRun)
{
    struct End
    {
        const char *name;
        std::function<void(Ring &)> end;
    };
    const End ends[] = {
        {"Stop", [](Ring &r) { r.run->StopAlarm(); }},
        {"the timed stop",
         [](Ring &r) {
             while (r.run->Timer5->isActive())
                 r.run->Timer5Timer();
         }},
        {"playback stopped by hand", [](Ring &r) { r.host.player.Stop(); }},
        {"a later alarm that starts anew", [](Ring &r) { r.run->restart(); }},
    };
    for (const End &e : ends) {
        SCOPED_TRACE(e.name);
        Ring r;
        TAutoPlayRun &run = r.make({{"time", "07:30:00"}, {"short", "1"}, {"snooze", "2"}});
        EXPECT_TRUE(r.calls.isEmpty()) << "nothing before the run starts";
        run.Timer3Timer();
        EXPECT_EQ(r.take(), kRinging);

        run.Snooze();
        EXPECT_TRUE(r.take().isEmpty()) << "a snooze keeps the machine awake";
        run.SnoozeTimer();
        EXPECT_EQ(r.take(), kRinging) << "the re-ring checks the sink again";

        e.end(r);
        EXPECT_EQ(r.take(), kEnded);
        run.StopAlarm();
        r.host.player.Stop();
        EXPECT_TRUE(r.take().isEmpty()) << "ended once";
    }

    // Stopped while snoozed.
    Ring r;
    TAutoPlayRun &run = r.make({{"time", "07:30:00"}, {"short", "1"}});
    run.Timer3Timer();
    run.Snooze();
    r.take();
    run.StopAlarm();
    EXPECT_EQ(r.take(), kEnded);
}

TEST(AlarmGuard, TheFloorIsReadAtTheStartOfTheRun)
{
    const std::pair<const char *, const char *> cases[] = {
        {"30", "engage 30"},   {"0", "engage 0"},   {"100", "engage 100"},
        {"loud", "engage 50"}, {"-5", "engage 50"}, {"150", "engage 50"}};
    for (const auto &[floor, engaged] : cases) {
        SCOPED_TRACE(floor);
        Ring r;
        TAutoPlayRun &run = r.make({{"time", "07:30:00"}, {"short", "1"}, {"floor", floor}});
        run.Timer3Timer();
        EXPECT_EQ(r.take(), (QStringList{QStringLiteral("hold"), QString::fromLatin1(engaged)}));
        r.autoSettings({{"floor", "77"}});
        run.Snooze();
        run.SnoozeTimer();
        EXPECT_EQ(r.take().last(), QString::fromLatin1(engaged)) << "kept for the whole run";
    }
}

// A run taken over from a player without a display: sounding, it checks the sink
// at once; snoozed, it keeps the machine awake and checks at the re-ring.
TEST(AlarmGuard, ATakenOverRunHoldsAndChecksAsItsStateAsks)
{
    Ring r;
    TAutoPlayRun &run = r.make({{"time", "07:30:00"}, {"short", "1"}});
    run.resume(1, 5000, 120, false, 0);
    EXPECT_EQ(r.take(), kRinging);
    run.StopAlarm();
    EXPECT_EQ(r.take(), kEnded);

    Ring s;
    TAutoPlayRun &snoozed = s.make({{"time", "07:30:00"}, {"short", "1"}});
    snoozed.resume(0, 0, 200, true, 30000);
    EXPECT_EQ(s.take(), QStringList{QStringLiteral("hold")});
    snoozed.SnoozeTimer();
    EXPECT_EQ(s.take(), kRinging);

    // The player that gives way forgets what it changed: the other puts it back.
    snoozed.alarmGuard()->giveWay();
    EXPECT_EQ(s.take(), (QStringList{QStringLiteral("forget"), QStringLiteral("release")}));
    snoozed.StopAlarm();
    EXPECT_TRUE(s.take().isEmpty());
}

// The run's own power action comes after the machine may sleep again.
TEST(AlarmGuard, TheInhibitorGoesBeforeTheRunsPowerAction)
{
    Ring r;
    r.autoSettings(
        {{"time", "07:30:00"}, {"short", "0"}, {"off", "1"}, {"offt", "0"}, {"mode", "2"}});
    r.ListFixture::make();
    r.playlist();
    FakePower power;
    TAutoCloseTiming timing(*r.session);
    timing.setWarning(dialogWarning(
        r.list.get(), r.host, power, [] {}, [](TForm3 &d) { d.Timer1Timer(); }));
    TAutoPlayRun &run = r.attach();
    run.alarmGuard()->setPieces(new RecordingOutput(power.calls),
                                new RecordingInhibitor(power.calls));
    run.Timer3Timer();
    ASSERT_TRUE(r.list->autoClose().armed());
    timing.Timer1Timer();
    EXPECT_EQ(power.calls,
              (QStringList{QStringLiteral("hold"), QStringLiteral("engage 50"),
                           QStringLiteral("release"), QStringLiteral("restore"),
                           QStringLiteral("CanSuspend"), QStringLiteral("Suspend 0")}));
}

} // namespace
