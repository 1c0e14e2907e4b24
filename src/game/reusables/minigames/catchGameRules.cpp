/*
 * Pure calculations for the catch game: results depend only on the arguments and the constants.
 * The class feeds in random draws, tilt, pointer and hit areas, and applies the positions and
 * verdicts it gets back.
 */
#include "game/reusables/minigames/catchGameRules.hpp"

#include <algorithm>
#include <cmath>

#include "engine/time/Easing.hpp"
#include "game/reusables/minigames/minigameRules.hpp"

namespace game::catchgame {

const Level& level(int index) {
    static constexpr std::array<Level, 4> kLevels{{
        {6000, 2000, 4},
        {10000, 1500, 3},
        {12000, 1000, 2},
        {17000, 750, 1},
    }};
    // An index outside the table takes the nearest level, so levels past the fourth play like the
    // fourth.
    return kLevels[static_cast<std::size_t>(std::clamp(index, 0, 3))];
}

std::array<int, kItems> categories() { return {1, 2, 3, 4, 5, 1, 2, 3, 4, 5}; }

int variants(int category) {
    static constexpr std::array<int, kCategories> kN{19, 11, 29, 29, 29};
    return kN[static_cast<std::size_t>(std::clamp(category, 1, kCategories) - 1)];
}

int picture(int category, double u) { return minigames::drawRound(u, variants(category)) + 1; }

int cartCategory(double u) { return minigames::drawRound(u, 4) + 1; }

double cartStep(double x, double ax) {
    if (!std::isfinite(ax)) return std::clamp(x, kCartMin, kCartMax);
    // A positive reading moves the cart left: from 500 with ax 0.5 it goes to 465.
    return std::clamp(x - kPointsPerG * ax, kCartMin, kCartMax);
}

double cartFollow(double x, double towardX) {
    if (!std::isfinite(towardX)) return std::clamp(x, kCartMin, kCartMax);
    const double goal = std::clamp(towardX, kCartMin, kCartMax);
    // From 400 towards 700 the cart reaches 428 in one frame; from 690 it lands on 700 exactly,
    // without overshooting.
    return std::clamp(x + std::clamp(goal - x, -kFollowPerFrame, kFollowPerFrame), kCartMin, kCartMax);
}

double fallY(double fromY, double t) {
    // Half the time covers three quarters of the way: from 60 the item is at 510 when t is 0.5.
    return fromY + (kFloorY - fromY) * eng::ease(eng::Easing::QuadOut, std::clamp(t, 0.0, 1.0));
}

std::vector<Call> judge(std::span<const Seen> items, const eng::Rect& cart, const eng::Rect& floor, int lives) {
    std::vector<Call> calls;
    for (const Seen& s : items) {
        if (lives <= 0) break;
        if (!s.judged) continue;
        // The cart is tested before the floor, so an item touching both counts as caught.
        if (s.hit.intersects(cart)) {
            calls.push_back({s.item, Verdict::Caught});
            break;
        }
        if (s.hit.intersects(floor)) {
            calls.push_back({s.item, Verdict::Missed});
            // Lowers only the local copy, so one call never reports more misses than there are
            // lives; the caller takes the real ones.
            --lives;
        }
    }
    return calls;
}

}  // namespace game::catchgame
