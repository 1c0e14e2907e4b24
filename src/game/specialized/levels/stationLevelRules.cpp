/*
 * Pure arithmetic for the station levels: each function works only from its arguments and keeps no
 * state, so results repeat.
 */
#include "game/specialized/levels/stationLevelRules.hpp"

#include <cmath>
#include <cstdio>

namespace game::levels {

bool passesTapTest(double pressMs, double pressY, double releaseMs, double releaseY) {
    return releaseMs - pressMs < kTapMs || std::abs(releaseY - pressY) < kTapSlack;
}

// For an even u from 0 to 1, the ends 0 and n come up half as often as the values between.
int drawWhole(double u, int n) { return static_cast<int>(std::floor(u * n + 0.5)); }

// With threshold 50, r = 0.49 gives 49 and wins, while r = 0.5 gives 50 and does not.
bool bonusDrawn(double r, int threshold) { return drawWhole(r, 99) < threshold; }

double shownNote(double value) {
    // The small margin keeps a mean such as 4.75, stored as 4.7499…, rounding as written.
    return std::floor(value * 10 + 0.5 + 1e-7) / 10;
}

std::string noteText(double value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", shownNote(value));
    return buf;
}

bool goodNote(double shown) { return shown > 3.4 + 1e-9; }

ListOrder listOrder(const std::vector<bool>& owned) {
    ListOrder out;
    for (std::size_t i = 0; i < owned.size(); ++i)
        (owned[i] ? out.obtinute : out.cumparat).push_back(static_cast<int>(i));
    return out;
}

}  // namespace game::levels
