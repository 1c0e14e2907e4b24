/*
 * Checks which stored pasTutorial values count as a running tutorial: 0, 3 and 4 do, while 5, -1,
 * text, an array and null do not.
 */
#include "game/reusables/TutorialState.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/store/Record.hpp"

namespace game {
namespace {

using nlohmann::json;

TEST(TutorialState, RunsOnlyOnAReadableStep) {
    const struct {
        json step;
        bool running;
    } cases[] = {
        {0, true}, {3, true}, {4, true}, {5, false}, {-1, false}, {"two", false}, {json::array(), false},
        {nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step.dump());
        eng::Record rec{"GuestDressup"};
        rec.set("_firstBol", true);
        rec.set("pasTutorial", c.step);
        EXPECT_EQ(TutorialState(&rec).running(), c.running);
        // The stored value is never rewritten by asking.
        EXPECT_EQ(*rec.get("pasTutorial"), c.step);
    }
    // Here pasTutorial is never set, and _firstBol being true is enough for startsHere() to hold.
    eng::Record fresh{"GuestDressup"};
    fresh.set("_firstBol", true);
    EXPECT_TRUE(TutorialState(&fresh).startsHere());
}

}  // namespace
}  // namespace game
