#pragma once
// A disk in memory for record tests, with faults to order: a file the disk will not read, a
// disk that is full, a save stopped at a given step.
#include "engine/store/FileSystem.hpp"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace testsupport {

class MemoryFileSystem final : public eng::FileSystem {
public:
    std::map<std::filesystem::path, std::string> files;
    std::set<std::filesystem::path> folders;     // entries that are folders (a stale scratch entry)
    std::set<std::filesystem::path> unreadable;  // reads of these fail as an I/O error would
    bool diskFull = false;                       // every write fails
    int reads = 0;

    bool writeDurable(const std::filesystem::path& f, std::string_view bytes) override {
        if (diskFull || folders.contains(f)) return false;
        files[f] = std::string(bytes);
        return true;
    }
    std::optional<std::string> read(const std::filesystem::path& f) override {
        ++reads;
        if (unreadable.contains(f)) return std::nullopt;
        const auto it = files.find(f);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
    bool exists(const std::filesystem::path& f) override {
        return files.contains(f) || folders.contains(f) || unreadable.contains(f);
    }
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        const auto it = files.find(from);
        if (it == files.end() || folders.contains(to)) return false;
        files[to] = std::move(it->second);
        files.erase(from);
        return true;
    }
    bool remove(const std::filesystem::path& f) override {
        files.erase(f);
        folders.erase(f);
        return true;
    }
    bool syncDir(const std::filesystem::path&) override { return true; }
    bool makeDirs(const std::filesystem::path&) override { return true; }
};

}  // namespace testsupport
