/*
 * Maps random draws to a number of turns and a cell, and a cell to its prize, its place on the
 * strip and its timing. The functions keep no state, so equal input gives equal results.
 */
#include "game/reusables/minigames/spinGameRules.hpp"

#include <algorithm>
#include <cmath>

#include "game/reusables/minigames/minigameRules.hpp"

namespace game::spin {

int turns(double u) { return minigames::drawRound(u, 2) + 3; }

int cell(double u) {
    // The first bound above v picks the cell: v = 13 passes 10 and 13, stops at 213 and gives cell
    // 2, worth 100 coins. From 900 up it is cell 12.
    const int v = minigames::drawRound(u, 1000);
    // Upper bounds (exclusive) of v for cells 0 … 11; the rest is cell 12.
    static constexpr std::array<int, kCells - 1> kBelow{10, 13, 213, 225, 245, 254, 304, 310, 410, 610, 640, 900};
    for (std::size_t c = 0; c < kBelow.size(); ++c)
        if (v < kBelow[c]) return static_cast<int>(c);
    return kCells - 1;
}

Prize prize(int c) {
    static constexpr std::array<Prize, kCells> kPrizes{{{true, 10}, {false, 5000}, {false, 100}, {false, 1000},
                                                        {true, 5}, {false, 1500}, {false, 250}, {false, 3000},
                                                        {true, 1}, {false, 150}, {false, 500}, {false, 50},
                                                        {false, 200}}};
    // An index out of range takes the nearest end cell's prize.
    return kPrizes[static_cast<std::size_t>(std::clamp(c, 0, kCells - 1))];
}

double stripY(int c) { return kStripRest + kCellPoints * c; }

double stretchSeconds(int c) { return 0.1 * c; }

bool leverAdvances(double rememberedY, double pointerY) { return pointerY - rememberedY > kLeverStep; }

bool ticks(bool firstStep, double lastTickY, double y) { return y - lastTickY > (firstStep ? 10.0 : kCellPoints); }

}  // namespace game::spin
