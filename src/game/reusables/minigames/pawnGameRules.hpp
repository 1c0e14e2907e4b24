#pragma once
// The pawn game's board, free of any display: five ring places in a cycle around a hub joined
// to all of them. A place holds a number (the pawn it shows, or the last one that left it) and
// may be empty.
#include <array>
#include <optional>

namespace game::pawns {

inline constexpr int kRing = 5;
inline constexpr int kHub = 5;
inline constexpr int kPlaces = 6;
inline constexpr double kMoveS = 0.5;

// The ring's numbers for level 0 … 3 from o, a shuffle of 0 … 4: level 1 swaps two places,
// level 2 turns three in a cycle, level 3 four, level 4 is o itself.
[[nodiscard]] std::array<int, kRing> deal(int level, const std::array<int, kRing>& o);

// Where the pawn at place t goes, given which places hold a pawn: the empty hub first, else
// t's first empty neighbour in its order; the hub's pawn goes to the empty ring place.
[[nodiscard]] std::optional<int> target(int t, const std::array<bool, kPlaces>& occupied);

// Every ring place k shows k + 1 (an empty place counts with the number it keeps).
[[nodiscard]] bool solved(const std::array<int, kPlaces>& numbers);

}  // namespace game::pawns
