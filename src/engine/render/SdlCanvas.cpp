/*
 * Turns pictures, text, lines and rectangles into ops in the list now_ and runs them on an SDL
 * renderer. A frame goes from beginFrame through the drawing calls to endFrame. Without composing,
 * each op runs as soon as it is recorded; with composing, the ops wait for endFrame, where compose
 * compares them with before_, the last frame's list, and redraws the parts that differ. That rests
 * on composedValid_, which says whether the kept frame still shows what before_ describes;
 * whatever spoils the kept frame must clear it. Textures belong to the renderer and go before it.
 */
#include "engine/render/SdlCanvas.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>

namespace eng {

namespace {
// The element's alpha scales the colour's own: a colour alpha of 128 at 0.5 gives 64. The clamp
// keeps the result within a byte.
SDL_Vertex vertex(Point p, Colour c, double alpha, float u = 0, float v = 0) {
    SDL_Vertex out;
    out.position = {static_cast<float>(p.x), static_cast<float>(p.y)};
    out.color = {c.r, c.g, c.b, static_cast<Uint8>(std::lround(c.a * std::clamp(alpha, 0.0, 1.0)))};
    out.tex_coord = {u, v};
    return out;
}
}  // namespace

namespace {
// A renderer that cannot be queried counts as not software.
bool isSoftware(SDL_Renderer* r) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool overlaps(const SDL_Rect& a, const SDL_Rect& b) { return SDL_HasIntersection(&a, &b) == SDL_TRUE; }

// Rounds to the nearest step, halves upwards: 0.5 becomes 127.5 and then 128.
Uint8 alphaByte(double alpha) { return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)); }
}  // namespace

// The renderer draws into surface_, which must therefore outlive it. A set surface_ also marks the
// canvas as offscreen: endFrame and showFrame then present nothing, and restorePixels works. Null
// is returned when the surface or the renderer cannot be made.
std::unique_ptr<SdlCanvas> SdlCanvas::offscreen(int width, int height, Uint32 format) {
    auto c = std::make_unique<SdlCanvas>();
    c->surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
    if (!c->surface_) return nullptr;
    c->renderer_.reset(SDL_CreateSoftwareRenderer(c->surface_.get()));
    if (!c->renderer_) return nullptr;
    c->cache_ = std::make_unique<RasterCache>(c->renderer_.get());
    c->software_ = true;
    c->frameFormat_ = c->surface_->format->format;
    c->refreshOutputSize();
    return c;
}

// Takes over the renderer; a null one gives a null canvas.
std::unique_ptr<SdlCanvas> SdlCanvas::forRenderer(RendererPtr renderer) {
    if (!renderer) return nullptr;
    auto c = std::make_unique<SdlCanvas>();
    c->renderer_ = std::move(renderer);
    c->cache_ = std::make_unique<RasterCache>(c->renderer_.get());
    c->software_ = isSoftware(c->renderer_.get());
    // The software renderer draws into the window's own surface: a kept frame in that
    // format is copied to it without conversion.
    if (c->software_) {
        if (SDL_Window* w = SDL_RenderGetWindow(c->renderer_.get())) {
            const Uint32 f = SDL_GetWindowPixelFormat(w);
            if (f != SDL_PIXELFORMAT_UNKNOWN) c->frameFormat_ = f;
            // Set together with a known pixel format. showParts uses this window to push changed
            // rectangles; while it is null, a frame is shown by other means.
            c->windowSurface_ = w;
        }
    } else {
        c->keptBack_ = KeptBackBuffer::find(c->renderer_.get());
    }
    // Has to follow the making of cache_, since a first or changed size sets the cache's art
    // budget.
    c->refreshOutputSize();
    return c;
}

SdlCanvas::~SdlCanvas() {
    // Textures belong to the renderer: they go before it.
    layers_.clear();
    spareLayers_.clear();
    images_.clear();
    frame_.reset();
    scratch_.reset();
    cache_.reset();
    renderer_.reset();
}

// Layers, the kept frame and the scratch frame are all made at the output's size, so a new size
// drops them and forces the next composed frame to be drawn whole. Uploaded images do not depend
// on it and stay.
void SdlCanvas::refreshOutputSize() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    if (w != outW_ || h != outH_) {
        spareLayers_.clear();
        frame_.reset();
        scratch_.reset();
        composedValid_ = false;
        outW_ = w;
        outH_ = h;
        cache_->setArtBudget(RasterCache::artBudgetFor(w, h));
    }
}

// Either way the next composed frame is drawn whole: frames drawn while composing was off did not
// go through the kept frame.
void SdlCanvas::setComposing(bool on) {
    composing_ = on;
    composedValid_ = false;
    if (!on) {
        frame_.reset();
        scratch_.reset();
    }
}

void SdlCanvas::resetDevice() {
    // Every texture the renderer had is gone; the pictures are made again as they are drawn.
    layers_.clear();
    spareLayers_.clear();
    images_.clear();
    frame_.reset();
    scratch_.reset();
    cache_->clear();
    // Recorded ops hold pointers to the textures just dropped, so both lists are emptied. With
    // composedValid_ false, compose will not compare a new frame with the emptied one.
    before_.clearOps();
    now_.clearOps();
    composedValid_ = false;
    clipKnown_ = false;
}

// Each axis has its own scale, so the stage fills the output even if the proportions differ: a
// 1024 by 600 stage on a 2048 by 900 output gives 2 and 1.5. Both stage sizes must be above zero.
Affine SdlCanvas::stageToScreen(double stageW, double stageH) const {
    const double sx = outW_ / stageW, sy = outH_ / stageH;
    return {sx, 0, 0, sy, 0, 0};
}

// Everything that may free textures happens here, before the frame's first op is recorded. In a
// composed frame the ops run as late as endFrame, and the textures they name must last until then.
void SdlCanvas::beginFrame(Colour bg) {
    refreshOutputSize();
    cache_->applyEvictions();
    cache_->beginFrame();
    // The larger ratio wins: an output of 2048 by 600 gives max(2, 1) = 2.
    pixelScale_ = std::max(outW_ / 1024.0, outH_ / 600.0);
    clips_.clear();
    cache_->stats().drawCalls = 0;
    // An upload outlives its owner until the next frame begins, so ops recorded before the owner
    // went can still run.
    std::erase_if(images_, [](const auto& entry) { return entry.first.expired(); });
    now_.reset(bg, outW_, outH_);
    // When composing, the clear waits: drawWhole and drawParts do it from the background that now_
    // keeps.
    if (!composing_) {
        setTarget(nullptr);
        clearTo(bg, nullptr);
    }
}

// compose presents by itself, or leaves the screen alone when nothing changed. Offscreen the frame
// is finished once it is in surface_.
void SdlCanvas::endFrame() {
    if (composing_) {
        compose();
        return;
    }
    if (!surface_) SDL_RenderPresent(renderer_.get());
}

// Reads the current render target as four bytes a pixel, rows without padding; 1024 by 600 takes
// 2,457,600 bytes. The buffer starts zeroed and stays so if the read fails.
Image SdlCanvas::readPixels() const {
    Image img;
    img.width = outW_;
    img.height = outH_;
    img.rgba.resize(static_cast<std::size_t>(outW_) * outH_ * 4);
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), outW_ * 4);
    return img;
}

// Writes straight into the offscreen surface's memory, past the renderer. A window canvas, another
// size or too short a buffer leaves everything as it was. The surface's rows may be padded, hence
// its own pitch.
void SdlCanvas::restorePixels(const Image& image) {
    if (!surface_ || image.width != outW_ || image.height != outH_ ||
        image.rgba.size() < static_cast<std::size_t>(outW_) * outH_ * 4)
        return;
    SDL_ConvertPixels(outW_, outH_, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), outW_ * 4,
                      surface_->format->format, surface_->pixels, surface_->pitch);
}

// --- executing ops ----------------------------------------------------------------------------

void SdlCanvas::setTarget(SDL_Texture* target) {
    // Null stands for the renderer's default target, the window or the offscreen surface.
    if (SDL_GetRenderTarget(renderer_.get()) != target) SDL_SetRenderTarget(renderer_.get(), target);
    // A target keeps its own clip in SDL: set it anew before the next op.
    clipKnown_ = false;
}

void SdlCanvas::setClip(const SDL_Rect* clip) {
    // Skips the call when SDL already has this clip. Rectangles are compared by value, as callers
    // pass pointers to locals and to ops; clipKnown_ is false after a change of target, which
    // forces the call.
    if (clipKnown_ && clipOn_ == (clip != nullptr) &&
        (clip == nullptr || (clip->x == clipNow_.x && clip->y == clipNow_.y && clip->w == clipNow_.w &&
                             clip->h == clipNow_.h)))
        return;
    SDL_RenderSetClipRect(renderer_.get(), clip);
    clipKnown_ = true;
    clipOn_ = clip != nullptr;
    if (clip != nullptr) clipNow_ = *clip;
}

void SdlCanvas::clearTo(Colour bg, const SDL_Rect* region) {
    SDL_SetRenderDrawColor(renderer_.get(), bg.r, bg.g, bg.b, bg.a);
    if (region == nullptr) {
        setClip(nullptr);
        SDL_RenderClear(renderer_.get());
        return;
    }
    // A clear ignores the clip; a fill that replaces what is there does not.
    setClip(region);
    // With blending off the fill replaces alpha as well, so a translucent background does not mix
    // with the pixels left from the frame before.
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_.get(), region);
}

// True when each texel lands on exactly one pixel: a 200 by 100 texture drawn 200 by 100 at (10,
// 20) passes, at (10.5, 20) it does not. execute then samples the nearest texel, which keeps the
// picture sharp.
bool SdlCanvas::atOwnSize(const DrawOp& op) {
    int w = 0, h = 0;
    if (SDL_QueryTexture(op.texture, nullptr, nullptr, &w, &h) != 0) return false;
    return op.dst.w == static_cast<float>(w) && op.dst.h == static_cast<float>(h) && op.dst.x == std::floor(op.dst.x) &&
           op.dst.y == std::floor(op.dst.y);
}

// Does nothing when the mode is already right, which spares the flush below and keeps queued calls
// together.
void SdlCanvas::sampleFor(SDL_Texture* texture, SDL_ScaleMode mode) {
    SDL_ScaleMode now = SDL_ScaleModeLinear;
    if (SDL_GetTextureScaleMode(texture, &now) != 0 || now == mode) return;
    // The mode is the texture's, and a GPU renderer applies it when the queued calls run:
    // those queued so far are run first, with the mode they were queued with.
    SDL_RenderFlush(renderer_.get());
    SDL_SetTextureScaleMode(texture, mode);
}

// Outside composing the list is just a passage: the op runs at once and is cleared, so the list
// holds one op at a time. When composing, ops pile up until compose.
void SdlCanvas::recorded(const DrawOp& op) {
    if (composing_) return;
    execute(now_, op, nullptr);
    now_.clearOps();
}

// Runs one op. `list` must be the list that holds it, because its vertices, indices and cells are
// stored there. A null region draws without a limit; otherwise ops that do not touch the region
// are skipped.
void SdlCanvas::execute(const DrawList& list, const DrawOp& op, const SDL_Rect* region) {
    if (region != nullptr && !overlaps(op.bounds, *region)) return;
    // Within a region every op is clipped to it, but for one whose pixels would change by
    // being clipped: that one is drawn whole (onto a scratch frame, see drawParts).
    SDL_Rect clip{};
    const SDL_Rect* clipArg = op.clipped ? &op.clip : nullptr;
    if (region != nullptr && op.clipExact) {
        if (op.clipped) {
            // An op clipped to {0, 0, 100, 100} in a region {50, 50, 100, 100} is drawn in {50,
            // 50, 50, 50}. Without an overlap it must stop here, since an empty clip would mean no
            // clip to SDL.
            if (!SDL_IntersectRect(&op.clip, region, &clip)) return;
        } else {
            clip = *region;
        }
        clipArg = &clip;
    }
    switch (op.kind) {
        case DrawOp::Kind::Copy:
            setClip(clipArg);
            if (!software_) sampleFor(op.texture, atOwnSize(op) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
            SDL_SetTextureAlphaMod(op.texture, op.alpha);
            SDL_RenderCopyF(renderer_.get(), op.texture, nullptr, &op.dst);
            break;
        case DrawOp::Kind::Geometry:
            setClip(clipArg);
            if (op.texture != nullptr && !software_) sampleFor(op.texture, SDL_ScaleModeLinear);
            // Textured triangles blend by their texture's mode, plain ones by the renderer's,
            // which clearTo leaves at NONE after clearing a region; it is set back here.
            if (op.texture != nullptr)
                SDL_SetTextureAlphaMod(op.texture, op.alpha);
            else
                SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(renderer_.get(), op.texture, list.vertices(op), static_cast<int>(op.count),
                               op.indexCount > 0 ? list.indices(op) : nullptr, static_cast<int>(op.indexCount));
            break;
        case DrawOp::Kind::BeginLayer: {
            Layer layer;
            // A spare can be used as it is: refreshOutputSize drops spares when the size changes,
            // and the blend mode was set when the texture was made.
            if (!spareLayers_.empty()) {
                layer.texture = std::move(spareLayers_.back());
                spareLayers_.pop_back();
            } else {
                layer.texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                                      SDL_TEXTUREACCESS_TARGET, outW_, outH_));
                if (layer.texture) SDL_SetTextureBlendMode(layer.texture.get(), SDL_BLENDMODE_BLEND);
            }
            // Remembered for each layer, so the end of an inner layer returns to the outer one and
            // not to the window.
            layer.previousTarget = SDL_GetRenderTarget(renderer_.get());
            // If no texture could be made, the target stays and the layer's contents are drawn
            // straight onto it. The entry is still pushed, so the matching EndLayer finds its own
            // layer.
            if (layer.texture) {
                setTarget(layer.texture.get());
                // A spare still holds its last contents; the whole texture is wiped to
                // transparent, with the clip lifted.
                SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 0);
                setClip(nullptr);
                SDL_RenderClear(renderer_.get());
            }
            layers_.push_back(std::move(layer));
            break;
        }
        case DrawOp::Kind::EndLayer: {
            // An end without a begin is ignored.
            if (layers_.empty()) return;
            Layer layer = std::move(layers_.back());
            layers_.pop_back();
            // Must come before the copy, as a texture cannot be drawn into itself. It also forgets
            // the clip, which is why the clip is set after it.
            setTarget(layer.previousTarget);
            setClip(clipArg);
            if (!layer.texture) return;
            SDL_SetTextureAlphaMod(layer.texture.get(), op.alpha);
            const SDL_Rect* cells = list.cells(op);
            // Each cell is copied to its own place at 1:1; what the layer holds outside the cells
            // does not appear.
            for (std::uint32_t i = 0; i < op.count; ++i)
                SDL_RenderCopy(renderer_.get(), layer.texture.get(), &cells[i], &cells[i]);
            spareLayers_.push_back(std::move(layer.texture));
            break;
        }
    }
}

// --- composing --------------------------------------------------------------------------------

bool SdlCanvas::ensureComposeTextures() {
    // Without a usable size, or above the pixel limit, no textures are kept and compose draws the
    // frame whole. The product is widened first so that it cannot overflow an int.
    if (static_cast<long long>(outW_) * outH_ > kMaxComposedPixels || outW_ <= 0 || outH_ <= 0) return false;
    auto make = [&](TexturePtr& t) {
        if (t) return true;
        t.reset(SDL_CreateTexture(renderer_.get(), frameFormat_, SDL_TEXTUREACCESS_TARGET, outW_, outH_));
        // Copies from these textures replace what lies beneath, alpha included.
        if (t) SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_NONE);
        return t != nullptr;
    };
    // An output that keeps its own pixels between frames needs no second copy of them.
    if (!outputKeepsFrame() && !make(frame_)) return false;
    if (software_ && !make(scratch_)) return false;
    return true;
}

// Replays the whole of now_ in the order recorded, over a cleared target; null draws to the
// default target.
void SdlCanvas::drawWhole(SDL_Texture* target) {
    setTarget(target);
    clearTo(now_.background(), nullptr);
    for (const DrawOp& op : now_.ops()) execute(now_, op, nullptr);
    layers_.clear();  // a layer begun and never ended is dropped with the frame
    composeStats_.pixelsRedrawn += static_cast<long long>(outW_) * outH_;
}

// Redraws each damaged rectangle on its own: background first, then every op that touches it,
// clipped to it. Pixels outside the rectangles stay as the last frame left them, so the kept frame
// must be valid on entry.
void SdlCanvas::drawParts() {
    SDL_Texture* frame = frameTarget();
    for (const SDL_Rect& part : damage_.rects()) {
        SDL_Rect region{};
        const SDL_Rect output{0, 0, outW_, outH_};
        // Damage may reach past the output; a part wholly outside is skipped.
        if (!SDL_IntersectRect(&part, &output, &region)) continue;
        bool whole = false;  // an op here that must be drawn whole
        for (const DrawOp& op : now_.ops())
            if (!op.clipExact && overlaps(op.bounds, region)) {
                whole = true;
                break;
            }
        // An op that cannot be clipped would spill past the region and spoil good pixels of the
        // kept frame. The part is then built on the scratch frame and only the region is copied
        // back.
        SDL_Texture* target = whole ? scratch_.get() : frame;
        setTarget(target);
        // Only the region is cleared, even on the scratch frame: the stale pixels around it are
        // not copied.
        clearTo(now_.background(), &region);
        for (const DrawOp& op : now_.ops()) execute(now_, op, &region);
        if (whole) {
            setTarget(frame);
            setClip(nullptr);
            SDL_RenderCopy(renderer_.get(), scratch_.get(), &region, &region);
        }
        composeStats_.pixelsRedrawn += static_cast<long long>(region.w) * region.h;
    }
}

// Draws before_, which after a composed endFrame is the frame just finished, from nothing into a
// texture of its own and reads it back. The kept frame is not touched. The image is empty if the
// texture cannot be made.
Image SdlCanvas::redrawnWhole() {
    Image img;
    TexturePtr target(SDL_CreateTexture(renderer_.get(), frameFormat_, SDL_TEXTUREACCESS_TARGET, outW_, outH_));
    if (!target) return img;
    setTarget(target.get());
    clearTo(before_.background(), nullptr);
    for (const DrawOp& op : before_.ops()) execute(before_, op, nullptr);
    layers_.clear();
    img.width = outW_;
    img.height = outH_;
    img.rgba.resize(static_cast<std::size_t>(outW_) * outH_ * 4);
    // SDL reads from the current target, so this must come before the target is set back, and that
    // before the texture goes at the end of the function.
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), outW_ * 4);
    setTarget(nullptr);
    return img;
}

// Without a window surface or a kept back buffer there is no way to show parts, so the whole frame
// is shown; offscreen that does nothing.
void SdlCanvas::showParts() {
    if (windowSurface_ == nullptr && !keptBack_) {
        showFrame();
        return;
    }
    // The window's surface or back buffer holds the whole frame: only what changed goes to
    // the screen.
    shownRects_.clear();
    const SDL_Rect output{0, 0, outW_, outH_};
    for (const SDL_Rect& part : damage_.rects()) {
        SDL_Rect r{};
        if (SDL_IntersectRect(&part, &output, &r)) shownRects_.push_back(r);
    }
    if (keptBack_) {
        showBack();
        return;
    }
    // Queued drawing has to reach the surface before its rectangles are sent to the screen.
    SDL_RenderFlush(renderer_.get());
    if (SDL_UpdateWindowSurfaceRects(windowSurface_, shownRects_.data(), static_cast<int>(shownRects_.size())) != 0) {
        // The surface went (a resize not yet seen): what it holds is in doubt, so nothing is
        // shown and the next frame is drawn whole.
        composedValid_ = false;
        showFailed_ = true;
        return;
    }
    ++composeStats_.presented;
}

// Shows the rectangles in shownRects_, which the caller must have filled.
void SdlCanvas::showBack() {
    if (!keptBack_->show(renderer_.get(), shownRects_, outH_)) {
        // Nothing reached the window: the next frame is drawn and shown whole.
        composedValid_ = false;
        showFailed_ = true;
        return;
    }
    ++composeStats_.presented;
}

void SdlCanvas::showFrame() {
    if (surface_) return;
    if (keptBack_) {
        // A swap would leave the back buffer undefined: the whole frame is copied instead.
        shownRects_.assign(1, SDL_Rect{0, 0, outW_, outH_});
        showBack();
        return;
    }
    // frame_ is copied only while it holds the current frame. With no frame_ the drawing already
    // went to the default target, and presenting is enough.
    if (frame_ && composedValid_) {
        setTarget(nullptr);
        setClip(nullptr);
        SDL_RenderCopy(renderer_.get(), frame_.get(), nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_.get());
    ++composeStats_.presented;
}

// Chooses between four outcomes: nothing to do, changed parts only, whole through the kept frame,
// or whole straight to the window. On each path the lists change places at the end, so before_ is
// the newest frame when the next one is compared.
void SdlCanvas::compose() {
    ++composeStats_.frames;
    showFailed_ = false;
    const bool windowed = !surface_;
    bool whole = !composedValid_;
    bool busy = false;
    // A comparison is worth something only if the kept frame really shows before_.
    if (!whole) {
        const auto t0 = std::chrono::steady_clock::now();
        damage_.between(before_, now_);
        composeStats_.compareNs += static_cast<std::uint64_t>(
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - t0).count());
        whole = damage_.whole();
        if (!whole && damage_.none()) {
            ++composeStats_.unchanged;
            std::swap(before_, now_);
            return;
        }
        const long long output = static_cast<long long>(outW_) * outH_;
        // More than half the output changed: at 1024 by 600, or 614,400 pixels, a damaged area
        // above 307,200 makes the frame busy.
        busy = !whole && damage_.area() * 2 > output;
        whole = whole || busy;
    }
    // Parts need the kept frame and, in software, the scratch frame; if they cannot be made, the
    // frame is drawn whole.
    if (!whole && !ensureComposeTextures()) whole = true;
    if (whole) {
        damage_.setWhole(outW_, outH_);
        ++composeStats_.whole;
        // A busy frame goes straight to the window: copying it through the kept frame would
        // only add a copy. The kept frame is then out of date until a frame is drawn whole
        // into it again. (A back buffer that keeps the frame is the window already.)
        if (windowed && windowSurface_ == nullptr && ((busy && !keptBack_) || !ensureComposeTextures())) {
            ++composeStats_.straight;
            drawWhole(nullptr);
            composedValid_ = false;
            SDL_RenderPresent(renderer_.get());
            ++composeStats_.presented;
        } else {
            drawWhole(frameTarget());
            // Set before showFrame, which copies frame_ only when this is true and may clear it
            // again if showing fails. Setting it afterwards would hide that failure.
            composedValid_ = true;
            showFrame();
        }
    } else {
        ++composeStats_.partial;
        drawParts();
        showParts();
    }
    std::swap(before_, now_);
}

// An upright picture becomes one copy op; a turned one becomes a mesh of textured cells. Either
// counts as one draw call in the statistics, however many cells it has.
void SdlCanvas::drawTexture(SDL_Texture* tex, std::uint64_t serial, int texW, int texH,
                            const Rect& local, const Affine& m, double alpha) {
    ++cache_->stats().drawCalls;
    if (m.axisAligned()) {
        const Point tl = m.apply({local.x, local.y});
        const SDL_FRect dst{static_cast<float>(tl.x), static_cast<float>(tl.y),
                            static_cast<float>(local.w * m.a), static_cast<float>(local.h * m.d)};
        recorded(now_.copy(tex, serial, texW, texH, dst, alphaByte(alpha), currentClip(), software_));
        return;
    }
    // White vertices leave the texture's colours unchanged; only their alpha has an effect.
    const Colour white{255, 255, 255, 255};
    // SDL's software renderer mis-draws, and can crash on, large textured triangles that
    // reach past the output: a turned picture is drawn as a grid of small cells, and cells
    // wholly off the output are skipped.
    constexpr double kCellPixels = 128;
    const Rect onScreen = m.mapRect(local);
    // A picture 300 pixels wide on screen gets ceil(300 / 128) = 3 columns. The lower limit of 1
    // keeps the divisions below valid for a picture of no width.
    const int cols = std::max(1, static_cast<int>(std::ceil(onScreen.w / kCellPixels)));
    const int rows = std::max(1, static_cast<int>(std::ceil(onScreen.h / kCellPixels)));
    const Rect output{0, 0, static_cast<double>(outW_), static_cast<double>(outH_)};
    verts_.clear();
    idx_.clear();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const double u0 = static_cast<double>(c) / cols, u1 = static_cast<double>(c + 1) / cols;
            const double v0 = static_cast<double>(r) / rows, v1 = static_cast<double>(r + 1) / rows;
            const Rect cell{local.x + local.w * u0, local.y + local.h * v0, local.w * (u1 - u0),
                            local.h * (v1 - v0)};
            if (!m.mapRect(cell).intersects(output)) continue;
            // Skipped cells add no vertices, so indices start from the present count and not from
            // the row and column.
            const int base = static_cast<int>(verts_.size());
            verts_.push_back(vertex(m.apply({cell.x, cell.y}), white, alpha, static_cast<float>(u0), static_cast<float>(v0)));
            verts_.push_back(vertex(m.apply({cell.right(), cell.y}), white, alpha, static_cast<float>(u1), static_cast<float>(v0)));
            verts_.push_back(vertex(m.apply({cell.right(), cell.bottom()}), white, alpha, static_cast<float>(u1), static_cast<float>(v1)));
            verts_.push_back(vertex(m.apply({cell.x, cell.bottom()}), white, alpha, static_cast<float>(u0), static_cast<float>(v1)));
            // Two triangles share the diagonal from corner 0 to corner 2: with a base of 4 the
            // indices are 4, 5, 6 and 4, 6, 7.
            for (int k : {0, 1, 2, 0, 2, 3}) idx_.push_back(base + k);
        }
    }
    if (verts_.empty()) return;
    // The element's alpha is in the vertices' colour; the texture's own is left full.
    recorded(now_.geometry(tex, serial, verts_.data(), static_cast<int>(verts_.size()), idx_.data(),
                           static_cast<int>(idx_.size()), currentClip(), software_));
}

void SdlCanvas::drawArt(const std::filesystem::path& file, const Rect& local, const Affine& m,
                        double alpha) {
    if (local.empty()) return;
    // A picture wholly off the output is neither rasterised nor drawn (a zoomed hall drawn
    // into a dissolve's layer is mostly off it).
    if (!m.mapRect(local).intersects(Rect{0, 0, static_cast<double>(outW_), static_cast<double>(outH_)})) return;
    // Asked for at the transform's largest scale, so a picture is rasterised for the size it is
    // shown at. Null means there is nothing to draw.
    const auto* e = cache_->art(file, m.maxScale());
    if (e == nullptr) return;
    drawTexture(e->texture.get(), e->serial, e->width, e->height, local, m, alpha);
}

void SdlCanvas::drawText(const TextStyle& style, const std::string& text, const Rect& box,
                         bool multiline, const Affine& m, double alpha) {
    // The box gives the position and the width for the layout. The text is drawn at its laid-out
    // size, not the box's, so it is not stretched to fit.
    const auto* e = cache_->text(style, text, box.w, multiline, m.maxScale());
    if (e == nullptr) return;
    drawTexture(e->texture.get(), e->serial, e->width, e->height, {box.x, box.y, e->pointsW, e->pointsH}, m, alpha);
}

// All segments go into one mesh and so one op. Points are worked out in local units and then
// transformed, so the thickness scales with the drawing.
void SdlCanvas::drawLines(const std::vector<LineSegment>& lines, const Affine& m, double alpha) {
    verts_.clear();
    idx_.clear();
    auto disc = [&](Point c, double r, Colour col) {
        constexpr int kSides = 12;
        const int centre = static_cast<int>(verts_.size());
        verts_.push_back(vertex(m.apply(c), col, alpha));
        for (int i = 0; i < kSides; ++i) {
            const double a = 2 * M_PI * i / kSides;
            verts_.push_back(vertex(m.apply({c.x + r * std::cos(a), c.y + r * std::sin(a)}), col, alpha));
        }
        // A fan around the centre; the remainder closes it, as the triangle for side 11 joins rim
        // points 11 and 0.
        for (int i = 0; i < kSides; ++i) {
            idx_.push_back(centre);
            idx_.push_back(centre + 1 + i);
            idx_.push_back(centre + 1 + (i + 1) % kSides);
        }
    };
    for (const auto& l : lines) {
        const double r = l.width / 2;
        const double dx = l.to.x - l.from.x, dy = l.to.y - l.from.y;
        const double len = std::hypot(dx, dy);
        // A segment of no length has no direction to divide by; it skips the bar and leaves a
        // round dot from its caps.
        if (len > 0) {
            // The normal scaled to half the width: from (0, 0) to (10, 0) at width 4 it is (0, 2),
            // giving corners at y = 2 and y = -2.
            const double nx = -dy / len * r, ny = dx / len * r;
            const int base = static_cast<int>(verts_.size());
            verts_.push_back(vertex(m.apply({l.from.x + nx, l.from.y + ny}), l.colour, alpha));
            verts_.push_back(vertex(m.apply({l.to.x + nx, l.to.y + ny}), l.colour, alpha));
            verts_.push_back(vertex(m.apply({l.to.x - nx, l.to.y - ny}), l.colour, alpha));
            verts_.push_back(vertex(m.apply({l.from.x - nx, l.from.y - ny}), l.colour, alpha));
            for (int k : {0, 1, 2, 0, 2, 3}) idx_.push_back(base + k);
        }
        // Round caps; consecutive segments share them, which also rounds the joins.
        disc(l.from, r, l.colour);
        disc(l.to, r, l.colour);
    }
    if (verts_.empty()) return;
    ++cache_->stats().drawCalls;
    recorded(now_.geometry(nullptr, 0, verts_.data(), static_cast<int>(verts_.size()), idx_.data(),
                           static_cast<int>(idx_.size()), currentClip(), software_));
}

// Drawn as two triangles and not as an SDL rectangle, so a turned or skewed transform works too.
void SdlCanvas::fillRect(const Rect& local, Colour colour, const Affine& m, double alpha) {
    ++cache_->stats().drawCalls;
    const SDL_Vertex v[4] = {vertex(m.apply({local.x, local.y}), colour, alpha),
                             vertex(m.apply({local.right(), local.y}), colour, alpha),
                             vertex(m.apply({local.right(), local.bottom()}), colour, alpha),
                             vertex(m.apply({local.x, local.bottom()}), colour, alpha)};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    recorded(now_.geometry(nullptr, 0, v, 4, idx, 6, currentClip(), software_));
}

void SdlCanvas::drawImage(const Image& image, const std::weak_ptr<char>& owner,
                          std::uint64_t version, const Rect& local, const Affine& m,
                          double alpha) {
    if (image.empty() || local.empty() || owner.expired()) return;
    // The upload below reads width * height * 4 bytes, so a shorter buffer is refused.
    if (image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4) return;
    // Keyed by the owner and not by the image's address, which a later image could reuse.
    Upload& up = images_[owner];
    // Pixels are uploaded again only for a new version. A texture that could not be made leaves
    // this true, so the next call tries again.
    if (!up.texture || up.version != version) {
        up.texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, image.width, image.height));
        up.version = version;
        // New pixels get a new serial, because the new texture may sit at the old one's address
        // and the pointer alone would not show the change.
        up.serial = cache_->newSerial();
        if (!up.texture) return;
        SDL_UpdateTexture(up.texture.get(), nullptr, image.rgba.data(), image.width * 4);
        SDL_SetTextureBlendMode(up.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(up.texture.get(), SDL_ScaleModeLinear);
    }
    drawTexture(up.texture.get(), up.serial, image.width, image.height, local, m, alpha);
}

// Rounds outwards so that pixels partly covered are kept: from 10.4 to 20.2 gives x = 10 and a
// width of 21 - 10 = 11.
void SdlCanvas::pushClip(const Rect& s) {
    SDL_Rect r{static_cast<int>(std::floor(s.x)), static_cast<int>(std::floor(s.y)),
               static_cast<int>(std::ceil(s.right()) - std::floor(s.x)),
               static_cast<int>(std::ceil(s.bottom()) - std::floor(s.y))};
    // Cut to the clip around it, so the last entry alone is the full clip in force and an inner
    // clip cannot reach past an outer one.
    if (!clips_.empty()) {
        SDL_Rect both;
        if (!SDL_IntersectRect(&r, &clips_.back(), &both)) both = {0, 0, 0, 0};
        r = both;
    }
    // SDL treats an empty clip as no clip at all; keep one pixel off-screen instead.
    if (r.w <= 0 || r.h <= 0) r = {-2, -2, 1, 1};
    // An entry is pushed even when nothing is visible, so each popClip still matches its pushClip.
    clips_.push_back(r);
}

void SdlCanvas::popClip() {
    if (!clips_.empty()) clips_.pop_back();
}

// Ops recorded from here to the matching endLayer are drawn into the layer and not onto the frame.
void SdlCanvas::beginLayer() { recorded(now_.beginLayer(currentClip())); }

// The alpha applies to the finished layer, so pictures that overlap inside it fade as one. Cells
// are rounded outwards like clips; with no cells nothing of the layer is shown.
void SdlCanvas::endLayer(const std::vector<Rect>& cells, double alpha) {
    cellRects_.clear();
    for (const Rect& c : cells)
        cellRects_.push_back({static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)),
                              static_cast<int>(std::ceil(c.right()) - std::floor(c.x)),
                              static_cast<int>(std::ceil(c.bottom()) - std::floor(c.y))});
    ++cache_->stats().drawCalls;
    recorded(now_.endLayer(cellRects_, alphaByte(alpha), currentClip()));
}

}  // namespace eng
