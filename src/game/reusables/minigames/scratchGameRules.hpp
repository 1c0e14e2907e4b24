#pragma once
// The scratch card's rules, free of any display: whether a card wins, its symbol, and how the
// twelve fields are dealt from the shuffled symbols and fields.
#include <array>

namespace game::scratch {

inline constexpr int kFields = 12;
inline constexpr int kSymbols = 10;

// w = floor(100u + 0.5); the card wins below 50.
[[nodiscard]] bool wins(double u);
// The winning symbol from v = floor(1000u + 0.5), by the chances of the prize table.
[[nodiscard]] int winningSymbol(double u);
[[nodiscard]] int prize(int symbol);
// Pairs besides the triple on a winning card (1 or 2), pairs on a losing card (2 or 3), and a
// losing card's teaser (8, 9 or 10).
[[nodiscard]] int winningPairs(double u);
[[nodiscard]] int losingPairs(double u);
[[nodiscard]] int teaser(double u);

struct Card {
    std::array<int, kFields> symbol{};  // by field index
    std::array<int, 3> winners{-1, -1, -1};  // the winning fields; -1 on a losing card
    bool winning = false;
};

// `symbols` is the shuffled list 1…10, `fields` the shuffled order 0…11; `shown` is the
// winning symbol (or the teaser) and `pairs` d.
[[nodiscard]] Card deal(const std::array<int, kSymbols>& symbols, const std::array<int, kFields>& fields,
                        bool winning, int shown, int pairs);

}  // namespace game::scratch
