#pragma once
#include <span>

namespace eng {
class Random;
}

namespace game {

// The one shuffle of the game (the lobby's look order, the minigames). It walks from the last
// position down to the first and swaps each with a position drawn from the whole list, not
// only from the positions not yet visited: one draw per position, j = floor(u × size). The
// result is therefore not uniform over all orders, which is what the game has always done.
void suffleArray(std::span<int> list, eng::Random& random);

}  // namespace game
