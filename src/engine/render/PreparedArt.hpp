#pragma once
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Image.hpp"

namespace eng {

// Art rasterised ahead of drawing (a module's load does this over several frames), handed to
// the raster cache on first draw so the frame that shows it does not rasterise. Taking a
// picture removes it: the cache keeps the texture from then on.
class PreparedArt {
public:
    void put(const std::filesystem::path& file, int bucket, Image image) {
        std::lock_guard lock(mutex_);
        images_[{file.string(), bucket}] = std::move(image);
    }
    std::optional<Image> take(const std::filesystem::path& file, int bucket) {
        std::lock_guard lock(mutex_);
        const auto it = images_.find({file.string(), bucket});
        if (it == images_.end()) return std::nullopt;
        Image out = std::move(it->second);
        images_.erase(it);
        return out;
    }
    // A module is unloaded: its pictures are dropped here, and the raster cache drops its
    // textures of them when it next draws.
    void evict(const std::vector<std::filesystem::path>& files) {
        std::lock_guard lock(mutex_);
        for (const auto& f : files) {
            std::erase_if(images_, [&](const auto& e) { return e.first.first == f.string(); });
            evicted_.push_back(f.string());
        }
    }
    std::vector<std::string> takeEvicted() {
        std::lock_guard lock(mutex_);
        return std::exchange(evicted_, {});
    }
    [[nodiscard]] bool has(const std::filesystem::path& file, int bucket) const {
        std::lock_guard lock(mutex_);
        return images_.contains({file.string(), bucket});
    }

private:
    mutable std::mutex mutex_;
    std::map<std::pair<std::string, int>, Image> images_;
    std::vector<std::string> evicted_;
};

}  // namespace eng
