#include <gtest/gtest.h>

#include <vector>

#include "game/specialized/levels/levelWeddingRules.hpp"

namespace game {
namespace {

using namespace wedding;

TEST(WeddingMaterial, PatternAndCutState) {
    struct Case {
        int item, pattern, cut;
    };
    const Case cases[] = {{0, 1, 2}, {4, 1, 6}, {5, 2, 2}, {7, 2, 4}, {19, 4, 6}, {24, 5, 6},
                          // out of range reads as the nearest material, never a state past the art
                          {-3, 1, 2}, {40, 5, 6}};
    for (const Case& c : cases) {
        EXPECT_EQ(patternOf(c.item), c.pattern) << c.item;
        EXPECT_EQ(cutState(c.item), c.cut) << c.item;
    }
}

TEST(WeddingSwipe, DirectionAndDistance) {
    const eng::Point start{435, 250};
    struct Case {
        int step;
        double dx, dy;
        bool counts;
    };
    const Case cases[] = {
        {SwipeRight, 100, 0, false}, {SwipeRight, 101, 0, true},   {SwipeRight, -150, 0, false},
        {SwipeRight, 0, 300, false}, {SwipeLeft, -100, 0, false},  {SwipeLeft, -101, 0, true},
        {SwipeLeft, 150, 0, false},  {SwipeDown, 0, 200, false},   {SwipeDown, 0, 201, true},
        {SwipeDown, 0, -250, false}, {SwipeDown, 300, 0, false},   {Material, 500, 500, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(swipeCounts(c.step, start, {start.x + c.dx, start.y + c.dy}), c.counts)
            << c.step << " " << c.dx << "," << c.dy;
}

// Drags the pointer from `start` by `delta` a frame and counts the tape's advances until it
// runs on alone (or the frames run out).
int advancesOver(int step, eng::Point start, eng::Point delta, int frames) {
    int state = 1;
    eng::Point last = start;
    eng::Point now = start;
    for (int f = 0; f < frames && state < tapeRunsOnAt(step); ++f) {
        now = {now.x + delta.x, now.y + delta.y};
        if (swipeAdvances(step, last, now)) {
            ++state;
            last = now;
        }
    }
    return state - 1;
}

TEST(WeddingSwipe, TapeAdvancesUnreleased) {
    // Five advances across, fourteen down, each more than 20 points past the last one.
    EXPECT_EQ(tapeRunsOnAt(SwipeRight), 6);
    EXPECT_EQ(tapeRunsOnAt(SwipeLeft), 6);
    EXPECT_EQ(tapeRunsOnAt(SwipeDown), 15);
    EXPECT_EQ(advancesOver(SwipeRight, {435, 250}, {7, 0}, 100), 5);
    EXPECT_EQ(advancesOver(SwipeLeft, {155, 250}, {-7, 0}, 100), 5);
    EXPECT_EQ(advancesOver(SwipeDown, {435, 325}, {0, 10}, 100), 14);
    // An advance needs more than 20 points past the last one: 20 a frame advances every
    // other frame, 21 every frame.
    EXPECT_FALSE(swipeAdvances(SwipeRight, {0, 0}, {20, 0}));
    EXPECT_TRUE(swipeAdvances(SwipeRight, {0, 0}, {20.5, 0}));
    EXPECT_FALSE(swipeAdvances(SwipeDown, {0, 0}, {0, 20}));
    EXPECT_EQ(advancesOver(SwipeRight, {0, 0}, {20, 0}, 6), 3);
    EXPECT_EQ(advancesOver(SwipeRight, {0, 0}, {21, 0}, 3), 3);
    // The wrong way, or across a vertical swipe, never advances.
    EXPECT_EQ(advancesOver(SwipeRight, {435, 250}, {-30, 0}, 50), 0);
    EXPECT_EQ(advancesOver(SwipeLeft, {435, 250}, {30, 30}, 50), 0);
    EXPECT_EQ(advancesOver(SwipeDown, {435, 325}, {30, -30}, 50), 0);
    // A finger below the stage still advances the tape down until it runs on.
    EXPECT_EQ(advancesOver(SwipeDown, {435, 325}, {0, 40}, 40), 14);
}

TEST(WeddingPieces, PointCounts) {
    const int top[] = {8, 5, 8, 9, 9};
    const int bottom[] = {6, 6, 7, 9, 7};
    for (int p = 1; p <= kPatterns; ++p) {
        EXPECT_EQ(pointCount(true, p), top[p - 1]);
        EXPECT_EQ(pointCount(false, p), bottom[p - 1]);
    }
    EXPECT_EQ(pointCount(true, 0), 8);
    EXPECT_EQ(pointCount(false, 9), 7);
}

// Feeds the points touched in order; returns the segments drawn and whether the outline closed.
std::pair<int, bool> traced(int n, const std::vector<int>& touches) {
    Trace t;
    t.n = n;
    t.begin();
    int segments = 0;
    for (int p : touches)
        if (t.touch(p)) ++segments;
    return {segments, t.closed};
}

TEST(WeddingTrace, PointsInOrderPointZeroLast) {
    struct Case {
        int n;
        std::vector<int> touches;
        int segments;
        bool closed;
    };
    const std::vector<Case> cases{
        {8, {1, 2, 3, 4, 5, 6, 7, 0}, 8, true},
        {5, {1, 2, 3, 4, 0}, 5, true},
        // a skipped point holds the trace there until it is reached
        {8, {1, 3, 4, 2, 3, 4, 5, 6, 7, 0}, 8, true},
        // a later point first, and point 0 before the last point, do nothing
        {6, {5, 0, 1, 2, 3, 4, 5}, 5, false},
        {6, {1, 2, 3, 4, 5, 0, 1, 2}, 6, true},
    };
    for (const Case& c : cases) {
        const auto [segments, closed] = traced(c.n, c.touches);
        EXPECT_EQ(segments, c.segments) << c.n;
        EXPECT_EQ(closed, c.closed) << c.n;
    }
}

TEST(WeddingTrace, ReleaseStartsOverAtPointZero) {
    Trace t;
    t.n = 8;
    t.begin();
    EXPECT_TRUE(t.touch(1));
    EXPECT_TRUE(t.touch(2));
    t.reset();
    EXPECT_EQ(t.target, 0);
    EXPECT_EQ(t.counter, 0);
    EXPECT_FALSE(t.touch(3));
    t.begin();
    EXPECT_EQ(t.target, 1);
    EXPECT_EQ(t.last, 0);
}

TEST(WeddingList, Marks) {
    const ItemEntry owned{ItemEntry::Kind::Owned, 0};
    const ItemEntry price{ItemEntry::Kind::Price, 180};
    const ItemEntry video{ItemEntry::Kind::Video, 0};
    struct Case {
        bool owned;
        ItemEntry entry;
        bool videoReady;
        ListMarks marks;
    };
    const Case cases[] = {
        {true, owned, true, {}},          {true, owned, false, {}},
        {false, price, true, {true, false}}, {false, price, false, {true, false}},
        {false, video, true, {false, true}}, {false, video, false, {true, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(listMarks(c.owned, c.entry, c.videoReady), c.marks)
            << static_cast<int>(c.entry.kind) << " " << c.videoReady;
}

}  // namespace
}  // namespace game
