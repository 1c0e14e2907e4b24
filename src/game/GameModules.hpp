#pragma once

namespace eng {
class Engine;
}

namespace game {

class VarClass;

// Makes the modules the root loads by name: the game itself and the more-games list.
void registerGameModules(eng::Engine& engine, VarClass& vars);

}  // namespace game
