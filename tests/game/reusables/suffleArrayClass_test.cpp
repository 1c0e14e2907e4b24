#include <gtest/gtest.h>

#include <array>

#include "engine/core/Random.hpp"
#include "game/reusables/suffleArrayClass.hpp"

namespace game {
namespace {

TEST(SuffleArray, SwapsFromLastToFirstWithAnyPosition) {
    std::array<int, 5> list{1, 2, 3, 4, 5};
    eng::Random random;
    // i=4 <-> 0, i=3 <-> 4, i=2 <-> 2, i=1 <-> 0, i=0 <-> 3: drawn from the whole list each time,
    // so a visited position can be swapped again.
    random.queue({0.0, 0.99, 0.5, 0.1, 0.7});
    suffleArray(list, random);
    EXPECT_EQ(list, (std::array<int, 5>{1, 5, 3, 2, 4}));
    EXPECT_EQ(random.drawsTaken(), 5u);
}

TEST(SuffleArray, AllZeroDrawsRotateAndEmptyTakesNone) {
    std::array<int, 5> list{1, 2, 3, 4, 5};
    eng::Random random;
    random.queue({0, 0, 0, 0, 0});
    suffleArray(list, random);
    EXPECT_EQ(list, (std::array<int, 5>{2, 3, 4, 5, 1}));
    std::array<int, 0> none{};
    suffleArray(none, random);
    EXPECT_EQ(random.drawsTaken(), 5u);
}

}  // namespace
}  // namespace game
