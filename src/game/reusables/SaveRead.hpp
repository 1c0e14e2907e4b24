#pragma once
// Typed reads of save-record values. A record can hold anything (an older form of the game, a
// hand-edited file), so a value of the wrong type never crashes a read: that read takes the
// key's default and the stored value is left as it is.
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {
class Record;
}

namespace game {

// Any number, with a real truncated toward zero and saturated (toInt); nothing for other types.
[[nodiscard]] std::optional<int> asInt(const nlohmann::json& v);
[[nodiscard]] std::optional<double> asReal(const nlohmann::json& v);
[[nodiscard]] std::optional<bool> asBool(const nlohmann::json& v);
[[nodiscard]] std::optional<std::string> asText(const nlohmann::json& v);

// The value at `key`, then down `path` through nested lists (`_arrTimp` {1, 0} is
// _arrTimp[1][0]); nullptr when the key is absent or a step is not a list or lies past its end.
[[nodiscard]] const nlohmann::json* findSaved(const eng::Record& rec, std::string_view key,
                                              std::initializer_list<std::size_t> path = {});

// Without a fallback the key's own default is used (saveDefault, followed down the path), and
// 0, 0.0, false or "" where the key has none. `day` has none: pass today.
[[nodiscard]] int readInt(const eng::Record& rec, std::string_view key,
                          std::optional<int> fallback = std::nullopt);
[[nodiscard]] double readReal(const eng::Record& rec, std::string_view key,
                              std::optional<double> fallback = std::nullopt);
[[nodiscard]] bool readBool(const eng::Record& rec, std::string_view key,
                            std::optional<bool> fallback = std::nullopt);
[[nodiscard]] std::string readText(const eng::Record& rec, std::string_view key,
                                   std::optional<std::string> fallback = std::nullopt);

// The same for an entry of a (nested) list.
[[nodiscard]] int readIntAt(const eng::Record& rec, std::string_view key,
                            std::initializer_list<std::size_t> path,
                            std::optional<int> fallback = std::nullopt);
[[nodiscard]] double readRealAt(const eng::Record& rec, std::string_view key,
                                std::initializer_list<std::size_t> path,
                                std::optional<double> fallback = std::nullopt);
[[nodiscard]] bool readBoolAt(const eng::Record& rec, std::string_view key,
                              std::initializer_list<std::size_t> path,
                              std::optional<bool> fallback = std::nullopt);
[[nodiscard]] std::string readTextAt(const eng::Record& rec, std::string_view key,
                                     std::initializer_list<std::size_t> path,
                                     std::optional<std::string> fallback = std::nullopt);

// A list of ints as stored. A value that is not a list reads as the key's default list (or
// `fallback`); an entry of the wrong type reads as that entry of the default, else 0.
[[nodiscard]] std::vector<int> readIntList(const eng::Record& rec, std::string_view key,
                                           std::optional<std::vector<int>> fallback = std::nullopt);

}  // namespace game
