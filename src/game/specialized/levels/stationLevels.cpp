/*
 * Maps a station index to its launch settings and to its level object; the two treat an index out
 * of range differently.
 */
#include "game/specialized/levels/stationLevels.hpp"

#include <algorithm>
#include <array>

#include "game/specialized/levels/levelDressup.hpp"

namespace game {

LevelLaunch levelLaunch(int station) {
    static const std::array<LevelLaunch, 5> kTable{{
        {95, std::nullopt, 1},
        {545, eng::Point{35, 140}, 2},
        {545, eng::Point{35, 140}, 3},
        {545, eng::Point{35, 140}, 4},
        {915, std::nullopt, 5},
    }};
    // Index -1 reads the first row and 9 the last, so the lookup stays inside the table.
    return kTable[static_cast<std::size_t>(std::clamp(station, 0, 4))];
}

std::unique_ptr<eng::DisplayObject> makeStationLevel(int station, eng::Engine& engine, VarClass& vars,
                                                     eng::Clip& mcRoot, int client) {
    if (station == 0) return std::make_unique<levelDressup>(engine, vars, mcRoot, client);
    return nullptr;
}

}  // namespace game
