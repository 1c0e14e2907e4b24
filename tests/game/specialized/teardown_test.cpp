// Screens torn down while their buttons, timers, tweens and sounds are live: nothing of them
// runs afterwards, and the shared state's references into them read as empty. Run under the
// address-sanitizer build too, where a call into a freed screen fails the test.
#include <gtest/gtest.h>

#include "LobbyHarness.hpp"
#include "engine/ui/ScrollPane.hpp"
#include "game/specialized/levels/levelDressup.hpp"

namespace game {
namespace {

using nlohmann::json;
using testing::LobbyHarness;
using testing::playedRecord;

json nulls(std::size_t n) { return json(std::vector<json>(n, json(nullptr))); }

// The engine's own tasks come and go on the clock; a harness with no screen, stepped the same,
// says how many there are without the screen's.
std::size_t tasksWithoutAScreen(json record, double ms) {
    LobbyHarness c(std::move(record));
    c.run(ms);
    return c.engine->time().activeCount();
}

TEST(ScreenTeardown, ALobbyThatGoesLeavesNoButtonTimerOrLiveReferenceBehind) {
    LobbyHarness h(playedRecord());
    h.draws({0.5, 0.5, 0.5, 0.5, 0.5, 0.0});
    h.build();
    h.run(1500);  // a customer on her way in
    eng::Clip* shop = h.hud("btShop");
    ASSERT_TRUE(shop->hasListener(eng::events::MouseDown));
    const std::size_t before = tasksWithoutAScreen(playedRecord(), h.engine->clock().nowMs() + eng::Stage::kFrameMs);
    ASSERT_GT(h.engine->time().activeCount(), before);
    ASSERT_EQ(h.vars->field("_arrStatiiLobby")->at(0), "statie_hair");

    // The hall goes first, then its controller; the HUD on the root stays.
    h.engine->stage().removeAndDispose(*h.view);
    h.engine->stage().removeAndDispose(*h.lobby);
    h.frame();
    EXPECT_EQ(h.engine->time().activeCount(), before);
    EXPECT_FALSE(shop->hasListener(eng::events::MouseDown));
    EXPECT_FALSE(shop->hasListener(eng::events::RollOver));
    EXPECT_FALSE(shop->buttonMode);
    LobbyHarness::send(shop, eng::events::MouseDown);
    h.run(20000);

    EXPECT_EQ(*h.vars->field("_arrStatiiLobby"), nulls(5));
    EXPECT_EQ(*h.vars->field("_arrElemente2Lobby"), nulls(5));
    EXPECT_EQ((*h.vars->field("_arrElemente1Lobby"))[0], nulls(24));
    EXPECT_EQ(*h.vars->field("_mcPunctaj"), "mcPunctaj") << "the counter is the root's, still there";
    h.engine->clearStage();
    for (const char* name : {"_mcPunctaj", "_mcTask", "_mcTaskComplet"})
        EXPECT_EQ(*h.vars->field(name), nullptr) << name;
    EXPECT_EQ(h.vars->_mcPunctaj, nullptr);
}

TEST(ScreenTeardown, ALevelThatGoesMidSparkleCallsNothingWhenItsSoundEnds) {
    LobbyHarness h;
    h.rec->set("_firstBol", false);
    h.mixer->setDuration("magic", 1000);
    h.root->gotoAndStop("level");
    h.root->addChild(h.engine->library().create("BtDone", "btDone"));
    h.draws({0.57});
    auto made = std::make_unique<levelDressup>(*h.engine, *h.vars, *h.root, 2);
    levelDressup* level = made.get();
    h.vars->levelGame = level;
    h.root->childByName("mcL")->addChild(std::move(made));
    h.run(500 + 5000 + 1000 + 100);  // dissolve-in, the wish, its fade
    auto* layout = level->child<eng::Clip>("level_dressup");
    LobbyHarness::send(layout->childByName("bt_1"), eng::events::MouseDown);
    h.run(800);  // the list slides in
    auto* item = layout->child<eng::Clip>("mcShopLevel")->child<eng::ScrollPane>("scrollDressup")->content()->childByName("bt_0");
    const eng::Rect b = item->bounds(nullptr);
    for (const char* type : {eng::events::MouseDown, eng::events::MouseUp}) {
        eng::Event e(type);
        e.stageX = b.x + b.w / 2;
        e.stageY = b.y + b.h / 2;
        item->dispatch(e);
    }
    ASSERT_TRUE(h.mixer->startedSinceMark("magic"));
    ASSERT_FALSE(level->playEnabled()) << "waiting for the sparkle's sound";
    ASSERT_EQ(*h.vars->field("levelGame"), "levelGame");
    const std::size_t before = tasksWithoutAScreen({{"_firstBol", false}}, h.engine->clock().nowMs() + eng::Stage::kFrameMs);

    h.engine->stage().removeAndDispose(*level);
    h.frame();
    EXPECT_EQ(*h.vars->field("levelGame"), nullptr);
    EXPECT_EQ(h.vars->levelGame, nullptr);
    EXPECT_EQ(h.engine->time().activeCount(), before);
    h.run(1500);  // the sparkle's sound ends after its level went
    EXPECT_TRUE(h.mixer->dump()["playing"].empty()) << "the sound did end";
}

}  // namespace
}  // namespace game
