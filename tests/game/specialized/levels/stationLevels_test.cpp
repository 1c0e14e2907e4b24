// The Shoes, Jewelry and Watches levels on the game's own art, driven by hand on a fake clock:
// what the tutorial changes, play stopped under the Shoes panel, and the part buttons' taps.
#include <gtest/gtest.h>

#include "engine/ui/ScrollPane.hpp"
#include "game/reusables/minigames/minigameClass.hpp"
#include "game/specialized/levels/levelJewelry.hpp"
#include "game/specialized/levels/levelShoes.hpp"
#include "game/specialized/levels/levelWatches.hpp"
#include "../LobbyHarness.hpp"

namespace game {
namespace {

using testing::LobbyHarness;
using nlohmann::json;

// Shared by the three station levels. open() must come first, since layout(), item() and putOn()
// go through the layout_ it sets. The helpers dispatch events straight to their target, past hit
// testing, so they also reach buttons that are hidden, covered or scrolled away; a button that
// stays inert is therefore held back by the level itself.
struct Levels : ::testing::Test {
    // The creation draws are queued before the level is made, as its theme is drawn on the way in:
    // for Shoes, 0.57 * 9 = 5.13 gives theme 5. settleMs is how long the clock then runs before
    // the test takes over.
    template <class L>
    L* open(json record, std::vector<double> creationDraws, const char* layoutName, double settleMs) {
        for (auto& [k, v] : record.items()) h.rec->set(k, v);
        h.mixer->setDuration("magic", 1000);
        h.root->gotoAndStop("level");
        // As the launch leaves it: Done hidden.
        h.root->addChild(h.engine->library().create("BtDone", "btDone")).setVisible(false);
        h.draws(std::move(creationDraws));
        auto made = std::make_unique<L>(*h.engine, *h.vars, *h.root, 2);
        L* level = made.get();
        h.root->childByName("mcL")->addChild(std::move(made));
        layout_ = level->template child<eng::Clip>(layoutName);
        h.run(settleMs);
        return level;
    }
    eng::Clip* layout(const std::string& name) const { return layout_->child<eng::Clip>(name); }
    eng::Clip* item(int k) const {
        auto* pane = layout("mcShopLevel")->child<eng::ScrollPane>("scrollShoes");
        return pane->content()->child<eng::Clip>("bt_" + std::to_string(k));
    }
    // Fills in the stage position because the tap tests compare where the press and the release
    // happened.
    static void pointer(eng::DisplayObject* target, const char* type, eng::Point at) {
        eng::Event e(type);
        e.stageX = at.x;
        e.stageY = at.y;
        target->dispatch(e);
    }
    static eng::Point centre(eng::DisplayObject* e) {
        const eng::Rect b = e->bounds(nullptr);
        return {b.x + b.w / 2, b.y + b.h / 2};
    }
    // Press on `target`, hold `ms`, release `dy` points lower.
    void release(eng::DisplayObject* target, double ms, double dy) {
        const eng::Point p = centre(target);
        pointer(target, eng::events::MouseDown, p);
        h.run(ms);
        pointer(target, eng::events::MouseUp, {p.x, p.y + dy});
    }
    // A 50 ms tap on a design of the open part, then a wait that outlasts the 1000 ms given to the
    // "magic" sound.
    void putOn(int k) {
        release(item(k), 50, 0);
        h.run(1100);
    }
    void click(eng::DisplayObject* e) { LobbyHarness::send(e, eng::events::Click); }
    void done() { click(h.root->childByName("btDone")); }

    LobbyHarness h;
    eng::Clip* layout_ = nullptr;
};

// 6600 ms in all, the settling time for Shoes and Jewelry; Watches needs only 600.
constexpr double kDialog = 500 + 5000 + 1000 + 100;

TEST_F(Levels, ShoesDuringTheTutorialLockedDesignsAreInertAndNoBonusIsDrawn) {
    // theme 5 takes sneakers of form 1
    auto* level = open<levelShoes>({{"_firstBol", true}, {"pasTutorial", 0}}, {0.57}, "level_shoes", kDialog);
    auto* select = layout("mcSelect");
    ASSERT_TRUE(select->visible());
    click(select->childByName("bt_0"));
    click(select->childByName("btM_0"));
    ASSERT_FALSE(select->visible());
    ASSERT_EQ(level->obtinute().size(), 2U);
    // Both locked kinds are tried, since outside the tutorial each has its own pop-up to open.
    release(item(2), 50, 0);  // a priced design
    EXPECT_EQ(level->childByName("popUpBuy"), nullptr);
    release(item(3), 50, 0);  // a video design
    EXPECT_EQ(level->childByName("popVideo"), nullptr);
    EXPECT_TRUE(level->playEnabled());
    for (int part = 0; part < 3; ++part) {
        release(layout("bt_" + std::to_string(part)), 50, 0);
        putOn(0);
    }
    ASSERT_TRUE(h.root->childByName("btDone")->visible());
    h.draws({0.5, 0.1});  // note 1's r, then what a bonus draw would take
    done();
    // The pair is accepted, so note 0 is the number 5 and takes no draw. The 0.5 goes to note 1, 2
    // + 1.5 = 3.5, and the mean 4.25 rounds up to 4.3; the drawn notes are kept as text.
    EXPECT_EQ(h.vars->_arrNote, (std::vector<json>{5, "3.5", "4.3"}));
    h.run(14000);
    EXPECT_NE(level->childByName("popUpShare"), nullptr);
    // The 0.1 left in the queue would have given k = 10 and so a bonus, which makes its being
    // unused the proof that no bonus was drawn.
    EXPECT_EQ(h.engine->random().queued(), 1U) << "the bonus draw was skipped";
}

TEST_F(Levels, ShoesPlayStopsWhileThePanelIsUp) {
    auto* level = open<levelShoes>({{"_firstBol", false}}, {0.9}, "level_shoes", kDialog);
    auto* select = layout("mcSelect");
    click(select->childByName("bt_2"));
    click(select->childByName("btM_1"));
    for (int part = 0; part < 3; ++part) {
        release(layout("bt_" + std::to_string(part)), 50, 0);
        putOn(1);
    }
    ASSERT_TRUE(h.root->childByName("btDone")->visible());
    click(layout("btModify"));
    EXPECT_TRUE(select->visible());
    EXPECT_FALSE(level->playEnabled());
    // Done was showing with all three parts set, and opening the panel takes it away.
    EXPECT_FALSE(h.root->childByName("btDone")->visible());
    // Neither a design, a part button nor Done reacts under the panel.
    release(item(0), 50, 0);
    release(layout("bt_1"), 50, 0);
    done();
    // Still the part opened last, 2, although bt_1 was pressed under the panel.
    EXPECT_EQ(level->tmpB(), 2);
    EXPECT_EQ(level->childByName("popUpShare"), nullptr);
    EXPECT_TRUE(h.vars->_arrNote.empty());
    // Confirming the same form starts afresh: every part must be set again.
    click(select->childByName("btM_1"));
    // This is the panel's own Done, not the one on the root. The first form played at once, but a
    // later one, even the same, waits for this button.
    click(select->childByName("btDone"));
    EXPECT_TRUE(level->playEnabled());
    EXPECT_FALSE(level->parts().complete());
    EXPECT_EQ(level->tmpB(), 0);
    EXPECT_FALSE(layout("mcShoes")->child<eng::Clip>("mc")->childByName("mc_p1")->visible());
}

TEST_F(Levels, JewelryPartButtonsTakeOnlyQuickReleasesAndTheTutorialStillDrawsABonus) {
    auto* level = open<levelJewelry>({{"_firstBol", true}, {"pasTutorial", 0}}, {0.2}, "level_jewelry", kDialog);
    click(layout("mcSelect")->childByName("btB"));
    EXPECT_EQ(level->part(), jewelry::TypeB);
    EXPECT_EQ(layout("bt_0")->alpha(), 0.5);
    release(layout("bt_0"), 50, 0);
    EXPECT_EQ(level->tmpB(), jewelry::Model) << "dimmed until a model is on";
    putOn(0);
    EXPECT_EQ(layout("bt_0")->alpha(), 1);
    // (the clock moves by whole frames: 150 ms of them hold 164 ms, 130 ms hold 145)
    release(layout("bt_1"), 150, 0);
    // Here only the time counts: 164 ms is too long and 145 ms is short enough, though neither
    // release moved.
    EXPECT_EQ(level->tmpB(), jewelry::Model) << "held 150 ms, however still";
    release(layout("bt_1"), 130, 0);
    EXPECT_EQ(level->tmpB(), jewelry::Decoration);
    putOn(0);
    ASSERT_TRUE(h.root->childByName("btDone")->visible());
    h.draws({0.9});  // k = 89: no bonus, but the draw is taken in the tutorial too
    done();
    EXPECT_NE(level->childByName("popUpShare"), nullptr);
    // An empty queue shows that the draw was taken; the missing bonus alone would look the same if
    // it had been skipped.
    EXPECT_EQ(h.engine->random().queued(), 0U);
}

TEST_F(Levels, WatchesPartButtonsTakeTheListsTestAndTheTutorialStillDrawsABonus) {
    auto* level = open<levelWatches>({{"_firstBol", true}, {"pasTutorial", 0}}, {}, "level_watches", 600);
    EXPECT_EQ(level->tmpB(), watches::Frame);
    putOn(0);
    // A release counts when it is quick or when it stays within 10 points, so only one that fails
    // both is a drag. The three releases on bt_1 and bt_2 try each side: slow at 10 points, slow
    // at 9.9, and quick at 80.
    release(layout("bt_1"), 1000, 10);
    EXPECT_EQ(level->tmpB(), watches::Frame) << "held and moved 10 points: a drag";
    release(layout("bt_1"), 1000, 9.9);
    EXPECT_EQ(level->tmpB(), watches::Strap) << "held a second, within 10 points";
    putOn(0);
    release(layout("bt_2"), 50, 80);
    EXPECT_EQ(level->tmpB(), watches::Dial) << "a quick release, however far";
    putOn(0);
    // Three of the four parts are on. The one bt_0 opens is still missing, so Done stays hidden
    // until it is set.
    EXPECT_EQ(level->parts().set, (std::array<bool, 4>{false, true, true, true}));
    EXPECT_FALSE(h.root->childByName("btDone")->visible());
    release(layout("bt_0"), 50, 0);
    putOn(0);
    ASSERT_TRUE(h.root->childByName("btDone")->visible());
    h.draws({0.9});
    done();
    EXPECT_NE(level->childByName("popUpShare"), nullptr);
    EXPECT_EQ(h.engine->random().queued(), 0U);
    // Design 0 is stored as 1 for each part, so the stored numbers count from 1.
    EXPECT_EQ(h.vars->_arrElemWatches, (std::vector<int>{1, 1, 1, 1}));
}

TEST_F(Levels, ADrawnBonusStillEndsInTheSharePopUp) {
    auto* level = open<levelWatches>({{"_firstBol", true}, {"pasTutorial", 0}}, {}, "level_watches", 600);
    // The Frame is open from the start, so its design goes on before the loop opens the other
    // three parts.
    putOn(0);
    for (int part = 0; part < 3; ++part) {
        release(layout("bt_" + std::to_string(part)), 50, 0);
        putOn(0);
    }
    ASSERT_TRUE(h.root->childByName("btDone")->visible());
    h.draws({0.0, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});  // k = 0: a bonus, then the launcher's own
    done();
    // The bonus holds the share pop-up back: first the announcement runs, then the minigame, and
    // only the end of the game brings the pop-up.
    EXPECT_NE(h.vars->animBonus.get(), nullptr);
    EXPECT_EQ(level->childByName("popUpShare"), nullptr);
    h.run(15000);
    ASSERT_EQ(h.vars->animBonus.get(), nullptr) << "the announcement ended";
    ASSERT_NE(h.vars->_gameSelect.get(), nullptr);
    EXPECT_TRUE(layout_->contains(h.vars->_gameSelect.get()));
    EXPECT_EQ(level->childByName("popUpShare"), nullptr);
    // The game ends with its prize credited; the level goes on to the share pop-up.
    eng::Event end(kFinalGame, true);
    // Sending the game's end event by hand stands for playing it through; the level answers by
    // taking the game off the layout and opening the share pop-up.
    h.vars->_gameSelect.get()->dispatch(end);
    EXPECT_NE(level->childByName("popUpShare"), nullptr);
    EXPECT_FALSE(layout_->contains(h.vars->_gameSelect.get()));
    EXPECT_TRUE(h.vars->_finLevel);
}

}  // namespace
}  // namespace game
