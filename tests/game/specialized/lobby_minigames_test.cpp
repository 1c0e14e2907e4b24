// The lobby's side of the minigames, on the lobby fixture and the game's art: the menu, the
// entry fee, a test game on the root and its two ends.
#include <gtest/gtest.h>

#include "engine/display/TextField.hpp"
#include "game/reusables/buyItemsClass.hpp"
#include "game/reusables/minigames/gamesClass.hpp"
#include "game/reusables/minigames/minigameClass.hpp"
#include "LobbyHarness.hpp"

namespace game {
namespace {

using testing::LobbyHarness;

// A level game of the menu's kind, whose end the test decides.
class feeGame : public minigameClass {
public:
    feeGame(eng::Engine& engine, VarClass& vars, eng::DisplayObject& root)
        : minigameClass(engine, vars, root, "feeGame") {
        vars_._arrBani = {30, 60, 110, 200};
    }
    void startGame() override { ++started; }
    void win(int coins) {
        credit(coins);
        sendFinalGame();
    }
    void leave() { sendCloseGame(); }
    int started = 0;
};

struct LobbyMinigames : ::testing::Test {
    explicit LobbyMinigames(int coins = 1500) : h(record(coins)) {
        h.mixer->setDuration("butoane", 200);
        h.build();
        h.run(2000);
    }
    static nlohmann::json record(int coins) {
        auto r = testing::playedRecord();
        r["punctaj"] = coins;
        return r;
    }
    eng::DisplayObject* menu() const { return h.root->childByName("gamesClass"); }
    eng::DisplayObject* cost() const { return h.root->childByName("popCostGames"); }
    void pressGames() { LobbyHarness::send(h.hud("btGames"), eng::events::MouseDown); }
    // The menu hands over a fee game, as its level games' buttons will.
    feeGame& chooseFeeGame() {
        auto g = std::make_unique<feeGame>(*h.engine, *h.vars, *h.root);
        feeGame& ref = *g;
        h.vars->_gameSelect.reset(std::move(g));
        h.vars->_bolCost = true;
        menu()->dispatch(kSelectGames, true);
        return ref;
    }
    void pressCost(const char* button) { LobbyHarness::send(cost()->childByName(button), eng::events::MouseDown); }
    int coins() const { return h.rec->get("punctaj")->get<int>(); }
    LobbyHarness h;
};

TEST_F(LobbyMinigames, BtGamesStaysDetachedUntilTheHandOffEnds) {
    pressGames();
    ASSERT_NE(menu(), nullptr);
    EXPECT_FALSE(h.hud("btGames")->touchEnabled());
    pressGames();
    std::size_t menus = 0;
    for (std::size_t i = 0; i < h.root->numChildren(); ++i) menus += h.root->childAt(i)->name() == "gamesClass";
    EXPECT_EQ(menus, 1u);
    feeGame& game = chooseFeeGame();
    ASSERT_NE(cost(), nullptr);
    EXPECT_EQ(menu(), nullptr);
    EXPECT_EQ(h.textOf(cost(), "txtL1"), "30");
    EXPECT_EQ(h.textOf(cost(), "txtL4"), "200");
    // The lobby arming its HUD again does not bring btGames back under the fee.
    h.lobby->disableLobby();
    h.lobby->enableLobby();
    EXPECT_FALSE(h.hud("btGames")->touchEnabled());
    pressCost("btPlay");
    EXPECT_EQ(game.started, 1);
    EXPECT_FALSE(h.hud("btGames")->touchEnabled()) << "the game runs";
    game.leave();
    h.frame();
    EXPECT_TRUE(h.hud("btGames")->touchEnabled());
    EXPECT_EQ(h.vars->_gameSelect.get(), nullptr);
    EXPECT_EQ(h.root->childByName("feeGame"), nullptr);
}

TEST_F(LobbyMinigames, TheFeeTakesTwoHundredAndStartsTheGame) {
    pressGames();
    feeGame& game = chooseFeeGame();
    pressCost("btPlay");
    EXPECT_EQ(coins(), 1300);
    EXPECT_EQ(h.textOf(h.hud("mcPunctaj"), "txtPunctaj"), "1300");
    EXPECT_EQ(cost(), nullptr);
    EXPECT_EQ(game.started, 1);
    EXPECT_NE(h.root->childByName("feeGame"), nullptr);
    // Paid by the game itself: the lobby only bounces the counter, then takes its task step.
    const eng::Point rest{h.hud("mcPunctaj")->x(), h.hud("mcPunctaj")->y()};
    game.win(90);
    h.frame();
    EXPECT_EQ(coins(), 1390);
    EXPECT_EQ(h.root->childByName("feeGame"), nullptr);
    h.run(250);
    EXPECT_GT(h.hud("mcPunctaj")->scaleX(), 1.2);
    EXPECT_GT(h.hud("mcPunctaj")->scaleX(), h.hud("mcPunctaj")->scaleY());
    h.run(1000);
    EXPECT_DOUBLE_EQ(h.hud("mcPunctaj")->scaleX(), 1);
    // It grew away from the screen's edge and came back to where it rests.
    EXPECT_DOUBLE_EQ(h.hud("mcPunctaj")->x(), rest.x);
    EXPECT_DOUBLE_EQ(h.hud("mcPunctaj")->y(), rest.y);
    EXPECT_EQ(coins(), 1390);
    EXPECT_TRUE(h.hud("btGames")->touchEnabled());
    EXPECT_TRUE(h.lobby->enabled());
}

TEST_F(LobbyMinigames, TheCostPopUpsCloseKeepsTheCoinsAndDropsTheGame) {
    pressGames();
    chooseFeeGame();
    pressCost("btX");
    EXPECT_EQ(cost(), nullptr);
    EXPECT_EQ(coins(), 1500);
    EXPECT_EQ(h.vars->_gameSelect.get(), nullptr);
    EXPECT_TRUE(h.hud("btGames")->touchEnabled());
}

struct PoorLobbyMinigames : LobbyMinigames {
    PoorLobbyMinigames() : LobbyMinigames(199) {}
};

TEST_F(PoorLobbyMinigames, OneHundredNinetyNineCoinsOnlyCloseThePopUp) {
    pressGames();
    feeGame& game = chooseFeeGame();
    pressCost("btPlay");
    EXPECT_EQ(cost(), nullptr);
    EXPECT_EQ(coins(), 199);
    EXPECT_EQ(game.started, 0);
    EXPECT_TRUE(h.hud("btGames")->touchEnabled());
    h.frame();
    EXPECT_EQ(h.vars->_gameSelect.get(), nullptr);
}

TEST_F(LobbyMinigames, TheMenusCloseHandsBtGamesBack) {
    pressGames();
    menu()->dispatch(kClosePop, true);
    EXPECT_EQ(menu(), nullptr);
    EXPECT_TRUE(h.hud("btGames")->touchEnabled());
    pressGames();
    EXPECT_NE(menu(), nullptr);
}

TEST_F(LobbyMinigames, ALobbyTornDownMidGameTakesItsMenuAndGameAlong) {
    pressGames();
    chooseFeeGame();
    pressCost("btPlay");
    const std::size_t before = h.root->numChildren();
    h.engine->stage().removeAndDispose(*h.lobby);
    h.frame();
    EXPECT_EQ(h.root->childByName("feeGame"), nullptr);
    EXPECT_EQ(h.root->numChildren(), before - 2) << "the lobby and the game";
    EXPECT_TRUE(h.hud("btGames")->touchEnabled());
}

// A screen whose destructor hands another element to the stage, as the lobby does with a
// running minigame held elsewhere on the tree.
struct takesAlong : eng::DisplayObject {
    takesAlong(eng::Engine& e, eng::DisplayObject& o) : eng::DisplayObject("takesAlong"), engine(e), other(&o) {}
    ~takesAlong() override {
        if (other != nullptr) engine.stage().removeAndDispose(*other);
    }
    eng::Engine& engine;
    eng::WeakRef<eng::DisplayObject> other;
};

TEST_F(LobbyMinigames, TheWholeStageClearedWhileAScreenDisposesOfAnother) {
    auto holder = std::make_unique<eng::DisplayObject>("holder");
    auto& game = holder->add(std::make_unique<eng::DisplayObject>("game"));
    h.lobby = nullptr;
    h.root = nullptr;
    h.engine->stage().addChildAt(std::make_unique<takesAlong>(*h.engine, game), 0);
    h.engine->stage().addChild(std::move(holder));
    h.engine->clearStage();
    h.frame();
    EXPECT_EQ(h.engine->stage().childByName("holder"), nullptr);
}

}  // namespace
}  // namespace game
