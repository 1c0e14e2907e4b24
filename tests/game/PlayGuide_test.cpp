#include "game/PlayGuide.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/MemoryFileSystem.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/event/Event.hpp"
#include "engine/library/Clip.hpp"
#include "engine/library/SymbolDef.hpp"
#include "engine/store/RecordStore.hpp"
#include "game/reusables/VarClass.hpp"

namespace game {
namespace {

using Groups = std::vector<std::vector<const eng::DisplayObject*>>;

std::vector<std::string> names(const std::vector<const eng::DisplayObject*>& group) {
    std::vector<std::string> out;
    for (const auto* e : group) out.push_back(e->name());
    return out;
}

// A game root as the lobby leaves it while a level runs: the holder of the level, the Done
// button beside it, the level's layout inside.
class PlayGuideTest : public ::testing::Test {
protected:
    PlayGuideTest() {
        game_ = &stage_.addChild(std::make_unique<eng::DisplayObject>("game"));
        auto& holder = game_->addChild(std::make_unique<eng::DisplayObject>("mcL"));
        done_ = &game_->addChild(std::make_unique<eng::DisplayObject>("btDone"));
        done_->setVisible(false);
        layout_ = &holder.addChild(std::make_unique<eng::DisplayObject>("level_shoes"));
        button("bt_0", *layout_);
        button("btModify", *layout_);
        button("btBackCat", *layout_);
        // The list's items: their list answers for them.
        auto& list = layout_->addChild(std::make_unique<eng::DisplayObject>("scrollShoes"));
        list.listen(eng::events::MouseDown, [](eng::Event&) {}, this);
        list.addChild(std::make_unique<eng::DisplayObject>("bt_3"));
        list.addChild(std::make_unique<eng::DisplayObject>("mcPicture"));
    }

    eng::DisplayObject& button(const std::string& name, eng::DisplayObject& parent) {
        auto& b = parent.addChild(std::make_unique<eng::DisplayObject>(name));
        b.listen(eng::events::Click, [](eng::Event&) {}, this);
        return b;
    }

    Groups guide() { return playGuide(stage_, vars_); }

    eng::DisplayObject stage_{"stage"};
    eng::RecordStore store_{"/nowhere", std::make_unique<testsupport::MemoryFileSystem>()};
    VarClass vars_{store_};
    eng::DisplayObject* game_ = nullptr;
    eng::DisplayObject* done_ = nullptr;
    eng::DisplayObject* layout_ = nullptr;
};

TEST_F(PlayGuideTest, ALevelIsPlayedForwardAndFinishedWithItsDone) {
    // Done hidden: the level's controls, without those that take the outfit back a step.
    Groups g = guide();
    ASSERT_FALSE(g.empty());
    EXPECT_EQ(names(g.front()), (std::vector<std::string>{"bt_0", "scrollShoes", "bt_3"}));
    // Done shown: it comes first, the level's controls after it.
    done_->setVisible(true);
    g = guide();
    ASSERT_EQ(g.size(), 2U);
    EXPECT_EQ(names(g[0]), std::vector<std::string>{"btDone"});
    // A Done inside the level (a panel's) is one of its controls, not the level's end.
    done_->setVisible(false);
    button("btDone", *layout_);
    g = guide();
    ASSERT_EQ(g.size(), 1U);
    EXPECT_EQ(names(g[0]).back(), "btDone");
}

TEST_F(PlayGuideTest, WhatStandsOnTopIsAnsweredFirst) {
    struct Case {
        const char* pop;
        const char* button;
        const char* expected;  // the one element of the first group
    };
    const Case cases[] = {
        {"popExit", "btCancel", "btCancel"},      // the exit pop-up: play on
        {"popUpShare", "bt_cont", "bt_cont"},     // the share pop-up: on to the lobby
        {"popUpBuy", "bt_0", "popUpBuy"},         // an unlock pop-up: any of its buttons
        {"luckyGame", "peste_0", "luckyGame"},    // a bonus game: its own controls
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pop);
        auto& pop = game_->addChild(std::make_unique<eng::DisplayObject>(c.pop));
        button(c.button, pop);
        Groups g = guide();
        ASSERT_FALSE(g.empty());
        EXPECT_EQ(names(g.front()), std::vector<std::string>{c.expected});
        // Put away but still in the tree: no longer guided to.
        pop.setVisible(false);
        g = guide();
        ASSERT_FALSE(g.empty());
        EXPECT_EQ(names(g.front()).front(), "bt_0");
        game_->removeChild(pop);
    }
}

TEST_F(PlayGuideTest, TheChoosingPopUpSendsTheCustomerWhereSheAsks) {
    eng::SymbolDef wishes{"mcBula", std::vector<eng::FrameDef>(5), false, false, {}};
    auto& choose = game_->addChild(std::make_unique<eng::DisplayObject>("popUpChoose"));
    auto& wish = choose.addChild(std::make_unique<eng::Clip>("mcBula", &wishes, nullptr));
    for (int i = 0; i < 5; ++i) choose.addChild(std::make_unique<eng::DisplayObject>("mcS_" + std::to_string(i)));
    layout_->setVisible(false);
    for (int state = 1; state <= 5; ++state) {
        dynamic_cast<eng::Clip&>(wish).gotoAndStop(state);
        const Groups g = guide();
        ASSERT_FALSE(g.empty());
        EXPECT_EQ(names(g.front()), std::vector<std::string>{"mcS_" + std::to_string(state - 1)});
    }
}

}  // namespace
}  // namespace game
