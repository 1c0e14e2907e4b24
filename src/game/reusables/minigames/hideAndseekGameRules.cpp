/*
 * Works out how many swaps a deal has, which entries of the cup order each one takes, and which
 * clip state shows a move. It keeps no state, and table indexes are forced into range.
 */
#include "game/reusables/minigames/hideAndseekGameRules.hpp"

#include <algorithm>

namespace game::hide {

int swaps(int level, int correct) {
    static constexpr std::array<std::array<int, kStreak>, kLevels> kSwaps{{
        {2, 3, 4},
        {3, 4, 5},
        {6, 7, 8},
        {9, 10, 11},
    }};
    return kSwaps[static_cast<std::size_t>(std::clamp(level, 0, kLevels - 1))]
                 [static_cast<std::size_t>(std::clamp(correct, 0, kStreak - 1))];
}

std::array<int, 2> positions(int j) {
    static constexpr std::array<std::array<int, 2>, 3> kCycle{{{0, 1}, {1, 2}, {0, 2}}};
    return kCycle[static_cast<std::size_t>((std::max(j, 1) - 1) % 3)];
}

bool reshuffleBefore(int j) { return j == 4 || j == 7 || j == 10; }

// Each direction has its own state: 0 to 1 is 2, 0 to 2 is 3, 1 to 2 is 4, and the ways back are
// 5, 6 and 7. State 1 stays free for rest.
int moveState(int cup, int other) {
    const int s = cup + other;
    return cup < other ? s + 1 : s + 4;
}

int ballAfter(int ball, int a, int b) {
    if (ball == a) return b;
    if (ball == b) return a;
    return ball;
}

}  // namespace game::hide
