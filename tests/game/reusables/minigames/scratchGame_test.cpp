// The scratch card on its own art: the coin follows the pointer and rubs the covers off.
#include "game/reusables/minigames/scratchGameClass.hpp"

#include <gtest/gtest.h>

#include "MinigameHarness.hpp"

namespace game {
namespace {

using testing::MinigameHarness;
using testing::find;

// Draws that leave a shuffle of n as it is: position i swaps with itself.
std::vector<double> identity(int n) {
    std::vector<double> u;
    // Aims at the middle of slot i, so that floor(u * n) gives i without depending on rounding:
    // for n = 10 the first draw is 0.95 and gives 9. The draws run from the last place down, one
    // for every place including 0.
    for (int i = n - 1; i >= 0; --i) u.push_back((i + 0.5) / n);
    return u;
}

struct Scratch : ::testing::Test {
    void open(int cards, std::vector<double> deal, bool bonus = false) {
        // The record and the bonus flag are set before the game is built, and the draws are queued
        // before startGame, which deals the card when one is available.
        h.rec->set("scratch", cards);
        h.rec->set("punctaj", 100);
        h.vars->_bolBonus = bonus;
        h.hearEnds();
        h.draws(std::move(deal));
        game = &h.show(std::make_unique<scratchGameClass>(*h.engine, *h.vars, *h.root));
        game->startGame();
        h.frame();
    }
    // Identity shuffles, then the card's own draws.
    static std::vector<double> dealt(std::vector<double> rest) {
        // The queue must follow the order in which a deal draws: ten for the symbols, twelve for
        // the fields, then win or lose, the number of pairs and the symbol shown. So 0.9, 0.1, 0.1
        // is a losing card with two pairs and teaser 8.
        std::vector<double> u = identity(10);
        auto f = identity(12);
        u.insert(u.end(), f.begin(), f.end());
        u.insert(u.end(), rest.begin(), rest.end());
        return u;
    }
    eng::Clip* field(int k) const { return find(game, {"scratchMc", ("mc_" + std::to_string(k)).c_str()}); }
    bool covered(int k) const { return find(field(k), {"mcPeste"})->visible(); }
    // The frame after the tap lets the game act on the rub before a test looks at the covers.
    void rub(int k) {
        h.tap(find(field(k), {"p_0"}));
        h.frame();
    }
    std::string count() const { return h.textOf(find(game, {"scratchMc"}), "txtT"); }
    MinigameHarness h;
    scratchGameClass* game = nullptr;
};

TEST_F(Scratch, WithoutAFreeCardTheCardStaysCovered) {
    open(0, dealt({0.9, 0.1, 0.1}));
    EXPECT_EQ(count(), "Scratchers: 0");
    EXPECT_TRUE(find(game, {"scratchMc"})->childByName("txtHow")->visible()) << "where more cards come from";
    EXPECT_FALSE(find(game, {"scratchMc", "btPlay"})->visible());
    EXPECT_FALSE(game->scratching());
    // With no card in play a rub changes nothing, and the platform's own pointer stays visible
    // instead of the coin.
    rub(0);
    EXPECT_TRUE(covered(0));
    EXPECT_TRUE(h.engine->platform().pointerShown());
    h.tap(find(game, {"scratchMc", "btX"}));
    EXPECT_EQ(h.closed, 1);
}

TEST_F(Scratch, ALosingDealShowsItsTeaserTwiceAndEndsAfterTwelveFields) {
    open(1, dealt({0.9, 0.1, 0.1}));  // losing, d = 2, teaser 8
    EXPECT_TRUE(game->scratching());
    EXPECT_FALSE(find(game, {"scratchMc"})->childByName("txtHow")->visible()) << "a card to play: no hint";
    EXPECT_FALSE(h.engine->platform().pointerShown());
    // The unshuffled field order puts the teaser pair on fields 0 and 1. The loop below makes sure
    // that no third 8 turns up on a losing card.
    EXPECT_EQ(field(0)->currentFrame(), 8);
    EXPECT_EQ(field(1)->currentFrame(), 8);
    for (int k = 2; k < 12; ++k) EXPECT_NE(field(k)->currentFrame(), 8) << k;
    // A press on one field's reveal spot uncovers that field alone.
    rub(4);
    for (int k = 0; k < 12; ++k) EXPECT_EQ(covered(k), k != 4) << k;
    // Field 4 is rubbed a second time here, which must not count as another field.
    for (int k = 0; k < 11; ++k) rub(k);
    EXPECT_TRUE(covered(11));
    // The card is taken from the saved count when it ends, not when it is dealt, so eleven open
    // fields still leave it at 1.
    EXPECT_EQ(h.saved("scratch"), 1);
    rub(11);
    EXPECT_FALSE(game->scratching());
    EXPECT_EQ(h.saved("scratch"), 0);
    EXPECT_EQ(count(), "Scratchers: 0");
    EXPECT_EQ(h.coins(), 100);
    EXPECT_TRUE(h.engine->platform().pointerShown());
    EXPECT_FALSE(find(game, {"scratchMc", "btPlay"})->visible()) << "no card left to play";
    EXPECT_TRUE(find(game, {"scratchMc"})->childByName("txtHow")->visible());
    EXPECT_FALSE(find(game, {"scratchMc", "info"})->visible());
}

TEST_F(Scratch, AnUnfinishedCardIsKept) {
    open(1, dealt({0.9, 0.1, 0.1}));
    for (int k = 0; k < 11; ++k) rub(k);
    // Closing now leaves field 11 covered, so the card has not ended and is not used up. The
    // platform pointer has to come back on this way out too.
    h.tap(find(game, {"scratchMc", "btX"}));
    EXPECT_EQ(h.closed, 1);
    EXPECT_EQ(h.saved("scratch"), 1);
    EXPECT_TRUE(h.engine->platform().pointerShown());
}

TEST_F(Scratch, AWinningCardPaysAtItsThirdWinnerThenRains) {
    open(2, dealt({0.1, 0.1, 0.999}));  // winning, d = 1, symbol 10: 5000
    EXPECT_TRUE(game->card().winning);
    EXPECT_EQ(game->card().winners, (std::array<int, 3>{0, 1, 2}));
    rub(0);
    // Field 5 holds no winner, so opening it brings the prize no closer.
    rub(5);
    rub(1);
    EXPECT_EQ(h.coins(), 100);
    // The third winner ends the card at once: 5000 is added to the 100, and the saved cards go
    // from 2 to 1 before the rain starts.
    rub(2);
    EXPECT_EQ(h.coins(), 5100);
    EXPECT_EQ(h.counter(), "5100");
    EXPECT_EQ(h.saved("scratch"), 1);
    EXPECT_EQ(find(field(2), {"mc"})->currentFrame(), 2);
    EXPECT_EQ(find(field(2), {"mcEffect"})->currentFrame(), 2);
    EXPECT_TRUE(covered(3)) << "the card ends with fields still covered";
    EXPECT_NE(game->childByName("animWin"), nullptr);
    h.run(4500);
    EXPECT_EQ(game->childByName("animWin"), nullptr);
    EXPECT_TRUE(find(game, {"scratchMc", "btPlay"})->visible());
    EXPECT_EQ(h.coins(), 5100);
    // A new card from the play button.
    h.draws(dealt({0.9, 0.1, 0.1}));
    h.tap(find(game, {"scratchMc", "btPlay"}));
    h.frame();
    EXPECT_TRUE(game->scratching());
    EXPECT_TRUE(covered(0));
}

TEST_F(Scratch, InBonusModeOneCardEndsTheGame) {
    open(1, dealt({0.9, 0.1, 0.1}), true);
    // The close button is hidden in bonus mode, so finishing the card is what ends the game. The
    // end also clears the bonus flag.
    EXPECT_FALSE(find(game, {"scratchMc", "btX"})->visible());
    for (int k = 0; k < 12; ++k) rub(k);
    EXPECT_EQ(h.finals, 1);
    EXPECT_FALSE(h.vars->_bolBonus);
    EXPECT_EQ(h.saved("scratch"), 0);
}

}  // namespace
}  // namespace game
