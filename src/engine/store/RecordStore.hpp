#pragma once
// The game's saved data: named records in one folder, loaded once and kept in memory. Changes
// are saved after the frame that made them, on a writer thread, and everything left at exit.
#include "engine/store/FileSystem.hpp"
#include "engine/store/Record.hpp"
#include "engine/store/RecordWriter.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

class RecordStore {
public:
    // A null `fs` means the real disk.
    explicit RecordStore(std::filesystem::path dataDir, std::unique_ptr<FileSystem> fs = nullptr);
    // Saves every changed record and waits for the disk.
    ~RecordStore();
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    // Loads the record on first use; the reference stays valid for the store's life. A name
    // that could leave the folder is refused: the record then lives in memory only.
    [[nodiscard]] Record& open(const std::string& name);
    // What is on disk for the record, without opening it; changes not yet saved don't show.
    [[nodiscard]] std::optional<nlohmann::json> peek(const std::string& name);
    // The record as the game holds it, or nullptr when it has not been opened.
    [[nodiscard]] const Record* find(std::string_view name) const {
        const auto it = records_.find(name);
        return it == records_.end() ? nullptr : &it->second;
    }

    // Every record opened that is kept on disk, as the game holds it now.
    [[nodiscard]] std::map<std::string, nlohmann::json> persistentData() const {
        std::map<std::string, nlohmann::json> out;
        for (const auto& [name, record] : records_)
            if (record.persistent()) out.emplace(name, record.data());
        return out;
    }

    // Called by the app loop once per frame, after the frame: hands the changed records to the
    // writer thread and returns without waiting for the disk.
    void endOfFrame();
    // Saves every changed record and waits; true when every save since the last flush landed.
    bool flush();

    [[nodiscard]] const std::filesystem::path& dataDir() const { return dataDir_; }

    // Letters, digits, '_', '-' and '.', not starting with '.': such a name stays in the folder.
    [[nodiscard]] static bool validName(std::string_view name);

private:
    RecordLoad load(const std::string& name);

    std::filesystem::path dataDir_;
    std::unique_ptr<FileSystem> fs_;
    std::map<std::string, Record, std::less<>> records_;
    std::set<std::filesystem::path> reportedDamage_;
    RecordWriter writer_;  // after fs_, so it stops before fs_ goes away
};

}  // namespace eng
