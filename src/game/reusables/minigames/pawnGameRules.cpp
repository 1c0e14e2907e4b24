/*
 * Works out the pawn board as plain arrays: the opening numbers, the place a pressed pawn may move
 * to, and whether the ring is in order.
 */
#include "game/reusables/minigames/pawnGameRules.hpp"


namespace game::pawns {

std::array<int, kRing> deal(int level, const std::array<int, kRing>& o) {
    // Entry i: the index into o whose pawn stands on ring place o[i].
    static constexpr std::array<std::array<int, kRing>, 3> kFrom{{
        {1, 0, 2, 3, 4},
        {2, 0, 1, 3, 4},
        {3, 0, 1, 2, 4},
    }};
    std::array<int, kRing> ring{1, 2, 3, 4, 5};
    for (int i = 0; i < kRing; ++i) {
        const int place = o[static_cast<std::size_t>(i)];
        if (place < 0 || place >= kRing) continue;
        // For level 0 and o = {3, 1, 0, 2, 4}, place 3 gets o[1] + 1 = 2 and place 1 gets o[0] + 1
        // = 4, while the others keep their own number. Other levels put pawn i + 1 on place o[i].
        const int from = level >= 0 && level < 3 ? kFrom[static_cast<std::size_t>(level)][static_cast<std::size_t>(i)] : -1;
        ring[static_cast<std::size_t>(place)] = from < 0 ? i + 1 : o[static_cast<std::size_t>(from)] + 1;
    }
    return ring;
}

std::optional<int> target(int t, const std::array<bool, kPlaces>& occupied) {
    if (t < 0 || t >= kPlaces) return std::nullopt;
    if (t == kHub) {
        for (int k = 0; k < kRing; ++k)
            if (!occupied[static_cast<std::size_t>(k)]) return k;
        return std::nullopt;
    }
    if (!occupied[kHub]) return kHub;
    // Adding kRing before the remainder keeps place 0 from going negative: it tries 4, then 1.
    for (const int k : {(t + kRing - 1) % kRing, (t + 1) % kRing})
        if (!occupied[static_cast<std::size_t>(k)]) return k;
    return std::nullopt;
}

bool solved(const std::array<int, kPlaces>& numbers) {
    for (int k = 0; k < kRing; ++k)
        if (numbers[static_cast<std::size_t>(k)] != k + 1) return false;
    return true;
}

}  // namespace game::pawns
