/*
 * Works out which pictures a display subtree will need and makes them, with their hit masks, on
 * background threads. collect() walks the tree, picturesOf() sorts and removes duplicates, and
 * run() hands the list to a few workers that claim entries through a shared counter. Results go
 * into the prepared store and the library, and jobs_ holds each thread until it is joined.
 */
#include "engine/app/ArtAhead.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/display/DisplayObject.hpp"
#include "engine/library/Clip.hpp"
#include "engine/library/Library.hpp"
#include "engine/render/PreparedArt.hpp"
#include "engine/render/RasterCache.hpp"
#include "engine/render/SvgRasterizer.hpp"

namespace eng {

ArtAhead::~ArtAhead() {
    // All workers are told to stop before any is joined, so they wind down together. Each still
    // finishes the picture in hand, as the stop is checked between pictures.
    for (auto& j : jobs_) j.thread.request_stop();
    jobs_.clear();  // joins
}

// Here m already maps o's own space to the stage; each child gets m times its local matrix.
void ArtAhead::collect(const DisplayObject& o, const Affine& m, double screenScale, bool allStates,
                       const std::optional<Rect>& within, std::vector<Picture>& out) const {
    if (const auto* clip = dynamic_cast<const Clip*>(&o)) {
        if (const SymbolDef* def = library_.find(clip->symbol())) {
            const int bucket = RasterCache::bucketFor(m.maxScale() * screenScale);
            // Frames count from 1 and the array from 0: frame 3 is index 2, and a frame of 0 is
            // treated as the first.
            const std::size_t shown = static_cast<std::size_t>(std::max(1, clip->currentFrame()) - 1);
            for (std::size_t f = 0; f < def->frames.size(); ++f) {
                if (!allStates && f != shown) continue;
                const FrameDef& frame = def->frames[f];
                if (frame.art.empty()) continue;
                // Only this picture is skipped. Children are tested by their own rectangles, as
                // they may reach into the area when the parent does not.
                if (within && !m.mapRect({frame.artX, frame.artY, frame.artWidth, frame.artHeight}).intersects(*within))
                    continue;
                out.push_back({frame.art, bucket});
            }
        }
    }
    for (std::size_t i = 0; i < o.numChildren(); ++i) {
        const DisplayObject* c = o.childAt(i);
        collect(*c, m * c->localMatrix(), screenScale, allStates, within, out);
    }
}

std::vector<ArtAhead::Picture> ArtAhead::picturesOf(const DisplayObject& subtree, const Affine& toStage,
                                                    double screenScale, bool allStates,
                                                    std::optional<Rect> within) const {
    std::vector<Picture> out;
    collect(subtree, toStage, screenScale, allStates, within, out);
    // unique() drops only neighbours, hence the sort. The same art at two buckets stays as two
    // entries.
    std::sort(out.begin(), out.end(), [](const Picture& a, const Picture& b) {
        return std::tie(a.art, a.bucket) < std::tie(b.art, b.bucket);
    });
    out.erase(std::unique(out.begin(), out.end(),
                          [](const Picture& a, const Picture& b) { return a.art == b.art && a.bucket == b.bucket; }),
              out.end());
    return out;
}

void ArtAhead::prepare(const DisplayObject& subtree, const Affine& toStage, double screenScale, bool allStates,
                       std::optional<Rect> within) {
    run(picturesOf(subtree, toStage, screenScale, allStates, within), true);
}

// The identity matrix and scale of 1 affect only the buckets, which workers ignore when they make
// masks alone.
void ArtAhead::prepareMasks(const DisplayObject& subtree) { run(picturesOf(subtree, Affine{}, 1.0, false), false); }

void ArtAhead::run(std::vector<Picture> pictures, bool rasterise) {
    // Erasing a job joins its thread, which is quick here because done is the last thing a worker
    // sets.
    std::erase_if(jobs_, [](const Job& j) { return j.done->load(); });
    if (pictures.empty()) return;
    // Up to three workers share the list (a zoomed hall is dozens of large pictures), leaving
    // a core to the frame loop.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // Eight cores give three workers, three give two, and one or two give one.
    const unsigned workers = std::clamp(cores - 1, 1u, 3u);
    // The list and counter are shared because run() returns while the workers still use them.
    auto list = std::make_shared<const std::vector<Picture>>(std::move(pictures));
    auto next = std::make_shared<std::atomic<std::size_t>>(0);
    for (unsigned w = 0; w < workers; ++w) {
        auto done = std::make_shared<std::atomic<bool>>(false);
        // The workers read only the library's art paths and masks and the prepared store,
        // which lock themselves.
        std::jthread worker([this, list, next, done, rasterise](std::stop_token stop) {
            const int maskBucket = RasterCache::bucketFor(Library::kHitMaskScale);
            // fetch_add hands each index to exactly one worker, starting at 0.
            for (std::size_t i = next->fetch_add(1); i < list->size() && !stop.stop_requested(); i = next->fetch_add(1)) {
                const Picture& p = (*list)[i];
                const auto file = library_.artPath(p.art);
                // A bucket is a quarter step of doubling: bucket 4 is scale 2, bucket 2 about
                // 1.41. If rasterising fails, nothing is stored and the mask is still attempted.
                if (rasterise && !prepared_.has(file, p.bucket))
                    if (auto img = rasteriseSvg(file, std::exp2(p.bucket / 4.0), nullptr, &prepared_.gate())) {
                        // A picture at the masks' scale is its mask's too: not rasterised twice.
                        if (p.bucket == maskBucket) library_.prepareHitMask(p.art, &*img);
                        // Must follow the mask call above, since the move takes the pixels out of
                        // img.
                        prepared_.put(file, p.bucket, std::move(*img), true);
                    }
                library_.prepareHitMask(p.art, nullptr, &prepared_.gate());
            }
            done->store(true);
        });
        jobs_.push_back({std::move(worker), std::move(done)});
    }
}

// Unlike the destructor this requests no stop, so the lists are worked through to the end.
void ArtAhead::wait() {
    for (auto& j : jobs_)
        if (j.thread.joinable()) j.thread.join();
    jobs_.clear();
}

}  // namespace eng
