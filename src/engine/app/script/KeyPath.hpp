#pragma once
// A record key or game-state field name that may pick list entries by index:
// `firstStatie[4]`, `_arrTimp[1][0]`.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng::script {

struct KeyPath {
    std::string name;
    std::vector<std::size_t> indices;

    [[nodiscard]] std::string toString() const;
    friend bool operator==(const KeyPath&, const KeyPath&) = default;
};

// nullopt for an empty name, a stray or unclosed bracket, or an index that is not a whole
// non-negative number.
[[nodiscard]] std::optional<KeyPath> parseKeyPath(std::string_view text);

// The value `root[name][i0][i1]…`, or nullptr when the root is not an object, the key is
// missing, a step is not a list or an index is out of range.
[[nodiscard]] const nlohmann::json* resolve(const nlohmann::json& root, const KeyPath& key);

// Writes the value at the key. A plain key is created when missing (a null root becomes an
// object); an indexed key only replaces an existing list entry, so a script cannot grow a
// list into a shape the game never writes. False when nothing was written.
bool assign(nlohmann::json& root, const KeyPath& key, nlohmann::json value);

} // namespace eng::script
