#pragma once
#include <filesystem>

#include "engine/app/Options.hpp"
#include "engine/app/RootProgram.hpp"

namespace eng {

// The program entry shared by the game and the engine's test scene: reads the flags, then
// runs a window or the headless driver. Returns the process exit code.
int runApp(int argc, const char* const* argv, const RootFactory& root, const AppPaths& paths);

int runWindow(const Options& options, const RootFactory& root, const AppPaths& paths,
              const std::filesystem::path& dataDir);
int runHeadless(const Options& options, const RootFactory& root, const AppPaths& paths,
                const std::filesystem::path& dataDir);

}  // namespace eng
