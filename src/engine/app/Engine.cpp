#include "engine/app/Engine.hpp"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <iostream>

#include "engine/render/RsvgApi.hpp"

namespace eng {

Engine::Engine(std::filesystem::path assetDir, std::filesystem::path dataDir, Services services,
               std::uint64_t seed)
    : random_(seed),
      visualRandom_(seed ^ 0x5DEECE66DULL),
      time_(clock_),
      library_(std::move(assetDir)),
      mediaRoot_(services.mediaRoot),
      rasterDisk_(dataDir.empty() ? std::filesystem::path() : dataDir / "raster-cache"),
      modules_(library_, time_, preparedArt_),
      artAhead_(library_, preparedArt_),
      sound_(std::move(services.sound)),
      video_(std::make_unique<VideoService>(*sound_, services.headless)),
      web_(std::move(services.web)),
      platform_(services.platform ? std::move(services.platform) : std::make_unique<Platform>()),
      store_(std::move(dataDir)),
      stage_(std::make_unique<Stage>()),
      pointer_(std::make_unique<PointerRouter>(*stage_)) {
    limitAllocatorArenas();
    // Which manifest describes which symbol, from the run before: the first screen parses only
    // its own manifests.
    if (!store_.dataDir().empty()) library_.setIndexFile(store_.dataDir() / "library-index");
#ifdef BOUTIQUE_RASTER_SEED
    // What the build made from the game's own assets (tools/rasterseed): the index and the
    // first screens' pictures, for a first run.
    if (library_.assetDir() == std::filesystem::path(BOUTIQUE_ASSET_DIR)) {
        library_.setBuiltIndexFile(std::filesystem::path(BOUTIQUE_RASTER_SEED) / "library-index");
        rasterDisk_.setSeed(BOUTIQUE_RASTER_SEED);
    }
#endif
    for (const auto& problem : library_.load()) std::cerr << "boutique: " << problem << "\n";
    pointer_->afterEachEvent([this] { runFrameEnd(); });
    modules_.setDiskCache(&rasterDisk_);
    modules_.setWakeup(&wakeup_);
    // The ad service keeps the player's consent answer in a record of its own.
    modules_.setFixedPace(services.headless);
    ads_ = std::make_unique<HouseAdService>(library_, time_, store_.open("adsConsent"), services.ads);
    ads_->attach(*stage_);
    rating_ = std::make_unique<DesktopRatingService>(library_, time_, *platform_, store_.open("ratingPrompt"));
    rating_->attach(*stage_, ads_->layer());
}

Engine::~Engine() {
    // Screens go first, while every service they point to still exists.
    pointer_.reset();
    stage_.reset();
    store_.flush();
}

void Engine::step(double ms) {
    runFrameEnd();
    clock_.advance(ms);
    sound_->update(clock_.nowMs());
    video_->update(clock_.nowMs());
    web_->poll();
    time_.update();
    runFrameEnd();
    stage_->advanceTimelines();
    runFrameEnd();
    store_.endOfFrame();
    stage_->endFrame();
    // A whole screen just went: the allocator is asked to hand its freed pages back, or the
    // process would keep the memory of every screen it has shown at its peak; and once more
    // a few steps on, after a window's raster cache has let the old screen's pictures go.
    if (stage_->freedLastFrame() >= Stage::kScreenSizedFree) {
        releaseFreedMemory();
        releaseAgainIn_ = kReleaseAgainSteps;
    } else if (releaseAgainIn_ > 0 && --releaseAgainIn_ == 0) {
        releaseFreedMemory();
    } else if (++steps_ % kReleaseEverySteps == 0) {
        releaser_.requestNowAndThen();
    }
}

void Engine::afterFirstScreen() {
    modules_.setFirstScreenPending(false);
    video_->release();
    if (warmUp_.joinable()) return;
    warmUp_ = std::jthread([] { (void)rsvgApi(); });
    library_.parseRestAhead();
}

void Engine::runFrameEnd() {
    // What a queued call queues in turn runs in the same pass.
    while (!frameEnd_.empty()) {
        auto due = std::move(frameEnd_);
        frameEnd_.clear();
        for (auto& fn : due) fn();
    }
}

void Engine::limitAllocatorArenas() {
#ifdef __GLIBC__
    // Each thread that draws art ahead would get an arena of its own, and the pictures freed
    // there stay with the process: over a long session resident memory crept up by tens of
    // MiB with the memory in use flat. Two arenas keep the art threads off the frame's locks.
    mallopt(M_ARENA_MAX, 2);
#endif
}

void Engine::releaseFreedMemory() { releaser_.request(); }

void Engine::prepareAheadAt(const DisplayObject& element, Point at, double scale, bool onStageOnly,
                            bool allStates) {
    const Affine parent = element.parent() != nullptr ? element.parent()->concatenatedMatrix() : Affine{};
    const Affine toStage = parent * Affine::fromTransform(at.x, at.y, scale, scale, element.rotation());
    const auto within = onStageOnly ? std::optional{Rect{0, 0, Stage::kWidth, Stage::kHeight}} : std::nullopt;
    artAhead_.prepare(element, toStage, modules_.screenScale(), allStates, within);
}

void Engine::clearStage() {
    pointer_.reset();
    // The screens go while the stage is still reachable: their destructors may hand elements
    // to it for disposal (a lobby taking a running minigame with it).
    if (stage_) {
        (void)stage_->removeChildren();
        stage_->endFrame();
    }
    stage_.reset();
    stage_ = std::make_unique<Stage>();
    pointer_ = std::make_unique<PointerRouter>(*stage_);
    pointer_->afterEachEvent([this] { runFrameEnd(); });
    ads_->attach(*stage_);
    rating_->attach(*stage_, ads_->layer());
}

}  // namespace eng
