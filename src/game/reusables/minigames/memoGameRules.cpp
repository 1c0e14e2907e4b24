/*
 * Fixes each level's card count, turns two shuffled orders into the picture behind each card, and
 * builds the names under which a layout's clips are found.
 */
#include "game/reusables/minigames/memoGameRules.hpp"

#include <algorithm>
#include <array>

namespace game::memo {

int cardCount(int level) {
    static constexpr std::array<int, kLevels> kCards{6, 8, 10, 12};
    return kCards[static_cast<std::size_t>(std::clamp(level, 0, kLevels - 1))];
}

std::vector<int> deal(std::span<const int> pictureOrder, std::span<const int> cardOrder) {
    const std::size_t count = cardOrder.size();
    std::vector<int> pictures(count, 1);
    const std::size_t half = count / 2;
    // With 6 cards half is 3, so picture 0 of the order goes to the cards at order positions 0 and
    // 3. An out-of-range card number is skipped.
    for (std::size_t i = 0; i < half && i < pictureOrder.size(); ++i) {
        for (const std::size_t at : {i, i + half}) {
            const int card = cardOrder[at];
            if (card >= 0 && static_cast<std::size_t>(card) < count)
                pictures[static_cast<std::size_t>(card)] = pictureOrder[i];
        }
    }
    return pictures;
}

std::string faceName(int k, int layout) { return "mc_" + std::to_string(k) + std::to_string(layout); }
std::string coverName(int k, int layout) { return "peste_" + std::to_string(k) + std::to_string(layout); }

}  // namespace game::memo
