#pragma once
// The five station levels as the lobby launches them: the level class, where the Done button
// stands, where the sound button goes, and the code the share pop-up shows the outfit by.
#include <memory>
#include <optional>

#include "engine/core/Geometry.hpp"

namespace eng {
class Clip;
class DisplayObject;
class Engine;
}  // namespace eng

namespace game {

class VarClass;

struct LevelLaunch {
    double doneX = 95;
    std::optional<eng::Point> soundButton;  // none: it stays where the lobby had it
    int shareCode = 1;
};

// By station index 0-4 (held within that range).
[[nodiscard]] LevelLaunch levelLaunch(int station);

// The level of a station, or nullptr for a station whose level the game does not have yet.
[[nodiscard]] std::unique_ptr<eng::DisplayObject> makeStationLevel(int station, eng::Engine& engine, VarClass& vars,
                                                                   eng::Clip& mcRoot, int client);

}  // namespace game
