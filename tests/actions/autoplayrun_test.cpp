#include "actions/tautoplayrun.h"
#include "listfixture.h"
#include "tests/support/fixtures.h"

#include "common/errors.h"
#include "playlist/tautoclosepanel.h"
#include "playlist/tautoplaypanel.h"
#include "schedule/tautoclosestate.h"
#include "session/tlistbox.h"
#include "session/tplaylist.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <gtest/gtest.h>

namespace {

struct Alarm : ListFixture
{
    std::unique_ptr<TAutoPlayRun> run;

    TAutoPlayRun &start(std::initializer_list<std::pair<const char *, const char *>> keys)
    {
        autoSettings(keys);
        make();
        playlist({QStringLiteral("/music/a.wav")});
        run = makeRun();
        run->start();
        run->Timer3Timer();
        return *run;
    }
    void playlist(const QStringList &paths)
    {
        EXPECT_TRUE(list->playlist().append(paths).isEmpty());
    }
};

struct Fade
{
    const char *vol1;
    const char *volt;
    std::vector<int> levels; // after each tick until the fade ends
};

TEST(AutoPlayRun, FadeInStepsUntilTheFirstLevelNotBelowTheTarget)
{
    const Fade cases[] = {
        {"100", "1", {16, 32, 48, 64, 80, 96, 112}},
        {"200", "1", {33, 66, 99, 132, 165, 198, 200}},
        {"5", "2", {1, 2, 3, 4, 5}}, // step below 1 is 1
        {"0", "3", {}},              // silent run: the first tick ends the fade
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string("vol1 ") + c.vol1 + " volt " + c.volt);
        Alarm r;
        r.start({{"time", "07:30:00"}, {"along", "1"}, {"vol1", c.vol1}, {"volt", c.volt}});
        EXPECT_EQ(r.host.player.vol, 0);
        EXPECT_TRUE(r.run->Timer4->isActive());
        // The level heard rises from each step's position to the next one's, from
        // the start on; the slider keeps the steps.
        const auto gliding = [&](size_t i) { return i < c.levels.size() ? c.levels[i] : -1; };
        EXPECT_EQ(r.host.player.glideTo, gliding(0));
        for (size_t i = 0; i < c.levels.size(); ++i) {
            r.run->Timer4Timer();
            EXPECT_EQ(r.host.player.vol, c.levels[i]);
            EXPECT_EQ(r.host.player.glideTo, gliding(i + 1));
        }
        if (!c.levels.empty()) {
            EXPECT_EQ(r.host.player.glides.first(),
                      QStringLiteral("%1 from 0 in 10000 ms").arg(c.levels[0]));
        }
        EXPECT_TRUE(r.run->Timer4->isActive());
        r.run->Timer4Timer();
        EXPECT_FALSE(r.run->Timer4->isActive());
        EXPECT_EQ(r.host.player.vol, c.levels.empty() ? 0 : c.levels.back());
    }
}

// The alarm sounds as from a fresh player whatever the user left the player at,
// and what the user had comes back when it is over, however it ends. A snooze
// keeps the alarm's level.
TEST(AutoPlayRun, AlarmSoundsAtTheStartUpLevelUnmutedAndGivesTheUsersBack)
{
    enum End
    {
        stopAlarm,
        timedStop,
        stopByHand,
        snoozeThenStop
    };
    const struct
    {
        const char *name;
        int userVolume;
        bool userMuted;
        const char *volt;
        End end;
    } cases[] = {
        {"muted, stopped", 150, true, "0", stopAlarm},
        {"quiet, timed stop", 60, false, "0", timedStop},
        {"stopped during the fade", 90, false, "1", stopAlarm},
        {"muted, fade, Stop of the main window", 120, true, "1", stopByHand},
        {"snoozed, then stopped", 60, true, "1", snoozeThenStop},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Alarm r;
        r.host.player.vol = c.userVolume;
        r.host.player.mute = c.userMuted;
        r.start({{"time", "07:30:00"}, {"short", "1"}, {"vol1", "200"}, {"volt", c.volt}});
        const bool fades = c.volt[0] != '0';
        EXPECT_EQ(r.host.player.vol, fades ? 0 : TPlayback::kStartUpVolume);
        EXPECT_FALSE(r.host.player.mute);
        r.run->Timer4Timer();
        EXPECT_EQ(r.host.player.vol, fades ? 33 : TPlayback::kStartUpVolume);
        switch (c.end) {
        case stopAlarm:
            r.run->StopAlarm();
            break;
        case timedStop:
            r.run->Timer5Timer();
            r.run->Timer5Timer();
            ASSERT_EQ(r.host.calls.last(), QStringLiteral("Stop"));
            break;
        case stopByHand:
            r.host.player.Stop();
            break;
        case snoozeThenStop:
            r.run->Snooze();
            EXPECT_EQ(r.host.player.vol, 33) << "a snooze is no end";
            r.host.player.setVolume(100);
            r.run->SnoozeTimer();
            EXPECT_EQ(r.host.player.vol, 0) << "sounds again from the fade's start";
            r.run->StopAlarm();
            break;
        }
        EXPECT_FALSE(r.run->alarmSounding());
        EXPECT_EQ(r.host.player.vol, c.userVolume);
        EXPECT_EQ(r.host.player.mute, c.userMuted);
        EXPECT_FALSE(r.run->Timer4->isActive()) << "no fade step moves it after the end";
        r.run->StopAlarm(); // nothing more to give back
        EXPECT_EQ(r.host.player.vol, c.userVolume);
    }
}

// "Play N mins" plays N minutes: the stop comes on the 30-s tick 2 x N. The page
// takes 1 to 600, and a stored 0 plays for a minute.
TEST(AutoPlayRun, TimedStopComesShortMinutesAfterTheStart)
{
    const struct
    {
        int stored;
        int stopTick;
    } cases[] = {{30, 60}, {1, 2}, {0, 2}, {-5, 2}, {600, 1200}};
    for (const auto &c : cases) {
        const int shortMinutes = c.stored;
        SCOPED_TRACE(shortMinutes);
        Alarm r;
        const QByteArray s = QByteArray::number(shortMinutes);
        r.autoSettings({{"time", "07:30:00"}, {"short", s.constData()}});
        r.make();
        r.playlist({QStringLiteral("/music/a.wav")});
        const auto owned = r.makeRun();
        TAutoPlayRun &run = *owned;
        run.Timer3Timer();
        EXPECT_EQ(r.host.calls, QStringList{QStringLiteral("Play")});
        EXPECT_TRUE(run.Timer5->isActive());
        EXPECT_FALSE(r.list->Timer1->isActive());
        const int stopTick = c.stopTick;
        for (int tick = 1; tick < stopTick; ++tick)
            run.Timer5Timer();
        EXPECT_EQ(r.host.calls.count(QStringLiteral("Stop")), 0);
        run.Timer5Timer();
        EXPECT_EQ(r.host.calls.count(QStringLiteral("Stop")), 1);
        EXPECT_FALSE(run.Timer5->isActive());
    }
}

TEST(AutoPlayRun, PowerActionHandsTheEndToTheAutoCloseCountDown)
{
    Alarm r;
    r.autoSettings(
        {{"time", "07:30:00"}, {"short", "30"}, {"off", "1"}, {"offt", "12"}, {"mode", "2"}});
    const QByteArray before = fixtures::readFile(r.ini().FileName());
    r.make();
    r.list->Panel2.ensure()->RadioButton1->setChecked(true);
    r.list->Panel2.ensure()->Edit1->setText(QStringLiteral("30"));
    r.playlist({QStringLiteral("/music/a.wav")});
    const auto owned = r.makeRun();
    TAutoPlayRun &run = *owned;
    run.Timer3Timer();

    const TAutoCloseState &state = r.list->autoClose();
    EXPECT_FALSE(state.mode());
    EXPECT_EQ(state.total(), 1800);
    EXPECT_EQ(state.elapsed(), 0);
    EXPECT_TRUE(r.list->Timer1->isActive());
    EXPECT_FALSE(run.Timer5->isActive());
    EXPECT_EQ(r.list->Panel2.ensure()->Edit1->text(), QStringLiteral("12"));
    EXPECT_TRUE(r.list->Panel2.ensure()->RadioButton2->isChecked());
    EXPECT_TRUE(r.list->Panel2.ensure()->CheckBox1->isChecked());
    EXPECT_EQ(r.list->Panel2.ensure()->sdbox2->currentText(), QStringLiteral("Standby"));
    EXPECT_EQ(fixtures::readFile(r.ini().FileName()), before);
}

// The run arms the state alone; a page made later shows what it armed, and a
// change on it still reaches the state.
TEST(AutoPlayRun, AutoCloseArmedBeforeItsPageIsMadeShowsThereWhenMade)
{
    Alarm r;
    r.autoSettings({{"time", "07:30:00"}, {"off", "1"}, {"offt", "12"}, {"mode", "2"}});
    r.make();
    r.playlist({QStringLiteral("/music/a.wav")});
    const auto owned = r.makeRun();
    TAutoPlayRun &run = *owned;
    run.Timer3Timer();
    ASSERT_FALSE(r.list->Panel2.isBuilt());
    const TAutoCloseState &state = r.list->autoClose();
    EXPECT_TRUE(state.armed());
    EXPECT_EQ(state.notice(), QStringLiteral("12"));
    EXPECT_EQ(state.action(), QStringLiteral("Standby"));

    TAutoClosePanel &page = *r.list->Panel2.ensure();
    EXPECT_TRUE(page.CheckBox1->isChecked());
    EXPECT_TRUE(page.RadioButton2->isChecked());
    EXPECT_EQ(page.Edit1->text(), QStringLiteral("12"));
    EXPECT_EQ(page.sdbox2->currentText(), QStringLiteral("Standby"));
    page.sdbox2->setCurrentIndex(1);
    EXPECT_EQ(state.action(), QStringLiteral("Hibernate"));
}

TEST(AutoPlayRun, PlayAllTheTimeArmsNothingElse)
{
    Alarm r;
    r.start({{"time", "07:30:00"}, {"along", "1"}, {"off", "1"}});
    EXPECT_TRUE(r.run->Timer4->isActive());
    EXPECT_FALSE(r.run->Timer5->isActive());
    EXPECT_FALSE(r.list->Timer1->isActive());
}

// Snooze and Stop, for both ends the run can arm: its timed stop (off 0) and the
// Auto Close count-down (off 1).
TEST(AutoPlayRun, SnoozeSuspendsTheEndThenSoundsAgainWithFadeAndEndAtFullLength)
{
    for (const char *off : {"0", "1"}) {
        SCOPED_TRACE(std::string("off ") + off);
        const bool autoClose = off[0] == '1';
        Alarm r;
        TAutoPlayRun &run = r.start({{"time", "07:30:00"},
                                     {"short", "1"},
                                     {"off", off},
                                     {"vol1", "200"},
                                     {"volt", "1"},
                                     {"snooze", "2"}});
        QTimer *end = autoClose ? r.list->Timer1 : r.run->Timer5;
        TAutoCloseState &state = r.list->autoClose();
        run.Timer4Timer();
        run.Timer4Timer();
        run.Timer5Timer();
        for (int i = 0; i < 40; ++i)
            state.countSecond();
        ASSERT_TRUE(end->isActive());

        run.Snooze();
        EXPECT_EQ(r.host.calls.last(), QStringLiteral("Stop"));
        EXPECT_FALSE(run.alarmSounding());
        EXPECT_TRUE(run.alarmSnoozed());
        EXPECT_FALSE(r.run->Timer4->isActive());
        EXPECT_FALSE(end->isActive());
        EXPECT_TRUE(run.snoozeTimer()->isActive());
        EXPECT_EQ(run.snoozeTimer()->interval(), 2 * 60 * 1000);
        const qsizetype callsSnoozed = r.host.calls.size();
        run.Snooze(); // already snoozed
        EXPECT_EQ(r.host.calls.size(), callsSnoozed);

        run.SnoozeTimer();
        EXPECT_EQ(r.host.calls.last(), QStringLiteral("Play"));
        EXPECT_TRUE(run.alarmSounding());
        EXPECT_FALSE(run.alarmSnoozed());
        EXPECT_EQ(r.host.player.vol, 0);
        EXPECT_TRUE(r.run->Timer4->isActive());
        run.Timer4Timer();
        EXPECT_EQ(r.host.player.vol, 33);
        EXPECT_TRUE(end->isActive());
        if (autoClose) {
            EXPECT_EQ(state.elapsed(), 0);
            EXPECT_EQ(state.total(), 60);
        } else {
            run.Timer5Timer();
            EXPECT_EQ(r.host.calls.last(), QStringLiteral("Play"));
            run.Timer5Timer(); // tick 2 x short, counted from the new start
            EXPECT_EQ(r.host.calls.last(), QStringLiteral("Stop"));
            EXPECT_FALSE(run.alarmSounding()) << "the timed stop ends the alarm";
            continue;
        }
        run.Snooze();
        EXPECT_TRUE(run.alarmSnoozed());
    }
}

// An alarm taken over from a player with no display goes on in its state: sounding
// at the place and volume it had reached, or snoozed for what was left, with the
// end it arms at full length.
TEST(AutoPlayRun, ResumedAlarmGoesOnWhereItWas)
{
    for (const char *off : {"0", "1"}) {
        SCOPED_TRACE(std::string("off ") + off);
        const bool autoClose = off[0] == '1';
        Alarm r;
        r.autoSettings({{"time", "07:30:00"},
                        {"short", "1"},
                        {"off", off},
                        {"vol1", "200"},
                        {"volt", "1"},
                        {"snooze", "2"}});
        r.make();
        r.playlist({QStringLiteral("/music/a.wav"), QStringLiteral("/music/b.wav")});
        const auto owned = r.makeRun();
        TAutoPlayRun &run = *owned;
        QTimer *end = autoClose ? r.list->Timer1 : run.Timer5;

        run.resume(1, 42000, 66, false, 0);
        EXPECT_EQ(r.host.calls, (QStringList{QStringLiteral("from 42000 ms"),
                                             QStringLiteral("start /music/b.wav")}));
        EXPECT_EQ(r.list->playlist().current(), 1);
        EXPECT_TRUE(run.alarmSounding());
        EXPECT_TRUE(r.host.player.alarm) << "it plays as an alarm";
        EXPECT_EQ(r.host.player.vol, 66) << "no fade from 0";
        run.Timer4Timer();
        EXPECT_EQ(r.host.player.vol, 99) << "the fade goes on from there";
        EXPECT_TRUE(end->isActive());
        run.StopAlarm();

        Alarm s;
        s.autoSettings({{"time", "07:30:00"}, {"short", "1"}, {"off", off}, {"snooze", "2"}});
        s.make();
        s.playlist({QStringLiteral("/music/a.wav")});
        TAutoPlayRun snoozed(*s.session);
        snoozed.resume(0, 0, 200, true, 30000);
        EXPECT_TRUE(snoozed.alarmSnoozed());
        EXPECT_FALSE(snoozed.alarmSounding());
        EXPECT_TRUE(s.host.calls.isEmpty()) << "silent until the snooze ends";
        EXPECT_EQ(snoozed.snoozeTimer()->interval(), 30000);
        snoozed.SnoozeTimer();
        EXPECT_TRUE(snoozed.alarmSounding());
        EXPECT_EQ(s.host.calls.last(), QStringLiteral("Play"));
        EXPECT_TRUE((autoClose ? s.list->Timer1 : snoozed.Timer5)->isActive())
            << "the end is armed once it sounds again";
    }
}

TEST(AutoPlayRun, StopEndsASoundingOrSnoozedAlarmWithWhatItArmed)
{
    for (const char *off : {"0", "1"}) {
        for (bool snoozed : {false, true}) {
            SCOPED_TRACE(std::string("off ") + off + (snoozed ? ", snoozed" : ", sounding"));
            Alarm r;
            TAutoPlayRun &run = r.start({{"time", "07:30:00"},
                                         {"short", "1"},
                                         {"off", off},
                                         {"vol1", "200"},
                                         {"volt", "1"}});
            if (snoozed)
                run.Snooze();
            const qsizetype calls = r.host.calls.size();
            run.StopAlarm();
            EXPECT_FALSE(run.alarmSounding());
            EXPECT_FALSE(run.alarmSnoozed());
            EXPECT_FALSE(run.snoozeTimer()->isActive());
            EXPECT_FALSE(r.run->Timer4->isActive());
            EXPECT_FALSE(r.run->Timer5->isActive());
            EXPECT_FALSE(r.list->Timer1->isActive());
            EXPECT_FALSE(r.list->Panel2.ensure()->CheckBox1->isChecked());
            // A sounding alarm is stopped; a snoozed one has nothing left to stop.
            EXPECT_EQ(r.host.calls.mid(calls),
                      snoozed ? QStringList{} : QStringList{QStringLiteral("Stop")});
            run.StopAlarm();
            run.Snooze();
            EXPECT_EQ(r.host.calls.size(), calls + (snoozed ? 0 : 1));
        }
    }
}

TEST(AutoPlayRun, SnoozeMinutesAreOneToSixtyAndNineWhenUnreadable)
{
    const std::pair<const char *, int> cases[] = {{nullptr, 9}, {"15", 15},  {"0", 1}, {"-3", 1},
                                                  {"61", 60},   {"nine", 9}, {"", 9}};
    for (const auto &[text, minutes] : cases) {
        SCOPED_TRACE(text ? text : "(missing)");
        Alarm r;
        if (text)
            r.start({{"time", "07:30:00"}, {"along", "1"}, {"snooze", text}});
        else
            r.start({{"time", "07:30:00"}, {"along", "1"}});
        r.run->Snooze();
        EXPECT_EQ(r.run->snoozeTimer()->interval(), minutes * 60 * 1000);
    }
}

struct NoRun
{
    const char *time; // nullptr: missing
    const char *error;
};

TEST(AutoPlayRun, NoRunOrAbortedRunPlaysNothing)
{
    const NoRun cases[] = {
        {nullptr, nullptr},
        {"", nullptr},
        {"half past seven", "'half past seven' is not a valid time"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.time ? c.time : "(missing)");
        Alarm r;
        if (c.time)
            r.autoSettings({{"time", c.time}});
        r.make();
        const auto owned = r.makeRun();
        TAutoPlayRun &run = *owned;
        run.Timer3->start();
        if (c.error) {
            try {
                run.Timer3Timer();
                ADD_FAILURE() << "no error";
            } catch (const EConvertError &e) {
                EXPECT_EQ(e.message(), QString::fromLatin1(c.error));
            }
        } else {
            run.Timer3Timer();
        }
        EXPECT_FALSE(run.Timer3->isActive());
        EXPECT_FALSE(run.Timer4->isActive());
        EXPECT_FALSE(run.Timer5->isActive());
        EXPECT_TRUE(r.host.calls.isEmpty());
    }
}

struct BadNumber
{
    const char *key;
    const char *text;
    int shortMinutes, offt, volt, mode; // what the run goes on with
};

// A field left empty at the OK, or a file edited by hand: the alarm still sounds,
// with the key taken as missing (a fade as none), and the error follows.
TEST(AutoPlayRun, NumberThatDoesNotReadCountsAsMissingAndIsShownAfterArming)
{
    const BadNumber cases[] = {
        {"short", "", 30, 5, 2, 1},    {"offt", "x", 10, 30, 2, 1}, {"volt", "", 10, 5, 0, 1},
        {"vol1", "loud", 10, 5, 0, 1}, {"mode", "x", 10, 5, 2, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        Alarm r;
        r.host.player.vol = 140;
        r.autoSettings({{"time", "07:30:00"},
                        {"short", "10"},
                        {"off", "1"},
                        {"offt", "5"},
                        {"vol1", "100"},
                        {"volt", "2"},
                        {"mode", "1"},
                        {c.key, c.text}});
        r.make();
        r.playlist({QStringLiteral("/m/a.wav")});
        const auto owned = r.makeRun();
        TAutoPlayRun &run = *owned;
        try {
            run.Timer3Timer();
            ADD_FAILURE() << "no error shown";
        } catch (const EConvertError &e) {
            EXPECT_EQ(
                e.message(),
                QStringLiteral("'%1' is not a valid integer value").arg(QLatin1String(c.text)));
        }
        EXPECT_EQ(r.host.calls, QStringList{QStringLiteral("Play")});
        EXPECT_EQ(r.host.player.vol, c.volt ? 0 : TPlayback::kStartUpVolume);
        EXPECT_TRUE(run.Timer4->isActive());
        EXPECT_EQ(run.settings().shortMinutes, c.shortMinutes);
        EXPECT_EQ(run.settings().volt, c.volt);
        EXPECT_EQ(r.list->autoClose().total(), c.shortMinutes * 60);
        EXPECT_EQ(r.list->Panel2.ensure()->Edit1->text(), QString::number(c.offt));
        EXPECT_EQ(r.list->Panel2.ensure()->sdbox2->currentIndex(), c.mode);
        EXPECT_TRUE(r.list->Timer1->isActive());
    }
}

// The pass-over itself is playback's (session_model_test plays it on real files):
// the run hands it the entry that failed and goes on arming.
TEST(AutoPlayRun, AlarmHandsAnEntryThatDoesNotOpenToThePassOver)
{
    Alarm r;
    r.autoSettings({{"time", "07:30:00"}});
    r.make();
    r.playlist({QStringLiteral("/m/a.wav"), QStringLiteral("/m/b.wav"), QStringLiteral("/m/c.wav"),
                QStringLiteral("/m/d.wav")});
    r.list->playlist().shownModel()->setItemIndex(2);
    r.host.player.onPlay = [] { throw EMCIDeviceError(QStringLiteral("Resource not found.")); };
    const auto owned = r.makeRun();
    TAutoPlayRun &run = *owned;
    run.Timer3Timer(); // no error: something plays
    EXPECT_EQ(r.host.calls,
              (QStringList{QStringLiteral("Play"), QStringLiteral("pass over after 2")}));
    EXPECT_TRUE(run.Timer5->isActive());
}

TEST(AutoPlayRun, AlarmToneWhenNothingPlaysAndTheReasonAfterArming)
{
    for (bool empty : {true, false}) {
        SCOPED_TRACE(empty ? "empty playlist" : "no entry opens");
        Alarm r;
        r.autoSettings({{"time", "07:30:00"}, {"off", "1"}, {"short", "1"}});
        r.make();
        if (!empty) {
            r.playlist({QStringLiteral("/m/a.wav"), QStringLiteral("/m/b.wav")});
            r.host.player.onPlay = [] {
                throw EMCIDeviceError(QStringLiteral("Resource not found."));
            };
            r.host.player.nothingOpensAfter = true;
        }
        const auto owned = r.makeRun();
        TAutoPlayRun &run = *owned;
        try {
            run.Timer3Timer();
            ADD_FAILURE() << "no error shown";
        } catch (const EMCIDeviceError &e) {
            EXPECT_TRUE(e.message().startsWith(empty ? QStringLiteral("The playlist is empty.")
                                                     : QStringLiteral("Resource not found.")))
                << e.message().toStdString();
        }
        EXPECT_EQ(r.host.calls.last(), QStringLiteral("start dawnlark-alarm-tone"));
        EXPECT_FALSE(r.host.calls.contains(QStringLiteral("chooseFiles")));
        EXPECT_TRUE(run.Timer4->isActive());
        EXPECT_TRUE(r.list->Timer1->isActive()) << "the power action is still armed";
    }
}

// The click fades in to what the page holds, unsaved, not to what the file says.
TEST(AutoPlayRun, TestButtonTwiceStartsAndStops)
{
    Alarm r;
    r.autoSettings({{"vol1", "60"}, {"volt", "5"}});
    r.make();
    r.host.player.vol = 150;
    const auto owned = r.makeRun();
    TAutoPlayRun &run = *owned;
    TAutoPlayPanel &panel = *r.list->Panel1.ensure();
    panel.et3->setText(QStringLiteral("1"));
    panel.TrackBar1->setValue(120);
    panel.SpeedButton2->click();
    EXPECT_EQ(panel.SpeedButton2->text(), QStringLiteral("STOP"));
    EXPECT_TRUE(run.Timer2->isActive());
    EXPECT_EQ(r.host.player.vol, 0);
    run.Timer2Timer();
    EXPECT_EQ(r.host.player.vol, 20);
    panel.SpeedButton2->click();
    EXPECT_EQ(panel.SpeedButton2->text(), QStringLiteral("TEST"));
    EXPECT_FALSE(run.Timer2->isActive());
    EXPECT_EQ(r.host.calls, (QStringList{QStringLiteral("Play"), QStringLiteral("Stop")}));
    EXPECT_FALSE(run.Timer4->isActive());
}

// The TEST passes over what does not open as the alarm does, down to the tone.
TEST(AutoPlayRun, TestPassesOverEntriesThatDoNotOpen)
{
    for (bool noneOpens : {false, true}) {
        SCOPED_TRACE(noneOpens ? "none opens" : "the first fails");
        Alarm r;
        r.make();
        r.playlist({QStringLiteral("/m/a.wav"), QStringLiteral("/m/b.wav")});
        r.host.player.onPlay = [] { throw EMCIDeviceError(QStringLiteral("Resource not found.")); };
        r.host.player.nothingOpensAfter = noneOpens;
        const auto owned = r.makeRun();
        TAutoPlayRun &run = *owned;
        TAutoPlayPanel &panel = *r.list->Panel1.ensure();
        if (noneOpens) {
            EXPECT_THROW(run.SpeedButton2Click(panel.settings()), EMCIDeviceError);
            EXPECT_EQ(r.host.calls.last(), QStringLiteral("start dawnlark-alarm-tone"));
        } else {
            run.SpeedButton2Click(panel.settings());
            EXPECT_EQ(r.host.calls,
                      (QStringList{QStringLiteral("Play"), QStringLiteral("pass over after 0")}));
        }
        EXPECT_EQ(panel.SpeedButton2->text(), QStringLiteral("STOP"));
        EXPECT_TRUE(r.host.player.passingOver) << "and so do the failures while it plays";
        EXPECT_FALSE(r.host.player.alarm) << "the TEST is no alarm";
        panel.SpeedButton2->click();
        EXPECT_EQ(panel.SpeedButton2->text(), QStringLiteral("TEST"));
        EXPECT_FALSE(r.host.player.passingOver);
    }
}

TEST(AutoPlayRun, TestFadeRisesToTheSliderThenRestoresTheDisplay)
{
    for (const char *saved : {"", "03:25"}) {
        SCOPED_TRACE(saved);
        Alarm r;
        r.make();
        const auto owned = r.makeRun();
        TAutoPlayRun &run = *owned;
        TAutoPlayPanel &panel = *r.list->Panel1.ensure();
        panel.et3->setText(QStringLiteral("1"));
        panel.TrackBar1->setValue(100);
        r.session->setSavedDisplayText(QString::fromLatin1(saved));
        run.SpeedButton2Click(panel.settings());
        for (int level = 16; level <= 112; level += 16) {
            r.session->setTimeDisplay(QStringLiteral("volume"));
            run.Timer2Timer();
            EXPECT_EQ(r.host.player.vol, level);
            EXPECT_EQ(r.session->timeDisplay(), QStringLiteral("volume"));
        }
        run.Timer2Timer();
        EXPECT_FALSE(run.Timer2->isActive());
        EXPECT_EQ(r.session->timeDisplay(),
                  *saved ? QString::fromLatin1(saved) : QStringLiteral("00:00"));
        EXPECT_EQ(panel.SpeedButton2->text(), QStringLiteral("STOP"));
    }
}

TEST(AutoPlayRun, TestWithoutFadeMinutesKeepsTheVolume)
{
    Alarm r;
    r.make();
    r.host.player.vol = 150;
    const auto owned = r.makeRun();
    TAutoPlayRun &run = *owned;
    r.list->Panel1.ensure()->et3->setText(QStringLiteral("0"));
    r.list->Panel1.ensure()->TrackBar1->setValue(200);
    run.SpeedButton2Click(r.list->Panel1.ensure()->settings());
    EXPECT_EQ(r.host.player.vol, 150);
    run.Timer2Timer();
    EXPECT_FALSE(run.Timer2->isActive());
    EXPECT_EQ(r.host.player.vol, 150);
    EXPECT_EQ(r.session->timeDisplay(), QStringLiteral("00:00"));
}

TEST(AutoPlayRun, TestFadeWithBadMinutesFailsEachTickAndKeepsRunning)
{
    Alarm r;
    r.make();
    const auto owned = r.makeRun();
    TAutoPlayRun &run = *owned;
    r.list->Panel1.ensure()->et3->setText(QStringLiteral("x"));
    r.list->Panel1.ensure()->TrackBar1->setValue(100);
    run.SpeedButton2Click(r.list->Panel1.ensure()->settings());
    EXPECT_EQ(r.host.player.vol, 0);
    for (int i = 0; i < 2; ++i)
        EXPECT_THROW(run.Timer2Timer(), EConvertError);
    EXPECT_TRUE(run.Timer2->isActive());
}

} // namespace
