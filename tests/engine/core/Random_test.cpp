/*
 * Checks a random source that has two feeds: a sequence fixed by its seed, and a queue of chosen
 * values that is served first. Tests compare generators with equal seeds to show that the queue
 * never uses up seeded draws.
 */
#include "engine/core/Random.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

namespace eng {
namespace {

// Takes the generator by reference and moves it on, so repeated calls return successive stretches
// of one sequence.
std::vector<double> draws(Random& r, int n) {
    std::vector<double> out;
    for (int i = 0; i < n; ++i) out.push_back(r.next());
    return out;
}

TEST(Random, SameSeedSameSequenceOnEveryRun) {
    Random a(42), b(42), c(43);
    const auto fromA = draws(a, 50);
    EXPECT_EQ(fromA, draws(b, 50));
    EXPECT_NE(fromA, draws(c, 50));
    a.reseed(42);
    EXPECT_EQ(draws(a, 50), fromA);
    // Fifty distinct values rule out a generator that is stuck or runs in a short cycle.
    EXPECT_EQ(std::set<double>(fromA.begin(), fromA.end()).size(), fromA.size());
}

TEST(Random, SeededDrawsStayInTheUnitIntervalAndSpreadOverIt) {
    for (std::uint64_t seed : {0ULL, 1ULL, 0xFFFFFFFFFFFFFFFFULL}) {
        Random r(seed);
        int low = 0, high = 0;
        double sum = 0;
        constexpr int kN = 20000;
        for (int i = 0; i < kN; ++i) {
            const double v = r.next();
            ASSERT_GE(v, 0.0);
            ASSERT_LT(v, 1.0);
            // Each comparison adds 0 or 1. A tenth of 20000 draws is 2000, and the checks below
            // allow 500 either way.
            low += v < 0.1;
            high += v >= 0.9;
            sum += v;
        }
        EXPECT_NEAR(sum / kN, 0.5, 0.02) << seed;
        EXPECT_NEAR(low, kN / 10, kN / 40) << seed;
        EXPECT_NEAR(high, kN / 10, kN / 40) << seed;
    }
}

TEST(Random, QueuedValuesComeFirstThenTheSeededSequenceGoesOn) {
    Random fresh(7);
    const auto expected = draws(fresh, 4);

    Random r(7);
    // One seeded draw goes first, so the queue cuts in partway through the sequence.
    EXPECT_EQ(r.next(), expected[0]);
    r.queue({0.25, 0.5});
    r.queue({0.75});  // appended behind those still queued
    EXPECT_EQ(r.queued(), 3u);
    EXPECT_EQ(draws(r, 3), (std::vector<double>{0.25, 0.5, 0.75}));
    // Queued draws do not use up the seeded ones.
    EXPECT_EQ(draws(r, 3), (std::vector<double>{expected[1], expected[2], expected[3]}));
    // One seeded, three queued and three seeded again: queued draws are counted too.
    EXPECT_EQ(r.drawsTaken(), 7u);
}

TEST(Random, QueuedValuesAreHeldInsideTheUnitInterval) {
    Random r;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The first three must come back just under 1, the next three as 0, and the last two
    // unchanged.
    r.queue({1.0, 1.5, inf, -0.1, -inf, nan, 0.0, 0.999});
    const auto got = draws(r, 8);
    for (int i : {0, 1, 2}) {
        EXPECT_LT(got[i], 1.0) << i;
        EXPECT_GT(got[i], 0.9999999) << i;
        // A value held below 1 can never index past a list.
        EXPECT_EQ(static_cast<int>(got[i] * 5), 4) << i;
    }
    for (int i : {3, 4, 5, 6}) EXPECT_EQ(got[i], 0.0) << i;
    EXPECT_EQ(got[7], 0.999);
}

TEST(Random, TakeQueueHandsOverWhatIsLeftAndEmptiesIt) {
    Random r(3);
    Random twin(3);
    r.queue({0.1, 0.2, 0.3});
    EXPECT_EQ(r.next(), 0.1);
    EXPECT_EQ(r.takeQueue(), (std::vector<double>{0.2, 0.3}));
    EXPECT_EQ(r.queued(), 0u);
    EXPECT_TRUE(r.takeQueue().empty());
    // The twin has drawn nothing yet, so a match shows that neither the queued draw nor
    // takeQueue() touched the seeded sequence.
    EXPECT_EQ(r.next(), twin.next());
}

}  // namespace
}  // namespace eng
