#include "PlainDraw.hpp"

#include <algorithm>
#include <cmath>

#include "engine/display/TextField.hpp"
#include "engine/library/Clip.hpp"

namespace bench {

namespace {

struct Walker {
    eng::Library& library;
    eng::RasterCache& cache;
    PlainList& out;

    void add(const eng::RasterCache::Entry* e, const eng::Rect& local, const eng::Affine& m, double alpha,
             const std::string& what) {
        if (e == nullptr) {
            out.problems.push_back(what + ": nothing in the cache");
            return;
        }
        if (!m.axisAligned()) {
            out.problems.push_back(what + ": not axis-aligned");
            return;
        }
        // The same rectangle and alpha the canvas computes for an axis-aligned copy.
        const eng::Point tl = m.apply({local.x, local.y});
        PlainCopy c;
        c.texture = e->texture.get();
        c.dst = {static_cast<float>(tl.x), static_cast<float>(tl.y), static_cast<float>(local.w * m.a),
                 static_cast<float>(local.h * m.d)};
        c.alpha = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
        out.copies.push_back(c);
    }

    void walk(const eng::DisplayObject& o, const eng::Affine& parent, double parentAlpha) {
        if (!o.visible()) return;
        const double a = parentAlpha * o.alpha();
        if (a <= 0) return;
        const eng::Affine m = parent * o.localMatrix();
        if (o.clip() || o.effect() != nullptr) out.problems.push_back(o.name() + ": clipped or with an effect");
        if (const auto* clip = dynamic_cast<const eng::Clip*>(&o)) {
            if (const eng::SymbolSpec* spec = library.find(clip->symbol())) {
                const eng::FrameSpec& f = spec->frames[static_cast<std::size_t>(clip->currentFrame() - 1)];
                const eng::Rect local{f.artX, f.artY, f.artWidth, f.artHeight};
                if (!f.art.empty() && !local.empty())
                    add(cache.art(library.artPath(f.art), m.maxScale()), local, m, a, o.name());
            }
        } else if (const auto* tf = dynamic_cast<const eng::TextField*>(&o)) {
            if (!tf->text().empty()) {
                const auto* e = cache.text(tf->style(), tf->text(), tf->boxWidth(), tf->multiline(), m.maxScale());
                add(e, {0, 0, e != nullptr ? e->pointsW : 0, e != nullptr ? e->pointsH : 0}, m, a, o.name());
            }
        }
        for (std::size_t i = 0; i < o.numChildren(); ++i) walk(*o.childAt(i), m, a);
    }
};

}  // namespace

PlainList plainListOf(const eng::Stage& stage, eng::Library& library, eng::RasterCache& cache,
                      const eng::Affine& stageToScreen) {
    PlainList list;
    const auto before = cache.stats();
    Walker w{library, cache, list};
    w.walk(stage, stageToScreen, 1.0);
    const auto after = cache.stats();
    if (after.artRasterised != before.artRasterised || after.textRasterised != before.textRasterised)
        list.problems.push_back("the cache was not warm: the walk rasterised");
    return list;
}

void drawPlain(SDL_Renderer* renderer, const PlainList& list) {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const PlainCopy& c : list.copies) {
        SDL_SetTextureAlphaMod(c.texture, c.alpha);
        SDL_RenderCopyF(renderer, c.texture, nullptr, &c.dst);
    }
    SDL_RenderFlush(renderer);
}

}  // namespace bench
