// The coin counter's bump on a win stays on screen: it grows from its top-left corner, and a
// bump that cuts into another still comes back to where the counter stood.
#include <gtest/gtest.h>

#include "MinigameHarness.hpp"

namespace game {
namespace {

using testing::MinigameHarness;

TEST(CounterBounce, GrowsFromItsCornerAndComesHomeAfterACutInBump) {
    MinigameHarness h;
    // The lobby's counter as the game places it: centred on its origin, near the corner.
    eng::DisplayObject* counter = &h.root->add(h.engine->library().create("HudPunctaj", "mcBump"));
    counter->setPosition(76, 32);
    h.vars->_mcPunctaj = dynamic_cast<eng::Clip*>(counter);
    ASSERT_NE(h.vars->_mcPunctaj.get(), nullptr);
    const eng::Rect rest = counter->bounds(nullptr);
    const double x = counter->x();
    const double y = counter->y();
    ASSERT_GE(rest.x, 0);
    ASSERT_GE(rest.y, 0);
    minigameClass::bounceCounter(*h.engine, *h.vars, 1.7, 1.5);
    for (int ms = 0; ms < 400; ms += 20) {
        h.run(20);
        const eng::Rect now = counter->bounds(nullptr);
        EXPECT_NEAR(now.x, rest.x, 0.01) << "at " << ms << " ms";
        EXPECT_NEAR(now.y, rest.y, 0.01) << "at " << ms << " ms";
    }
    EXPECT_GT(counter->scaleX(), 1.05);
    // A second win's bump while the first is still big.
    minigameClass::bounceCounter(*h.engine, *h.vars, 1.3, 1.3);
    h.run(200);
    EXPECT_NEAR(counter->bounds(nullptr).x, rest.x, 0.01);
    h.run(2000);
    EXPECT_DOUBLE_EQ(counter->scaleX(), 1);
    EXPECT_DOUBLE_EQ(counter->x(), x);
    EXPECT_DOUBLE_EQ(counter->y(), y);
}

}  // namespace
}  // namespace game
