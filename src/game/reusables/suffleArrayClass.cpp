#include "game/reusables/suffleArrayClass.hpp"

#include <cmath>
#include <utility>

#include "engine/core/Random.hpp"

namespace game {

void suffleArray(std::span<int> list, eng::Random& random) {
    const auto n = list.size();
    for (std::size_t i = n; i-- > 0;) {
        auto j = static_cast<std::size_t>(std::floor(random.next() * static_cast<double>(n)));
        if (j >= n) j = n - 1;  // a draw is below 1, but keep a rounding edge inside the list
        std::swap(list[i], list[j]);
    }
}

}  // namespace game
