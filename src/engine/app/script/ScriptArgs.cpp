#include "engine/app/script/ScriptArgs.hpp"

#include <cctype>
#include <cmath>

namespace eng::script::parse {

std::string_view trim(std::string_view s) {
    const std::size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

std::string inQuotes(std::string_view s) { return cat("'", s, "'"); }

std::optional<std::string_view> Args::maybeWord() {
    if (failed()) return std::nullopt;
    skipBlanks();
    if (rest_.empty() || atComment()) return std::nullopt;
    const std::string_view word = rest_.substr(0, rest_.find_first_of(kBlanks));
    rest_.remove_prefix(word.size());
    return word;
}

std::optional<std::string_view> Args::word(std::string_view what) {
    auto w = maybeWord();
    if (!w) failShape(cat("missing ", what));
    return w;
}

std::optional<std::string_view> Args::text(std::string_view what) {
    if (failed()) return std::nullopt;
    const std::string_view all = trim(rest_);
    rest_ = {};
    if (all.empty()) {
        failShape(cat("missing ", what));
        return std::nullopt;
    }
    return all;
}

bool Args::end() {
    if (failed()) return false;
    skipBlanks();
    if (rest_.empty() || atComment()) return true;
    const std::string_view extra = rest_.substr(0, rest_.find_first_of(kBlanks));
    failShape(cat("unexpected ", inQuotes(extra)));
    return false;
}

std::optional<std::int64_t> Args::count(std::string_view what) {
    const auto value = integer<std::int64_t>(what);
    if (value && *value < 0) {
        fail(cat(what, " must not be negative"));
        return std::nullopt;
    }
    return value;
}

std::optional<double> Args::number(std::string_view what, bool allowNonFinite) {
    const auto w = word(what);
    return w ? toNumber(*w, what, allowNonFinite) : std::nullopt;
}

std::optional<double> Args::toNumber(std::string_view w, std::string_view what,
                                     bool allowNonFinite) {
    double value = 0;
    const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
    if (ec != std::errc{} || end != w.data() + w.size()) {
        fail(cat(what, " must be a number, not ", inQuotes(w)));
        return std::nullopt;
    }
    if (!allowNonFinite && !std::isfinite(value)) {
        fail(cat(what, " must be a finite number, not ", inQuotes(w)));
        return std::nullopt;
    }
    return value;
}

std::optional<Point> Args::point() {
    const auto x = number("X");
    const auto y = number("Y");
    if (!x || !y) return std::nullopt;
    return Point{*x, *y};
}

std::optional<Op> Args::op() {
    const auto w = word("OP");
    if (!w) return std::nullopt;
    const auto op = parseOp(*w);
    if (!op) fail(cat("bad OP ", inQuotes(*w), ": one of == != < <= > >="));
    return op;
}

std::optional<Json> Args::json(std::string_view what) {
    const auto t = text(what);
    if (!t) return std::nullopt;
    Json value = Json::parse(*t, nullptr, false);
    if (value.is_discarded()) {
        std::string message = cat("malformed JSON ", inQuotes(*t));
        if (t->find('#') != std::string_view::npos)
            message += " (a JSON value runs to the end of the line: no comment may follow it)";
        fail(std::move(message));
        return std::nullopt;
    }
    return value;
}

std::optional<KeyPath> Args::key(std::string_view what) {
    const auto w = word(what);
    if (!w) return std::nullopt;
    auto key = parseKeyPath(*w);
    if (!key)
        fail(cat("bad ", what, " ", inQuotes(*w),
                 ": a name, then list indices as in name[4][0]"));
    return key;
}

std::optional<PathPattern> Args::path(std::string_view w) {
    if (failed()) return std::nullopt;
    PathParse parsed = parsePath(w);
    if (!parsed.pattern) fail(std::move(parsed.error));
    return std::move(parsed.pattern);
}

std::optional<PathPattern> Args::path() {
    const auto w = word("PATH");
    return w ? path(*w) : std::nullopt;
}

void Args::skipBlanks() {
    const std::size_t first = rest_.find_first_not_of(kBlanks);
    rest_.remove_prefix(first == std::string_view::npos ? rest_.size() : first);
}

bool Args::atComment() const {
    return !rest_.empty() && rest_[0] == '#' &&
           !(rest_.size() > 1 && std::isdigit(static_cast<unsigned char>(rest_[1])));
}

void Args::failShape(std::string message) { fail(cat(message, "; usage: ", usage_)); }

}  // namespace eng::script::parse
