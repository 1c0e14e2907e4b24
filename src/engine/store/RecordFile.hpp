#pragma once
// One record on disk: its main file, the previous good copy beside it, and the scratch file a
// save is staged in. Loading falls back to the copy; saving never leaves both unreadable.
#include "engine/store/FileSystem.hpp"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

struct RecordPaths {
    std::filesystem::path dir;
    std::filesystem::path main;    // <dir>/<name>.json
    std::filesystem::path backup;  // <dir>/<name>.json.bak
    std::filesystem::path temp;    // <dir>/<name>.json.tmp

    // `name` must already be a valid record name: nothing here stops it leaving `dir`.
    static RecordPaths of(const std::filesystem::path& dir, std::string_view name);
};

struct RecordLoad {
    enum class From { Nothing, Main, Backup };
    nlohmann::json data = nlohmann::json::object();
    From from = From::Nothing;
    std::vector<std::filesystem::path> damaged;  // present but unreadable or not a JSON object
};

struct RecordSave {
    bool ok = true;
    std::string problem;  // which step failed, for the one line on standard error
};

// Reads nothing but the main file and, when that fails, the backup; never changes the disk.
[[nodiscard]] RecordLoad loadRecordFile(FileSystem& fs, const RecordPaths& paths);

// Stages `bytes` in the scratch file, moves a readable main file to the backup and puts the
// new file in its place. A stop at any step leaves the old or the new content readable.
[[nodiscard]] RecordSave saveRecordFile(FileSystem& fs, const RecordPaths& paths,
                                        std::string_view bytes);

// The bytes a record is saved as: an indented JSON object, readable by hand when debugging.
[[nodiscard]] std::string serialiseRecord(const nlohmann::json& data);

}  // namespace eng
