#include "engine/time/Clock.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace eng {
namespace {

TEST(Clock, UtcDayOfMonth) {
    struct Case {
        std::int64_t ms;
        int day;
    };
    constexpr std::int64_t kDay = 86'400'000;
    for (const Case& c : {Case{0, 1},                       // 1970-01-01
                          Case{kDay - 1, 1},                // its last millisecond
                          Case{kDay, 2},
                          Case{-1, 31},                     // 1969-12-31, before the epoch
                          Case{1'700'000'000'000, 14},      // 2023-11-14 22:13 UTC
                          Case{951'782'400'000, 29},        // 2000-02-29, a leap day
                          Case{951'782'400'000 + kDay, 1},
                          // The ends of the clock: 292 million years either way.
                          Case{INT64_MAX, 17},              // 292278994-08-17
                          Case{INT64_MIN, 16}}) {           // -292275055-05-16
        Clock clock;
        clock.setRealTime(c.ms);
        EXPECT_EQ(clock.utcDayOfMonth(), c.day) << c.ms;
    }
}

TEST(Clock, GameTimeMovesOnlyForwardAndCarriesRealTimeWithIt) {
    Clock clock;
    clock.setRealTime(1'000'000);
    clock.advance(250);
    clock.advance(-100);  // never backwards
    clock.advance(0);
    EXPECT_EQ(clock.nowMs(), 250);
    EXPECT_EQ(clock.realTimeMs(), 1'000'250);

    // Time with no frames moves only the real clock, either way.
    clock.jumpRealTime(-2'000'000);
    EXPECT_EQ(clock.realTimeMs(), -999'750);
    EXPECT_EQ(clock.nowMs(), 250);
}

TEST(Clock, RealTimeKeepsPaceWithGameTimeOverFractionalFrames) {
    // 55 frames of 1000/55 ms are one second of play; a real-time countdown must see the
    // same second, not lose the fraction of every frame.
    Clock clock;
    for (int i = 0; i < 55 * 60; ++i) clock.advance(1000.0 / 55);
    EXPECT_NEAR(clock.nowMs(), 60'000, 1e-6);
    EXPECT_NEAR(static_cast<double>(clock.realTimeMs()), 60'000, 1);
}

TEST(Clock, NeitherClockWrapsWhateverItIsTold) {
    Clock clock;
    clock.setRealTime(INT64_MAX);
    clock.advance(1000);
    EXPECT_EQ(clock.realTimeMs(), INT64_MAX);
    clock.jumpRealTime(9'223'372'036'854'775'000);
    EXPECT_EQ(clock.realTimeMs(), INT64_MAX);
    clock.jumpRealTime(INT64_MIN);
    EXPECT_EQ(clock.realTimeMs(), -1);
    clock.jumpRealTime(INT64_MIN);
    EXPECT_EQ(clock.realTimeMs(), INT64_MIN);

    Clock game;
    game.advance(1e300);
    EXPECT_EQ(game.gameMs(), INT64_MAX);
    game.advance(1e300);
    EXPECT_EQ(game.gameMs(), INT64_MAX);
    game.advance(std::nan(""));
    game.advance(-std::numeric_limits<double>::infinity());
    EXPECT_EQ(game.gameMs(), INT64_MAX);
}

}  // namespace
}  // namespace eng
