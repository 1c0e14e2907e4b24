#pragma once
// What every station level decides the same way, free of any display: the item list's order,
// the tap test, the bonus draw and how a note is written.
#include <string>
#include <vector>

namespace game::levels {

inline constexpr double kTapMs = 150;
inline constexpr double kTapSlack = 10;  // points, vertically

// A release picks an item if it came quickly, or without moving 10 points up or down.
[[nodiscard]] bool passesTapTest(double pressMs, double pressY, double releaseMs, double releaseY);

// k = round(r * 99); a bonus starts below the level's threshold.
[[nodiscard]] bool bonusDrawn(double r, int threshold);

// round(u * n) as the game draws whole numbers: halves go up.
[[nodiscard]] int drawWhole(double u, int n);

// A note as shown: one decimal, halves up ("5.0", 2.75 -> "2.8").
[[nodiscard]] double shownNote(double value);
[[nodiscard]] std::string noteText(double value);
// A note counts as good above 3.4 (3.4 itself is not).
[[nodiscard]] bool goodNote(double shown);

// The list of a category: owned items first, then the locked ones, each in index order.
struct ListOrder {
    std::vector<int> obtinute;  // owned item indices
    std::vector<int> cumparat;  // locked item indices
};
[[nodiscard]] ListOrder listOrder(const std::vector<bool>& owned);

}  // namespace game::levels
