#pragma once
// Hide-and-seek's swaps, free of any display: cups stand at places 0, 1, 2 and never move as
// objects; a swap plays each cup's move to the other's place and the ball follows as a place.
#include <array>

namespace game::hide {

inline constexpr int kCups = 3;
inline constexpr int kLevels = 4;
inline constexpr int kStreak = 3;  // right picks that clear a level
inline constexpr int kHideFrom = 2;
inline constexpr int kPickFrame = 40;

// Swaps of a deal at level 0 … 3 after `correct` right picks in it (0 … 2).
[[nodiscard]] int swaps(int level, int correct);

// Swap j (from 1) takes the cups at these two positions of the cup order.
[[nodiscard]] std::array<int, 2> positions(int j);
// The cup order is shuffled anew before swaps 4, 7 and 10.
[[nodiscard]] bool reshuffleBefore(int j);

// The move states of a pair: the lower cup plays s + 1, the higher s + 4 (s the sum).
[[nodiscard]] int moveState(int cup, int other);

// Where the ball is after cups a and b swapped.
[[nodiscard]] int ballAfter(int ball, int a, int b);

}  // namespace game::hide
