/*
 * Parses a name with list indices and follows it into a JSON tree, to read or to replace a value.
 * parseKeyPath builds the KeyPath that resolve and assign then walk one index at a time, and
 * toString gives the same notation back.
 */
#include "engine/app/script/KeyPath.hpp"

#include <charconv>

namespace eng::script {

std::string KeyPath::toString() const {
    std::string out = name;
    for (const std::size_t i : indices) out.append("[").append(std::to_string(i)).append("]");
    return out;
}

std::optional<KeyPath> parseKeyPath(std::string_view text) {
    // Searching for both brackets makes `a]` stop at its `]`, which the loop then refuses because
    // the rest does not start with `[`.
    const std::size_t open = text.find_first_of("[]");
    KeyPath key{std::string(text.substr(0, open)), {}};
    if (key.name.empty()) return std::nullopt;
    std::string_view rest = open == std::string_view::npos ? std::string_view{} : text.substr(open);
    while (!rest.empty()) {
        const std::size_t close = rest.find(']');
        // A close at 1 means `[]`, an index without digits.
        if (rest.front() != '[' || close == std::string_view::npos || close == 1)
            return std::nullopt;
        const std::string_view digits = rest.substr(1, close - 1);
        std::size_t index = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // `[4x]` stops before the end and an index too large for size_t sets ec; both are refused.
        if (ec != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
        key.indices.push_back(index);
        rest.remove_prefix(close + 1);
    }
    return key;
}

const nlohmann::json* resolve(const nlohmann::json& root, const KeyPath& key) {
    if (!root.is_object()) return nullptr;
    const auto it = root.find(key.name);
    if (it == root.end()) return nullptr;
    const nlohmann::json* at = &*it;
    for (const std::size_t i : key.indices) {
        if (!at->is_array() || i >= at->size()) return nullptr;
        at = &(*at)[i];
    }
    return at;
}

bool assign(nlohmann::json& root, const KeyPath& key, nlohmann::json value) {
    if (root.is_null()) root = nlohmann::json::object();
    if (!root.is_object()) return false;
    if (key.indices.empty()) {
        root[key.name] = std::move(value);
        return true;
    }
    const auto it = root.find(key.name);
    if (it == root.end()) return false;
    nlohmann::json* at = &*it;
    // The value is stored after the last step succeeds, so a failing index leaves the lists
    // untouched.
    for (const std::size_t i : key.indices) {
        if (!at->is_array() || i >= at->size()) return false;
        at = &(*at)[i];
    }
    *at = std::move(value);
    return true;
}

} // namespace eng::script
