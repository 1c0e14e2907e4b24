// The lobby's draws, delays, drag bounds, tap rule and station views, as tables.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.hpp"
#include "game/specialized/DressupGameRules.hpp"

namespace game::lobby {
namespace {

// u that rounds to r under round(u × 99), half up.
double uFor(int r) { return r / 99.0; }

TEST(LobbyWish, BoundariesPerNumberOfOpenStations) {
    const std::vector<int> all{1, 2, 3, 4, 5};
    struct Row {
        int n;
        int r;
        int station;
    };
    const Row rows[] = {
        {1, 0, 1},  {1, 99, 1},
        {2, 49, 1}, {2, 50, 2}, {2, 99, 2},
        {3, 39, 1}, {3, 40, 2}, {3, 79, 2}, {3, 80, 3}, {3, 99, 3},
        {4, 34, 1}, {4, 35, 2}, {4, 69, 2}, {4, 70, 3}, {4, 84, 3}, {4, 85, 4},
        {5, 0, 1},  {5, 34, 1}, {5, 35, 2}, {5, 69, 2}, {5, 70, 3}, {5, 79, 3},
        {5, 80, 4}, {5, 89, 4}, {5, 90, 5}, {5, 99, 5},
    };
    for (const Row& row : rows) {
        const std::span<const int> open(all.data(), static_cast<std::size_t>(row.n));
        EXPECT_EQ(wishFromDraw(open, uFor(row.r)), row.station) << "n=" << row.n << " r=" << row.r;
    }
    // Half-up rounding: 49.5 is 50.
    EXPECT_EQ(wishFromDraw(std::span<const int>(all.data(), 2), 49.5 / 99), 2);
    EXPECT_EQ(wishFromDraw(std::span<const int>(all.data(), 2), 49.49 / 99), 1);
}

TEST(LobbyWish, StationsAreTakenFromTheOpenListInIndexOrder) {
    const std::vector<int> open{1, 3};  // Dressup and Watches
    EXPECT_EQ(wishFromDraw(open, uFor(10)), 1);
    EXPECT_EQ(wishFromDraw(open, uFor(60)), 3);
}

TEST(LobbyWish, ForcedPositionIgnoresTheDrawButTakesIt) {
    const std::vector<int> open{1, 2};
    eng::Random random;
    random.queue({0.99, 0.0});
    EXPECT_EQ(drawWish(open, random, 0), 1);
    EXPECT_EQ(drawWish(open, random, 1), 2);
    EXPECT_EQ(random.drawsTaken(), 2u);
    // Alone, a wish still takes its draw.
    const std::vector<int> one{1};
    random.queue({0.5, 0.25});
    EXPECT_EQ(drawWish(one, random), 1);
    EXPECT_EQ(random.next(), 0.25);
}

TEST(LobbyDelay, QuickArrivalsTakeNoDrawOthersTenToFifteenSeconds) {
    eng::Random random;
    random.queue({0.7});
    EXPECT_EQ(arrivalDelayMs(true, random), 1000);
    EXPECT_EQ(random.queued(), 1u);
    struct Row {
        double u;
        double ms;
    };
    for (const Row& row : {Row{0.0, 10000}, Row{0.099, 10000}, Row{0.1, 11000}, Row{0.5, 13000},
                           Row{0.899, 14000}, Row{0.9, 15000}, Row{0.9999, 15000}}) {
        eng::Random r;
        r.queue({row.u});
        EXPECT_EQ(arrivalDelayMs(false, r), row.ms) << row.u;
    }
}

TEST(LobbyLook, NextInOrderRedrawnOnCollisionShuffledWhenFull) {
    std::array<int, 5> order{3, 1, 4, 5, 2};
    eng::Random random;
    // Two seated (looks 3 and 1): entry 2 of the order is 4, free.
    EXPECT_EQ(chooseLook(order, std::vector<int>{3, 1}, random), 4);
    EXPECT_EQ(random.drawsTaken(), 0u);
    // Entry 2 is 4, already seated: re-drawn until free (0.0 -> 1 taken too, 0.5 -> 3).
    random.queue({0.0, 0.5});
    EXPECT_EQ(chooseLook(order, std::vector<int>{4, 1}, random), 3);
    EXPECT_EQ(random.queued(), 0u);
    // Full hall: five shuffle draws, then one look draw.
    random.queue({0, 0, 0, 0, 0, 0.3});
    EXPECT_EQ(chooseLook(order, std::vector<int>{1, 2, 3, 4, 5}, random), 2);
    EXPECT_EQ(random.queued(), 0u);
    EXPECT_EQ(order, (std::array<int, 5>{1, 4, 5, 2, 3}));
}

TEST(LobbyPan, BoundsKeepTheScreenCovered) {
    const double w = 2560, h = 1760;
    struct Row {
        eng::Point in, out;
    };
    for (const Row& row : {Row{{1250, 450}, {1250, 450}}, Row{{5000, 450}, {1280, 450}},
                           Row{{-5000, 450}, {-256, 450}}, Row{{1250, 5000}, {1250, 880}},
                           Row{{1250, -5000}, {1250, -280}}}) {
        EXPECT_EQ(clampToPan(row.in, w, h), row.out);
    }
    // Zoomed, the displayed size is larger and so is the room to move.
    const eng::Rect zoomed = panBounds(w * 1.6, h * 1.6);
    EXPECT_DOUBLE_EQ(zoomed.x, 1024 - w * 0.8);
    EXPECT_DOUBLE_EQ(zoomed.right(), w * 0.8);
}

TEST(LobbyTap, ReleaseWithin150MsIsATapAndAlwaysInTheTutorial) {
    EXPECT_TRUE(isTap(1000, 1149, false));
    EXPECT_FALSE(isTap(1000, 1150, false));
    EXPECT_TRUE(isTap(1000, 1300, true));
}

TEST(LobbyViews, StationZoomKeepsItsHallPointAtTheScreenCentre) {
    // At scale 1 the fixed station views of the hall.
    EXPECT_EQ(viewKeeping(stationHallPoint(0), 1), (eng::Point{140, 855}));
    EXPECT_EQ(viewKeeping(stationHallPoint(3), 1), (eng::Point{-135, 370}));
    for (int st = 0; st < 5; ++st) {
        const eng::Point h = stationHallPoint(st);
        const eng::Point v = viewKeeping(h, kZoomScale);
        EXPECT_NEAR(v.x + kZoomScale * h.x, 512, 1e-9);
        EXPECT_NEAR(v.y + kZoomScale * h.y, 300, 1e-9);
    }
}

}  // namespace
}  // namespace game::lobby
