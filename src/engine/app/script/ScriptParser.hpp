#pragma once
// Reads a whole headless-driver script up front, so that a malformed line anywhere stops
// the run (exit 2) before anything has happened.
//
// Lexical rules:
//  - one command per line; blank lines and lines whose first non-blank character is `#`
//    are skipped; line numbers count every line, from 1;
//  - arguments are separated by blanks; a later word starting with `#` begins a trailing
//    comment, unless a digit follows the `#` (`tap #1`, a PATH picking a stage child);
//  - a JSON or VALUE runs to the end of the line, `#` included: it is data there, so a
//    comment cannot follow `set record`, `expect save|record|var|node|platform` or
//    `waitfor` (a JSON that stops parsing because of one is reported as malformed);
//  - `expect node` VALUE: a JSON string gives the text for `text` (`"0 / 100"`), and any
//    VALUE that is not a JSON string is taken literally as the text (`0 / 100`, `100`);
//    for `state` VALUE is JSON when it parses and otherwise the bare text; the other PROPs
//    need a bool or a number.
//
// Checks made here rather than at run time: the argument count and kinds, OP, PROP, WHAT,
// MS / N not negative (except `clock jump` and `clock set`), draws of `rng` in [0, 1),
// ordering operators only against numbers, a screenshot ending in .png, and the place of
// `set record`, `seed` and `clock set`: they must come before `start` and before every
// other command, as the first other command starts the game. A number past its field, or
// one that would take the game or the real-time clock past 64 bits (`clock jump`, `wait`, ...,
// summed from `clock set` down), is a malformed line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/script/Command.hpp"

namespace eng::script {

// The real-time clock of a run whose script has no `clock set`: 2026-01-01 00:00 UTC.
inline constexpr std::int64_t kDefaultRealTimeMs = 1'767'225'600'000;

struct ParseError {
    std::string file;
    int line = 0;  // 0 when the file itself could not be read
    std::string message;

    // "FILE:LINE: message"
    [[nodiscard]] std::string format() const;
};

struct ParseResult {
    std::vector<Command> commands;  // empty when there is an error
    std::optional<ParseError> error;

    [[nodiscard]] bool ok() const { return !error; }
};

[[nodiscard]] ParseResult parseScript(std::string_view text, const std::string& fileName);
[[nodiscard]] ParseResult parseScriptFile(const std::filesystem::path& file);

} // namespace eng::script
