#pragma once
// The handful of file operations a record save is built from. Kept behind an interface so a
// test can stand in for the disk and stop the save part-way, the way a power cut would.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// A read that tells a missing file from one the disk would not give (an I/O error, no
// permission) and from one too large to be worth reading.
struct FileRead {
    enum class Status { Ok, Missing, TooLarge, Failed };
    Status status = Status::Missing;
    std::string bytes;  // only for Ok
};

// Implementations are called from the game thread (loads) and the record writer thread (saves)
// at once, though never on the same file from both; they report failure by return value.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Replaces the file's content and returns only once the bytes are on the disk.
    [[nodiscard]] virtual bool writeDurable(const std::filesystem::path& file,
                                            std::string_view bytes) = 0;
    // The whole file, or nothing when it is missing or unreadable.
    [[nodiscard]] virtual std::optional<std::string> read(const std::filesystem::path& file) = 0;
    [[nodiscard]] virtual bool exists(const std::filesystem::path& file) = 0;
    // The file when it holds at most `maxBytes`; never reads more than that much past it. The
    // default asks exists() and read(), which cannot tell an I/O error from a race with a
    // rename, so the real disk does better.
    [[nodiscard]] virtual FileRead readCapped(const std::filesystem::path& file,
                                              std::size_t maxBytes) {
        if (!exists(file)) return {};
        auto bytes = read(file);
        if (!bytes) return {FileRead::Status::Failed, {}};
        if (bytes->size() > maxBytes) return {FileRead::Status::TooLarge, {}};
        return {FileRead::Status::Ok, std::move(*bytes)};
    }
    // Atomically puts `from` in the place of `to`, replacing what was there.
    [[nodiscard]] virtual bool rename(const std::filesystem::path& from,
                                      const std::filesystem::path& to) = 0;
    // True when nothing is left at the place afterwards, including when nothing was there; a
    // folder goes with everything in it (a stopped save may leave one where its file belongs).
    virtual bool remove(const std::filesystem::path& file) = 0;
    // Makes the folder's entries (the renames done in it) survive a power cut.
    [[nodiscard]] virtual bool syncDir(const std::filesystem::path& dir) = 0;
    // Creates the folder and its parents; true when it exists afterwards.
    [[nodiscard]] virtual bool makeDirs(const std::filesystem::path& dir) = 0;
};

}  // namespace eng
