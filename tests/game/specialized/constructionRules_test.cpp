/*
 * Checks the rules of a ten-minute countdown: one-second ticks, the mask position, the padded
 * texts, and the time left worked out from a stored start. A whole minute is held as 60 seconds
 * beside its own minute, so (9, 60) reads 09:00 and the next tick gives (8, 59).
 */
#include "game/specialized/constructionRules.hpp"

#include <gtest/gtest.h>

namespace game::construction {
namespace {

std::string shown(Countdown c) { return minutesText(c.min) + ":" + secondsText(c.sec); }

TEST(ConstructionTick, RunsExactlyTenMinutesOfTicks) {
    Countdown c = fresh();
    EXPECT_EQ(shown(c), "10:00");
    std::vector<std::string> seen;
    int ticks = 0;
    // The tick that ends the countdown is counted too: 599 ticks reach 00:01 and the 600th reports
    // finished.
    for (;;) {
        const Tick t = tick(c);
        ++ticks;
        if (t.finished) break;
        c = t.left;
        if (ticks == 1 || ticks == 60 || ticks == 61 || ticks == 599) seen.push_back(shown(c));
        // Ends the test if the countdown never finishes, which would otherwise loop for ever.
        ASSERT_LT(ticks, 700);
    }
    EXPECT_EQ(ticks, 600);
    EXPECT_EQ(seen, (std::vector<std::string>{"09:59", "09:00", "08:59", "00:01"}));
}

TEST(ConstructionTick, MaskRunsFromStartToNothing) {
    EXPECT_FALSE(maskX(fresh()).has_value());
    // 599 seconds left at 0.3 a second gives -179.7. A full ten minutes gives no position, and
    // neither does a pair with 60 seconds.
    EXPECT_DOUBLE_EQ(*maskX({9, 59}), -180.0 / 600 * 599);
    EXPECT_DOUBLE_EQ(*maskX({0, 1}), -0.3);
    EXPECT_FALSE(maskX({9, 60}).has_value());
}

TEST(ConstructionTick, PairsOutOfRangeStillEnd) {
    // (0, 0) left running by a damaged record would count down for ever.
    EXPECT_TRUE(tick({0, 0}).finished);
    EXPECT_TRUE(tick({-4, -9}).finished);
    // Oversized parts are cut to 10 minutes and 60 seconds before the tick, so (2, 500) counts as
    // 02:00 and leaves 01:59.
    EXPECT_EQ(tick({99, 60}).left, (Countdown{9, 59}));
    EXPECT_EQ(tick({2, 500}).left, (Countdown{1, 59}));
}

TEST(ConstructionTick, TextsPadAndBlankTheEnds) {
    EXPECT_EQ(minutesText(10), "10");
    EXPECT_EQ(minutesText(4), "04");
    EXPECT_EQ(minutesText(0), "00");
    EXPECT_EQ(secondsText(60), "00");
    EXPECT_EQ(secondsText(0), "00");
    EXPECT_EQ(secondsText(7), "07");
    EXPECT_EQ(secondsText(40), "40");
}

// Part seconds are dropped from the elapsed time, so 0.9 s still leaves the full ten minutes. A
// start in the future is moved to now.
TEST(ConstructionSetUp, FromRealTime) {
    struct Case {
        double elapsedS;
        bool over;
        Countdown left;
        bool moved;
    };
    const Case cases[] = {
        {-30, false, {10, 60}, true}, {0, false, {10, 60}, false},   {0.9, false, {10, 60}, false},
        {320, false, {4, 40}, false}, {599, false, {0, 1}, false},   {600, true, {0, 0}, false},
        {7200, true, {0, 0}, false},  {60, false, {9, 60}, false},   {120, false, {8, 60}, false},
    };
    const double start = 1.7e12;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elapsedS);
        const Resumed s = fromRealTime(start, start + c.elapsedS * 1000);
        EXPECT_EQ(s.over, c.over);
        EXPECT_EQ(s.left, c.left);
        EXPECT_EQ(s.startMovedToNow, c.moved);
    }
    EXPECT_TRUE(fromRealTime(0, start).over) << "a start read as 0 is long over";
    EXPECT_EQ(counterForm(280), (Countdown{4, 40}));
    EXPECT_EQ(counterForm(0), (Countdown{0, 0}));
}

}  // namespace
}  // namespace game::construction
