#pragma once
// The spin wheel's rules, free of any display: the lever, the reel's turns, its cells and
// their prizes, and the pointer's ticks.
#include <array>

namespace game::spin {

inline constexpr int kCells = 13;
inline constexpr double kCellPoints = 65;
inline constexpr double kStripRest = -805;           // the strip's y at rest: cell 0 under the pointer
inline constexpr double kStripTurn = kStripRest + kCellPoints * kCells;  // 40: one full turn
inline constexpr int kLeverStates = 9;
inline constexpr double kLeverStep = 5;              // points the pointer must go down, and more
inline constexpr double kLeverBackMs = 10;
inline constexpr double kPrizeDelayMs = 1000;

struct Prize {
    bool scratchCards = false;  // else coins
    int amount = 0;
};

// R = floor(2u + 0.5) + 3 full turns.
[[nodiscard]] int turns(double u);
// The cell drawn from v = floor(1000u + 0.5), by the fixed chances of the table.
[[nodiscard]] int cell(double u);
[[nodiscard]] Prize prize(int cell);
// The strip's y that puts `cell` under the pointer, and the final stretch's seconds.
[[nodiscard]] double stripY(int cell);
[[nodiscard]] double stretchSeconds(int cell);

// The lever follows only downward moves of more than 5 points.
[[nodiscard]] bool leverAdvances(double rememberedY, double pointerY);
// A tick: more than 10 points past the last one on the spin's first step, then more than 65.
[[nodiscard]] bool ticks(bool firstStep, double lastTickY, double stripY);

}  // namespace game::spin
