/*
 * Answers by part number, with range checks: outside 0 to 3 there are no items and put() changes
 * nothing. Placing the frame sets both its own flag and frameChosen.
 */
#include "game/specialized/levels/levelWatchesRules.hpp"

#include <algorithm>

namespace game::watches {

int itemCount(int part) { return part >= 0 && part < kParts ? kItemCount[static_cast<std::size_t>(part)] : 0; }

bool partLive(int part, bool frameChosen) { return part == Frame || frameChosen; }

void Parts::put(int part) {
    if (part < 0 || part >= kParts) return;
    set[static_cast<std::size_t>(part)] = true;
    if (part == Frame) frameChosen = true;
}

bool Parts::done() const { return std::all_of(set.begin(), set.end(), [](bool b) { return b; }); }

}  // namespace game::watches
