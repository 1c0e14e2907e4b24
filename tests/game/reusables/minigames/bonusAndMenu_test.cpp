// The bonus launcher and the minigame menu: what each hands over in the shared state.
#include <gtest/gtest.h>

#include "game/reusables/buyItemsClass.hpp"
#include "game/reusables/minigames/bonusGameClass.hpp"
#include "game/reusables/minigames/gamesClass.hpp"
#include "game/reusables/minigames/luckyGameClass.hpp"
#include "game/reusables/minigames/quickTimeEventClass.hpp"
#include "game/reusables/minigames/scratchGameClass.hpp"
#include "game/reusables/minigames/spinGameClass.hpp"
#include "MinigameHarness.hpp"

namespace game {
namespace {

using testing::MinigameHarness;
using testing::find;

// Starts the bonus launcher inside a layout that counts its kCloseBonus events. The draw is queued
// before makeBonusGame because the game is chosen while the launcher is being made, not when the
// announcement ends.
struct Launcher : ::testing::Test {
    void launch(double k) {
        h.rec->set("spin", 1);
        h.rec->set("scratch", 2);
        // Longer than the harness's usual 2500 ms, so that the silence checked at the end is less
        // likely to come from the sound simply running out.
        h.mixer->setDuration("trompete", 5000);
        layout = &h.root->add(std::make_unique<eng::DisplayObject>("layout"));
        closed = layout->on(kCloseBonus, [this](eng::Event&) { ++bonusClosed; });
        h.draws({k});
        layout->addChild(makeBonusGame(*h.engine, *h.vars, *layout));
    }
    MinigameHarness h;
    eng::DisplayObject* layout = nullptr;
    eng::ListenerToken closed;
    int bonusClosed = 0;
};

TEST_F(Launcher, TheAnnouncementRunsOneHundredFiftyFramesWithItsTrumpet) {
    launch(0.9);
    EXPECT_TRUE(h.mixer->startedSinceMark("trompete"));
    EXPECT_NE(find(layout, {"bonusGameClass", "animBonus"}), nullptr);
    // After 148 frames the announcement must still be up, and by 151 it must have closed exactly
    // once, which brackets the 150 frames with a little slack.
    for (int i = 0; i < 148; ++i) h.frame();
    EXPECT_EQ(bonusClosed, 0);
    for (int i = 0; i < 3; ++i) h.frame();
    EXPECT_EQ(bonusClosed, 1);
    EXPECT_EQ(find(layout, {"bonusGameClass", "animBonus"}), nullptr);
    bool trumpet = false;
    // Held by name: a range-for over a member of the temporary dump would outlive it.
    const nlohmann::json sounds = h.mixer->dump();
    for (const auto& p : sounds["playing"]) trumpet = trumpet || p["name"] == "trompete";
    EXPECT_FALSE(trumpet) << "the trumpet stopped with it";
}

// One draw from each quarter of the range from 0 to 1 gives a different game. The spin and scratch
// games are marked as a bonus and add one to their own saved count, so 0.6 turns spin from 1 into
// 2 and 0.9 turns scratch from 2 into 3; the other two games change neither count.
TEST_F(Launcher, EachDrawMakesItsGame) {
    struct Case {
        double u;
        const char* name;
        bool bonus;
        int spin, scratch;
    } cases[] = {{0.1, "quickTimeEventClass", false, 1, 2}, {0.3, "luckyGameClass", false, 1, 2},
                 {0.6, "spinGameClass", true, 2, 2}, {0.9, "scratchGameClass", true, 1, 3}};
    for (const Case& c : cases) {
        // A new harness for each case, so that the counts start at 1 and 2 again and no draws are
        // left over from the game before.
        MinigameHarness fresh;
        fresh.rec->set("spin", 1);
        fresh.rec->set("scratch", 2);
        auto& l = fresh.root->add(std::make_unique<eng::DisplayObject>("layout"));
        // The first draw chooses the game; the row of 0.5 is there for whatever draws that game
        // takes for itself.
        fresh.draws({c.u, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5,
                     0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
        l.addChild(makeBonusGame(*fresh.engine, *fresh.vars, l));
        ASSERT_NE(fresh.vars->_gameSelect.get(), nullptr) << c.name;
        EXPECT_EQ(fresh.vars->_gameSelect.get()->name(), c.name);
        EXPECT_FALSE(fresh.vars->_gameSelect.shown()) << "unseen until the announcement ends";
        EXPECT_EQ(fresh.vars->_bolBonus, c.bonus) << c.name;
        EXPECT_EQ(fresh.saved("spin"), c.spin) << c.name;
        EXPECT_EQ(fresh.saved("scratch"), c.scratch) << c.name;
    }
}

// Shows the minigame menu and counts its two outcomes, a game chosen or the menu closed. The menu
// does not start the game itself but leaves it in _gameSelect for its caller.
struct Menu : ::testing::Test {
    Menu() {
        menu = &h.root->add(std::make_unique<gamesClass>(*h.engine, *h.vars, *h.root));
        tokens.push_back(menu->on(kSelectGames, [this](eng::Event&) { ++selected; }));
        tokens.push_back(menu->on(kClosePop, [this](eng::Event&) { ++closedPop; }));
        h.frame();
    }
    eng::Clip* bt(const char* name) const { return find(menu, {"popGames", name}); }
    MinigameHarness h;
    gamesClass* menu = nullptr;
    std::vector<eng::ListenerToken> tokens;
    int selected = 0;
    int closedPop = 0;
};

TEST_F(Menu, TheSpinWheelIsHandedOverFreeAndOnce) {
    h.tap(bt("bt_0"));
    EXPECT_EQ(selected, 1);
    ASSERT_NE(h.vars->_gameSelect.get(), nullptr);
    EXPECT_EQ(h.vars->_gameSelect.get()->name(), "spinGameClass");
    // No fee is due for the wheel, unlike the level games below, which set _bolCost.
    EXPECT_FALSE(h.vars->_bolCost);
    // The choice takes the buttons away and ends the menu, so a second game cannot be picked over
    // the first.
    EXPECT_EQ(menu->childByName("popGames"), nullptr);
    EXPECT_FALSE(menu->live());
}

TEST_F(Menu, ALevelGameIsHandedOverWithItsFeeAndPrizesButNotStarted) {
    struct Case {
        const char* button;
        const char* game;
        std::vector<int> prizes;
    };
    // The first three prizes are 30, 60 and 110 for all four games; only the top one differs, so
    // it shows that each button brings its own list.
    for (const Case& c : {Case{"bt_2", "memoGameClass", {30, 60, 110, 200}}, Case{"bt_3", "pawnGameAs", {30, 60, 110, 150}},
                          Case{"bt_4", "catchGameClass", {30, 60, 110, 180}},
                          Case{"bt_5", "hideAndseekGameClass", {30, 60, 110, 250}}}) {
        MinigameHarness fresh;
        gamesClass* m = &fresh.show(std::make_unique<gamesClass>(*fresh.engine, *fresh.vars, *fresh.root));
        fresh.tap(find(m, {"popGames", c.button}));
        ASSERT_NE(fresh.vars->_gameSelect.get(), nullptr) << c.button;
        EXPECT_EQ(fresh.vars->_gameSelect.get()->name(), c.game);
        EXPECT_TRUE(fresh.vars->_bolCost) << c.button;
        EXPECT_EQ(fresh.vars->_arrBani, c.prizes) << c.button;
        EXPECT_EQ(fresh.vars->_gameSelect.get()->numChildren(), 0u) << "nothing shows before the start";
    }
}

TEST_F(Menu, CloseSendsClosePopOnce) {
    auto* x = bt("btX");
    // The event goes straight to the button, past the pointer router, so the repeat reaches it
    // even though the menu is already closing.
    MinigameHarness::send(x, eng::events::MouseDown);
    MinigameHarness::send(x, eng::events::MouseDown);
    EXPECT_EQ(closedPop, 1);
    // Once closed, the menu must not hand over a game either, so the other buttons are dead too.
    MinigameHarness::send(bt("bt_0"), eng::events::MouseDown);
    EXPECT_EQ(selected, 0);
}

}  // namespace
}  // namespace game
