#pragma once
// The reader of one script line's arguments, shared by the parser's command handlers: it
// knows the lexical rules (blanks, trailing comments, JSON to the end of the line) and
// words every problem the way the driver reports it.
#include <cstdint>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "engine/app/script/Command.hpp"

namespace eng::script::parse {

using Json = nlohmann::json;

inline constexpr std::string_view kBlanks = " \t\r\f\v";

std::string_view trim(std::string_view s);

// Messages are built by appending: GCC 12 at -O2 and above warns falsely (-Wrestrict) on
// "literal" + std::string&&, and CI treats warnings as errors.
template <class... Parts>
std::string cat(const Parts&... parts) {
    std::string out;
    (out.append(std::string_view(parts)), ...);
    return out;
}

std::string inQuotes(std::string_view s);

struct Problem {
    std::string message;
};

// Reads one line's arguments left to right. The first problem sticks: later reads return
// nothing, so a handler reads everything and checks once.
class Args {
public:
    Args(std::string_view rest, std::string_view usage) : rest_(rest), usage_(usage) {}

    [[nodiscard]] bool failed() const { return problem_.has_value(); }
    [[nodiscard]] Problem problem() const { return Problem{problem_.value_or("malformed")}; }
    [[nodiscard]] std::string_view remaining() const { return rest_; }

    void fail(std::string message) {
        if (!problem_) problem_ = std::move(message);
    }

    // The next word; nullopt without a problem when the line ends or a comment begins.
    std::optional<std::string_view> maybeWord();
    std::optional<std::string_view> word(std::string_view what);
    // Everything left on the line, `#` included.
    std::optional<std::string_view> text(std::string_view what);
    // Nothing but blanks or a comment may follow.
    bool end();

    template <class Int>
    std::optional<Int> integer(std::string_view what) {
        const auto w = word(what);
        if (!w) return std::nullopt;
        Int value{};
        const auto [end, ec] = std::from_chars(w->data(), w->data() + w->size(), value);
        if (ec != std::errc{} || end != w->data() + w->size()) {
            fail(cat(what, " must be a whole number, not ", inQuotes(*w)));
            return std::nullopt;
        }
        return value;
    }

    // A duration or a count: a whole number that is not negative.
    std::optional<std::int64_t> count(std::string_view what);
    std::optional<double> number(std::string_view what, bool allowNonFinite = false);
    std::optional<double> toNumber(std::string_view w, std::string_view what,
                                   bool allowNonFinite = false);
    std::optional<Point> point();
    std::optional<Op> op();
    std::optional<Json> json(std::string_view what);
    std::optional<KeyPath> key(std::string_view what);
    std::optional<PathPattern> path(std::string_view w);
    std::optional<PathPattern> path();

private:
    void skipBlanks();
    // `#1` is a PATH picking a child by index, not a comment.
    [[nodiscard]] bool atComment() const;
    void failShape(std::string message);

    std::string_view rest_;
    std::string_view usage_;
    std::optional<std::string> problem_;
};

}  // namespace eng::script::parse
