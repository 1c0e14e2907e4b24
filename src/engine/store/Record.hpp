#pragma once
// One named set of key/value data kept by the RecordStore. An absent key is absent: it is never
// read as 0, false or "" - game code decides what a missing value means.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

class RecordStore;

class Record {
public:
    // A record made here lives in memory only; the store makes the ones that are saved.
    explicit Record(std::string name, nlohmann::json data = nlohmann::json::object(),
                    bool persistent = false);
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

    // nullptr when the key is absent.
    [[nodiscard]] const nlohmann::json* get(std::string_view key) const;
    [[nodiscard]] bool has(std::string_view key) const { return get(key) != nullptr; }
    // Setting a key to the value it already holds does not cause a save.
    void set(std::string key, nlohmann::json value);
    void erase(std::string_view key);

    [[nodiscard]] const nlohmann::json& data() const { return data_; }
    // For reading and writing in place; marks the record changed, so the next frame saves it.
    [[nodiscard]] nlohmann::json& mutableData();
    // For changes made later through a reference kept from mutableData().
    void requestWrite() { dirty_ = true; }

    [[nodiscard]] bool dirty() const { return dirty_; }
    // False for a record whose name was refused: it is never written anywhere.
    [[nodiscard]] bool persistent() const { return persistent_; }
    [[nodiscard]] const std::string& name() const { return name_; }

private:
    friend class RecordStore;
    void markSaved() { dirty_ = false; }
    // Game code may have replaced the whole object through mutableData().
    void ensureObject();

    std::string name_;
    nlohmann::json data_;
    bool persistent_;
    bool dirty_ = false;
};

}  // namespace eng
