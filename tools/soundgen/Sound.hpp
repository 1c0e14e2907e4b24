// Every sound the game plays, by the name the game asks for it.
#pragma once

#include <string>
#include <vector>

#include "Wave.hpp"

namespace soundgen {

struct Sound {
    std::string name;
    Wave wave;
    bool loops = false;  // music: its last sample flows straight into its first
};

std::vector<Sound> effects();
Sound music();

}  // namespace soundgen
