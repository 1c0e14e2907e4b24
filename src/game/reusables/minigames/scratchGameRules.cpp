/*
 * Decides a scratch card from random draws: whether it wins, which symbol it shows, and which
 * symbol lies under each field. The draws pick the inputs and deal lays them out without
 * randomness of its own.
 */
#include "game/reusables/minigames/scratchGameRules.hpp"

#include <algorithm>
#include <vector>

#include "game/reusables/minigames/minigameRules.hpp"

namespace game::scratch {

// The draw rounds to 0 to 100, so a card wins for u below 0.495.
bool wins(double u) { return minigames::drawRound(u, 100) < 50; }

int winningSymbol(double u) {
    const int v = minigames::drawRound(u, 1000);
    // Cumulative upper bounds: v = 600 is not below 330 or 590 but is below 790, giving symbol 3.
    // From 997 up it is symbol 10.
    static constexpr std::array<int, kSymbols - 1> kBelow{330, 590, 790, 890, 940, 970, 982, 991, 997};
    for (std::size_t s = 0; s < kBelow.size(); ++s)
        if (v < kBelow[s]) return static_cast<int>(s) + 1;
    return kSymbols;
}

int prize(int symbol) {
    static constexpr std::array<int, kSymbols> kPrizes{50, 100, 150, 300, 500, 1000, 1500, 2000, 2500, 5000};
    return symbol >= 1 && symbol <= kSymbols ? kPrizes[static_cast<std::size_t>(symbol - 1)] : 0;
}

int winningPairs(double u) { return minigames::drawRound(u, 1) + 1; }
int losingPairs(double u) { return minigames::drawRound(u, 1) + 2; }
int teaser(double u) { return minigames::drawRound(u, 2) + 8; }

Card deal(const std::array<int, kSymbols>& symbols, const std::array<int, kFields>& fields, bool winning,
          int shown, int pairs) {
    std::vector<int> rest(symbols.begin(), symbols.end());
    // The shown symbol is removed so it cannot turn up again among the pairs or singles.
    std::erase(rest, shown);
    auto L = [&](int k) { return k >= 0 && k < static_cast<int>(rest.size()) ? rest[static_cast<std::size_t>(k)] : 0; };
    Card card;
    card.winning = winning;
    // The shown symbol's fields (a triple or the teaser's pair), then d pairs, then singles.
    // A losing card's d counts the teaser's pair among its pairs.
    const int lead = winning ? 3 : 2;
    // A losing card with 2 pairs has lead 2, extra 1 and pairsEnd 4; its singles use L(1) to L(8),
    // the last of the nine remaining symbols. Fewer pairs would run past the list and deal a 0.
    const int extra = winning ? pairs : pairs - 1;
    const int pairsEnd = lead + 2 * extra;
    for (int k = 0; k < kFields; ++k) {
        int s = 0;
        if (k < lead) s = shown;
        else if (k < pairsEnd) s = L((k - lead) / 2);
        else s = L(k - lead - extra);
        const int field = std::clamp(fields[static_cast<std::size_t>(k)], 0, kFields - 1);
        card.symbol[static_cast<std::size_t>(field)] = s;
        if (winning && k < 3) card.winners[static_cast<std::size_t>(k)] = field;
    }
    return card;
}

}  // namespace game::scratch
