// The coin rain: thirty coins from shuffled lanes, the last landing at 4.4 s, on the visual draws.
#include "game/reusables/minigames/animWinClass.hpp"

#include <gtest/gtest.h>

#include <set>

#include "MinigameHarness.hpp"

namespace game {
namespace {

using testing::MinigameHarness;

TEST(CoinRain, ThirtyLanesAndTheLastCoinDownAtFourPointFourSeconds) {
    MinigameHarness h;
    // Queues one game draw that must still be there afterwards: taking it for the lanes would
    // shift the results of later game draws.
    h.draws({0.5});
    auto& rain = h.root->add(std::make_unique<animWinClass>(*h.engine));
    int done = 0;
    auto token = rain.on(animWinClass::kFinalAnimWin, [&](eng::Event&) { ++done; });
    ASSERT_EQ(rain.numChildren(), 30u);
    std::set<double> lanes;
    for (std::size_t i = 0; i < rain.numChildren(); ++i) {
        EXPECT_EQ(rain.childAt(i)->name(), "banMc");
        EXPECT_EQ(rain.childAt(i)->y(), -20);
        lanes.insert(rain.childAt(i)->x());
    }
    // A set drops duplicates, so thirty values mean that no two coins share a lane.
    EXPECT_EQ(lanes.size(), 30u);
    EXPECT_EQ(*lanes.begin(), 35);
    EXPECT_EQ(*lanes.rbegin(), 1050);
    EXPECT_EQ(h.engine->random().queued(), 1u) << "the rain takes no game draw";
    // The two runs stop at 4350 and 4450 ms, on either side of the last landing, and the final
    // event must come only with that thirtieth coin.
    h.run(4350);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(rain.landed(), 29);
    h.run(100);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(rain.childAt(29)->y(), 700);
}

}  // namespace
}  // namespace game
