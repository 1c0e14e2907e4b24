#pragma once
// One record on disk: its main file, the previous good copy beside it, and the scratch file a
// save is staged in. Loading falls back to the copy; saving never leaves both unreadable.
//
// A file is a one-line header giving the length and CRC-32 of the JSON that follows, so a
// truncation or a flipped bit anywhere is seen as damage rather than read as other numbers.
// A file without the header (written before it existed) is read when it parses.
#include "engine/store/FileSystem.hpp"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

// Past these a record is damage when read and is not written: a huge or deeply nested file
// would cost seconds and gigabytes to read, or run the stack down in the recursive JSON code.
inline constexpr std::size_t kMaxRecordBytes = std::size_t{1} << 20;
inline constexpr int kMaxRecordDepth = 16;

struct RecordPaths {
    std::filesystem::path dir;
    std::filesystem::path main;     // <dir>/<name>.json
    std::filesystem::path backup;   // <dir>/<name>.json.bak
    std::filesystem::path temp;     // <dir>/<name>.json.tmp
    std::filesystem::path damaged;  // <dir>/<name>.json.damaged: the last damaged file set aside

    // `name` must already be a valid record name: nothing here stops it leaving `dir`.
    static RecordPaths of(const std::filesystem::path& dir, std::string_view name);
};

struct RecordLoad {
    enum class From { Nothing, Main, Backup };
    nlohmann::json data = nlohmann::json::object();
    From from = From::Nothing;
    std::vector<std::filesystem::path> damaged;     // present but failing its checks
    std::vector<std::filesystem::path> unreadable;  // present but the disk would not give it
    // The main file could not be read: it may well be good, so it must not be written over.
    [[nodiscard]] bool mainUnreadable(const RecordPaths& paths) const;
};

struct RecordSave {
    bool ok = true;
    std::string problem;  // which step failed, for the one line on standard error
};

// The object a file's bytes hold when they pass every check, else nothing.
[[nodiscard]] std::optional<nlohmann::json> decodeRecord(std::string_view bytes);

// Reads nothing but the main file and, when that fails, the backup; never changes the disk.
[[nodiscard]] RecordLoad loadRecordFile(FileSystem& fs, const RecordPaths& paths);

// Done once when a record is first opened, before anything saves it: removes a scratch entry
// a stopped save left behind (file or folder) and moves the first damaged file of `load` to
// the `.damaged` place, replacing the one kept there before.
void tidyRecordFiles(FileSystem& fs, const RecordPaths& paths, const RecordLoad& load);

// Stages `bytes` in the scratch file, moves a main file that verifies to the backup and puts
// the new file in its place. A stop at any step leaves the old or the new content readable.
// A main file the disk will not read is never replaced.
[[nodiscard]] RecordSave saveRecordFile(FileSystem& fs, const RecordPaths& paths,
                                        std::string_view bytes);

// Why `data` cannot be saved (too deep or too large once written), or nothing when it can.
[[nodiscard]] std::optional<std::string> recordOverCaps(const nlohmann::json& data,
                                                        std::size_t serialisedBytes);

// The bytes a record is saved as: the header, then an indented JSON object, readable by hand
// when debugging.
[[nodiscard]] std::string serialiseRecord(const nlohmann::json& data);

// The header line for `payload`; exposed for tests that need a file whose checks pass.
[[nodiscard]] std::string recordHeader(std::string_view payload);

}  // namespace eng
