#include "engine/time/Clock.hpp"

#include <gtest/gtest.h>

#include <cstdint>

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
                          Case{951'782'400'000 + kDay, 1}}) {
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

}  // namespace
}  // namespace eng
