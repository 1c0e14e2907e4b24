/*
 * Keeps a record's values in one JSON object and raises a dirty flag when they change or may
 * change; the store reads and clears that flag at the end of a frame.
 */
#include "engine/store/Record.hpp"

namespace eng {

Record::Record(std::string name, nlohmann::json data, bool persistent)
    : name_(std::move(name)), data_(std::move(data)), persistent_(persistent) {
    ensureObject();
}

const nlohmann::json* Record::get(std::string_view key) const {
    if (!data_.is_object()) return nullptr;
    const auto it = data_.find(key);
    return it == data_.end() ? nullptr : &*it;
}

void Record::set(std::string key, nlohmann::json value) {
    ensureObject();
    const auto it = data_.find(key);
    if (it != data_.end() && *it == value) return;
    data_[std::move(key)] = std::move(value);
    dirty_ = true;
}

void Record::erase(std::string_view key) {
    // Erasing by key throws on JSON that isn't an object, so the type is checked first.
    if (data_.is_object() && data_.erase(key) > 0) dirty_ = true;
}

nlohmann::json& Record::mutableData() {
    dirty_ = true;
    return data_;
}

void Record::ensureObject() {
    if (!data_.is_object()) data_ = nlohmann::json::object();
}

}  // namespace eng
