// The Dressup level on the game's own art, driven by hand: pointer events carry stage points so
// the level's own release rule decides, on a hand-driven clock.
#include "game/specialized/levels/levelDressup.hpp"

#include <gtest/gtest.h>

#include "engine/ui/ScrollPane.hpp"
#include "game/reusables/ItemPrices.hpp"
#include "game/reusables/SaveDefaults.hpp"
#include "../LobbyHarness.hpp"

namespace game {
namespace {

using testing::LobbyHarness;
using nlohmann::json;

// Each test gets a new fixture and calls open() first; until then level is null and the helpers
// below cannot be used.
struct Level : ::testing::Test {
    void open(json record = {{"_firstBol", false}}, bool withSounds = true) {
        // The record is filled before the level is made, so that the level starts from these
        // values.
        for (auto& [k, v] : record.items()) h.rec->set(k, v);
        // The test's sound folder is empty: a sound without a length cannot play.
        if (withSounds) h.mixer->setDuration("magic", 1000);
        h.root->gotoAndStop("level");
        h.root->addChild(h.engine->library().create("BtDone", "btDone"));
        // Queued before the level is built, so that it decides the theme: 0.57 x 9 = 5.13, rounded
        // to theme 5.
        h.draws({0.57});
        auto made = std::make_unique<levelDressup>(*h.engine, *h.vars, *h.root, 2);
        // The pointer is taken before the move; from then on the display tree owns the level.
        level = made.get();
        h.root->childByName("mcL")->addChild(std::move(made));
        h.run(500 + 5000 + 1000 + 100);  // dissolve-in, the wish, its fade
    }
    eng::Clip* layout(const std::string& name) const {
        return level->child<eng::Clip>("level_dressup")->child<eng::Clip>(name);
    }
    eng::Clip* model(const std::string& name) const { return layout("mcPers")->child<eng::Clip>(name); }
    eng::ScrollPane* pane() const {
        return layout("mcShopLevel")->child<eng::ScrollPane>("scrollDressup");
    }
    // k is the place in the shown list, not the item's number. Owned items come first, so the two
    // can differ.
    eng::Clip* item(int k) const {
        return pane()->content()->child<eng::Clip>("bt_" + std::to_string(k));
    }
    void choose(int category) {
        LobbyHarness::send(layout("bt_" + std::to_string(category)), eng::events::MouseDown);
        // Leaves time for the buttons and the shop panel to move into place before the items are
        // used.
        h.run(800);
    }
    // Dispatches straight to the target without a hit test, so the stage coordinates are filled in
    // by hand for the level to compare.
    static void pointer(eng::DisplayObject* target, const char* type, eng::Point at) {
        eng::Event e(type);
        e.stageX = at.x;
        e.stageY = at.y;
        target->dispatch(e);
    }
    eng::Point centre(eng::DisplayObject* e) const {
        const eng::Rect b = e->bounds(nullptr);
        return {b.x + b.w / 2, b.y + b.h / 2};
    }
    // Press on item button k, hold `ms`, release `dy` points lower.
    void release(int k, double ms, double dy) {
        const eng::Point p = centre(item(k));
        // Press and release share one measured centre, so the distance between them is exactly dy.
        pointer(item(k), eng::events::MouseDown, p);
        h.run(ms);
        pointer(item(k), eng::events::MouseUp, {p.x, p.y + dy});
    }
    // Each call sets a new mark and so reports only starts since the previous call. Calling it and
    // ignoring the answer clears earlier starts.
    bool magicStarted() {
        const bool started = h.mixer->startedSinceMark("magic");
        h.mixer->mark("magic");
        return started;
    }
    LobbyHarness h;
    levelDressup* level = nullptr;
};

TEST_F(Level, OnlyCategoryButtonsListenBeforeTheFirstChoice) {
    open();
    EXPECT_EQ(level->tema(), 5);
    // Frames count from 1 and themes from 0, so theme 5 stands on frame 6.
    EXPECT_EQ(layout("mcTema")->currentFrame(), 6);
    EXPECT_TRUE(level->playEnabled());
    // The list is filled only by the first choice of a category, so item() has nothing to look in
    // before choose().
    EXPECT_EQ(pane()->content(), nullptr);
    choose(1);
    EXPECT_EQ(layout("bt_1")->currentFrame(), 2);
    EXPECT_EQ(layout("bt_4")->x(), 400 + 85 * 4);
    EXPECT_EQ(layout("bt_4")->scaleX(), 0.8);
    EXPECT_EQ(layout("mcShopLevel")->x(), 712);
    EXPECT_TRUE(level->playEnabled());
}

TEST_F(Level, TheReleaseRulePicksTapsAndHeldPressesButNotSlowDrags) {
    open();
    choose(1);
    release(0, 1000, 10);  // slow and 10 points: a drag
    EXPECT_FALSE(model("mcRochie")->visible());
    EXPECT_FALSE(magicStarted());
    release(0, 1000, 9.9);
    EXPECT_TRUE(model("mcRochie")->visible());
    EXPECT_TRUE(magicStarted());
    EXPECT_FALSE(level->playEnabled()) << "waits for the sparkle's sound";
    // Longer than the 1000 ms given to the sound in open(), after which control comes back.
    h.run(1100);
    EXPECT_TRUE(level->playEnabled());
    release(1, 100, 60);  // a flick that moved far
    // obtinute() holds item numbers from 0, so the second place in the list shows that number plus
    // 1 as its frame.
    EXPECT_EQ(model("mcRochie")->currentFrame(), level->obtinute()[1] + 1);
}

TEST_F(Level, ASparkleWhoseSoundCannotPlayStillEnds) {
    open({{"_firstBol", false}}, false);
    choose(1);
    release(0, 50, 0);
    EXPECT_FALSE(level->playEnabled());
    // With no sound to wait for, two frames are enough for the sparkle to end and hand back
    // control.
    h.frame();
    h.frame();
    EXPECT_TRUE(level->playEnabled());
    EXPECT_EQ(layout("mcPers")->childByName("mcStelute"), nullptr);
    EXPECT_TRUE(model("mcRochie")->visible());
}

TEST_F(Level, TheSameItemAgainGivesNoSparkleAndControlAtOnce) {
    open();
    choose(1);
    release(0, 50, 0);
    h.run(1100);
    // Called only to move the mark past the first sparkle, so that the next check sees just the
    // second tap.
    magicStarted();
    release(0, 50, 0);
    EXPECT_FALSE(magicStarted());
    EXPECT_TRUE(level->playEnabled());
    EXPECT_EQ(layout("mcPers")->childByName("mcStelute"), nullptr);
}

TEST_F(Level, TheSparkleTurnsForBagsAndHatsOnly) {
    open();
    choose(0);
    release(0, 50, 0);
    // Looked up right after the release, while the sound is still running; the sparkle is gone
    // once it ends.
    auto* sparkle = layout("mcPers")->childByName("mcStelute");
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->rotation(), 90);
    EXPECT_EQ(sparkle->scaleX(), 0.7);
    EXPECT_EQ(sparkle->x(), model("mcGeanta")->x());
    h.run(1100);
    EXPECT_EQ(layout("mcPers")->childByName("mcStelute"), nullptr);
    choose(5);
    release(0, 50, 0);
    ASSERT_NE(layout("mcPers")->childByName("mcStelute"), nullptr);
    EXPECT_EQ(sparkle->rotation(), 0);
}

TEST_F(Level, ListsPutOwnedItemsFirst) {
    json prices = defaultArrPretItems();
    // With everything in this category owned, the list keeps the items' own order, so place k
    // shows frame k + 1.
    for (auto& e : prices[0][2]) e = "owned";
    // Nothing is owned here, so the order is again unchanged and the video item stays at place 4.
    for (auto& e : prices[0][3]) e = 60;
    prices[0][3][4] = "video";
    open({{"_firstBol", false}, {"_arrPretItems", prices}});
    choose(2);
    for (int k = 0; k < 40; ++k) {
        EXPECT_EQ(item(k)->currentFrame(), k + 1);
        EXPECT_EQ(item(k)->child<eng::Clip>("mc")->currentFrame(), 2) << "no price tag";
    }
    choose(3);
    EXPECT_EQ(item(0)->currentFrame(), 1);
    EXPECT_EQ(item(0)->child<eng::Clip>("mc")->currentFrame(), 1);
    EXPECT_EQ(h.textOf(item(0)->childByName("mc"), "txtPret"), "60");
    // A video item without a video to be had shows the dimmed sign.
    EXPECT_EQ(item(4)->child<eng::Clip>("mc")->currentFrame(), h.vars->_videoBol ? 4 : 5);
}

TEST_F(Level, DuringTheTutorialLockedItemsAreInertAndNoBonusIsDrawn) {
    open({{"_firstBol", true}, {"pasTutorial", 0}});
    choose(1);
    // Owned items fill the first places, so their number is also the place of the first locked
    // one.
    const int locked = static_cast<int>(level->obtinute().size());
    release(locked, 50, 0);
    EXPECT_EQ(level->childByName("popUpBuy"), nullptr);
    EXPECT_EQ(level->childByName("popVideo"), nullptr);
    EXPECT_TRUE(level->playEnabled());
    // The dress and an item of category 6 complete the outfit, which is what makes btDone appear.
    release(0, 50, 0);
    h.run(1100);
    choose(6);
    release(0, 50, 0);
    h.run(1100);
    ASSERT_TRUE(h.root->childByName("btDone")->visible());
    h.draws({0.5, 0.5, 0.5, 0.5, 0.1});  // notes, then what a bonus draw would take
    LobbyHarness::send(h.root->childByName("btDone"), eng::events::Click);
    h.run(14000);
    EXPECT_NE(level->childByName("popUpShare"), nullptr);
    // The four notes use four of the five queued draws. The one left over shows that no bonus draw
    // took place.
    EXPECT_EQ(h.engine->random().queued(), 1u) << "the bonus draw was skipped";
    EXPECT_TRUE(h.vars->_finLevel);
}

TEST_F(Level, GradingRevealsTheNotesOneByOne) {
    open();
    choose(1);
    release(0, 50, 0);
    h.run(1100);
    choose(6);
    release(0, 50, 0);
    h.run(1100);
    h.draws({0.02, 0.02, 0.02, 0.02, 0.6});  // theme 5, full match: 4.8; 2.06 - 0.1
    LobbyHarness::send(h.root->childByName("btDone"), eng::events::Click);
    EXPECT_FALSE(h.root->childByName("btDone")->visible());
    EXPECT_FALSE(pane()->dragScrolling());
    // The notes are stored at the click, before any is revealed: 5 - 0.1 = 4.9, 1.96 shown as 2.0,
    // and their mean 3.45 shown as 3.5.
    EXPECT_EQ(h.vars->_arrNote, (std::vector<json>{"4.9", "2.0", "3.5"}));
    h.run(500 + 500 + 500 + 100);
    auto* final = layout("mcFinal");
    ASSERT_TRUE(final->visible());
    EXPECT_EQ(layout("mcPers")->scaleX(), 0.8);
    EXPECT_EQ(layout("mcPers")->x(), 190);
    // The first note is already on its second frame while the next has not started; they run one
    // after the other.
    EXPECT_EQ(final->child<eng::Clip>("mcNota_0")->currentFrame(), 2);
    EXPECT_EQ(final->child<eng::Clip>("mcNota_1")->currentFrame(), 1);
    h.run(2000);
    // A good note ends on frame 3 in green. The second note, 2.0, is under the limit of 3.5 and
    // ends on frame 4 in red.
    EXPECT_EQ(final->child<eng::Clip>("mcNota_0")->currentFrame(), 3);
    EXPECT_EQ(h.textOf(final->childByName("mcNota_0"), "txtNota"), "4.9");
    EXPECT_EQ(final->child<eng::Clip>("mcNota_0")->child<eng::TextField>("txtNota")->style().colour,
              eng::Colour::fromRgb(0x008000));
    h.run(1800 + 2000);
    EXPECT_EQ(final->child<eng::Clip>("mcNota_1")->currentFrame(), 4);
    EXPECT_EQ(final->child<eng::Clip>("mcNota_1")->child<eng::TextField>("txtNota")->style().colour,
              eng::Colour::fromRgb(0xFF0000));
    // The share window must wait for the third note, which is still to come.
    EXPECT_EQ(level->childByName("popUpShare"), nullptr);
    h.run(1800 + 3800 + 100);
    EXPECT_NE(level->childByName("popUpShare"), nullptr);
    // All five draws are used: outside the tutorial the fifth goes to the bonus draw.
    EXPECT_EQ(h.engine->random().queued(), 0u);
    EXPECT_FALSE(layout("mcPers")->visible());
}

}  // namespace
}  // namespace game
