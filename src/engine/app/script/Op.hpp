#pragma once
// The comparison operators a script's expectations are written with.
#include <optional>
#include <string_view>

namespace eng::script {

enum class Op { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

[[nodiscard]] inline std::optional<Op> parseOp(std::string_view text) {
    if (text == "==") return Op::Equal;
    if (text == "!=") return Op::NotEqual;
    if (text == "<") return Op::Less;
    if (text == "<=") return Op::LessEqual;
    if (text == ">") return Op::Greater;
    if (text == ">=") return Op::GreaterEqual;
    return std::nullopt;
}

[[nodiscard]] inline std::string_view toString(Op op) {
    switch (op) {
    case Op::Equal: return "==";
    case Op::NotEqual: return "!=";
    case Op::Less: return "<";
    case Op::LessEqual: return "<=";
    case Op::Greater: return ">";
    case Op::GreaterEqual: return ">=";
    }
    return "?";
}

[[nodiscard]] inline bool isOrdering(Op op) { return op != Op::Equal && op != Op::NotEqual; }

// IEEE semantics on purpose: a NaN reading satisfies only `!=`, so a faulty value never
// passes an expectation by accident.
[[nodiscard]] inline bool compareNumbers(double found, Op op, double expected) {
    switch (op) {
    case Op::Equal: return found == expected;
    case Op::NotEqual: return !(found == expected);
    case Op::Less: return found < expected;
    case Op::LessEqual: return found <= expected;
    case Op::Greater: return found > expected;
    case Op::GreaterEqual: return found >= expected;
    }
    return false;
}

} // namespace eng::script
