#pragma once
// The memory game's deal and names, free of any display: four tables of 6 to 12 cards, whose
// positions i and i + count/2 of the card order show picture i of the picture order.
#include <span>
#include <string>
#include <vector>

namespace game::memo {

inline constexpr int kLevels = 4;
inline constexpr int kPictures = 8;
inline constexpr double kFlipS = 0.15;
inline constexpr double kMismatchMs = 300;

// Cards of level 0 … 3: 6, 8, 10, 12.
[[nodiscard]] int cardCount(int level);

// The picture (1 … 8) card k (0 … count − 1) shows, from the shuffled picture order (the
// pictures 1 … 8) and the shuffled card order (0 … count − 1).
[[nodiscard]] std::vector<int> deal(std::span<const int> pictureOrder, std::span<const int> cardOrder);

// Card k (from 1) of layout L (from 1): its face "mc_kL" and its cover "peste_kL".
[[nodiscard]] std::string faceName(int k, int layout);
[[nodiscard]] std::string coverName(int k, int layout);

}  // namespace game::memo
