// The level games' frame, on a test game whose levels are won or lost by hand.
#include "game/reusables/minigames/levelGameClass.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "MinigameHarness.hpp"

namespace game {
namespace {

using testing::MinigameHarness;
using testing::find;
using nlohmann::json;

class testLevelGame : public levelGameClass {
public:
    // The flag picks both the way to lose and the sound for it: a countdown ends with sad_face, a
    // game of lives with catchPierdeOb.
    testLevelGame(eng::Engine& engine, VarClass& vars, eng::DisplayObject& root, bool countdown)
        : levelGameClass(engine, vars, root, "testLevelGame",
                         Rules{"TestLevelGame", {30, 60, 110, 200}, countdown, countdown ? "sad_face" : "catchPierdeOb"}) {}
    using levelGameClass::levelWon;
    using levelGameClass::loseLife;
    // Kept in order of starting, counted from 0, so a level started twice or after the end shows
    // up as an extra entry.
    std::vector<int> started;
    int stops = 0;

protected:
    void startLevel(int level) override { started.push_back(level); }
    void stopControls() override { ++stops; }
};

struct LevelGame : ::testing::Test {
    LevelGame() {
        // The tests look these children up by name: the clock's two fields, the close button,
        // level marks l_0 to l_3 and life marks v_0 to v_2. Level marks begin at alpha 0.3 so that
        // a won one, at 1, can be told apart.
        json kids = json::array({testing::text("txt_Min"), testing::text("txt_Sec"), testing::child("btX", "TState5")});
        for (int i = 0; i < 4; ++i) kids.push_back({{"name", "l_" + std::to_string(i)}, {"symbol", "TState5"}, {"alpha", 0.3}});
        for (int i = 0; i < 3; ++i) kids.push_back(testing::child("v_" + std::to_string(i), "TState5"));
        json doc = {{"symbols", {{"TestLevelGame", {{"frames", json::array({{{"children", kids}}})}}}}}};
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the library reads it.
        std::ofstream(h.dataDir / "level_game.json") << doc.dump();
        (void)h.engine->library().loadManifest(h.dataDir / "level_game.json");
        // Shorter than the 500 ms the tests run after a loss, so the end has arrived when they
        // look.
        h.mixer->setDuration("catchPierdeOb", 400);
        h.rec->set("punctaj", 1000);
        h.hearEnds();
    }
    void open(bool countdown = true) {
        game = &h.show(std::make_unique<testLevelGame>(*h.engine, *h.vars, *h.root, countdown));
        EXPECT_EQ(h.vars->_arrBani, (std::vector<int>{30, 60, 110, 200}));
        EXPECT_EQ(game->numChildren(), 0u) << "nothing shows before the start";
        // A leftover from an earlier game, which startGame must clear; otherwise it would be paid
        // out with the prizes.
        h.vars->_baniG = 7;
        game->startGame();
    }
    eng::Clip* part(const std::string& name) const { return find(game, {"TestLevelGame", name.c_str()}); }
    std::string clock() const {
        return h.textOf(game->childByName("TestLevelGame"), "txt_Min") + ":" +
               h.textOf(game->childByName("TestLevelGame"), "txt_Sec");
    }
    MinigameHarness h;
    testLevelGame* game = nullptr;
};

TEST_F(LevelGame, OneMinuteForTheWholeGameAndAGameLostBeforeItsFirstLevelPaysNothing) {
    open();
    EXPECT_EQ(h.vars->_baniG, 0);
    EXPECT_EQ(game->started, (std::vector<int>{0}));
    EXPECT_EQ(clock(), "01:00");
    // The extra 10 ms puts each reading just past a tick: 1.01 s shows 59, 59.01 s shows 1 and
    // 60.01 s shows 0.
    h.run(1010);
    EXPECT_EQ(clock(), "00:59");
    h.run(58000);
    EXPECT_EQ(clock(), "00:01");
    h.run(1000);
    EXPECT_EQ(clock(), "00:00");
    EXPECT_TRUE(game->lost());
    EXPECT_TRUE(h.mixer->startedSinceMark("sad_face"));
    // The game closes only after the loss sound. With no level won there is nothing to pay, so it
    // closes without a pop-up.
    h.run(500);
    EXPECT_EQ(h.closed, 1);
    EXPECT_EQ(game->childByName("popUpWin"), nullptr);
    EXPECT_EQ(game->childByName("TestLevelGame"), nullptr);
    EXPECT_EQ(h.coins(), 1000);
}

TEST_F(LevelGame, TwoLevelsWonThenTimeUpPayThirtyAndSixtyOnce) {
    open();
    h.run(5000);
    game->levelWon();
    EXPECT_EQ(part("l_0")->alpha(), 1);
    EXPECT_EQ(h.vars->_baniG, 0) << "added when the sound ends";
    h.run(500);
    EXPECT_EQ(h.vars->_baniG, 30);
    EXPECT_EQ(game->started, (std::vector<int>{0, 1}));
    game->levelWon();
    h.run(500);
    EXPECT_EQ(h.vars->_baniG, 90);
    // Six seconds are already used, so time runs out after 54 of these; the rest leaves room for
    // the sound before the pop-up.
    h.run(60000);
    auto* pop = find(game, {"popUpWin"});
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(h.textOf(pop, "txtT"), "x 90");
    EXPECT_EQ(h.textOf(pop, "txtTitle"), "Time's up!") << "paid, but no win to cheer";
    EXPECT_EQ(find(pop, {"mc"})->currentFrame(), 2);
    // The coins are added when the pop-up opens, 1000 + 30 + 60, and the check after the tap shows
    // that closing it does not pay again.
    EXPECT_EQ(h.coins(), 1090);
    EXPECT_EQ(h.counter(), "1090");
    h.tap(find(pop, {"btX"}));
    EXPECT_EQ(h.finals, 1);
    EXPECT_EQ(h.coins(), 1090);
    EXPECT_EQ(game->childByName("TestLevelGame"), nullptr);
}

TEST_F(LevelGame, TimeUpDuringALevelWonSoundStartsNoNextLevelAndPaysTheMarkedLevel) {
    open();
    h.run(20000);
    game->levelWon();
    h.run(500);
    // Brings the total to 59.8 s: 20 s, the 0.5 s for the first sound, then 39.3 s.
    h.run(39800 - 500);
    game->levelWon();  // level 2 marked 0.2 s before the time is up; its sound lasts 0.4 s
    h.run(700);
    EXPECT_EQ(game->started, (std::vector<int>{0, 1})) << "no third level";
    h.run(500);
    ASSERT_NE(find(game, {"popUpWin"}), nullptr);
    // 30 + 60: the second level counts because it was marked in time, though its sound ended at
    // 60.2 s.
    EXPECT_EQ(h.textOf(find(game, {"popUpWin"}), "txtT"), "x 90");
    EXPECT_EQ(h.coins(), 1090);
}

TEST_F(LevelGame, FourLevelsWonStopTheClockAndPayAll) {
    open();
    for (int l = 0; l < 4; ++l) {
        game->levelWon();
        h.run(500);
    }
    // Read after the fourth win and compared five seconds later, since a clock still running could
    // end a finished game a second time.
    const std::string shown = clock();
    ASSERT_NE(find(game, {"popUpWin"}), nullptr);
    EXPECT_EQ(h.textOf(find(game, {"popUpWin"}), "txtT"), "x 400");
    EXPECT_EQ(h.textOf(find(game, {"popUpWin"}), "txtTitle"), "You won!");
    // At least once, because stopping the controls again is allowed.
    EXPECT_GE(game->stops, 1);
    h.run(5000);
    EXPECT_EQ(clock(), shown);
    EXPECT_EQ(h.coins(), 1400);
}

TEST_F(LevelGame, LivesGoFromTheLastMarkAndTheThirdEndsTheGame) {
    open(false);
    // Frame 2 is a life still held and frame 1 a lost one; they go v_2, v_1, v_0.
    for (int v = 0; v < 3; ++v) EXPECT_EQ(part("v_" + std::to_string(v))->currentFrame(), 2);
    game->loseLife();
    EXPECT_EQ(part("v_2")->currentFrame(), 1);
    EXPECT_EQ(part("v_1")->currentFrame(), 2);
    // A win between losses shows that lives carry over: the next two losses are enough to end the
    // game.
    game->levelWon();
    h.run(500);
    game->loseLife();
    game->loseLife();
    EXPECT_EQ(part("v_0")->currentFrame(), 1);
    EXPECT_TRUE(h.mixer->startedSinceMark("catchPierdeOb"));
    h.run(500);
    EXPECT_EQ(h.textOf(find(game, {"popUpWin"}), "txtT"), "x 30");
}

TEST_F(LevelGame, TheLastLifeDuringTheLastLevelsSoundOpensOnePopUpPayingAllFour) {
    open(false);
    for (int l = 0; l < 3; ++l) {
        game->levelWon();
        h.run(500);
    }
    game->loseLife();
    game->loseLife();
    game->levelWon();
    // The close button is dead while the winning sound plays, so the player cannot leave before
    // the prize is added.
    EXPECT_FALSE(part("btX")->buttonMode);
    // If this loss began an ending of its own, two pop-ups would open and the 400 could be paid
    // twice.
    game->loseLife();  // the last one, while finalLevelGame plays
    EXPECT_EQ(part("v_0")->currentFrame(), 1);
    EXPECT_FALSE(game->lost()) << "the level's own end opens the pop-up";
    h.run(500);
    EXPECT_EQ(h.textOf(find(game, {"popUpWin"}), "txtT"), "x 400");
    EXPECT_EQ(h.textOf(find(game, {"popUpWin"}), "txtTitle"), "You won!") << "all four won: out of lives after";
    h.run(1000);
    EXPECT_EQ(h.coins(), 1400);
    h.tap(find(game, {"popUpWin", "btX"}));
    // Time for a late second ending to show itself; the counts below must stay at one final and no
    // close.
    h.run(2000);
    EXPECT_EQ(h.finals, 1);
    EXPECT_EQ(h.closed, 0);
    EXPECT_EQ(h.coins(), 1400);
}

TEST_F(LevelGame, CloseLeavesWithNothingPaidAndNothingRunning) {
    open();
    h.run(3000);
    MinigameHarness::send(part("btX"), eng::events::MouseDown);
    EXPECT_EQ(h.closed, 1);
    EXPECT_TRUE(h.mixer->startedSinceMark("butoane"));
    EXPECT_EQ(game->childByName("TestLevelGame"), nullptr);
    // Longer than the full minute, so a countdown that outlived the close would run out here and
    // report a second end.
    h.run(70000);
    EXPECT_EQ(h.closed, 1);
    EXPECT_EQ(h.finals, 0);
    EXPECT_EQ(h.coins(), 1000);
}

}  // namespace
}  // namespace game
