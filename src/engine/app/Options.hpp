#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace eng {

struct Options {
    bool help = false;
    bool version = false;
    bool fullscreen = true;  // as a phone would be
    bool headless = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> script;
    // Headless: this many random events instead of a script (the script, if given, is where
    // the run's replay is written).
    std::optional<std::uint64_t> monkey;
    std::optional<std::uint64_t> seed;
    // Headless: every frame drawn as a window draws it, checked against whole redraws.
    bool checkFrames = false;
    // Headless: every frame of the script also drawn in a real window, as a window draws it.
    bool inWindow = false;
    // In a window: quit once the first loaded screen has been presented (timing a start).
    bool exitAfterFirstScreen = false;
};

struct OptionsError {
    std::string message;
};

// Reads the command line; the first bad flag or value gives an error naming it.
std::variant<Options, OptionsError> parseOptions(int argc, const char* const* argv);
std::string usageText(const std::string& program);

}  // namespace eng
