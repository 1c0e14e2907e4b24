#pragma once
#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Image.hpp"
#include "engine/render/RasterGate.hpp"

namespace eng {

// Art rasterised ahead of drawing (a module's load does this over several frames), handed to
// the raster cache on first draw so the frame that shows it does not rasterise. Taking a
// picture removes it: the cache keeps the texture from then on.
class PreparedArt {
public:
    // What the art threads may rasterise at once: three output frames of pixels (the stage's
    // 1024 x 600 points at the output's scale). A screen's pictures, backgrounds included,
    // still go three at a time; three of a zoomed hall's large pictures do not. (One frame's
    // worth held the made-ahead pictures back so far that frames rasterised ~20 % more of
    // their own.)
    static constexpr double kInFlightFrames = 3;
    static constexpr double kStagePixels = 1024.0 * 600.0;
    static std::size_t inFlightBudgetFor(double screenScale) {
        return static_cast<std::size_t>(kInFlightFrames * kStagePixels * 4 * screenScale * screenScale);
    }
    // The art threads' gate (see RasterGate).
    RasterGate& gate() { return gate_; }

    // A module's pictures wait until drawn or evicted; pictures made ahead for a screen
    // (`transient`) also go once they have waited `sweep`'s age undrawn, since the screen may
    // have drawn its own copy first.
    void put(const std::filesystem::path& file, int bucket, Image image, bool transient = false) {
        std::lock_guard lock(mutex_);
        const auto key = std::make_pair(file.string(), bucket);
        images_[key] = std::move(image);
        if (transient) made_[key] = std::chrono::steady_clock::now();
        else made_.erase(key);
        transient_.store(made_.size());
    }
    // The screen drew its own copy of a picture made ahead for it: the copy made ahead goes.
    // Cheap when nothing made ahead waits, as in most frames.
    void discardTransient(std::string_view file, int bucket) {
        if (transient_.load(std::memory_order_relaxed) == 0) return;
        const auto key = std::make_pair(std::string(file), bucket);
        std::lock_guard lock(mutex_);
        if (made_.erase(key) == 0) return;
        images_.erase(key);
        transient_.store(made_.size());
    }
    void sweep(std::chrono::steady_clock::duration maxAge) {
        std::lock_guard lock(mutex_);
        const auto now = std::chrono::steady_clock::now();
        std::erase_if(made_, [&](const auto& e) {
            if (now - e.second < maxAge) return false;
            images_.erase(e.first);
            return true;
        });
        transient_.store(made_.size());
    }
    std::optional<Image> take(const std::filesystem::path& file, int bucket) {
        std::lock_guard lock(mutex_);
        const auto it = images_.find({file.string(), bucket});
        if (it == images_.end()) return std::nullopt;
        Image out = std::move(it->second);
        made_.erase(it->first);
        images_.erase(it);
        transient_.store(made_.size());
        return out;
    }
    // A module is unloaded: its pictures are dropped here, and the raster cache drops its
    // textures of them when it next draws.
    void evict(const std::vector<std::filesystem::path>& files) {
        std::lock_guard lock(mutex_);
        for (const auto& f : files) {
            std::erase_if(images_, [&](const auto& e) { return e.first.first == f.string(); });
            std::erase_if(made_, [&](const auto& e) { return e.first.first == f.string(); });
            transient_.store(made_.size());
            evicted_.push_back(f.string());
        }
    }
    std::vector<std::string> takeEvicted() {
        std::lock_guard lock(mutex_);
        return std::exchange(evicted_, {});
    }
    // Drops the pictures `held(file, bucket)` says are no longer wanted.
    template <class Held>
    void dropWhere(Held held) {
        std::lock_guard lock(mutex_);
        std::erase_if(images_, [&](const auto& e) {
            if (!held(e.first.first, e.first.second)) return false;
            made_.erase(e.first);
            return true;
        });
        transient_.store(made_.size());
    }
    // Pixel bytes of the pictures waiting.
    [[nodiscard]] std::size_t bytes() const {
        std::lock_guard lock(mutex_);
        std::size_t n = 0;
        for (const auto& [key, img] : images_) n += img.rgba.size();
        return n;
    }
    [[nodiscard]] bool has(const std::filesystem::path& file, int bucket) const {
        std::lock_guard lock(mutex_);
        return images_.contains({file.string(), bucket});
    }

private:
    RasterGate gate_{inFlightBudgetFor(1.0)};
    mutable std::mutex mutex_;
    std::map<std::pair<std::string, int>, Image> images_;
    std::map<std::pair<std::string, int>, std::chrono::steady_clock::time_point> made_;
    std::atomic<std::size_t> transient_{0};
    std::vector<std::string> evicted_;
};

}  // namespace eng
