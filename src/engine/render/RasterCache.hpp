#pragma once
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include <SDL.h>

#include "engine/render/PreparedArt.hpp"
#include "engine/render/RasterDiskCache.hpp"
#include "engine/render/SdlHandles.hpp"
#include "engine/render/TextRasterizer.hpp"
#include "engine/render/TextStyle.hpp"

namespace eng {

struct RenderStats {
    std::uint64_t artRasterised = 0;
    std::uint64_t artFromDisk = 0;  // pictures read back from the disk cache
    std::uint64_t textRasterised = 0;
    std::uint64_t drawCalls = 0;
};

// Art and text turned into textures once per scale step and kept. Scales are rounded to
// quarter octaves, so a tween of scale re-rasterises a handful of times, not every frame.
class RasterCache {
public:
    explicit RasterCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    struct Entry {
        TexturePtr texture;
        int width = 0, height = 0;   // pixels
        double pointsW = 0, pointsH = 0;  // for text: the laid-out size
        std::uint64_t lastFrame = 0;      // the drawn frame that last used it
        std::uint64_t serial = 0;         // tells a texture from a later one at its address
    };
    // A new texture identity, for the cache's textures and the canvas's own.
    std::uint64_t newSerial() { return ++serials_; }
    // Art textures kept at most, in pixel bytes, before the least recently drawn go. Only
    // pictures no frame has drawn for a while are dropped, so a screen never loses what it
    // shows; the budget bounds what earlier screens leave behind. Pictures are rasterised at
    // the output's scale, so what a screen needs grows with the output's pixels and so does
    // the budget. Twenty frames' worth holds the lobby's pictures and a level's together, so
    // going back and forth between them rasterises nothing again.
    static constexpr std::size_t kArtBudgetFrames = 20;
    // With a disk cache that keeps what it is given, every picture is also written there and
    // one dropped here is read back (not rasterised) when its screen returns; so memory need
    // hold only about one screen's pictures: eight frames' worth.
    static constexpr std::size_t kDiskArtBudgetFrames = 8;
    static constexpr std::size_t kMinArtBudgetBytes = 8u << 20;
    // However large the output (an 8K window), no more than this is kept of earlier screens.
    static constexpr std::size_t kMaxArtBudgetBytes = 192u << 20;
    static std::size_t artBudgetFor(int outputW, int outputH);
    static constexpr std::uint64_t kKeepFrames = 55;
    // A screen went: once the frame after this one has drawn what the new screen shows, the
    // pictures it did not draw count as stale at once rather than kKeepFrames later, so the
    // old screen's textures are not held beside the new one's while it settles in.
    void screenChanged() { switchFrame_ = frame_ + 1; }
    void setArtBudget(std::size_t bytes) { artBudget_ = bytes; }
    [[nodiscard]] std::size_t artBudget() const { return artBudget_; }
    // What is kept in memory: the budget, less with a disk cache to read dropped pictures from.
    [[nodiscard]] std::size_t heldBudget() const;
    static double rasterScaleFor(double scale);
    // The quarter-octave step a drawing scale falls in; raster scale = 2^(bucket / 4).
    static int bucketFor(double scale);
    // Art prepared ahead (by a module load) is used before rasterising anew.
    void setPrepared(PreparedArt* prepared) { prepared_ = prepared; }
    // Pictures of a run's first frames are kept on disk and read back by the next run's.
    void setDiskCache(RasterDiskCache* disk) { disk_ = disk; }
    static constexpr std::uint64_t kDiskFrames = 3;
    // Keeps the disk cache in use for `frames` more drawn frames: a window whose first screen
    // takes more frames to come (a slow machine) still reads and keeps that screen's pictures
    // and texts.
    void keepDiskFor(std::uint64_t frames) { diskUntil_ = std::max(diskUntil_, frame_ + frames); }

    // nullptr when the art cannot be read (said once on standard error).
    const Entry* art(const std::filesystem::path& file, double scale);
    const Entry* text(const TextStyle& style, const std::string& text, double boxWidth,
                      bool multiline, double scale);

    [[nodiscard]] const RenderStats& stats() const { return stats_; }
    RenderStats& stats() { return stats_; }
    void clear();
    // Called by the canvas at the start of every drawn frame.
    void beginFrame() {
        ++frame_;
        rasterisedThisFrame_ = 0;
        wantsRedraw_ = false;
        if (artBytes_ > heldBudget()) dropStaleArt();
        if (prepared_ != nullptr && frame_ % kKeepFrames == 0) {
            prepared_->sweep(std::chrono::seconds(5));
            dropPreparedCopies();
        }
    }
    // A picture was drawn stretched from another size this frame: one more frame is wanted
    // to draw it sharp once its scale has settled.
    [[nodiscard]] bool wantsRedraw() const { return wantsRedraw_; }
    // How many drawn frames a new scale must last before it is rasterised when another size
    // of the same picture can stand in meanwhile: a zoom stretches what is cached and
    // rasterises once, at the scale it ends on.
    static constexpr int kSettleFrames = 6;
    // Drops the textures of art that an unloaded module no longer needs.
    void applyEvictions();
    [[nodiscard]] std::size_t artEntries() const { return art_.size(); }
    [[nodiscard]] std::size_t artBytes() const { return artBytes_; }
    [[nodiscard]] std::size_t textBytes() const { return textBytes_; }
    [[nodiscard]] std::size_t textEntries() const { return text_.size(); }

private:
    TexturePtr upload(const Image& img);
    void dropStaleArt();
    void dropPreparedCopies();

    SDL_Renderer* renderer_;
    PreparedArt* prepared_ = nullptr;
    RasterDiskCache* disk_ = nullptr;
    TextRasterizer textRasterizer_;
    const Entry* nearestArt(std::string_view file, int bucket) const;

    // Looked up by a view of the file's name, so that a frame's look-ups copy no string.
    using ArtKey = std::pair<std::string, int>;
    struct ArtKeyLess {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            const int c = std::string_view(a.first).compare(std::string_view(b.first));
            return c < 0 || (c == 0 && a.second < b.second);
        }
    };
    std::map<ArtKey, Entry, ArtKeyLess> art_;
    std::size_t artBytes_ = 0;
    std::size_t artBudget_ = artBudgetFor(1024, 600);
    std::size_t textBytes_ = 0;
    struct Waiting {
        std::uint64_t lastFrame = 0;
        int frames = 0;
        double lastScale = 0;
    };
    std::map<ArtKey, Waiting, ArtKeyLess> waiting_;
    // Pictures this run has kept on the disk cache: only these are looked for there after the
    // first frames, so a picture never seen costs no file look-up.
    std::set<ArtKey, ArtKeyLess> onDisk_;
    std::uint64_t frame_ = 0;
    std::uint64_t switchFrame_ = 0;  // the first frame drawn after the last screen went
    std::uint64_t diskUntil_ = kDiskFrames;
    std::uint64_t serials_ = 0;
    int rasterisedThisFrame_ = 0;
    bool wantsRedraw_ = false;
    // Text is re-rendered whenever it changes (a countdown, a score); the least recently used
    // entries go when the cache is full.
    struct TextKey {
        std::string font;
        double size;
        std::uint32_t colour;
        int align;
        bool bold;
        double fitMin;
        std::string text;
        double box;
        bool multiline;
        int bucket;
    };
    // The same fields as views, for look-ups that copy nothing.
    struct TextProbe {
        std::string_view font;
        double size;
        std::uint32_t colour;
        int align;
        bool bold;
        double fitMin;
        std::string_view text;
        double box;
        bool multiline;
        int bucket;
    };
    struct TextKeyLess {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return std::tie(a.size, a.colour, a.align, a.bold, a.fitMin, a.box, a.multiline, a.bucket) <
                       std::tie(b.size, b.colour, b.align, b.bold, b.fitMin, b.box, b.multiline, b.bucket) ||
                   (std::tie(a.size, a.colour, a.align, a.bold, a.fitMin, a.box, a.multiline, a.bucket) ==
                        std::tie(b.size, b.colour, b.align, b.bold, b.fitMin, b.box, b.multiline, b.bucket) &&
                    std::pair<std::string_view, std::string_view>(a.font, a.text) <
                        std::pair<std::string_view, std::string_view>(b.font, b.text));
        }
    };
    std::map<TextKey, std::pair<Entry, std::list<TextKey>::iterator>, TextKeyLess> text_;
    std::list<TextKey> textOrder_;
    static constexpr std::size_t kMaxTextEntries = 512;
    std::map<std::string, bool> reported_;
    RenderStats stats_;
};

}  // namespace eng
