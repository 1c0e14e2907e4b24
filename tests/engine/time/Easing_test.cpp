/*
 * Tests ease() as a plain function from progress to value, with no state to set up. The first two
 * tests pin exact ends and worked midpoints, and the last two sample a curve densely to check its
 * shape: the dip of BackIn and the bounds of BounceOut.
 */
#include "engine/time/Easing.hpp"

#include <gtest/gtest.h>

#include <iomanip>

namespace eng {
namespace {

// A curve left out of this list escapes the end checks below.
constexpr Easing kAll[] = {Easing::Linear, Easing::QuadOut, Easing::BounceOut, Easing::BackIn};

TEST(Easing, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (Easing e : kAll) {
        EXPECT_EQ(ease(e, 0.0), 0.0) << static_cast<int>(e);
        // Compared exactly, since a polynomial can miss 1 in its last bits. A failure prints 17
        // digits, enough to tell two neighbouring doubles apart.
        EXPECT_EQ(ease(e, 1.0), 1.0)
            << static_cast<int>(e) << ": " << std::setprecision(17) << ease(e, 1.0);
        // Progress outside [0, 1] (a late frame, a negative step) is held at the ends.
        EXPECT_EQ(ease(e, -0.5), 0.0) << static_cast<int>(e);
        EXPECT_EQ(ease(e, 3.0), 1.0) << static_cast<int>(e);
    }
}

TEST(Easing, KnownMidpoints) {
    struct Case {
        Easing e;
        double t, expected;
    };
    // QuadOut is 1 - (1 - t)^2, so 0.25 gives 1 - 0.5625 = 0.4375.
    for (const Case& c : {Case{Easing::Linear, 0.5, 0.5},
                          Case{Easing::Linear, 0.25, 0.25},
                          Case{Easing::QuadOut, 0.5, 0.75},
                          Case{Easing::QuadOut, 0.25, 0.4375},
                          // one case in each of the four arcs of the bounce
                          Case{Easing::BounceOut, 0.25, 0.47265625},
                          Case{Easing::BounceOut, 0.5, 0.765625},
                          Case{Easing::BounceOut, 0.75, 0.97265625},
                          Case{Easing::BounceOut, 0.95, 0.98453125},
                          Case{Easing::BounceOut, 1 / 2.75, 1.0},  // the first landing
                          Case{Easing::BackIn, 0.5, -0.0876975}}) {
        EXPECT_NEAR(ease(c.e, c.t), c.expected, 1e-12)
            << static_cast<int>(c.e) << " at " << c.t;
    }
}

TEST(Easing, BackInDipsBelowZeroEarlyThenRisesToOne) {
    double lowest = 1;
    double lowestAt = 0;
    for (int i = 1; i < 100; ++i) {
        const double t = i / 100.0;
        const double v = ease(Easing::BackIn, t);
        if (v < lowest) {
            lowest = v;
            lowestAt = t;
        }
    }
    EXPECT_NEAR(lowest, -0.1, 0.001);  // the classic 10% dip
    // Samples lie 0.01 apart, so the tolerance allows the neighbouring one.
    EXPECT_NEAR(lowestAt, 0.42, 0.011);
    EXPECT_LT(ease(Easing::BackIn, 0.2), 0);
    EXPECT_LT(ease(Easing::BackIn, 0.62), 0);
    // The curve crosses zero at about 0.63, between these two samples.
    EXPECT_GT(ease(Easing::BackIn, 0.64), 0);
}

TEST(Easing, BounceOutNeverLeavesZeroToOne) {
    for (int i = 0; i <= 1000; ++i) {
        const double v = ease(Easing::BounceOut, i / 1000.0);
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 1);
    }
}

}  // namespace
}  // namespace eng
