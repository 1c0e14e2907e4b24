/*
 * Implements FileSystem on the real disk; the class has no fields, so calls from several threads
 * share no state in the object, only the files themselves.
 */
#pragma once
// The real disk, through POSIX calls so that fsync can be asked for explicitly.
#include "engine/store/FileSystem.hpp"

namespace eng {

class PosixFileSystem final : public FileSystem {
public:
    [[nodiscard]] bool writeDurable(const std::filesystem::path& file,
                                    std::string_view bytes) override;
    [[nodiscard]] std::optional<std::string> read(const std::filesystem::path& file) override;
    [[nodiscard]] bool exists(const std::filesystem::path& file) override;
    // Replaces the default's separate exists() and read() with one open, whose error tells a
    // missing file from an unreadable one.
    [[nodiscard]] FileRead readCapped(const std::filesystem::path& file,
                                      std::size_t maxBytes) override;
    [[nodiscard]] bool rename(const std::filesystem::path& from,
                              const std::filesystem::path& to) override;
    bool remove(const std::filesystem::path& file) override;
    [[nodiscard]] bool syncDir(const std::filesystem::path& dir) override;
    [[nodiscard]] bool makeDirs(const std::filesystem::path& dir) override;
};

}  // namespace eng
