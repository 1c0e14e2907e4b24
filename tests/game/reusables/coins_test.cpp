// The coin count saturates: a prize on a record already at the largest count (a hostile or
// hand-edited value is read clamped) must not wrap round to a debt, nor a cost below the
// smallest to a fortune.
#include "game/reusables/Coins.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "../specialized/LobbyHarness.hpp"

namespace game {
namespace {

TEST(Coins, AddingSaturatesAtTheEndsOfTheCount) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        nlohmann::json stored;
        int delta;
        int expected;
    };
    for (const Case& c : {Case{kMax, 50, kMax}, Case{1e300, 50, kMax}, Case{kMax - 10, 50, kMax}, Case{kMin, -1, kMin},
                          Case{920, 80, 1000}, Case{920, -200, 720}}) {
        testing::LobbyHarness h(nlohmann::json{{"punctaj", c.stored}});
        addCoins(*h.vars, c.delta);
        EXPECT_EQ(h.rec->get("punctaj")->get<long long>(), c.expected) << c.stored << " + " << c.delta;
    }
}

}  // namespace
}  // namespace game
