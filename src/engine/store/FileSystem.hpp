#pragma once
// The handful of file operations a record save is built from. Kept behind an interface so a
// test can stand in for the disk and stop the save part-way, the way a power cut would.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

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
    // Atomically puts `from` in the place of `to`, replacing what was there.
    [[nodiscard]] virtual bool rename(const std::filesystem::path& from,
                                      const std::filesystem::path& to) = 0;
    // True when the file is gone afterwards, including when it was never there.
    virtual bool remove(const std::filesystem::path& file) = 0;
    // Makes the folder's entries (the renames done in it) survive a power cut.
    [[nodiscard]] virtual bool syncDir(const std::filesystem::path& dir) = 0;
    // Creates the folder and its parents; true when it exists afterwards.
    [[nodiscard]] virtual bool makeDirs(const std::filesystem::path& dir) = 0;
};

}  // namespace eng
