/*
 * Holds the arithmetic the minigames share: rounding a random number to a choice, wording the
 * clock, summing prizes and spacing the rain's lanes.
 */
#include "game/reusables/minigames/minigameRules.hpp"

#include <algorithm>
#include <cmath>

namespace game::minigames {

int drawRound(double u, int n) {
    // With n = 3, u below 1/6 gives 0, below 1/2 gives 1, below 5/6 gives 2, and the rest gives 3.
    const int v = static_cast<int>(std::floor(static_cast<double>(n) * u + 0.5));
    return std::clamp(v, 0, n);
}

Bonus launcherBonus(double u) { return static_cast<Bonus>(drawRound(u, 3)); }

namespace {
std::string twoDigits(int v) {
    v = std::clamp(v, 0, 99);
    return std::string(1, static_cast<char>('0' + v / 10)) + static_cast<char>('0' + v % 10);
}
}  // namespace

std::pair<std::string, std::string> countdownText(int tick) {
    if (tick <= 0) return {"01", "00"};
    // Tick 1 leaves 59 and tick 60 leaves "00"; the min keeps later ticks there instead of going
    // negative.
    return {"00", twoDigits(kCountdownTicks - std::min(tick, kCountdownTicks))};
}

int levelWinnings(const std::array<int, 4>& prizes, int won) {
    int sum = 0;
    for (int i = 0; i < std::clamp(won, 0, 4); ++i) sum += prizes[static_cast<std::size_t>(i)];
    return sum;
}

bool canPayFee(int coins) { return coins >= kEntryFee; }

int luckyPrize(int face) {
    static constexpr std::array<int, 6> kPrizes{10, 20, 30, 50, 100, 200};
    return face >= 1 && face <= 6 ? kPrizes[static_cast<std::size_t>(face - 1)] : 0;
}

std::array<int, kRainCoins> rainLanes() {
    std::array<int, kRainCoins> lanes{};
    for (int k = 1; k <= kRainCoins; ++k) lanes[static_cast<std::size_t>(k - 1)] = 35 * k;
    return lanes;
}

}  // namespace game::minigames
