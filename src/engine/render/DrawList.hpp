#pragma once
#include <cstdint>
#include <vector>

#include <SDL.h>

#include "engine/core/Geometry.hpp"

namespace eng {

// One call a frame makes on the renderer, kept so that the next frame can tell which pixels
// it must draw again.
struct DrawOp {
    enum class Kind : std::uint8_t { Copy, Geometry, BeginLayer, EndLayer };
    Kind kind = Kind::Copy;
    std::uint8_t alpha = 255;  // texture alpha of a copy or a layer's cells
    bool clipped = false;
    // Its pixels inside a rectangle do not depend on being clipped to that rectangle. SDL's
    // software renderer places a stretched copy's samples differently once it is clipped,
    // so such a copy is drawn whole when only part of the frame is redrawn.
    bool clipExact = true;
    SDL_Texture* texture = nullptr;  // not owned; only used within the frame that made it
    std::uint64_t serial = 0;        // the texture's identity across frames
    SDL_FRect dst{};                 // a copy's destination
    SDL_Rect clip{};
    // A geometry's vertices and indices, or a layer's cells, in the list's shared buffers.
    std::uint32_t first = 0, count = 0;
    std::uint32_t firstIndex = 0, indexCount = 0;
    SDL_Rect bounds{};  // the output pixels it may touch (empty when none)
    std::uint64_t hash = 0;
};

// A frame's drawing calls in order, with the output they draw on.
class DrawList {
public:
    void reset(Colour background, int outputW, int outputH);
    [[nodiscard]] Colour background() const { return background_; }
    [[nodiscard]] int outputW() const { return outW_; }
    [[nodiscard]] int outputH() const { return outH_; }

    // Each returns the op it added.
    const DrawOp& copy(SDL_Texture* tex, std::uint64_t serial, int texW, int texH,
                       const SDL_FRect& dst, std::uint8_t alpha, const SDL_Rect* clip,
                       bool stretchIsInexact);
    const DrawOp& geometry(SDL_Texture* tex, std::uint64_t serial, const SDL_Vertex* v, int n,
                           const int* idx, int ni, const SDL_Rect* clip, bool textureIsInexact);
    const DrawOp& beginLayer(const SDL_Rect* clip);
    const DrawOp& endLayer(const std::vector<SDL_Rect>& cells, std::uint8_t alpha,
                           const SDL_Rect* clip);

    // Drops the ops but keeps the buffers (a frame's list allocates nothing once warm).
    void clearOps();

    [[nodiscard]] const std::vector<DrawOp>& ops() const { return ops_; }
    [[nodiscard]] const SDL_Vertex* vertices(const DrawOp& op) const { return vertices_.data() + op.first; }
    [[nodiscard]] const int* indices(const DrawOp& op) const { return indices_.data() + op.firstIndex; }
    [[nodiscard]] const SDL_Rect* cells(const DrawOp& op) const { return cells_.data() + op.first; }
    [[nodiscard]] bool hasLayers() const { return layers_ > 0; }

    // The same call with the same effect on the pixels (the texture by its serial).
    [[nodiscard]] bool same(const DrawOp& mine, const DrawList& other, const DrawOp& theirs) const;

private:
    void finish(DrawOp& op, const SDL_Rect* clip);

    Colour background_{0, 0, 0, 255};
    int outW_ = 0, outH_ = 0;
    std::vector<DrawOp> ops_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<SDL_Rect> cells_;
    int layers_ = 0;
};

// The output rectangles two frames' lists draw differently, as a few merged rectangles.
class Damage {
public:
    static constexpr std::size_t kMaxRects = 8;

    // Compares `before` (what the output holds) with `now`. Whole when the lists cannot be
    // compared piece by piece (another output size or background, a layer in either).
    void between(const DrawList& before, const DrawList& now);
    void setWhole(int outputW, int outputH);

    [[nodiscard]] bool whole() const { return whole_; }
    [[nodiscard]] bool none() const { return !whole_ && rects_.empty(); }
    [[nodiscard]] const std::vector<SDL_Rect>& rects() const { return rects_; }
    // Pixels covered by the rectangles (overlaps counted twice; the output when whole).
    [[nodiscard]] long long area() const;

    // Adds a rectangle, merging it with those it overlaps or nearly touches.
    void add(const SDL_Rect& r);

private:
    void mergeClosestPair();

    bool whole_ = false;
    int outW_ = 0, outH_ = 0;
    std::vector<SDL_Rect> rects_;
    // Reused between frames.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> byHash_;
    std::vector<bool> matched_;
};

}  // namespace eng
