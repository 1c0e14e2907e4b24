/*
 * Pins how toInt turns doubles and wide integers into int: fractions are cut off toward zero,
 * values out of range stop at the nearer limit, and not-a-number gives 0.
 */
#include "game/reusables/Numbers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace game {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST(ToInt, TruncatesTowardZeroAndSaturates) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double in;
        int out;
    } cases[] = {
        {2.7, 2},           {-2.7, -2},        {-0.5, 0},         {0.0, 0},
        {std::nan(""), 0},  {inf, kMax},       {-inf, kMin},      {1e300, kMax},
        {-1e300, kMin},     {2147483647.9, kMax}, {2147483648.0, kMax},
        {-2147483648.9, kMin}, {-2147483649.0, kMin}, {-2147483647.5, -2147483647},
    };
    for (const auto& c : cases) EXPECT_EQ(toInt(c.in), c.out) << "toInt(" << c.in << ")";
}

TEST(ToInt, WideWholeNumbersSaturate) {
    EXPECT_EQ(toInt(std::int64_t{1} << 40), kMax);
    EXPECT_EQ(toInt(-(std::int64_t{1} << 40)), kMin);
    // Read as signed, this bit pattern would be negative and saturate to kMin, so unsigned input
    // must keep its sign.
    EXPECT_EQ(toInt(std::uint64_t{1} << 63), kMax);
    EXPECT_EQ(toInt(std::int64_t{-7}), -7);
}

}  // namespace
}  // namespace game
