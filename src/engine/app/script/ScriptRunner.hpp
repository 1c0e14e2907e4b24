#pragma once
#include <filesystem>

#include "engine/app/Options.hpp"
#include "engine/app/RootProgram.hpp"

namespace eng::script {

// Runs a driver script against the game on a virtual clock. Exit codes: 0 the script ran to
// its end, 1 an expectation failed (FILE:LINE: expected …, found …), 2 a malformed script.
int runScriptFile(const Options& options, const RootFactory& root, const AppPaths& paths,
                  const std::filesystem::path& dataDir);

// A random-event run: `options.monkey` events, each written to the replay script before it
// runs; after each, the root program's own checks. Exit codes: 0 every event ran and every
// check held, 1 a check failed (the replay's line is named), 3 a hang.
int runMonkey(const Options& options, const RootFactory& root, const AppPaths& paths,
              const std::filesystem::path& dataDir);

}  // namespace eng::script
