/*
 * Turns the command line into an Options value, or into an OptionsError at the first argument that
 * cannot be used. parseOptions walks the arguments once, left to right, and checks which flags
 * need or exclude one another only after the walk, so `--script` may come before `--headless`.
 * Nothing here prints or ends the process: help and version are plain fields for the caller to act
 * on. The usage text is written by hand apart from the parser, so a new flag has to be added to
 * both.
 */
#include "engine/app/Options.hpp"

#include <charconv>
#include <string_view>

namespace eng {

std::string usageText(const std::string& program) {
    return "usage: " + program +
           " [--help] [--version] [--windowed | --fullscreen] [--data-dir DIR]\n"
           "       [--headless --script FILE [--check-frames | --in-window]] [--seed N]\n"
           "       [--headless --monkey EVENTS [--script REPLAY]] [--seed N]\n"
           "       [--exit-after-first-screen]\n"
           "  --help          show this text\n"
           "  --version       show the version\n"
           "  --windowed      play in a window\n"
           "  --fullscreen    play full screen (the default)\n"
           "  --data-dir DIR  keep the saved records in DIR\n"
           "  --headless      run without a window or sound device, on a virtual clock\n"
           "  --script FILE   drive the game with a test script (needs --headless)\n"
           "  --check-frames  draw every frame as a window does, only what changed, and check\n"
           "                  it against a whole redraw (with --script)\n"
           "  --in-window     also draw every frame of the script in a window, as the game's\n"
           "                  window does, on the script's clock (with --script)\n"
           "  --monkey EVENTS run that many random events (with --headless), writing each to\n"
           "                  the replay script (--script, else monkey-replay.script) first\n"
           "  --seed N        seed the game's random draws\n"
           "  --exit-after-first-screen\n"
           "                  quit once the first loaded screen is shown (to time a start)\n";
}

std::variant<Options, OptionsError> parseOptions(int argc, const char* const* argv) {
    Options o;
    // Starts at 1 because argv[0] is the program's name. A flag given twice is no error: the last
    // one wins, so `--windowed --fullscreen` ends up full screen.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument by advancing the loop's own `i`, so a branch must call it once
        // only. The text taken is not checked for being a flag: in `--script --headless` the file
        // is named "--headless", and the check after the loop then finds headless unset.
        auto value = [&](std::string_view flag) -> std::optional<std::string_view> {
            if (i + 1 >= argc) return std::nullopt;
            (void)flag;
            return std::string_view(argv[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--windowed") {
            o.fullscreen = false;
        } else if (arg == "--fullscreen") {
            o.fullscreen = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--data-dir") {
            const auto v = value(arg);
            if (!v || v->empty()) return OptionsError{"--data-dir needs a folder"};
            o.dataDir = std::filesystem::path(*v);
        } else if (arg == "--script") {
            const auto v = value(arg);
            if (!v || v->empty()) return OptionsError{"--script needs a file"};
            o.script = std::filesystem::path(*v);
        } else if (arg == "--monkey") {
            const auto v = value(arg);
            std::uint64_t n = 0;
            // A missing value is given the error a malformed one would have, so the single test
            // below covers both.
            const auto [end, ec] = v ? std::from_chars(v->data(), v->data() + v->size(), n)
                                     : std::from_chars_result{nullptr, std::errc::invalid_argument};
            if (!v || ec != std::errc{} || end != v->data() + v->size())
                return OptionsError{"--monkey needs a whole number of events"};
            o.monkey = n;
        } else if (arg == "--exit-after-first-screen") {
            o.exitAfterFirstScreen = true;
        } else if (arg == "--check-frames") {
            o.checkFrames = true;
        } else if (arg == "--in-window") {
            o.inWindow = true;
        } else if (arg == "--seed") {
            const auto v = value(arg);
            // Tested apart from a malformed number because the message further down quotes the
            // value, which has to exist.
            if (!v) return OptionsError{"--seed needs a number"};
            std::uint64_t n = 0;
            const auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
            // The whole text must be digits: "12x" parses as 12 but stops at the x, so `end` falls
            // short and it is refused. "-1", an empty value and anything above
            // 18446744073709551615 fail through `ec`.
            if (ec != std::errc{} || end != v->data() + v->size())
                return OptionsError{"--seed needs a whole number from 0, not \"" + std::string(*v) + "\""};
            o.seed = n;
        } else {
            return OptionsError{"unknown option \"" + std::string(arg) + "\""};
        }
    }
    if (o.script && !o.headless) return OptionsError{"--script needs --headless"};
    if (o.monkey && !o.headless) return OptionsError{"--monkey needs --headless"};
    if (o.checkFrames && !o.script) return OptionsError{"--check-frames needs --script"};
    // With --monkey the script path is where the replay is written, not a script to play, so it
    // does not count here.
    if (o.inWindow && (!o.script || o.monkey)) return OptionsError{"--in-window needs --script"};
    // Both draw the stage and mark it drawn: each would miss the other's frames.
    if (o.inWindow && o.checkFrames) return OptionsError{"--in-window and --check-frames go apart"};
    return o;
}

}  // namespace eng
