#include "player/shufflepick.h"
#include "player/timetext.h"

#include <gtest/gtest.h>
#include <set>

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
