#pragma once
// How a script's expected JSON is held against what the game holds.
//
// Numbers compare as numbers whatever their JSON kind (2 == 2.0, -1 < 3u), also inside
// lists and objects; lists compare element by element, objects key by key, texts exactly.
// A type mismatch is simply unequal. The ordering operators hold only between two numbers:
// ordering lists or texts has no meaning a save record would need, so they are false there
// (the parser refuses an ordering operator with a non-number up front).
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/script/Op.hpp"

namespace eng::script {

[[nodiscard]] bool equal(const nlohmann::json& a, const nlohmann::json& b);
[[nodiscard]] bool compare(const nlohmann::json& found, Op op, const nlohmann::json& expected);

// Compact JSON for failure messages; never throws on text that is not valid UTF-8.
[[nodiscard]] std::string describe(const nlohmann::json& value);
// As above, with "absent" for a value that is not there.
[[nodiscard]] std::string describe(const nlohmann::json* value);

// What follows KEY in `expect save|record|var`: `OP JSON`, or `absent` / `present` alone.
struct JsonCheck {
    enum class Kind { Compare, Absent, Present };
    Kind kind = Kind::Compare;
    Op op = Op::Equal;
    nlohmann::json expected;

    friend bool operator==(const JsonCheck&, const JsonCheck&) = default;
};

// A missing value satisfies no comparison, not even `!=`: a script that means "not there"
// says `absent`, and a typo in KEY cannot pass silently.
[[nodiscard]] bool holds(const JsonCheck& check, const nlohmann::json* found);
// "== 5", "absent", "present": the expected half of a failure message.
[[nodiscard]] std::string describe(const JsonCheck& check);

} // namespace eng::script
