/*
 * Flattens a display tree into a list of texture copies and replays that list with bare SDL calls.
 * plainListOf sends a Walker down the tree, which works out matrix, alpha and clip for itself and
 * takes textures from the cache; what it cannot copy is noted in the list's problems. drawPlain
 * then replays the steps in order, and since clip and layer steps set state for the copies after
 * them, the order must be kept. The list holds bare texture pointers, so the cache entries have to
 * outlive it.
 */
#include "PlainDraw.hpp"

#include <algorithm>
#include <cmath>

#include "engine/display/Bitmap.hpp"
#include "engine/display/Shape.hpp"
#include "engine/display/TextField.hpp"
#include "engine/fx/PixelDissolve.hpp"
#include "engine/library/Clip.hpp"
#include "engine/video/VideoView.hpp"

namespace bench {

namespace {

// Rounds to the nearest byte: 0.5 gives 127.5 and so 128. Values outside 0 to 1 are clamped first,
// as the cast would wrap them.
Uint8 alphaByte(double alpha) { return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)); }

// The pixel rectangle SDL is given for a screen rectangle, rounded outwards.
SDL_Rect outward(const eng::Rect& s) {
    // Width comes from the two rounded edges, not from s.w: x = 10.3 with right = 20.2 gives x =
    // 10 and w = 21 - 10 = 11, where rounding up the width of 9.9 would give 10 and lose a column.
    return {static_cast<int>(std::floor(s.x)), static_cast<int>(std::floor(s.y)),
            static_cast<int>(std::ceil(s.right()) - std::floor(s.x)),
            static_cast<int>(std::ceil(s.bottom()) - std::floor(s.y))};
}

// Carries the element's alpha in the vertex colour; white leaves the texture's own colours as they
// are.
SDL_Vertex corner(eng::Point p, double alpha, float u, float v) {
    SDL_Vertex out;
    out.position = {static_cast<float>(p.x), static_cast<float>(p.y)};
    out.color = {255, 255, 255, alphaByte(alpha)};
    out.tex_coord = {u, v};
    return out;
}

// Writes the list while it goes down the tree. The matrices passed along already include
// stageToScreen; the member is needed just for dissolve cells, which come in stage coordinates.
struct Walker {
    eng::Library& library;
    eng::RasterCache& cache;
    const eng::Affine& stageToScreen;
    PlainList& out;
    // Screen pixels, innermost last. An entry is already cut down to the one below it, so the last
    // one alone is the clip in force.
    std::vector<SDL_Rect> clips;

    void add(const eng::RasterCache::Entry* e, const eng::Rect& local, const eng::Affine& m, double alpha,
             const std::string& what) {
        if (e == nullptr) {
            out.problems.push_back(what + ": nothing in the cache");
            return;
        }
        PlainCopy c;
        c.texture = e->texture.get();
        if (m.axisAligned()) {
            // The same rectangle and alpha the canvas computes for an axis-aligned copy.
            const eng::Point tl = m.apply({local.x, local.y});
            // With no turn or shear, m.a and m.d are the x and y scales: a local width of 50 at
            // m.a = 2 covers 100 pixels.
            c.dst = {static_cast<float>(tl.x), static_cast<float>(tl.y), static_cast<float>(local.w * m.a),
                     static_cast<float>(local.h * m.d)};
            c.alpha = alphaByte(alpha);
        } else {
            c.kind = PlainCopy::Kind::Quad;
            // Clockwise from the top left, the order that kQuad in drawPlain builds its triangles
            // from.
            c.quad[0] = corner(m.apply({local.x, local.y}), alpha, 0, 0);
            c.quad[1] = corner(m.apply({local.right(), local.y}), alpha, 1, 0);
            c.quad[2] = corner(m.apply({local.right(), local.bottom()}), alpha, 1, 1);
            c.quad[3] = corner(m.apply({local.x, local.bottom()}), alpha, 0, 1);
        }
        out.copies.push_back(std::move(c));
    }

    // Records the clip now in force as a whole, not as a push or pop, so the replay needs no clip
    // stack of its own.
    void setClip() {
        PlainCopy c;
        c.kind = PlainCopy::Kind::Clip;
        c.clipOff = clips.empty();
        if (!clips.empty()) c.clip = clips.back();
        out.copies.push_back(std::move(c));
    }

    void pushClip(const eng::Rect& screen) {
        SDL_Rect r = outward(screen);
        if (!clips.empty()) {
            SDL_Rect both;
            if (!SDL_IntersectRect(&r, &clips.back(), &both)) both = {0, 0, 0, 0};
            r = both;
        }
        // An empty clip must still hide its contents, so one pixel outside the screen stands for
        // it. A clip nested inside meets that pixel or nothing, and so stays off the screen too.
        if (r.w <= 0 || r.h <= 0) r = {-2, -2, 1, 1};
        clips.push_back(r);
        setClip();
    }

    void popClip() {
        clips.pop_back();
        setClip();
    }

    // Alpha multiplies down the tree: 0.5 inside 0.5 draws at 0.25. An element that is hidden or
    // has no alpha left takes its whole subtree with it.
    void walk(const eng::DisplayObject& o, const eng::Affine& parent, double parentAlpha) {
        if (!o.visible()) return;
        const double a = parentAlpha * o.alpha();
        if (a <= 0) return;
        const eng::Affine m = parent * o.localMatrix();
        bool layer = false;
        if (o.effect() != nullptr) {
            const eng::DissolveEffect* d = eng::dissolveOf(o);
            if (d == nullptr) {
                out.problems.push_back(o.name() + ": an effect other than a dissolve");
                return;
            }
            // Three cases: no cell showing draws nothing, all cells showing draws as if there were
            // no effect, and a part of them needs a layer of which only the showing cells are
            // copied back.
            const std::vector<eng::Rect> showing = d->visibleStageCells();
            if (showing.empty()) return;
            if (showing.size() < d->cellCount()) {
                layer = true;
                PlainCopy begin;
                begin.kind = PlainCopy::Kind::Layer;
                out.copies.push_back(std::move(begin));
                PlainCopy end;
                end.kind = PlainCopy::Kind::Cells;
                for (const eng::Rect& cell : showing) end.cells.push_back(outward(stageToScreen.mapRect(cell)));
                walkTree(o, m, a);
                out.copies.push_back(std::move(end));
                // Changing the render target can change SDL's clip rectangle, so the outer clip is
                // stated again after the layer closes.
                setClip();
            }
        }
        if (!layer) walkTree(o, m, a);
    }

    // Emits the element's own art or text, then its children in index order so that later ones
    // paint over earlier ones. The clip covers both, and its pop at the end has to match the push.
    void walkTree(const eng::DisplayObject& o, const eng::Affine& m, double a) {
        if (o.clip()) pushClip(m.mapRect(*o.clip()));
        if (const auto* clip = dynamic_cast<const eng::Clip*>(&o)) {
            if (const eng::SymbolDef* def = library.find(clip->symbol())) {
                // Frames count from 1 on the clip and from 0 in the definition, so frame 1 is
                // frames[0].
                const eng::FrameDef& f = def->frames[static_cast<std::size_t>(clip->currentFrame() - 1)];
                const eng::Rect local{f.artX, f.artY, f.artWidth, f.artHeight};
                if (!f.art.empty() && !local.empty())
                    add(cache.art(library.artPath(f.art), m.maxScale()), local, m, a, o.name());
            }
        } else if (const auto* tf = dynamic_cast<const eng::TextField*>(&o)) {
            if (!tf->text().empty()) {
                const auto* e = cache.text(tf->style(), tf->text(), tf->boxWidth(), tf->multiline(), m.maxScale());
                // A null entry gets zero sizes here because add is what reports it.
                add(e, {0, 0, e != nullptr ? e->pointsW : 0, e != nullptr ? e->pointsH : 0}, m, a, o.name());
            }
        } else if (dynamic_cast<const eng::Shape*>(&o) != nullptr || dynamic_cast<const eng::Bitmap*>(&o) != nullptr ||
                   dynamic_cast<const eng::VideoView*>(&o) != nullptr) {
            out.problems.push_back(o.name() + ": a shape, bitmap or video, which the plain list does not copy");
        }
        for (std::size_t i = 0; i < o.numChildren(); ++i) walk(*o.childAt(i), m, a);
        if (o.clip()) popClip();
    }
};

}  // namespace

// A Cells step counts once however many rectangles it copies, and Clip and Layer steps count
// nothing: two copies, a clip, a layer and its cells make 3.
std::size_t PlainList::drawCalls() const {
    std::size_t n = 0;
    for (const PlainCopy& c : copies)
        n += c.kind == PlainCopy::Kind::Copy || c.kind == PlainCopy::Kind::Quad || c.kind == PlainCopy::Kind::Cells ? 1 : 0;
    return n;
}

std::size_t PlainList::count(PlainCopy::Kind kind) const {
    return static_cast<std::size_t>(std::count_if(copies.begin(), copies.end(), [kind](const PlainCopy& c) { return c.kind == kind; }));
}

PlainList plainListOf(const eng::Stage& stage, eng::Library& library, eng::RasterCache& cache,
                      const eng::Affine& stageToScreen) {
    PlainList list;
    // A cache miss during the walk shows up as a higher rasterised count. The list is still
    // returned, with the problem noted in it.
    const auto before = cache.stats();
    Walker w{library, cache, stageToScreen, list, {}};
    w.walk(stage, stageToScreen, 1.0);
    const auto after = cache.stats();
    if (after.artRasterised != before.artRasterised || after.textRasterised != before.textRasterised)
        list.problems.push_back("the cache was not warm: the walk rasterised");
    return list;
}

// Makes textures up to the asked depth on first use and keeps them. The renderer's output size is
// read when a texture is made and not again, so one PlainLayers serves one renderer at one size.
SDL_Texture* PlainLayers::take(std::size_t depth) {
    while (textures_.size() <= depth) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        eng::TexturePtr t(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h));
        if (t) SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
        textures_.push_back(std::move(t));
    }
    return textures_[depth].get();
}

void drawPlain(SDL_Renderer* renderer, const PlainList& list, PlainLayers& layers) {
    // The list states a clip only where it changes, so one left over from earlier drawing would
    // otherwise cut the first copies.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    std::vector<SDL_Texture*> targets;  // the previous target of each open layer
    const SDL_Rect* clip = nullptr;
    // Two triangles that share the diagonal from corner 0 to corner 2.
    constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    for (const PlainCopy& c : list.copies) {
        switch (c.kind) {
            case PlainCopy::Kind::Copy:
                SDL_SetTextureAlphaMod(c.texture, c.alpha);
                SDL_RenderCopyF(renderer, c.texture, nullptr, &c.dst);
                break;
            case PlainCopy::Kind::Quad:
                SDL_SetTextureAlphaMod(c.texture, 255);
                SDL_RenderGeometry(renderer, c.texture, c.quad, 4, kQuad, 6);
                break;
            case PlainCopy::Kind::Clip:
                // Points into the list, which stays unchanged during the replay, so a later Layer
                // step can set the same clip again.
                clip = c.clipOff ? nullptr : &c.clip;
                SDL_RenderSetClipRect(renderer, clip);
                break;
            case PlainCopy::Kind::Layer: {
                targets.push_back(SDL_GetRenderTarget(renderer));
                // The previous target is pushed first, so the outermost layer takes texture 0 and
                // one nested in it texture 1.
                SDL_SetRenderTarget(renderer, layers.take(targets.size() - 1));
                // Kept textures still hold the last dissolve's pixels, so the layer is cleared to
                // full transparency before the clip in force is put back.
                SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
                SDL_RenderSetClipRect(renderer, nullptr);
                SDL_RenderClear(renderer);
                SDL_RenderSetClipRect(renderer, clip);
                break;
            }
            case PlainCopy::Kind::Cells: {
                if (targets.empty()) break;
                // Looked up before the pop, while targets.size() - 1 is still this layer's depth.
                SDL_Texture* layer = layers.take(targets.size() - 1);
                SDL_SetRenderTarget(renderer, targets.back());
                targets.pop_back();
                SDL_SetTextureAlphaMod(layer, 255);
                // Source and destination are the same rectangle because the layer is as large as
                // the screen.
                for (const SDL_Rect& r : c.cells) SDL_RenderCopy(renderer, layer, &r, &r);
                break;
            }
        }
    }
    SDL_RenderFlush(renderer);
}

// Makes and frees its layer textures on each call; for repeated frames keep a PlainLayers and use
// the other overload.
void drawPlain(SDL_Renderer* renderer, const PlainList& list) {
    PlainLayers layers(renderer);
    drawPlain(renderer, list, layers);
}

}  // namespace bench
