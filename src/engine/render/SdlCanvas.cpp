/*
 * Draws art, text, lines, rectangles and images through an SDL renderer, either one handed in or a
 * software one over a surface in memory. A frame runs from beginFrame through the draw calls to
 * endFrame, and each draw maps local coordinates through a matrix into output pixels. Clips and
 * layers are stacks: a layer sends drawing to a texture of the output's size until endLayer copies
 * chosen cells back, and the clips, being in output pixels, hold inside it too. Cached pictures,
 * uploaded images and layers all live in the one renderer.
 */
#include "engine/render/SdlCanvas.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace eng {

namespace {
// The draw's alpha multiplies the colour's own: 200 at 0.5 gives 100. The clamp keeps the product
// within a byte.
SDL_Vertex vertex(Point p, Colour c, double alpha, float u = 0, float v = 0) {
    SDL_Vertex out;
    out.position = {static_cast<float>(p.x), static_cast<float>(p.y)};
    out.color = {c.r, c.g, c.b, static_cast<Uint8>(std::lround(c.a * std::clamp(alpha, 0.0, 1.0)))};
    out.tex_coord = {u, v};
    return out;
}
}  // namespace

std::unique_ptr<SdlCanvas> SdlCanvas::offscreen(int width, int height) {
    auto c = std::make_unique<SdlCanvas>();
    // The software renderer draws into this surface, so the surface must outlive it. Having one
    // also tells endFrame that there is nothing to present.
    c->surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!c->surface_) return nullptr;
    c->renderer_.reset(SDL_CreateSoftwareRenderer(c->surface_.get()));
    if (!c->renderer_) return nullptr;
    c->cache_ = std::make_unique<RasterCache>(c->renderer_.get());
    c->refreshOutputSize();
    return c;
}

std::unique_ptr<SdlCanvas> SdlCanvas::forRenderer(RendererPtr renderer) {
    // The canvas takes ownership of the renderer, so textures the caller made with it must not be
    // used after the canvas is gone.
    if (!renderer) return nullptr;
    auto c = std::make_unique<SdlCanvas>();
    c->renderer_ = std::move(renderer);
    c->cache_ = std::make_unique<RasterCache>(c->renderer_.get());
    c->refreshOutputSize();
    return c;
}

SdlCanvas::~SdlCanvas() {
    // Textures belong to the renderer: they go before it.
    layers_.clear();
    spareLayers_.clear();
    images_.clear();
    cache_.reset();
    renderer_.reset();
}

void SdlCanvas::refreshOutputSize() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    // Spare layers have the old output's size and would not fit the next beginLayer, so a resize
    // discards them.
    if (w != outW_ || h != outH_) {
        spareLayers_.clear();
        outW_ = w;
        outH_ = h;
    }
}

// Each axis is scaled on its own, so the stage fills the output even if the proportions differ:
// 1024 x 600 on 2048 x 900 gives 2 and 1.5. Both stage sides must be non-zero.
Affine SdlCanvas::stageToScreen(double stageW, double stageH) const {
    const double sx = outW_ / stageW, sy = outH_ / stageH;
    return {sx, 0, 0, sy, 0, 0};
}

void SdlCanvas::beginFrame(Colour bg) {
    refreshOutputSize();
    // Evictions run before anything is drawn, while no entry of this frame is in use, and before
    // the cache compares its bytes with the budget.
    cache_->applyEvictions();
    cache_->beginFrame();
    pixelScale_ = std::max(outW_ / 1024.0, outH_ / 600.0);
    // The stack and the renderer's clip are reset together, so a clip left unpopped in the last
    // frame does not narrow this one.
    clips_.clear();
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), bg.r, bg.g, bg.b, bg.a);
    SDL_RenderClear(renderer_.get());
    cache_->stats().drawCalls = 0;
    // An upload whose owner is gone cannot be drawn again, so its texture is released here.
    std::erase_if(images_, [](const auto& entry) { return entry.first.expired(); });
}

void SdlCanvas::endFrame() {
    if (!surface_) SDL_RenderPresent(renderer_.get());
}

// This reads whichever target is current, so layers must be closed first. With a window it belongs
// before endFrame, because presenting leaves the back buffer's content undefined.
Image SdlCanvas::readPixels() const {
    Image img;
    img.width = outW_;
    img.height = outH_;
    img.rgba.resize(static_cast<std::size_t>(outW_) * outH_ * 4);
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), outW_ * 4);
    return img;
}

void SdlCanvas::drawTexture(SDL_Texture* tex, const Rect& local, const Affine& m, double alpha) {
    ++cache_->stats().drawCalls;
    if (m.axisAligned()) {
        // The alpha stays set on the texture, which later draws share, so it is set anew for each
        // draw.
        SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)));
        const Point tl = m.apply({local.x, local.y});
        const SDL_FRect dst{static_cast<float>(tl.x), static_cast<float>(tl.y),
                            static_cast<float>(local.w * m.a), static_cast<float>(local.h * m.d)};
        SDL_RenderCopyF(renderer_.get(), tex, nullptr, &dst);
        return;
    }
    // Turned pictures carry their alpha in the vertices, so the fade left on the texture by an
    // earlier aligned draw is cleared.
    SDL_SetTextureAlphaMod(tex, 255);
    const Colour white{255, 255, 255, 255};
    // SDL's software renderer mis-draws, and can crash on, large textured triangles that
    // reach past the output: a turned picture is drawn as a grid of small cells, and cells
    // wholly off the output are skipped.
    constexpr double kCellPixels = 128;
    const Rect onScreen = m.mapRect(local);
    // A bounding box of 300 x 100 pixels gives 3 columns and 1 row. The minimum of 1 keeps the
    // divisions below from dividing by zero.
    const int cols = std::max(1, static_cast<int>(std::ceil(onScreen.w / kCellPixels)));
    const int rows = std::max(1, static_cast<int>(std::ceil(onScreen.h / kCellPixels)));
    const Rect output{0, 0, static_cast<double>(outW_), static_cast<double>(outH_)};
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    v.reserve(static_cast<std::size_t>(cols * rows * 4));
    idx.reserve(static_cast<std::size_t>(cols * rows * 6));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // Both edges come from whole cell numbers, so neighbouring cells meet at the same
            // texture coordinate.
            const double u0 = static_cast<double>(c) / cols, u1 = static_cast<double>(c + 1) / cols;
            const double v0 = static_cast<double>(r) / rows, v1 = static_cast<double>(r + 1) / rows;
            const Rect cell{local.x + local.w * u0, local.y + local.h * v0, local.w * (u1 - u0),
                            local.h * (v1 - v0)};
            if (!m.mapRect(cell).intersects(output)) continue;
            // Skipped cells add no vertices, so the index base comes from the vector's size and
            // not from the row and column.
            const int base = static_cast<int>(v.size());
            v.push_back(vertex(m.apply({cell.x, cell.y}), white, alpha, static_cast<float>(u0), static_cast<float>(v0)));
            v.push_back(vertex(m.apply({cell.right(), cell.y}), white, alpha, static_cast<float>(u1), static_cast<float>(v0)));
            v.push_back(vertex(m.apply({cell.right(), cell.bottom()}), white, alpha, static_cast<float>(u1), static_cast<float>(v1)));
            v.push_back(vertex(m.apply({cell.x, cell.bottom()}), white, alpha, static_cast<float>(u0), static_cast<float>(v1)));
            // The corners run round the cell, and the two triangles share the diagonal from corner
            // 0 to corner 2.
            for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
        }
    }
    if (v.empty()) return;
    SDL_RenderGeometry(renderer_.get(), tex, v.data(), static_cast<int>(v.size()), idx.data(),
                       static_cast<int>(idx.size()));
}

void SdlCanvas::drawArt(const std::filesystem::path& file, const Rect& local, const Affine& m,
                        double alpha) {
    if (local.empty()) return;
    // A picture wholly off the output is neither rasterised nor drawn (a zoomed hall drawn
    // into a dissolve's layer is mostly off it).
    if (!m.mapRect(local).intersects(Rect{0, 0, static_cast<double>(outW_), static_cast<double>(outH_)})) return;
    const auto* e = cache_->art(file, m.maxScale());
    if (e == nullptr) return;
    drawTexture(e->texture.get(), local, m, alpha);
}

void SdlCanvas::drawText(const TextStyle& style, const std::string& text, const Rect& box,
                         bool multiline, const Affine& m, double alpha) {
    const auto* e = cache_->text(style, text, box.w, multiline, m.maxScale());
    if (e == nullptr) return;
    // Only the box's width reaches the layout. The quad takes the laid-out size in points, not the
    // texture's pixels, so the text is not stretched to the box and the matrix scales it just
    // once.
    drawTexture(e->texture.get(), {box.x, box.y, e->pointsW, e->pointsH}, m, alpha);
}

void SdlCanvas::drawLines(const std::vector<LineSegment>& lines, const Affine& m, double alpha) {
    std::vector<SDL_Vertex> verts;
    std::vector<int> idx;
    verts.reserve(lines.size() * 24);
    // A fan of a centre and 12 rim points. The circle is laid out in local units and then mapped,
    // so an uneven scale turns it into the matching ellipse.
    auto disc = [&](Point c, double r, Colour col) {
        constexpr int kSides = 12;
        const int centre = static_cast<int>(verts.size());
        verts.push_back(vertex(m.apply(c), col, alpha));
        for (int i = 0; i < kSides; ++i) {
            const double a = 2 * M_PI * i / kSides;
            verts.push_back(vertex(m.apply({c.x + r * std::cos(a), c.y + r * std::sin(a)}), col, alpha));
        }
        for (int i = 0; i < kSides; ++i) {
            idx.push_back(centre);
            idx.push_back(centre + 1 + i);
            // The modulo closes the fan: for i = 11 the last rim point joins the first, at centre
            // + 1.
            idx.push_back(centre + 1 + (i + 1) % kSides);
        }
    };
    for (const auto& l : lines) {
        const double r = l.width / 2;
        const double dx = l.to.x - l.from.x, dy = l.to.y - l.from.y;
        const double len = std::hypot(dx, dy);
        // A segment of no length has no direction and would divide by zero. Its discs are still
        // added, so it shows as a dot.
        if (len > 0) {
            // This is the segment's normal with length r: from (0, 0) to (10, 0) at width 4 it is
            // (0, 2), so the quad spans y from -2 to 2.
            const double nx = -dy / len * r, ny = dx / len * r;
            const int base = static_cast<int>(verts.size());
            verts.push_back(vertex(m.apply({l.from.x + nx, l.from.y + ny}), l.colour, alpha));
            verts.push_back(vertex(m.apply({l.to.x + nx, l.to.y + ny}), l.colour, alpha));
            verts.push_back(vertex(m.apply({l.to.x - nx, l.to.y - ny}), l.colour, alpha));
            verts.push_back(vertex(m.apply({l.from.x - nx, l.from.y - ny}), l.colour, alpha));
            for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
        }
        // Round caps; consecutive segments share them, which also rounds the joins.
        disc(l.from, r, l.colour);
        disc(l.to, r, l.colour);
    }
    if (verts.empty()) return;
    ++cache_->stats().drawCalls;
    // Geometry without a texture uses the renderer's draw blend mode, so it must be set for the
    // vertex alpha to blend.
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_.get(), nullptr, verts.data(), static_cast<int>(verts.size()),
                       idx.data(), static_cast<int>(idx.size()));
}

// Two triangles with mapped corners also cover a turned or sheared rectangle, which SDL's own
// rectangle fill cannot draw.
void SdlCanvas::fillRect(const Rect& local, Colour colour, const Affine& m, double alpha) {
    ++cache_->stats().drawCalls;
    const SDL_Vertex v[4] = {vertex(m.apply({local.x, local.y}), colour, alpha),
                             vertex(m.apply({local.right(), local.y}), colour, alpha),
                             vertex(m.apply({local.right(), local.bottom()}), colour, alpha),
                             vertex(m.apply({local.x, local.bottom()}), colour, alpha)};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_.get(), nullptr, v, 4, idx, 6);
}

void SdlCanvas::drawImage(const Image& image, const std::weak_ptr<char>& owner,
                          std::uint64_t version, const Rect& local, const Affine& m,
                          double alpha) {
    if (image.empty() || local.empty() || owner.expired()) return;
    // The upload reads height rows of width * 4 bytes through a bare pointer, so a shorter buffer
    // would be read past its end.
    if (image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4) return;
    Upload& up = images_[owner];
    // The caller must change the version whenever the pixels change, or the old texture is drawn
    // again. The texture is made anew, not just refilled, because the image's size may have
    // changed as well.
    if (!up.texture || up.version != version) {
        up.texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, image.width, image.height));
        up.version = version;
        // The texture is null after a failure, so the next draw tries again even though the
        // version already matches.
        if (!up.texture) return;
        SDL_UpdateTexture(up.texture.get(), nullptr, image.rgba.data(), image.width * 4);
        SDL_SetTextureBlendMode(up.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(up.texture.get(), SDL_ScaleModeLinear);
    }
    drawTexture(up.texture.get(), local, m, alpha);
}

void SdlCanvas::applyClip() {
    // Each stacked clip is already cut to the ones below it, so the top one alone is the whole
    // clip.
    if (clips_.empty())
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
    else
        SDL_RenderSetClipRect(renderer_.get(), &clips_.back());
}

void SdlCanvas::pushClip(const Rect& s) {
    // Edges are rounded outwards so that partly covered pixels stay visible: x from 10.3 to 20.2
    // becomes 10 to 21, 11 pixels wide.
    SDL_Rect r{static_cast<int>(std::floor(s.x)), static_cast<int>(std::floor(s.y)),
               static_cast<int>(std::ceil(s.right()) - std::floor(s.x)),
               static_cast<int>(std::ceil(s.bottom()) - std::floor(s.y))};
    // Cutting against the top entry means a nested clip can only shrink the area, and popping it
    // brings back the outer one without recomputing.
    if (!clips_.empty()) {
        SDL_Rect both;
        if (!SDL_IntersectRect(&r, &clips_.back(), &both)) both = {0, 0, 0, 0};
        r = both;
    }
    // SDL treats an empty clip as no clip at all; keep one pixel off-screen instead.
    if (r.w <= 0 || r.h <= 0) r = {-2, -2, 1, 1};
    clips_.push_back(r);
    applyClip();
}

void SdlCanvas::popClip() {
    // An unmatched pop is ignored and leaves the output unclipped.
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void SdlCanvas::beginLayer() {
    Layer layer;
    // Layers given back by endLayer are reused, so an effect that runs over many frames does not
    // create a texture for each. Their blend mode is already set.
    if (!spareLayers_.empty()) {
        layer.texture = std::move(spareLayers_.back());
        spareLayers_.pop_back();
    } else {
        layer.texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                              SDL_TEXTUREACCESS_TARGET, outW_, outH_));
        if (layer.texture) SDL_SetTextureBlendMode(layer.texture.get(), SDL_BLENDMODE_BLEND);
    }
    layer.previousTarget = SDL_GetRenderTarget(renderer_.get());
    // Without a texture the layer is still pushed, so that the matching endLayer finds its own
    // entry; drawing meanwhile goes to the target that was current.
    if (layer.texture) {
        SDL_SetRenderTarget(renderer_.get(), layer.texture.get());
        // A reused texture still holds its last picture, so all of it is cleared to transparent
        // before the clip is applied again.
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 0);
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        SDL_RenderClear(renderer_.get());
        applyClip();
    }
    layers_.push_back(std::move(layer));
}

void SdlCanvas::endLayer(const std::vector<Rect>& cells, double alpha) {
    if (layers_.empty()) return;
    Layer layer = std::move(layers_.back());
    layers_.pop_back();
    // Nested layers each return to the target that was current when they began. The clip follows
    // the target switch because SDL applies it to the current target.
    SDL_SetRenderTarget(renderer_.get(), layer.previousTarget);
    applyClip();
    if (!layer.texture) return;
    SDL_SetTextureAlphaMod(layer.texture.get(), static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)));
    for (const Rect& c : cells) {
        // The layer has the output's size, so one rectangle serves as source and destination and
        // each cell lands where it was drawn.
        const SDL_Rect r{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)),
                         static_cast<int>(std::ceil(c.right()) - std::floor(c.x)),
                         static_cast<int>(std::ceil(c.bottom()) - std::floor(c.y))};
        SDL_RenderCopy(renderer_.get(), layer.texture.get(), &r, &r);
    }
    ++cache_->stats().drawCalls;
    // The texture waits here for the next beginLayer; the alpha left on it is overwritten by the
    // endLayer that next copies it.
    spareLayers_.push_back(std::move(layer.texture));
}

}  // namespace eng
