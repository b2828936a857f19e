#include "common/pathcodec.h"
#include "data/skinstore.h"
#include "player/commandline.h"
#include "player/mainlayout.h"
#include "player/metadatachange.h"
#include "player/platformsetup.h"
#include "player/tform_main.h"
#include "player/timetext.h"
#include "playlist/listcontrols.h"
#include "playlist/tform_list.h"
#include "session/shufflepick.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <gtest/gtest.h>
#include <set>
#include <vector>

TEST(FormatMmss, DropsHoursAndPadsToTwoDigits)
{
    const struct
    {
        int32_t ms;
        const char *text;
    } cases[] = {
        {0, "00:00"},       {999, "00:00"},     {59999, "00:59"},   {60000, "01:00"},
        {3723000, "02:03"}, {3599999, "59:59"}, {3600000, "00:00"}, {2147483647, "31:23"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(format_mmss(c.ms), QString::fromLatin1(c.text)) << c.ms;
}

TEST(Progress, BarFollowsPositionAndSurvivesZeroLength)
{
    EXPECT_EQ(progressPermille(50000, 200000), 250);
    EXPECT_EQ(progressPermille(199999, 200000), 999); // truncated, not rounded
    EXPECT_EQ(progressPermille(1234, 0), 0);
    EXPECT_EQ(seekTarget(240000, 500), 120000);
    EXPECT_EQ(seekTarget(1001, 999), 999); // 999.999 truncates towards zero
}

namespace {
ShuffleDraw fixed(int r)
{
    return [r](int) { return r; };
}
QStringList pool(std::initializer_list<const char *> items)
{
    QStringList out;
    for (const char *s : items)
        out << QString::fromLatin1(s);
    return out;
}
} // namespace

TEST(ShufflePick, TakesFirstEntryAtOrAfterTheDrawWrapping)
{
    const struct
    {
        QStringList before;
        int r;
        int expected;
        QStringList after;
    } cases[] = {
        {pool({"a", "", "c"}), 1, 2, pool({"a", "", ""})},
        {pool({"", "", "c"}), 0, 2, pool({"", "", ""})},
        {pool({"a", "b", ""}), 2, 0, pool({"", "b", ""})}, // wraps to the start
        {pool({"", "", ""}), 1, 3, pool({"", "", ""})},    // used up: unchanged
        {pool({}), 0, 0, pool({})},                        // empty pool: nothing to draw
    };
    for (const auto &c : cases) {
        QStringList p = c.before;
        EXPECT_EQ(shuffle_pick(p, fixed(c.r)), c.expected) << c.before.join(u',').toStdString();
        EXPECT_EQ(p, c.after);
    }
}

TEST(ShufflePick, ClockDrawEmptiesAPoolInAsManyDraws)
{
    QStringList p = pool({"a", "b", "c", "d", "e"});
    std::set<int> seen;
    for (int i = 0; i < 5; ++i) {
        const int r = clockDraw(5);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 5);
        seen.insert(shuffle_pick(p));
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(shuffle_pick(p), 5);
}

TEST(ListWindowPlace, UnderTheMainWindowOrAboveItKeptOnTheScreen)
{
    const QRect screen(0, 0, 1280, 1024);
    const QSize list(317, 300);
    const struct
    {
        QRect main;
        QPoint expected;
    } cases[] = {
        {{221, 131, 340, 59}, {221, 190}},  // first start: right under it
        {{790, 0, 340, 30}, {790, 30}},     // small mode at the top of the screen
        {{100, 900, 340, 59}, {100, 600}},  // no room below: right above it
        {{1100, 400, 340, 59}, {963, 459}}, // off the right edge: pulled in
        {{-50, 300, 340, 59}, {0, 359}},    // off the left edge
    };
    for (const auto &c : cases)
        EXPECT_EQ(listWindowPlace(c.main, list, screen), c.expected)
            << c.main.x() << "," << c.main.y();
    // A screen lower than both windows: the list keeps to the top edge.
    EXPECT_EQ(listWindowPlace(QRect(0, 100, 340, 59), list, QRect(0, 0, 800, 250)), QPoint(0, 0));
}

TEST(CommandLine, PathsUrisAndTheAlarmSwitch)
{
    const QByteArray cwd = "/home/u/music";
    const struct
    {
        QList<QByteArray> args;
        bool alarm;
        std::vector<const char *> paths;
        std::vector<const char *> refused;
    } cases[] = {
        {{}, false, {}, {}},
        {{"-auto"}, true, {}, {}},
        // Only the first argument, exactly as written, is the switch; the rest is ignored.
        {{"-auto", "a.mp3"}, true, {}, {}},
        {{"a.mp3", "-auto"}, false, {"/home/u/music/a.mp3", "/home/u/music/-auto"}, {}},
        {{"-AUTO"}, false, {"/home/u/music/-AUTO"}, {}},
        // "--" ends the options: after it a name like one is a file; a second is too.
        {{"a.mp3", "--", "--help", "--"},
         false,
         {"/home/u/music/a.mp3", "/home/u/music/--help", "/home/u/music/--"},
         {}},
        {{"../b.wav", "./c d.mp3", "/x//y/./z.mp3"},
         false,
         {"/home/u/b.wav", "/home/u/music/c d.mp3", "/x/y/z.mp3"},
         {}},
        {{"file:///tmp/a%20b.mp3", "file://localhost/tmp/c.mp3"},
         false,
         {"/tmp/a b.mp3", "/tmp/c.mp3"},
         {}},
        // Above the root is the root.
        {{"../../../../etc/passwd", "file:///a/../../etc/group"},
         false,
         {"/etc/passwd", "/etc/group"},
         {}},
        // A colon after the first slash makes no scheme.
        {{"./a:b.mp3", "/m/a:b.mp3"}, false, {"/home/u/music/a:b.mp3", "/m/a:b.mp3"}, {}},
        {{"http://radio/x.mp3", "file://otherhost/a.mp3", "a.mp3"},
         false,
         {"/home/u/music/a.mp3"},
         {"http://radio/x.mp3", "file://otherhost/a.mp3"}},
        {{""}, false, {}, {}},
    };
    auto strings = [](const std::vector<const char *> &texts) {
        QStringList out;
        for (const char *t : texts)
            out << QString::fromUtf8(t);
        return out;
    };
    for (const auto &c : cases) {
        const TCommandLine line = TCommandLine::parse(c.args, cwd);
        EXPECT_EQ(line.alarm, c.alarm) << c.args.join(' ').constData();
        EXPECT_EQ(line.paths, strings(c.paths)) << c.args.join(' ').constData();
        EXPECT_EQ(line.refused, strings(c.refused)) << c.args.join(' ').constData();
    }
}

TEST(CommandLine, BytesThatAreNotUtf8SurviveAsTheSamePath)
{
    const QByteArray latin1 = "/m/caf\xe9.mp3";
    for (const QByteArray &arg : {latin1, QByteArray("file:///m/caf%E9.mp3")}) {
        const TCommandLine line = TCommandLine::parse({arg}, "/");
        ASSERT_EQ(line.paths.size(), 1) << arg.constData();
        EXPECT_EQ(encodePath(line.paths.first()), latin1) << arg.constData();
    }
}

TEST(ControlTable, EveryControlOfBothWindowsDrawsFromTheDeliveredSkin)
{
    TSkinGraphics store;
    loadDeliveredSkin(store);
    EXPECT_EQ(checkSkinControls(mainControlTable(), store), QStringList());
    EXPECT_EQ(checkSkinControls(listControlTable(), store), QStringList());
}

TEST(ControlTable, ReportsEveryRowThatCannotWork)
{
    TSkinGraphics store;
    loadDeliveredSkin(store);
    using F = TForm_main;
    const TSkinControlDef<F> table[] = {
        {SKIN_CONTROL(F, Button_play), .graphic = "paly.bmp", .onClick = &F::N15Click},
        {SKIN_CONTROL(F, Button_stop), .graphic = "stop.bmp", .onMouseDown = &F::N16Click},
        {.name = "Button_pause", .member = &F::Button_play, .graphic = "pause.bmp"},
        {SKIN_CONTROL(F, Button_stop), .graphic = "stop.bmp"},
        {SKIN_CONTROL(F, messages_window), .graphic = "stat.bmp"},
    };
    EXPECT_EQ(checkSkinControls<F>(table, store),
              (QStringList{
                  QStringLiteral("Button_play: no graphic \"paly.bmp\" in the skin"),
                  QStringLiteral("Button_stop: only sliders report the mouse here"),
                  QStringLiteral("Button_pause: the member of Button_play"),
                  QStringLiteral("Button_stop: listed twice"),
                  QStringLiteral("messages_window: built by hand, yet given a graphic"),
              }));
}

TEST(MetadataLength, AMoveUnderASecondIsHeldAndAnythingElseAnnounced)
{
    const auto meta = [](const char *title, qlonglong lengthUs) {
        QVariantMap m{{QStringLiteral("xesam:title"), QString::fromLatin1(title)}};
        if (lengthUs >= 0)
            m.insert(QStringLiteral("mpris:length"), lengthUs);
        return m;
    };
    const struct
    {
        QVariantMap announced, now;
        qlonglong sent; // the length in `now` afterwards, -1 none
    } cases[] = {
        {meta("a", 29041000), meta("a", 29630000), 29041000}, // estimate moving: held
        {meta("a", 29041000), meta("a", 28100000), 29041000},
        {meta("a", 29041000), meta("a", 30041000), 30041000}, // a whole second: sent
        {meta("a", 29041000), meta("a", 27000000), 27000000},
        {meta("a", -1), meta("a", 29041000), 29041000},       // becomes known
        {meta("a", 29041000), meta("a", -1), -1},             // goes
        {meta("a", 29041000), meta("b", 29300000), 29300000}, // another track
        {QVariantMap(), meta("a", 5000), 5000},
    };
    for (const auto &c : cases) {
        QVariantMap now = c.now;
        holdLengthJitter(c.announced, now);
        EXPECT_EQ(now.value(QStringLiteral("mpris:length"), qlonglong(-1)).toLongLong(), c.sent)
            << c.announced.value(QStringLiteral("mpris:length")).toLongLong() << " -> "
            << c.now.value(QStringLiteral("mpris:length")).toLongLong();
        EXPECT_EQ(now.value(QStringLiteral("xesam:title")),
                  c.now.value(QStringLiteral("xesam:title")));
    }
}

TEST(Platform, XcbWhateverTheSessionSaysOfWaylandAndTheUsersOtherChoiceStands)
{
    const struct
    {
        QByteArray user;
        bool alarm;
        QByteArray platform;
        bool needsX;
    } cases[] = {
        {"", false, "xcb;offscreen", true},
        {"", true, "xcb;offscreen", false},
        {"wayland", false, "xcb;offscreen", true},
        {"Wayland-EGL", true, "xcb;offscreen", false},
        {"wayland;xcb", false, "xcb;offscreen", true},
        {"xcb", false, "xcb;offscreen", true},
        {"offscreen", false, "", false},
        {"vnc", true, "", false},
        {"wayland;offscreen", false, "", false},
    };
    for (const auto &c : cases) {
        const TPlatformChoice choice = choosePlatform(c.user, c.alarm);
        EXPECT_EQ(choice.platform, c.platform) << c.user.constData() << " " << c.alarm;
        EXPECT_EQ(choice.needsX, c.needsX) << c.user.constData() << " " << c.alarm;
    }
}

TEST(Platform, ScreenScaleFactorsAreRoundedToWholeOnes)
{
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"1.5", "2"},
        {"1.25", "1"},
        {"2", "2"},
        {"0.75", "1"},
        {"2.6", "3"},
        {"eDP-1=1.5;HDMI-1=1;", "eDP-1=2;HDMI-1=1;"},
        {"DP-2=1.49", "DP-2=1"},
        // Nothing that Qt could not read either is changed.
        {"big", "big"},
        {"a=;b=x", "a=;b=x"},
        {"-1", "-1"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(roundedScreenScaleFactors(in), out) << in.constData();
}
