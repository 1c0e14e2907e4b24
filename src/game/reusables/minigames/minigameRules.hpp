#pragma once
// What the minigames share, free of any display: the launcher's draw, the level games' clock,
// the lucky cards' prizes and the coin rain's lanes.
#include <array>
#include <string>
#include <utility>

namespace game::minigames {

// floor(n × u + 0.5): the game's way of drawing 0…n, whose two ends come half as often.
[[nodiscard]] int drawRound(double u, int n);

// The bonus the launcher starts: 0 quick-time event, 1 lucky cards, 2 spin wheel, 3 scratch.
enum class Bonus { QuickTime = 0, Lucky = 1, Spin = 2, Scratch = 3 };
[[nodiscard]] Bonus launcherBonus(double u);

// The level games' one countdown of 60 s: the minutes and seconds texts after `tick` seconds
// ("01" "00" at 0, "00" "59" at 1 … "00" "00" at 60 and after).
inline constexpr int kCountdownTicks = 60;
[[nodiscard]] std::pair<std::string, std::string> countdownText(int tick);

// The sum of the prizes of the levels marked won (in order, `won` of them).
[[nodiscard]] int levelWinnings(const std::array<int, 4>& prizes, int won);

inline constexpr int kEntryFee = 200;
[[nodiscard]] bool canPayFee(int coins);

// Lucky cards: coins by face state 1…6.
[[nodiscard]] int luckyPrize(int face);

// Coin rain: 30 lanes 35 points apart, from 35 to 1050, before their shuffle.
inline constexpr int kRainCoins = 30;
[[nodiscard]] std::array<int, kRainCoins> rainLanes();

}  // namespace game::minigames
