#pragma once
// Pictures rasterised in an earlier run, kept on disk for the next run's first screen, so the
// cover is drawn without starting librsvg. A picture is found by its file's path, size and time
// and its scale step, so changed art is rasterised anew; a cached file that does not read back
// whole is ignored. Writes go to a temporary file renamed into place, off the calling thread.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/Image.hpp"

namespace eng {

class RasterDiskCache {
public:
    // An empty folder turns the cache off.
    explicit RasterDiskCache(std::filesystem::path dir) : dir_(std::move(dir)) {}
    // A folder of entries the build made (the first screens' pictures at 1:1), read when the
    // player's own folder lacks one and never written: a first run's intro and cover are then
    // drawn without librsvg. Entries are found by the same keys, so art changed since the
    // build is rasterised as before.
    void setSeed(std::filesystem::path dir) { seed_ = std::move(dir); }
    RasterDiskCache(const RasterDiskCache&) = delete;
    RasterDiskCache& operator=(const RasterDiskCache&) = delete;
    ~RasterDiskCache();

    // Whether stored entries are kept (a folder of its own, not only the build's).
    [[nodiscard]] bool keeps() const { return !dir_.empty(); }
    // Any thread.
    [[nodiscard]] std::optional<Image> load(const std::filesystem::path& svg, int bucket) const;
    // Whether an entry for the picture is there, without reading it (it may still turn out
    // damaged when read).
    [[nodiscard]] bool has(const std::filesystem::path& svg, int bucket) const;
    void store(const std::filesystem::path& svg, int bucket, Image image);

    // A text of the first screen, laid out and rasterised in an earlier run: found by its
    // font's file (path, size and time) and `key`, which names the text and everything that
    // shapes it. `width` and `height` are its laid-out size in points.
    struct Text {
        Image image;
        double width = 0, height = 0;
    };
    [[nodiscard]] std::optional<Text> loadText(const std::filesystem::path& font, const std::string& key) const;
    void storeText(const std::filesystem::path& font, const std::string& key, const Text& text);
    // Blocks until the writes so far are on disk (for tests).
    void flush();

    static constexpr int kMaxSide = 8192;
    // What the folder may hold before the oldest entries go.
    static constexpr std::uintmax_t kBudgetBytes = 64u << 20;

private:
    // The entry's file name; nullopt when the source cannot be read.
    [[nodiscard]] std::optional<std::string> entryName(const std::filesystem::path& source, const std::string& key,
                                                       const char* extension) const;
    void write(std::filesystem::path target, bool isText, Text entry);

    std::filesystem::path dir_;
    std::filesystem::path seed_;
    std::mutex mutex_;
    // Finished writers are joined at the next write: a play keeps pictures here all along.
    struct Writer {
        std::shared_ptr<std::atomic<bool>> done;
        std::jthread thread;
    };
    std::vector<Writer> writers_;
};

}  // namespace eng
