/*
 * Turns loosely typed JSON in a save record into plain C++ values. The read functions for single
 * values go through one template, which tries the stored value, then the caller's fallback, then
 * the key's default, and takes the first usable one. Small converters decide what counts as usable
 * by returning an empty optional for a wrong type. Lists of ints are read separately, because
 * there each entry falls back by itself. The record is only read here, so a bad value stays in it.
 */
#include "game/reusables/SaveRead.hpp"

#include <cstdint>

#include "engine/store/Record.hpp"
#include "game/reusables/Numbers.hpp"
#include "game/reusables/SaveDefaults.hpp"

namespace game {

namespace {

using nlohmann::json;

// An empty path returns `v` itself, null included. With [[5], [7, 8]] and path {1, 0}, the first
// step reaches [7, 8] and the second 7.
const json* walk(const json* v, std::initializer_list<std::size_t> path) {
    for (const std::size_t i : path) {
        if (v == nullptr || !v->is_array() || i >= v->size()) return nullptr;
        v = &(*v)[i];
    }
    return v;
}

const json* defaultAt(std::string_view key, std::initializer_list<std::size_t> path) {
    return walk(saveDefault(key), path);
}

// A stored value of type T, else the caller's fallback, else the key's default, else T{}.
template <class T, class Convert>
T read(const eng::Record& rec, std::string_view key, std::initializer_list<std::size_t> path,
       std::optional<T> fallback, Convert convert) {
    // Finding a value is not enough: a stored "12" read with asInt converts to nothing and drops
    // through to the fallback.
    if (const json* v = findSaved(rec, key, path)) {
        if (std::optional<T> got = convert(*v)) return std::move(*got);
    }
    if (fallback) return std::move(*fallback);
    if (const json* d = defaultAt(key, path)) {
        if (std::optional<T> got = convert(*d)) return std::move(*got);
    }
    return T{};
}

}  // namespace

std::optional<int> asInt(const json& v) {
    // The unsigned test must come first, since is_number_integer() is also true for unsigned
    // values; read as int64, 2^64-1 would turn into -1.
    if (v.is_number_unsigned()) return toInt(v.get<std::uint64_t>());
    if (v.is_number_integer()) return toInt(v.get<std::int64_t>());
    if (v.is_number_float()) return toInt(v.get<double>());
    return std::nullopt;
}

std::optional<double> asReal(const json& v) {
    if (v.is_number()) return v.get<double>();
    return std::nullopt;
}

// Numbers are not taken as flags, so a stored 1 reads as the fallback or default, not as true.
std::optional<bool> asBool(const json& v) {
    if (v.is_boolean()) return v.get<bool>();
    return std::nullopt;
}

std::optional<std::string> asText(const json& v) {
    if (v.is_string()) return v.get<std::string>();
    return std::nullopt;
}

const json* findSaved(const eng::Record& rec, std::string_view key,
                      std::initializer_list<std::size_t> path) {
    return walk(rec.get(key), path);
}

int readInt(const eng::Record& rec, std::string_view key, std::optional<int> fallback) {
    return read<int>(rec, key, {}, fallback, asInt);
}
double readReal(const eng::Record& rec, std::string_view key, std::optional<double> fallback) {
    return read<double>(rec, key, {}, fallback, asReal);
}
bool readBool(const eng::Record& rec, std::string_view key, std::optional<bool> fallback) {
    return read<bool>(rec, key, {}, fallback, asBool);
}
std::string readText(const eng::Record& rec, std::string_view key,
                     std::optional<std::string> fallback) {
    return read<std::string>(rec, key, {}, std::move(fallback), asText);
}

int readIntAt(const eng::Record& rec, std::string_view key,
              std::initializer_list<std::size_t> path, std::optional<int> fallback) {
    return read<int>(rec, key, path, fallback, asInt);
}
double readRealAt(const eng::Record& rec, std::string_view key,
                  std::initializer_list<std::size_t> path, std::optional<double> fallback) {
    return read<double>(rec, key, path, fallback, asReal);
}
bool readBoolAt(const eng::Record& rec, std::string_view key,
                std::initializer_list<std::size_t> path, std::optional<bool> fallback) {
    return read<bool>(rec, key, path, fallback, asBool);
}
std::string readTextAt(const eng::Record& rec, std::string_view key,
                       std::initializer_list<std::size_t> path,
                       std::optional<std::string> fallback) {
    return read<std::string>(rec, key, path, std::move(fallback), asText);
}

std::vector<int> readIntList(const eng::Record& rec, std::string_view key,
                             std::optional<std::vector<int>> fallback) {
    const json* def = saveDefault(key);
    auto defaultList = [&]() -> std::vector<int> {
        // A fallback replaces the key's default whole, even when it is empty.
        if (fallback) return *fallback;
        if (def == nullptr || !def->is_array()) return {};
        std::vector<int> out;
        for (const json& e : *def) out.push_back(asInt(e).value_or(0));
        return out;
    };
    const json* v = rec.get(key);
    if (v == nullptr || !v->is_array()) return defaultList();
    const std::vector<int> base = defaultList();
    std::vector<int> out;
    out.reserve(v->size());
    // The stored length decides the result's length: a short list is not padded and an empty one
    // stays empty. With stored [4, "x", true] and base {1, 2} the result is {4, 2, 0}.
    for (std::size_t i = 0; i < v->size(); ++i) {
        const int byDefault = i < base.size() ? base[i] : 0;
        out.push_back(asInt((*v)[i]).value_or(byDefault));
    }
    return out;
}

}  // namespace game
