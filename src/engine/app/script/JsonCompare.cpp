/*
 * Decides whether a script's JSON expectation holds and words values and checks for failure
 * messages. A check enters through holds, which settles presence first and hands two real values
 * to compare; equality goes on into the recursive equal, ordering straight to the numeric
 * comparison. Both routes meet in compareNumeric for a pair of numbers, and no state is kept
 * between calls.
 */
#include "engine/app/script/JsonCompare.hpp"

#include <cstdint>
#include <utility>

namespace eng::script {
namespace {

using Json = nlohmann::json;

bool isInteger(const Json& v) { return v.is_number_integer(); }

// Exact for any mix of signed and unsigned integers; doubles otherwise.
bool compareNumeric(const Json& a, Op op, const Json& b) {
    // Integers stay out of double because neighbours above 2^53 collapse there: 9007199254740993
    // would equal 9007199254740992.
    if (isInteger(a) && isInteger(b)) {
        auto cmp = [op](auto x, auto y) {
            switch (op) {
            case Op::Equal: return std::cmp_equal(x, y);
            case Op::NotEqual: return std::cmp_not_equal(x, y);
            case Op::Less: return std::cmp_less(x, y);
            case Op::LessEqual: return std::cmp_less_equal(x, y);
            case Op::Greater: return std::cmp_greater(x, y);
            case Op::GreaterEqual: return std::cmp_greater_equal(x, y);
            }
            return false;
        };
        // Each side is read in its own signedness, so -1 against 3u reaches std::cmp_less and
        // gives true; a plain < would first turn -1 into a huge unsigned value.
        const bool au = a.is_number_unsigned(), bu = b.is_number_unsigned();
        if (au && bu) return cmp(a.get<std::uint64_t>(), b.get<std::uint64_t>());
        if (au) return cmp(a.get<std::uint64_t>(), b.get<std::int64_t>());
        if (bu) return cmp(a.get<std::int64_t>(), b.get<std::uint64_t>());
        return cmp(a.get<std::int64_t>(), b.get<std::int64_t>());
    }
    return compareNumbers(a.get<double>(), op, b.get<double>());
}

} // namespace

bool equal(const Json& a, const Json& b) {
    if (a.is_number() && b.is_number()) return compareNumeric(a, Op::Equal, b);
    // Must follow the number test, since 2 and 2.0 have different JSON types.
    if (a.type() != b.type()) return false;
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!equal(a[i], b[i])) return false;
        return true;
    }
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        for (auto it = a.begin(); it != a.end(); ++it) {
            // Keys are unique, so equal sizes plus each key of a found in b prove the same key set
            // without a pass the other way.
            const auto other = b.find(it.key());
            if (other == b.end() || !equal(it.value(), *other)) return false;
        }
        return true;
    }
    return a == b;
}

bool compare(const Json& found, Op op, const Json& expected) {
    if (op == Op::Equal) return equal(found, expected);
    if (op == Op::NotEqual) return !equal(found, expected);
    if (found.is_number() && expected.is_number()) return compareNumeric(found, op, expected);
    return false;
}

std::string describe(const Json& value) {
    // The default error handler would throw on invalid UTF-8; replace puts U+FFFD there instead.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string describe(const Json* value) { return value ? describe(*value) : "absent"; }

bool holds(const JsonCheck& check, const Json* found) {
    switch (check.kind) {
    case JsonCheck::Kind::Absent: return found == nullptr;
    case JsonCheck::Kind::Present: return found != nullptr;
    case JsonCheck::Kind::Compare: return found && compare(*found, check.op, check.expected);
    }
    return false;
}

std::string describe(const JsonCheck& check) {
    switch (check.kind) {
    case JsonCheck::Kind::Absent: return "absent";
    case JsonCheck::Kind::Present: return "present";
    case JsonCheck::Kind::Compare: break;
    }
    std::string out(toString(check.op));
    out.append(" ").append(describe(check.expected));
    return out;
}

} // namespace eng::script
