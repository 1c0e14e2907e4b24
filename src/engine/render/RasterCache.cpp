#include "engine/render/RasterCache.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <iostream>
#include <limits>
#include <tuple>
#include <vector>

#include "engine/render/RasterDiskCache.hpp"
#include "engine/render/SvgRasterizer.hpp"

namespace eng {

namespace {
int bucketOf(double scale) {
    // Rounding up makes a picture at least as large as asked, within the clamp, so it shrinks when
    // drawn: 1.1 gives 0.55, hence bucket 1 and raster scale 1.19. The tiny subtraction keeps an
    // exact step such as 2.0 (bucket 4) from slipping into the next through rounding error. The
    // clamp keeps buckets within -16 to 32.
    scale = std::clamp(scale, 1.0 / 16, 8.0);
    return static_cast<int>(std::ceil(std::log2(scale) * 4 - 1e-9));
}
}  // namespace

double RasterCache::rasterScaleFor(double scale) { return std::exp2(bucketOf(scale) / 4.0); }

int RasterCache::bucketFor(double scale) { return bucketOf(scale); }

std::size_t RasterCache::artBudgetFor(int outputW, int outputH) {
    const std::size_t frame = static_cast<std::size_t>(std::max(0, outputW)) * static_cast<std::size_t>(std::max(0, outputH)) * 4;
    return std::clamp(kArtBudgetFrames * frame, kMinArtBudgetBytes, kMaxArtBudgetBytes);
}

std::size_t RasterCache::heldBudget() const {
    if (disk_ == nullptr || !disk_->keeps()) return artBudget_;
    return std::max(kMinArtBudgetBytes, artBudget_ / kArtBudgetFrames * kDiskArtBudgetFrames);
}

TexturePtr RasterCache::upload(const Image& img) {
    if (img.empty()) return nullptr;
    TexturePtr tex(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                     img.width, img.height));
    if (!tex) return nullptr;
    SDL_UpdateTexture(tex.get(), nullptr, img.rgba.data(), img.width * 4);
    SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex.get(), SDL_ScaleModeLinear);
    return tex;
}

namespace {
// Everything that shapes a text's pixels but its font's file, which the disk cache stats.
template <class Probe>
std::string textDiskKey(const Probe& p) {
    char numbers[160];
    std::snprintf(numbers, sizeof numbers, "%.17g|%08x|%d|%d|%.17g|%.17g|%d|%d|", p.size,
                  static_cast<unsigned>(p.colour), p.align, p.bold ? 1 : 0, p.fitMin, p.box,
                  p.multiline ? 1 : 0, p.bucket);
    return std::string(numbers) + std::string(p.text);
}

// The running total is raised and lowered by this same figure, so an entry's width and height must
// not change once it is in the map.
std::size_t bytesOf(const RasterCache::Entry& e) {
    return static_cast<std::size_t>(e.width) * static_cast<std::size_t>(e.height) * 4;
}
}  // namespace

const RasterCache::Entry* RasterCache::art(const std::filesystem::path& file, double scale) {
    const int bucket = bucketOf(scale);
    const std::pair<std::string_view, int> probe{file.native(), bucket};
    auto it = art_.find(probe);
    if (it != art_.end()) {
        it->second.lastFrame = frame_;
        if (prepared_ != nullptr) prepared_->discardTransient(file.native(), bucket);
        return it->second.texture ? &it->second : nullptr;
    }
    const ArtKey key{file.native(), bucket};
    std::string err;
    std::optional<Image> img = prepared_ != nullptr ? prepared_->take(file, bucket) : std::nullopt;
    const bool firstFrames = disk_ != nullptr && frame_ <= diskUntil_;
    // Kept on disk: a picture is written there once, whether rasterised here or made ahead.
    bool kept = false;
    const bool keeps = disk_ != nullptr && disk_->keeps();
    if (disk_ != nullptr) {
        const auto known = onDisk_.find(key);
        if (!img && (firstFrames || known != onDisk_.end())) {
            img = disk_->load(file, bucket);
            kept = img.has_value();
            if (kept) ++stats_.artFromDisk;
        }
        kept = kept || known != onDisk_.end();
        // Gone from the disk (trimmed, or its art changed): the picture is made anew below.
        if (!img && known != onDisk_.end()) {
            onDisk_.erase(known);
            kept = false;
        }
    }
    if (!img) {
        // While a scale changes frame by frame, another size of the picture stands in.
        if (const Entry* near = nearestArt(key.first, bucket)) {
            Waiting& w = waiting_[key];
            // Only a scale that has come to rest counts: a zoom still under way passes through
            // each step in a few frames and is drawn from what is cached until it stops.
            const bool resting = std::abs(scale - w.lastScale) <= 1e-6 * scale;
            w.frames = w.lastFrame + 1 >= frame_ && resting ? w.frames + 1 : 1;
            w.lastFrame = frame_;
            w.lastScale = scale;
            if (w.frames < kSettleFrames || rasterisedThisFrame_ > 0) {
                wantsRedraw_ = true;
                return near;
            }
            waiting_.erase(key);
        }
        ++rasterisedThisFrame_;
        img = rasteriseSvg(file, std::exp2(bucket / 4.0), &err);
        ++stats_.artRasterised;
    }
    Entry e;
    e.lastFrame = frame_;
    if (img) {
        e.texture = upload(*img);
        e.serial = newSerial();
        e.width = img->width;
        e.height = img->height;
        artBytes_ += bytesOf(e);
        if (keeps && !kept && e.texture) {
            disk_->store(file, bucket, std::move(*img));
            onDisk_.insert(key);
        } else if (keeps && kept) {
            onDisk_.insert(key);
        }
    } else if (!reported_[file.string()]) {
        reported_[file.string()] = true;
        std::cerr << "boutique: " << err << "\n";
    }
    it = art_.emplace(key, std::move(e)).first;
    return it->second.texture ? &it->second : nullptr;
}

const RasterCache::Entry* RasterCache::text(const TextStyle& style, const std::string& s,
                                            double boxWidth, bool multiline, double scale) {
    const int bucket = bucketOf(scale);
    const TextProbe probe{style.fontFile,
                          style.size,
                          (std::uint32_t(style.colour.r) << 24) | (std::uint32_t(style.colour.g) << 16) |
                              (std::uint32_t(style.colour.b) << 8) | style.colour.a,
                          static_cast<int>(style.align),
                          style.bold,
                          style.fitMin,
                          s,
                          boxWidth,
                          multiline,
                          bucket};
    auto it = text_.find(probe);
    if (it != text_.end()) {
        textOrder_.splice(textOrder_.begin(), textOrder_, it->second.second);
        it->second.first.lastFrame = frame_;
        return it->second.first.texture ? &it->second.first : nullptr;
    }
    TextKey key{std::string(probe.font), probe.size, probe.colour, probe.align, probe.bold,
                probe.fitMin, std::string(probe.text), probe.box, probe.multiline, probe.bucket};
    Entry e;
    e.lastFrame = frame_;
    // The first screen's texts come from the disk cache as its pictures do, so a returning
    // player's cover opens no font.
    const bool firstFrames = disk_ != nullptr && frame_ <= diskUntil_;
    const std::filesystem::path font(style.fontFile.empty() ? std::string(BOUTIQUE_FONT) : style.fontFile);
    std::string diskKey;
    std::optional<TextImage> ti;
    if (firstFrames) {
        diskKey = textDiskKey(probe);
        if (auto kept = disk_->loadText(font, diskKey)) ti = TextImage{std::move(kept->image), kept->width, kept->height};
    }
    if (!ti) {
        ++stats_.textRasterised;
        ti = textRasterizer_.render(style, s, boxWidth, multiline, std::exp2(bucket / 4.0));
        if (ti && firstFrames) disk_->storeText(font, diskKey, {ti->image, ti->width, ti->height});
    }
    if (ti) {
        e.texture = upload(ti->image);
        e.serial = newSerial();
        e.width = ti->image.width;
        e.height = ti->image.height;
        e.pointsW = ti->width;
        e.pointsH = ti->height;
    }
    // A text this frame drew stays: a composing canvas draws the frame's textures at its end.
    if (text_.size() >= kMaxTextEntries && text_.at(textOrder_.back()).first.lastFrame != frame_) {
        textBytes_ -= bytesOf(text_.at(textOrder_.back()).first);
        text_.erase(textOrder_.back());
        textOrder_.pop_back();
    }
    textBytes_ += bytesOf(e);
    textOrder_.push_front(key);
    it = text_.emplace(key, std::make_pair(std::move(e), textOrder_.begin())).first;
    return it->second.first.texture ? &it->second.first : nullptr;
}

const RasterCache::Entry* RasterCache::nearestArt(std::string_view file, int bucket) const {
    const Entry* best = nullptr;
    int bestDistance = 0;
    for (auto it = art_.lower_bound(std::pair<std::string_view, int>{file, std::numeric_limits<int>::min()});
         it != art_.end() && it->first.first == file; ++it) {
        if (!it->second.texture) continue;
        // A larger picture shrinks better than a smaller one grows.
        const int distance = 2 * std::abs(it->first.second - bucket) - (it->first.second > bucket ? 1 : 0);
        if (best == nullptr || distance < bestDistance) {
            best = &it->second;
            bestDistance = distance;
        }
    }
    return best;
}

void RasterCache::applyEvictions() {
    if (prepared_ == nullptr) return;
    // Entries without a texture go as well, so art that failed is tried again if it is asked for
    // later.
    for (const auto& file : prepared_->takeEvicted())
        std::erase_if(art_, [&](const auto& e) {
            if (e.first.first != file) return false;
            artBytes_ -= bytesOf(e.second);
            return true;
        });
}

void RasterCache::dropStaleArt() {
    using Key = std::pair<std::string, int>;
    // The largest stale pictures go first: those are the zoomed sizes, which a zoom stands in
    // for from smaller ones while it runs, so losing them costs the least.
    std::vector<std::tuple<std::size_t, std::uint64_t, const Key*>> stale;
    const bool switched = switchFrame_ != 0 && frame_ > switchFrame_;
    // A picture drawn at another scale step since this one settled (a zoom that came to
    // rest) stands in for it: the size left behind is stale without waiting kKeepFrames.
    // The sizes of one picture lie side by side in the map.
    for (auto group = art_.begin(); group != art_.end();) {
        auto end = group;
        std::uint64_t newest = 0;
        for (; end != art_.end() && end->first.first == group->first.first; ++end)
            newest = std::max(newest, end->second.lastFrame);
        for (auto it = group; it != end; ++it) {
            const Entry& e = it->second;
            const bool superseded = e.lastFrame + kSettleFrames < newest && e.lastFrame + kSettleFrames < frame_;
            if (e.lastFrame + kKeepFrames < frame_ || superseded || (switched && e.lastFrame < switchFrame_))
                stale.emplace_back(bytesOf(e), e.lastFrame, &it->first);
        }
        group = end;
    }
    std::sort(stale.begin(), stale.end(), [](const auto& a, const auto& b) {
        return std::get<0>(a) != std::get<0>(b) ? std::get<0>(a) > std::get<0>(b) : std::get<1>(a) < std::get<1>(b);
    });
    std::vector<Key> drop;
    std::size_t bytes = artBytes_;
    for (const auto& [size, last, key] : stale) {
        if (bytes <= heldBudget()) break;
        bytes -= bytesOf(art_.at(*key));
        drop.push_back(*key);
    }
    for (const Key& k : drop) {
        art_.erase(k);
        waiting_.erase(k);
    }
    artBytes_ = bytes;
}

void RasterCache::dropPreparedCopies() {
    // A picture made ahead can arrive after a frame had to rasterise its own (a load still
    // under way when its screen showed): the texture is what is drawn from then on, and the
    // copy would otherwise wait for its module's unloading.
    prepared_->dropWhere([&](const std::string& file, int bucket) {
        const auto it = art_.find(std::pair<std::string_view, int>{file, bucket});
        return it != art_.end() && it->second.texture;
    });
}

void RasterCache::clear() {
    art_.clear();
    artBytes_ = 0;
    textBytes_ = 0;
    waiting_.clear();
    onDisk_.clear();
    text_.clear();
    textOrder_.clear();
}

}  // namespace eng
