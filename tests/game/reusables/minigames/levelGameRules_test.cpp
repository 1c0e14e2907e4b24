// The four level games' pure rules, as tables: deals, targets, swaps, the catch judge.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <numeric>

#include "game/reusables/minigames/catchGameRules.hpp"
#include "game/reusables/minigames/hideAndseekGameRules.hpp"
#include "game/reusables/minigames/memoGameRules.hpp"
#include "game/reusables/minigames/pawnGameRules.hpp"

namespace game {
namespace {

// Calls the rule functions of the memory, pawn, cup and catch games directly, with no engine or
// clock, and compares their answers with hand-worked tables. Chance comes in as an argument,
// either a shuffled order or a draw from 0 up to 1, so the same input gives the same deal. State
// such as a board, the ball's place or the lives left is handed in as well and the result is
// returned, so the tests share nothing and can run in any order.
TEST(MemoRules, PositionsIAndIPlusHalfShowPictureIOfTheOrder) {
    const std::array<int, 8> pictures{5, 2, 8, 1, 7, 3, 6, 4};
    struct Case {
        std::vector<int> cards;
        std::vector<int> want;  // by card 0 … count − 1
    };
    // The first count / 2 pictures are used. In the second row that is 5 2 8: positions 0 and 3
    // hold cards 5 and 2, so both show picture 5, and the result is read by card, not by position.
    const Case cases[] = {
        {{0, 1, 2, 3, 4, 5}, {5, 2, 8, 5, 2, 8}},
        {{5, 4, 3, 2, 1, 0}, {8, 2, 5, 8, 2, 5}},
        {{2, 7, 0, 5, 1, 6, 3, 4}, {8, 5, 5, 8, 1, 1, 2, 2}},
    };
    for (const Case& c : cases) EXPECT_EQ(memo::deal(pictures, c.cards), c.want);
    for (int level = 0; level < 4; ++level) {
        std::vector<int> order(static_cast<std::size_t>(memo::cardCount(level)));
        // Filling from the back gives a descending order, which a deal that ignored the order
        // would not survive in the table above.
        std::iota(order.rbegin(), order.rend(), 0);
        const auto dealt = memo::deal(pictures, order);
        std::map<int, int> seen;
        for (int p : dealt) ++seen[p];
        // Half as many pictures as cards, together with exactly two of each below, means no card
        // is left without a partner.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(memo::cardCount(level) / 2)) << level;
        for (auto [p, n] : seen) EXPECT_EQ(n, 2) << "picture " << p << " level " << level;
    }
    // The two numbers are written side by side with no separator, so 12 and 4 become 124. The
    // names must match the children on the card screen.
    EXPECT_EQ(memo::faceName(12, 4), "mc_124");
    EXPECT_EQ(memo::coverName(1, 1), "peste_11");
}

TEST(PawnRules, TheDealTableDisordersTwoThreeAndFourPlacesThenDealsAtRandom) {
    const std::array<int, 5> o{3, 0, 4, 1, 2};
    // place o[i] gets the pawn of the row's entry
    const std::array<std::array<int, 5>, 4> want{{
        {4, 2, 3, 1, 5},  // o[0]=3 ← o[1]+1=1, o[1]=0 ← o[0]+1=4
        {4, 2, 3, 5, 1},  // o[0]=3 ← o[2]+1=5, o[1]=0 ← 4, o[2]=4 ← o[1]+1=1
        {4, 5, 3, 2, 1},  // o[0]=3 ← o[3]+1=2, o[1]=0 ← 4, o[2]=4 ← 1, o[3]=1 ← o[2]+1=5
        {2, 4, 5, 1, 3},  // place o[i] gets i + 1
    }};
    // Places the row does not move keep their own number: level 0 touches only places 3 and 0, so
    // 1, 2 and 4 still hold 2, 3 and 5.
    for (int level = 0; level < 4; ++level)
        EXPECT_EQ(pawns::deal(level, o), want[static_cast<std::size_t>(level)]) << level;
    // With the order unshuffled, places 0 and 1 trade pawns and the rest stay solved.
    EXPECT_EQ(pawns::deal(0, {0, 1, 2, 3, 4}), (std::array<int, 5>{2, 1, 3, 4, 5}));
}

TEST(PawnRules, TargetsAreTheEmptyHubElseTheFirstEmptyNeighbour) {
    using Board = std::array<bool, 6>;
    // True means taken. Indexes 0 to 4 are the ring and 5 is the hub.
    const Board hubEmpty{true, true, true, true, true, false};
    for (int t = 0; t < 5; ++t) EXPECT_EQ(pawns::target(t, hubEmpty), 5) << t;
    struct Case {
        int t;
        int empty;  // the one empty ring place, the hub taken
        std::optional<int> want;
    };
    // The ring wraps, so 0 borders 4 and 1, and 4 borders 3 and 0. A pawn cannot jump to place 2
    // from either, while the hub (5) reaches any ring place.
    const Case cases[] = {
        {0, 4, 4}, {0, 1, 1}, {0, 2, std::nullopt}, {1, 0, 0}, {1, 2, 2}, {2, 1, 1}, {2, 3, 3},
        {3, 2, 2}, {3, 4, 4}, {4, 3, 3}, {4, 0, 0}, {4, 2, std::nullopt}, {5, 3, 3}, {5, 0, 0},
    };
    for (const Case& c : cases) {
        Board b{true, true, true, true, true, true};
        b[static_cast<std::size_t>(c.empty)] = false;
        EXPECT_EQ(pawns::target(c.t, b), c.want) << c.t << " with " << c.empty << " empty";
    }
    // Both neighbours empty (two ring places free): the listed order decides.
    EXPECT_EQ(pawns::target(0, {true, false, true, true, false, true}), 4);
    EXPECT_EQ(pawns::target(5, {true, true, true, true, true, true}), std::nullopt);
    // The hub's number is ignored: a 3 left there by a pawn that moved out does not spoil a
    // finished ring.
    EXPECT_TRUE(pawns::solved({1, 2, 3, 4, 5, 3}));
    // Here pawn 4 is still in the hub and ring place 3 shows 5, so the ring is not in order.
    EXPECT_FALSE(pawns::solved({1, 2, 3, 5, 5, 4}));
}

// Replays n swaps from a ball under cup 0 and returns the cup it ends under. The order stays fixed
// throughout, without the reshuffles that the game has between rounds.
int ballAfterSwaps(int n, std::array<int, 3> order) {
    int ball = 0;
    for (int j = 1; j <= n; ++j) {
        // The cup order is kept here, so the table shows the cycle of positions alone.
        const auto at = hide::positions(j);
        // Positions become cups through the order before the ball is moved. With cups 2 0 1,
        // positions 0 and 1 mean cups 2 and 0, so the ball goes from 0 to 2; the next pair, cups 0
        // and 1, leaves it there.
        ball = hide::ballAfter(ball, order[static_cast<std::size_t>(at[0])], order[static_cast<std::size_t>(at[1])]);
    }
    return ball;
}

TEST(HideRules, TheBallFollowsEverySwapOfTheCycle) {
    const int inOrder[] = {2, 0, 1, 2, 0, 1, 2, 0, 1, 2};       // after 2 … 11 swaps, cups 0 1 2
    const int turned[] = {2, 1, 1, 0, 0, 2, 2, 1, 1, 0};        // cups 2 0 1
    // From 2 to 11 is the whole span of swap counts in the level table below; index n - 2 puts two
    // swaps in the first entry.
    for (int n = 2; n <= 11; ++n) {
        EXPECT_EQ(ballAfterSwaps(n, {0, 1, 2}), inOrder[n - 2]) << n;
        EXPECT_EQ(ballAfterSwaps(n, {2, 0, 1}), turned[n - 2]) << n;
    }
    // The position pairs repeat after three swaps, so a new order is due before the first swap of
    // each later round, and not before swap 1.
    for (int j = 1; j <= 11; ++j) EXPECT_EQ(hide::reshuffleBefore(j), j == 4 || j == 7 || j == 10) << j;
}

TEST(HideRules, SwapsByLevelAndStreakAndTheMoveStatesByPair) {
    // Rows are levels and columns the streak of right picks, each adding one swap.
    const int want[4][3] = {{2, 3, 4}, {3, 4, 5}, {6, 7, 8}, {9, 10, 11}};
    for (int l = 0; l < 4; ++l)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(hide::swaps(l, c), want[l][c]);
    // Argument order matters: cup 0 trading with 1 is state 2, but cup 1 trading with 0 is state
    // 5, so the two cups of one swap need different states.
    const std::tuple<int, int, int> states[] = {{0, 1, 2}, {1, 0, 5}, {0, 2, 3}, {2, 0, 6}, {1, 2, 4}, {2, 1, 7}};
    for (auto [cup, other, state] : states) EXPECT_EQ(hide::moveState(cup, other), state) << cup << other;
}

TEST(CatchRules, DrawsCartAndFall) {
    // The draw is scaled to the category's size and counted from 1, so 0.0 gives the first picture
    // and 0.999 the last, never one past it.
    const std::tuple<int, double, int> pictures[] = {{1, 0.0, 1}, {1, 0.999, 20}, {2, 0.999, 12}, {3, 0.5, 16}, {5, 0.999, 30}};
    for (auto [c, u, p] : pictures) EXPECT_EQ(catchgame::picture(c, u), p) << c << " " << u;
    EXPECT_EQ(catchgame::cartCategory(0.0), 1);
    EXPECT_EQ(catchgame::cartCategory(0.2), 2);
    EXPECT_EQ(catchgame::cartCategory(0.99), 5);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The cart moves 70 against the sign of the tilt and is then held within 390 to 735: 400 with
    // tilt 1 would be 330 and becomes 390. A reading that is not finite moves nothing, and the
    // range applies even at zero tilt.
    const std::tuple<double, double, double> cart[] = {
        {560, 1, 490}, {560, -1, 630}, {400, 1, 390}, {700, -1, 735}, {560, 0, 560}, {560, nan, 560},
        {560, std::numeric_limits<double>::infinity(), 560}, {380, 0, 390}};
    for (auto [x, ax, want] : cart) EXPECT_DOUBLE_EQ(catchgame::cartStep(x, ax), want) << x << " " << ax;
    EXPECT_DOUBLE_EQ(catchgame::fallY(-40, 0), -40);
    EXPECT_DOUBLE_EQ(catchgame::fallY(-40, 1), 660);
    // Half the time covers 1 - 0.5 * 0.5 = 0.75 of the way, which gives 485.
    EXPECT_DOUBLE_EQ(catchgame::fallY(-40, 0.5), -40 + 700 * 0.75) << "quadratic ease-out";
    EXPECT_DOUBLE_EQ(catchgame::level(0).durationMs, 6000);
    EXPECT_DOUBLE_EQ(catchgame::level(3).dropMs, 750);
}

TEST(CatchRules, TheJudgeCatchesFirstMissesOnTheFloorAndStopsAtTheLastLife) {
    using catchgame::Call;
    using catchgame::Verdict;
    const eng::Rect cart{500, 480, 150, 30};
    const eng::Rect floor{0, 590, 1024, 40};
    // Rectangles are x, y, width, height. The tall onBoth spans 470 to 670, crossing the cart at
    // 480 and the floor at 590; onFloor ends at x 382, well left of the cart at 500.
    const eng::Rect onCart{550, 470, 52, 52}, onFloor{330, 570, 52, 52}, onBoth{560, 470, 52, 200}, inAir{330, 100, 52, 52};
    struct Case {
        const char* what;
        std::vector<catchgame::Seen> items;
        int lives;
        std::vector<Call> want;
    };
    // Items are judged in list order. A catch ends the step, so item 4 gets no call although it is
    // on the floor; a miss uses up a life, and at zero lives even an item on the cart is passed
    // over.
    const Case cases[] = {
        {"on the cart and the floor in one step: caught", {{3, true, onBoth}}, 3, {{3, Verdict::Caught}}},
        {"a faded item on the cart is not judged", {{3, false, onCart}}, 3, {}},
        {"a miss before a catch, then the judging ends",
         {{1, true, onFloor}, {2, true, onCart}, {4, true, onFloor}}, 3, {{1, Verdict::Missed}, {2, Verdict::Caught}}},
        {"two floor hits on the last life lose one", {{1, true, onFloor}, {2, true, onFloor}}, 1, {{1, Verdict::Missed}}},
        {"two floor hits with lives to spare", {{1, true, onFloor}, {2, true, onFloor}}, 3,
         {{1, Verdict::Missed}, {2, Verdict::Missed}}},
        {"nothing after the last life", {{1, true, onCart}}, 0, {}},
        {"in the air", {{5, true, inAir}}, 3, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(catchgame::judge(c.items, cart, floor, c.lives), c.want) << c.what;
}

}  // namespace
}  // namespace game
