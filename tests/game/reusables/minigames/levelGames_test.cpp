// The four level games on their own art, pressed through the pointer router, on a hand-driven
// clock with queued draws.
#include <gtest/gtest.h>

#include "MinigameHarness.hpp"
#include "engine/app/KeyTilt.hpp"
#include "game/reusables/minigames/catchGameClass.hpp"
#include "game/reusables/minigames/hideAndseekGameClass.hpp"
#include "game/reusables/minigames/memoGameClass.hpp"
#include "game/reusables/minigames/pawnGameAs.hpp"

namespace game {
namespace {

using testing::MinigameHarness;
using testing::find;

// Draws that leave a shuffle of n as it is: position i swaps with itself.
std::vector<double> identity(int n) {
    std::vector<double> u;
    for (int i = n - 1; i >= 0; --i) u.push_back((i + 0.5) / n);
    return u;
}

std::vector<double> join(std::initializer_list<std::vector<double>> parts) {
    std::vector<double> u;
    for (const auto& p : parts) u.insert(u.end(), p.begin(), p.end());
    return u;
}

template <class Game>
struct LevelGameFixture : ::testing::Test {
    LevelGameFixture() {
        for (const char* s : {"mutaPion", "gresitBeep", "catchPrindeOb", "catchPierdeOb"}) h.mixer->setDuration(s, 400);
        h.rec->set("punctaj", 720);
        h.hearEnds();
    }
    void open(std::vector<double> draws) {
        h.draws(std::move(draws));
        game = &h.show(std::make_unique<Game>(*h.engine, *h.vars, *h.root));
        h.vars->_baniG = 5;
        game->startGame();
        h.frame();
    }
    eng::Clip* screen() const { return dynamic_cast<eng::Clip*>(game->childByName(screenName)); }
    eng::Clip* part(const std::string& name) const { return find(screen(), {name.c_str()}); }
    eng::Clip* pop() const { return find(game, {"popUpWin"}); }
    MinigameHarness h;
    Game* game = nullptr;
    const char* screenName = "";
};

// ---------------------------------------------------------------------------------------------
// Memory: with identity draws, card k (from 1) of level 1 shows picture ((k − 1) mod 3) + 1.

struct Memory : LevelGameFixture<memoGameClass> {
    Memory() { screenName = "memoryGame"; }
    eng::Clip* cover(int k) const { return find(part("mcCarti"), {("peste_" + std::to_string(k) + std::to_string(game->level() + 1)).c_str()}); }
    eng::Clip* face(int k) const { return find(part("mcCarti"), {("mc_" + std::to_string(k) + std::to_string(game->level() + 1)).c_str()}); }
    void turn(int k) {
        h.tap(cover(k));
        h.frame();
    }
};

TEST_F(Memory, DealsPairsFromTheDrawnOrdersAndShowsAMinute) {
    open(join({identity(8), identity(6)}));
    EXPECT_EQ(h.vars->_baniG, 0);
    EXPECT_EQ(part("mcCarti")->currentFrame(), 1);
    EXPECT_EQ(game->pictures(), (std::vector<int>{1, 2, 3, 1, 2, 3}));
    EXPECT_EQ(face(4)->currentFrame(), 1);
    EXPECT_EQ(h.textOf(screen(), "txt_Min") + h.textOf(screen(), "txt_Sec"), "0100");
    h.run(1000);
    EXPECT_EQ(h.textOf(screen(), "txt_Min") + h.textOf(screen(), "txt_Sec"), "0059");
    EXPECT_TRUE(part("btX")->buttonMode);
}

TEST_F(Memory, TwoUnlikeCardsTurnBackAndNothingTakesPressesMeanwhile) {
    open(join({identity(8), identity(6)}));
    turn(1);
    turn(1);  // the card just turned: nothing
    turn(2);
    h.run(320);
    EXPECT_DOUBLE_EQ(face(1)->scaleX(), 1);
    EXPECT_DOUBLE_EQ(face(2)->scaleX(), 1);
    EXPECT_DOUBLE_EQ(cover(1)->scaleX(), 0);
    turn(3);
    MinigameHarness::send(part("btX"), eng::events::MouseDown);
    EXPECT_EQ(h.closed, 0) << "btX is inert while the two are compared";
    EXPECT_DOUBLE_EQ(cover(3)->scaleX(), 1);
    EXPECT_FALSE(cover(3)->buttonMode);
    h.run(700);
    EXPECT_DOUBLE_EQ(cover(1)->scaleX(), 1);
    EXPECT_DOUBLE_EQ(cover(2)->scaleX(), 1);
    EXPECT_DOUBLE_EQ(face(1)->scaleX(), 0);
    EXPECT_TRUE(cover(3)->buttonMode);
    turn(3);
    h.run(100);
    EXPECT_LT(cover(3)->scaleX(), 1);
}

TEST_F(Memory, PairsStayUpAndTheLastPairWinsTheLevelThenTheNextLayoutIsDealt) {
    open(join({identity(8), identity(6), identity(8), identity(8)}));
    for (auto [a, b] : {std::pair{1, 4}, {2, 5}}) {
        turn(a);
        turn(b);
        h.run(400);
    }
    EXPECT_EQ(game->pairsFound(), 2);
    turn(1);  // a matched card: nothing
    h.run(200);
    EXPECT_DOUBLE_EQ(cover(1)->scaleX(), 0);
    EXPECT_DOUBLE_EQ(face(1)->scaleX(), 1);
    turn(3);
    turn(6);
    h.run(350);
    EXPECT_EQ(part("l_0")->alpha(), 1);
    EXPECT_TRUE(h.mixer->startedSinceMark("finalLevelGame"));
    EXPECT_FALSE(part("btX")->buttonMode);
    h.run(450);
    EXPECT_EQ(h.vars->_baniG, 30);
    EXPECT_EQ(part("mcCarti")->currentFrame(), 2);
    EXPECT_EQ(game->pictures(), (std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4}));
    EXPECT_DOUBLE_EQ(cover(8)->scaleX(), 1);
}

TEST_F(Memory, TimeUpWhileTwoTurnBackEndsOnceAndNothingComesBackToLife) {
    open(join({identity(8), identity(6)}));
    h.run(59300);
    turn(1);
    turn(2);
    h.run(800);  // compared at 59.6 s; the turn-back would end after 60 s
    EXPECT_TRUE(game->lost());
    EXPECT_TRUE(h.mixer->startedSinceMark("sad_face"));
    EXPECT_FALSE(cover(3)->buttonMode);
    h.run(2000);
    EXPECT_EQ(h.closed, 1);
    EXPECT_EQ(h.finals, 0);
    EXPECT_EQ(pop(), nullptr);
    EXPECT_EQ(screen(), nullptr);
    EXPECT_EQ(h.coins(), 720);
}

// ---------------------------------------------------------------------------------------------
// Pawns: identity draws deal level 1 as 2 1 3 4 5 round the ring, the hub empty.

struct Pawns : LevelGameFixture<pawnGameAs> {
    Pawns() { screenName = "pawnGame"; }
    eng::Clip* p(int k) const { return part("p_" + std::to_string(k)); }
    void press(int k) {
        h.tap(p(k));
        h.run(600);
    }
};

TEST_F(Pawns, ThreeSlidesSolveLevelOneAndTheEmptyPlaceKeepsItsNumber) {
    open(join({identity(5), identity(5)}));
    EXPECT_EQ(game->numbers(), (std::array<int, 6>{2, 1, 3, 4, 5, 1}));
    EXPECT_TRUE(p(0)->buttonMode);
    EXPECT_FALSE(p(5)->buttonMode) << "an empty place is no pawn";
    const double homeY = p(0)->y();
    h.tap(p(0));
    EXPECT_TRUE(h.mixer->startedSinceMark("mutaPion"));
    h.run(250);
    EXPECT_TRUE(game->moving());
    EXPECT_FALSE(part("btX")->buttonMode);
    h.run(350);
    EXPECT_EQ(p(5)->alpha(), 1);
    EXPECT_EQ(p(5)->currentFrame(), 2);
    EXPECT_EQ(p(0)->alpha(), 0);
    EXPECT_EQ(p(0)->currentFrame(), 2) << "the source keeps its number";
    EXPECT_DOUBLE_EQ(p(0)->y(), homeY) << "and goes back to its place";
    press(1);  // to ring place 0, its first empty neighbour
    EXPECT_EQ(p(0)->currentFrame(), 1);
    EXPECT_EQ(p(0)->alpha(), 1);
    press(5);  // the hub's pawn to the empty ring place
    EXPECT_EQ(p(1)->currentFrame(), 2);
    EXPECT_EQ(part("l_0")->alpha(), 1);
    h.run(500);
    EXPECT_EQ(h.vars->_baniG, 30);
}

TEST_F(Pawns, ABlockedRingPawnWithTheHubTakenDoesNothingAndTheBoardStaysLive) {
    open(join({identity(5)}));
    press(0);  // pawn 2 to the hub; ring place 0 empty
    h.mixer->mark("mutaPion");
    const auto before = game->numbers();
    press(2);  // neighbours 1 and 3 both hold pawns
    EXPECT_FALSE(h.mixer->startedSinceMark("mutaPion"));
    EXPECT_EQ(game->numbers(), before);
    EXPECT_TRUE(p(2)->buttonMode);
    EXPECT_TRUE(part("btX")->buttonMode);
}

TEST_F(Pawns, TimeUpDuringASlideLeavesTheBoardInert) {
    open(join({identity(5)}));
    h.run(59600);
    h.tap(p(0));
    h.run(500);  // the slide ends at 60.1 s, after the time is up
    EXPECT_TRUE(game->lost());
    ASSERT_NE(p(1), nullptr);
    EXPECT_FALSE(p(1)->buttonMode);
    EXPECT_EQ(p(0)->alpha(), 1) << "the slide that ended after the time did nothing";
    h.run(1000);
    EXPECT_EQ(h.closed, 1);
    EXPECT_EQ(h.coins(), 720);
}

// ---------------------------------------------------------------------------------------------
// Hide-and-seek: identity draws keep the cup order 0 1 2, so two swaps put the ball at place 2.

struct Hide : LevelGameFixture<hideAndseekGameClass> {
    Hide() { screenName = "hideGame"; }
    eng::Clip* pick(int k) const { return find(part("animatieAN"), {("bolR_" + std::to_string(k)).c_str()}); }
    void untilPicking() {
        for (int i = 0; i < 400 && !game->picking(); ++i) h.frame();
        ASSERT_TRUE(game->picking());
    }
};

TEST_F(Hide, CloseIsInertUntilThePickAndARightPickShowsTheBall) {
    open(join({identity(3), identity(3), identity(3)}));
    EXPECT_LT(part("animatieAN")->currentFrame(), 39) << "hiding the ball";
    for (int v = 0; v < 3; ++v) EXPECT_EQ(part("v_" + std::to_string(v))->currentFrame(), 2);
    h.run(300);
    MinigameHarness::send(part("btX"), eng::events::MouseDown);
    EXPECT_EQ(h.closed, 0);
    untilPicking();
    EXPECT_EQ(game->swapsDone(), 2);
    EXPECT_EQ(game->ball(), 2);
    EXPECT_EQ(part("animatieAN")->currentFrame(), 40);
    EXPECT_TRUE(part("btX")->buttonMode);
    h.tap(pick(2));
    EXPECT_EQ(pick(2)->currentFrame(), 3);
    EXPECT_TRUE(h.mixer->startedSinceMark("corectBeep"));
    EXPECT_FALSE(part("btX")->buttonMode);
    h.run(450);
    EXPECT_EQ(part("animatieAN")->currentFrame() < 40, true) << "dealt again";
    untilPicking();
    EXPECT_EQ(game->swapsDone(), 3);
    EXPECT_EQ(game->ball(), 0);
}

TEST_F(Hide, AWrongPickCostsALifeAndTheStreakAndThreeEndTheGameUnpaid) {
    open(join({identity(3), identity(3), identity(3), identity(3), identity(3)}));
    untilPicking();
    h.tap(pick(2));  // right: ball at 2 after two swaps
    h.run(450);
    untilPicking();
    h.tap(pick(1));  // wrong: ball at 0 after three swaps
    EXPECT_EQ(pick(1)->currentFrame(), 2);
    EXPECT_EQ(pick(0)->currentFrame(), 1);
    EXPECT_EQ(pick(2)->currentFrame(), 1);
    EXPECT_EQ(part("v_2")->currentFrame(), 1);
    EXPECT_TRUE(h.mixer->startedSinceMark("gresitBeep"));
    h.run(450);
    untilPicking();
    EXPECT_EQ(game->swapsDone(), 2) << "the streak starts again";
    for (int i = 0; i < 2; ++i) {
        h.tap(pick(game->ball() == 0 ? 1 : 0));
        if (i == 0) {
            h.run(450);
            untilPicking();
        }
    }
    EXPECT_TRUE(game->lost());
    h.run(600);
    EXPECT_EQ(h.closed, 1);
    EXPECT_EQ(pop(), nullptr);
    EXPECT_EQ(h.coins(), 720);
}

// ---------------------------------------------------------------------------------------------
// Catch: identity draws keep the item order 0 … 9 (lanes left to right) and the categories
// 1 2 3 4 5 1 2 3 4 5.

struct Catch : LevelGameFixture<catchGameClass> {
    Catch() { screenName = "catchGame"; }
    eng::Clip* item(int k) const { return part("pica_" + std::to_string(k)); }
    void tilt(double ax) {
        eng::Event e(eng::events::Accelerometer, false);
        e.accelX = ax;
        h.engine->stage().dispatch(e);
    }
    // Steer the cart to the right end, away from the first lanes, every frame for `ms`.
    void dodge(double ms) {
        const double end = h.engine->clock().nowMs() + ms;
        while (h.engine->clock().nowMs() < end) {
            tilt(-1);
            h.frame();
        }
    }
};

TEST_F(Catch, TheCartFollowsTheTiltWithinItsRangeAndIgnoresWhatIsNoNumber) {
    h.engine->platform().setTiltSensor(true);
    open(join({identity(10), identity(10), {0.0, 0.5}}));
    EXPECT_FALSE(screen()->childByName("txtSteer")->visible()) << "a device that tilts needs no other way told";
    auto* cart = part("mcCar");
    const double start = cart->x();
    h.run(200);
    EXPECT_DOUBLE_EQ(cart->x(), start) << "still before the first reading";
    tilt(1);
    h.run(300);
    EXPECT_DOUBLE_EQ(cart->x(), 390);
    tilt(-1);
    h.run(300);
    EXPECT_DOUBLE_EQ(cart->x(), 735);
    tilt(std::nan(""));
    tilt(0);
    h.run(100);
    EXPECT_DOUBLE_EQ(cart->x(), 735);
    EXPECT_EQ(find(cart, {"mcElem"})->currentFrame(), 1);
}

// Where the device cannot tilt, the player steers by hand: a press held on the aisle pulls the
// cart towards the finger, a glide and not a jump, and it stays put when let go.
TEST_F(Catch, AHeldPressOnTheAisleLeadsTheCartAndTheTiltTakesOverWhenLetGo) {
    open(join({identity(10), identity(10), {0.0, 0.5}}));
    auto* cart = part("mcCar");
    const double start = cart->x();  // 562
    EXPECT_TRUE(screen()->childByName("txtSteer")->visible()) << "no tilt sensor here: the hint shows";
    h.press(700, 420);
    h.frame();
    EXPECT_DOUBLE_EQ(cart->x(), start + catchgame::kFollowPerFrame) << "a glide, not a jump";
    h.run(200);
    EXPECT_DOUBLE_EQ(cart->x(), 700);
    h.move(100, 420);  // dragged past the range's end: held at its edge
    h.run(300);
    EXPECT_DOUBLE_EQ(cart->x(), 390);
    h.move(500, 300);
    h.run(200);
    h.release(500, 300);
    h.run(200);
    EXPECT_DOUBLE_EQ(cart->x(), 500) << "let go: it stays where the finger left it";
    tilt(-1);
    h.run(200);
    EXPECT_DOUBLE_EQ(cart->x(), 735) << "the tilt steers again";
    // Held while a tilt reads the other way: the finger wins.
    h.press(450, 420);
    h.run(300);
    EXPECT_DOUBLE_EQ(cart->x(), 450);
    h.release(450, 420);
}

// The arrow keys as the app hands them on: a quick tap steps the cart by about a lane (52
// points), a held key crosses the whole range in well under half a second.
TEST_F(Catch, ArrowKeysStepTheCartOnATapAndSweepItWhileHeld) {
    open(join({identity(10), identity(10), {0.0, 0.5}}));
    auto* cart = part("mcCar");
    eng::KeyTilt keys;
    auto send = [&] {
        if (auto g = keys.changedX(h.engine->clock().nowMs())) tilt(*g);
    };
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            send();
            h.frame();
        }
    };
    const double start = cart->x();
    // Pressed and let go within one batch of window events, before any frame ran.
    keys.press(eng::KeyTilt::Key::Left, h.engine->clock().nowMs());
    keys.release(eng::KeyTilt::Key::Left, h.engine->clock().nowMs());
    frames(10);
    const double step = start - cart->x();
    EXPECT_GE(step, 40);
    EXPECT_LE(step, 80);
    keys.press(eng::KeyTilt::Key::Right, h.engine->clock().nowMs());
    frames(22);  // 0.4 s
    EXPECT_DOUBLE_EQ(cart->x(), 735);
    keys.release(eng::KeyTilt::Key::Right, h.engine->clock().nowMs());
    frames(3);
    const double after = cart->x();
    frames(10);
    EXPECT_DOUBLE_EQ(cart->x(), after) << "let go: the cart stops";
}

TEST_F(Catch, TheFirstDropAtHalfASecondAndLevelOneWonAtSixSeconds) {
    open(join({identity(10), identity(10), {0.0, 0.999}}));
    EXPECT_FALSE(part("btX")->buttonMode);
    h.run(440);
    EXPECT_EQ(item(0)->alpha(), 0);
    h.run(100);
    EXPECT_EQ(item(0)->alpha(), 1);
    EXPECT_EQ(item(0)->currentFrame(), 1);
    EXPECT_EQ(find(item(0), {"mc"})->currentFrame(), 20);
    EXPECT_TRUE(part("btX")->buttonMode);
    h.run(5500);
    EXPECT_EQ(part("l_0")->alpha(), 1);
    EXPECT_TRUE(h.mixer->startedSinceMark("finalLevelGame"));
}

TEST_F(Catch, ThreeMissesEndTheGameAndARedropIsNotHiddenByItsOldFall) {
    // Level 2 puts item 2, dropped at 4.5 s and still falling, first in its order.
    const std::vector<double> level2{0.95, 0.85, 0.75, 0.65, 0.55, 0.45, 0.35, 0.05, 0.15, 0.05};
    open(join({identity(10), identity(10), {0.0, 0.5, 0.5, 0.5}, level2, identity(10), {0.0, 0.5}}));
    dodge(3500);
    EXPECT_EQ(part("v_2")->currentFrame(), 1);
    EXPECT_EQ(item(0)->alpha(), 0.9) << "a missed item falls on, faded";
    EXPECT_TRUE(h.mixer->startedSinceMark("catchPierdeOb"));
    dodge(2000);
    EXPECT_EQ(part("v_1")->currentFrame(), 1);
    dodge(3100);  // 8.6 s: item 2 was dropped again at 6.9 s
    EXPECT_EQ(game->itemOrder()[0], 2);
    EXPECT_TRUE(game->falling(2));
    EXPECT_EQ(item(2)->alpha(), 1);
    EXPECT_EQ(part("v_0")->currentFrame(), 2);
    dodge(600);
    EXPECT_EQ(part("v_0")->currentFrame(), 1);
    EXPECT_TRUE(game->lost());
    h.run(500);
    ASSERT_NE(pop(), nullptr);
    EXPECT_EQ(h.textOf(pop(), "txtT"), "x 30");
    EXPECT_EQ(h.textOf(pop(), "txtTitle"), "Out of lives!") << "paid for level 1, but not a win";
    EXPECT_EQ(h.coins(), 750);
    h.tap(find(pop(), {"btX"}));
    EXPECT_EQ(h.finals, 1);
    EXPECT_EQ(h.coins(), 750);
}

TEST_F(Catch, AnItemOnTheCartIsCaughtAndCostsNothing) {
    open(join({identity(10), identity(10), {0.0, 0.5}}));
    // Under lane 0 (x 330): the cart's left end.
    for (int i = 0; i < 10; ++i) {
        tilt(1);
        h.frame();
    }
    h.mixer->mark("catchPrindeOb");
    h.run(3500);
    EXPECT_TRUE(h.mixer->startedSinceMark("catchPrindeOb"));
    EXPECT_EQ(item(0)->alpha(), 0);
    EXPECT_FALSE(game->falling(0));
    EXPECT_EQ(part("v_2")->currentFrame(), 2);
}

TEST_F(Catch, CloseStopsEveryFallAndTheCart) {
    open(join({identity(10), identity(10), {0.0, 0.5}}));
    h.run(1500);
    h.tap(part("btX"));
    EXPECT_EQ(h.closed, 1);
    EXPECT_EQ(screen(), nullptr);
    h.mixer->mark("catchPierdeOb");
    tilt(1);
    h.run(8000);
    EXPECT_FALSE(h.mixer->startedSinceMark("catchPierdeOb"));
    EXPECT_FALSE(h.mixer->startedSinceMark("finalLevelGame"));
    EXPECT_EQ(h.coins(), 720);
}

}  // namespace
}  // namespace game
