// The spin wheel on its own art: the lever pulled by the pointer, the reel, the prizes.
#include "game/reusables/minigames/spinGameClass.hpp"

#include <gtest/gtest.h>

#include "MinigameHarness.hpp"

namespace game {
namespace {

using testing::MinigameHarness;
using testing::find;

struct Spin : ::testing::Test {
    // Spins, cards, coins and the bonus flag are set before the game is built, as it shows and
    // spends the saved values.
    void open(int spins, int cards = 0, bool bonus = false) {
        h.rec->set("spin", spins);
        h.rec->set("scratch", cards);
        h.rec->set("punctaj", 500);
        h.vars->_bolBonus = bonus;
        h.hearEnds();
        game = &h.show(std::make_unique<spinGameClass>(*h.engine, *h.vars, *h.root));
        game->startGame();
        h.frame();
    }
    eng::Clip* part(const char* name) const { return find(game, {"spinMc", name}); }
    eng::Clip* strip() const { return find(game, {"spinMc", "mcPrize", "mc"}); }
    // Presses the lever at rest and moves down in `steps` moves of `dy`, a frame apart.
    void pull(int steps, double dy = 10) {
        // The press at y 260 is the base for the first move. At the default 10 points every move
        // passes the 5 point limit and steps the lever by one frame, so eight moves take it from
        // frame 1 to frame 9.
        h.press(860, 260);
        h.frame();
        for (int i = 1; i <= steps; ++i) {
            h.move(860, 260 + dy * i);
            h.frame();
        }
    }
    MinigameHarness h;
    spinGameClass* game = nullptr;
};

TEST_F(Spin, ShowsTheSpinsAndUsesNoneForAPressWithoutAPull) {
    open(2);
    EXPECT_EQ(h.textOf(find(game, {"spinMc"}), "txtT"), "Spins: 2");
    EXPECT_EQ(strip()->y(), -805);
    h.tap(part("maneta"));
    h.run(200);
    EXPECT_EQ(h.saved("spin"), 2);
    EXPECT_EQ(part("maneta")->currentFrame(), 1);
    EXPECT_TRUE(game->inputOn());
}

TEST_F(Spin, TheLeverStepsOnMovesOfMoreThanFivePointsAndAnEarlyReleaseUsesNothing) {
    open(1);
    pull(1, 5);
    EXPECT_EQ(part("maneta")->currentFrame(), 1) << "5 points is not enough";
    // The earlier move to 265 took no step, so the base is still 260 and 270 counts as 10 points.
    // The step then moves the base to 270, which makes 276 a move of 6.
    h.move(860, 270);
    h.frame();
    EXPECT_EQ(part("maneta")->currentFrame(), 2) << "10 points past the press";
    h.move(860, 276);
    h.frame();
    EXPECT_EQ(part("maneta")->currentFrame(), 3) << "6 points past the last step";
    // An upward move neither steps the lever nor lets it fall back while it is held.
    h.move(860, 200);
    h.frame();
    EXPECT_EQ(part("maneta")->currentFrame(), 3) << "up never pulls";
    // Released far off the game, the pull still ends.
    h.release(-50, 900);
    EXPECT_FALSE(game->dragging());
    h.run(200);
    EXPECT_EQ(part("maneta")->currentFrame(), 1);
    EXPECT_EQ(h.saved("spin"), 1);
    EXPECT_TRUE(game->inputOn());
}

TEST_F(Spin, AFullPullUsesTheSpinAndTheReelPaysScratchCards) {
    open(2);
    pull(8);
    EXPECT_EQ(part("maneta")->currentFrame(), 9);
    // The spin is spent when the lever reaches its end, before the release, and input is switched
    // off at the same point so that no second pull can begin.
    EXPECT_EQ(h.saved("spin"), 1);
    EXPECT_EQ(h.textOf(find(game, {"spinMc"}), "txtT"), "Spins: 1");
    EXPECT_FALSE(game->inputOn());
    // Turns and cell are drawn after the full pull, so queueing them here is early enough.
    h.draws({0.8, 0.005});  // five turns, cell 0: ten scratch cards
    h.release(860, 340);
    h.run(300);
    EXPECT_EQ(part("maneta")->currentFrame(), 1);
    EXPECT_TRUE(h.mixer->startedSinceMark("curg_castiguri"));
    // The pointer ticks as cells pass it.
    int ticks = 0;
    int last = part("sageata")->currentFrame();
    for (int i = 0; i < 55; ++i) {
        h.frame();
        const int now = part("sageata")->currentFrame();
        // A frame number lower than the last one means the pointer animation was restarted, which
        // is one tick. With 65 points to a cell, 65 / 845 is 0.077 seconds, so 10 to 14 ticks
        // stand for about 0.8 to 1.1 seconds of travel.
        ticks += now < last ? 1 : 0;  // started again from its second state
        last = now;
    }
    EXPECT_GE(ticks, 10) << "a cell every 77 ms at 845 points a second";
    EXPECT_LE(ticks, 14);
    // A turn of 845 points takes a second. The 55 frames above covered the start of the five
    // turns, and cell 0 adds no extra travel.
    h.run(4000 + 200);
    EXPECT_EQ(game->turnsDone(), 5);
    EXPECT_EQ(strip()->y(), -805);
    EXPECT_EQ(game->childByName("animWin"), nullptr) << "no coin rain for cards";
    h.run(1000);
    auto* pop = find(game, {"popUpWin"});
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(h.textOf(pop, "txtT"), "x 10");
    EXPECT_EQ(find(pop, {"mc"})->currentFrame(), 1);
    EXPECT_EQ(h.saved("scratch"), 10);
    EXPECT_EQ(h.coins(), 500);
    h.tap(find(pop, {"btX"}));
    h.frame();
    EXPECT_EQ(find(game, {"popUpWin"}), nullptr);
    EXPECT_TRUE(game->inputOn());
    // Outside bonus mode, closing the pop-up goes back to the lever and neither ends nor closes
    // the game.
    EXPECT_EQ(h.finals + h.closed, 0);
}

TEST_F(Spin, CoinsRainAndArePaidOnceWithThePopUp) {
    open(1);
    h.draws({0.1, 0.011});  // three turns, cell 1: 5000 coins
    pull(8);
    h.release(860, 340);
    // Covers 300 ms after the release, three turns of a second and the 65 points on to cell 1,
    // which take about 77 ms.
    h.run(300 + 3000 + 100 + 200);
    EXPECT_EQ(strip()->y(), -740);
    EXPECT_NE(game->childByName("animWin"), nullptr);
    // The rain is already falling, but the coins are credited later, together with the pop-up.
    EXPECT_EQ(h.coins(), 500);
    h.run(1000);
    EXPECT_EQ(h.coins(), 5500);
    EXPECT_EQ(h.counter(), "5500");
    h.tap(find(game, {"popUpWin", "btX"}));
    h.frame();
    EXPECT_EQ(game->childByName("animWin"), nullptr);
    EXPECT_EQ(h.coins(), 5500);
    // No spins left: the lever does nothing.
    pull(8);
    EXPECT_EQ(part("maneta")->currentFrame(), 1);
    EXPECT_EQ(h.textOf(find(game, {"spinMc"}), "txtT"), "Spins: 0");
}

TEST_F(Spin, InBonusModeThereIsNoCloseAndThePopUpEndsTheGame) {
    open(1, 0, true);
    EXPECT_FALSE(part("btX")->visible());
    // 0.0 gives three turns and 0.5 gives v 500, which lies in cell 9 (410 to 609). Its nine cells
    // of extra travel, 585 points, take about 0.7 seconds and fit in the 1000 ms below.
    h.draws({0.0, 0.5});
    pull(8);
    h.release(860, 340);
    h.run(300 + 3000 + 1000 + 1200 + 200);
    ASSERT_NE(find(game, {"popUpWin"}), nullptr);
    // The same button that returns to the lever in normal play reports the end here and clears the
    // bonus flag.
    h.tap(find(game, {"popUpWin", "btX"}));
    EXPECT_EQ(h.finals, 1);
    EXPECT_FALSE(h.vars->_bolBonus);
    EXPECT_EQ(h.saved("spin"), 0);
}

TEST_F(Spin, CloseLeavesWithoutAPrize) {
    open(1);
    h.tap(part("btX"));
    EXPECT_EQ(h.closed, 1);
    EXPECT_EQ(find(game, {"spinMc"}), nullptr);
    // Closing takes the art away at once, but the game object itself is still there to be asked.
    EXPECT_TRUE(game->over());
}

}  // namespace
}  // namespace game
