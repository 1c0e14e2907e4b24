#pragma once
#include <memory>

#include "engine/app/RootProgram.hpp"

namespace game {

// The program the platform starts: sets up the stage and loads the game's modules.
std::unique_ptr<eng::RootProgram> makeMain();

}  // namespace game
