// The lucky cards on their own art: the opening, one pick, the reveal and the credit.
#include "game/reusables/minigames/luckyGameClass.hpp"

#include <gtest/gtest.h>

#include "MinigameHarness.hpp"

namespace game {
namespace {

using testing::MinigameHarness;
using testing::find;

// The shuffle is fixed through queued draws and the player starts with 100 coins, so each later
// frame and balance is a known number.
struct Lucky : ::testing::Test {
    void open() {
        h.rec->set("punctaj", 100);
        h.hearEnds();
        // Shuffle draws: i=5<->0, 4<->1, 3<->3, 2<->2, 1<->1, 0<->0: order 6 5 3 4 2 1.
        h.draws({0.0, 0.2, 0.55, 0.4, 0.2, 0.0});
        game = &h.show(std::make_unique<luckyGameClass>(*h.engine, *h.vars, *h.root));
    }
    // The name passed to find points into a temporary string that lives until the end of this
    // statement, so it must not be kept for later use.
    eng::Clip* back(int k) const { return find(game, {"luckyGame", ("peste_" + std::to_string(k)).c_str()}); }
    eng::Clip* face(int k) const { return find(game, {"luckyGame", ("mc_" + std::to_string(k)).c_str()}); }
    MinigameHarness h;
    luckyGameClass* game = nullptr;
};

TEST_F(Lucky, DealsEachPrizeOnceAndKeepsTheFacesEdgeOnThroughTheOpening) {
    open();
    // A draw u picks place floor(6u) out of all six at every step, so 0.55 gives 3 and 0.4 gives
    // 2. From 1 2 3 4 5 6 the first swap gives 6 2 3 4 5 1 and the second 6 5 3 4 2 1; the rest
    // swap a place with itself.
    EXPECT_EQ(game->order(), (std::array<int, 6>{6, 5, 3, 4, 2, 1}));
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(face(k)->currentFrame(), game->order()[static_cast<std::size_t>(k - 1)]);
    h.run(2500);
    EXPECT_FALSE(game->picking());
    h.tap(back(2));  // a click in the opening does nothing
    h.run(1600);
    // Picking opens between 2500 and 4100 ms, hence the 4100 ms wait in the next test.
    EXPECT_TRUE(game->picking());
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(face(k)->scaleX(), 0) << k;
        EXPECT_EQ(back(k)->alpha(), 1) << k;
    }
    EXPECT_EQ(find(game, {"luckyGame", "mcIntro"}), nullptr);
}

TEST_F(Lucky, OnePickPaysItsFaceOnceAfterTheRevealThenEnds) {
    open();
    h.run(4100);
    h.tap(back(2));  // face 2 shows prize state 5: 100 coins
    // The second tap falls on a closed pick: face 3 keeps its inner frame at 1.
    h.tap(back(3));
    h.run(400);
    EXPECT_EQ(h.vars->_baniG, 100);
    EXPECT_EQ(find(face(2), {"mc"})->currentFrame(), 2);
    EXPECT_EQ(find(face(3), {"mc"})->currentFrame(), 1);
    EXPECT_EQ(h.coins(), 100) << "paid after the reveal";
    h.run(400 + 5 * 300 + 100);
    EXPECT_EQ(h.coins(), 200);
    EXPECT_EQ(h.counter(), "200");
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(face(k)->scaleX(), 1) << k;
    EXPECT_EQ(h.finals, 0);
    h.run(500);
    EXPECT_EQ(h.finals, 1);
    EXPECT_EQ(find(game, {"luckyGame"}), nullptr);
    // Two more seconds after the end show that nothing is paid twice.
    h.run(2000);
    EXPECT_EQ(h.coins(), 200);
}

}  // namespace
}  // namespace game
