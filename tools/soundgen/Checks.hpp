// What every generated sound must satisfy before it may reach the game; the build stops on
// any problem rather than ship a click, a clipped peak or a loop with a seam.
#pragma once

#include <string>
#include <vector>

#include "Sound.hpp"

namespace soundgen {

std::vector<std::string> problemsWith(const Sound& sound);

// Names must be unique and, when `expected` is not empty, exactly the files the build declared.
std::vector<std::string> problemsAcross(const std::vector<Sound>& sounds,
                                        const std::vector<std::string>& expected);

}  // namespace soundgen
