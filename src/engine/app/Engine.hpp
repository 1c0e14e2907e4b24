#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "engine/ads/HouseAdService.hpp"
#include "engine/app/ArtAhead.hpp"
#include "engine/app/MemoryReleaser.hpp"
#include "engine/app/ModuleLoader.hpp"
#include "engine/app/Wakeup.hpp"
#include "engine/render/RasterDiskCache.hpp"
#include "engine/app/Platform.hpp"
#include "engine/audio/SoundService.hpp"
#include "engine/core/Random.hpp"
#include "engine/display/Stage.hpp"
#include "engine/event/PointerRouter.hpp"
#include "engine/library/Library.hpp"
#include "engine/net/WebLoader.hpp"
#include "engine/rating/DesktopRatingService.hpp"
#include "engine/render/PreparedArt.hpp"
#include "engine/store/RecordStore.hpp"
#include "engine/time/Clock.hpp"
#include "engine/time/TimeRunner.hpp"
#include "engine/video/VideoService.hpp"

namespace eng {

// Everything the game stands on for one run, owned in one place. Members are declared in
// the order they may depend on each other, so they are destroyed the other way round: the
// stage (and every screen in it) goes before the services that screens hold tokens of.
class Engine {
public:
    struct Services {
        std::unique_ptr<SoundService> sound;
        std::unique_ptr<WebLoader> web;
        std::unique_ptr<Platform> platform;
        HouseAdSettings ads;
        bool headless = false;
        // The folder of the files the build makes: sounds/ and video/.
        std::filesystem::path mediaRoot;
    };
    Engine(std::filesystem::path assetDir, std::filesystem::path dataDir, Services services,
           std::uint64_t seed);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Clock& clock() { return clock_; }
    Random& random() { return random_; }
    // For looks only (dissolve patterns, sparkles): never takes a draw meant for the game.
    Random& visualRandom() { return visualRandom_; }
    TimeRunner& time() { return time_; }
    Library& library() { return library_; }
    SoundService& sound() { return *sound_; }
    VideoService& video() { return *video_; }
    [[nodiscard]] const std::filesystem::path& mediaRoot() const { return mediaRoot_; }
    WebLoader& web() { return *web_; }
    RecordStore& store() { return store_; }
    Platform& platform() { return *platform_; }
    Stage& stage() { return *stage_; }
    PointerRouter& pointer() { return *pointer_; }
    ModuleLoader& modules() { return modules_; }
    PreparedArt& preparedArt() { return preparedArt_; }
    ArtAhead& artAhead() { return artAhead_; }
    // Cuts the window loop's sleep short when a module load is ready to show.
    Wakeup& wakeup() { return wakeup_; }
    // Called once, by the window, after its first loaded screen is shown: what was kept off
    // that screen's path starts now: module loads held back start their workers, videos held
    // back open (VideoService::hold), librsvg is loaded and the manifests not yet asked for
    // are parsed on workers, so a later screen's first picture and symbols do not wait.
    void afterFirstScreen();
    // The first screen's pictures from the run before (`<data dir>/raster-cache`).
    RasterDiskCache& rasterDisk() { return rasterDisk_; }
    // The pictures of `subtree` rasterised ahead, off the frame, for when its root stands at
    // `toStage` (see ArtAhead).
    void prepareAhead(const DisplayObject& subtree, const Affine& toStage, bool allStates = false) {
        artAhead_.prepare(subtree, toStage, modules_.screenScale(), allStates);
    }
    // The pictures of `element` rasterised ahead for where a tween will leave it: at `at` in
    // its parent, scaled by `scale`, turned as it is now. `onStageOnly` keeps to what will
    // show on the stage; `allStates` makes every state's pictures, not only the shown one's.
    void prepareAheadAt(const DisplayObject& element, Point at, double scale, bool onStageOnly = false,
                        bool allStates = false);
    void prepareMasksAhead(const DisplayObject& subtree) { artAhead_.prepareMasks(subtree); }
    // The advertising service; on the desktop, our house ads.
    AdService& ads() { return *ads_; }
    HouseAdService& houseAds() { return *ads_; }
    // The store-rating prompt; on the desktop, our own dialog.
    RatingService& rating() { return *rating_; }
    DesktopRatingService& desktopRating() { return *rating_; }

    // One frame of game time: services, timers and tweens, timelines, saving, disposal.
    void step(double ms);
    // Runs `fn` once the part of the frame under way is over: after the pointer event being
    // handled, after the timers and tweens, after the timelines, or (for anything else, such
    // as a key) before the next step. A screen
    // that replaces itself from inside one of its own callbacks does it from here instead, so
    // no callback of the old screen is still on the stack when it goes.
    void atFrameEnd(std::function<void()> fn) { frameEnd_.push_back(std::move(fn)); }
    // Destroys the display tree and whatever screens it holds (before a restart or exit).
    void clearStage();

private:
    // Steps after a screen went before the freed memory is handed back again: by then a
    // window has drawn the new screen and let the old one's pictures go.
    static constexpr int kReleaseAgainSteps = 3;
    // Pictures freed within a screen (taken into textures, dropped by the raster cache,
    // scratch layers) leave holes the allocator keeps resident too: handed back about once a
    // second of frames.
    static constexpr std::uint64_t kReleaseEverySteps = 55;
    void releaseFreedMemory();
    static void limitAllocatorArenas();
    void runFrameEnd();

    Clock clock_;
    Random random_;
    Random visualRandom_;
    TimeRunner time_;
    Library library_;
    std::filesystem::path mediaRoot_;
    PreparedArt preparedArt_;
    RasterDiskCache rasterDisk_;
    Wakeup wakeup_;
    ModuleLoader modules_;
    ArtAhead artAhead_;
    std::unique_ptr<SoundService> sound_;
    std::unique_ptr<VideoService> video_;
    std::unique_ptr<WebLoader> web_;
    std::unique_ptr<Platform> platform_;
    RecordStore store_;
    std::unique_ptr<HouseAdService> ads_;
    std::unique_ptr<DesktopRatingService> rating_;
    std::unique_ptr<Stage> stage_;
    std::unique_ptr<PointerRouter> pointer_;
    std::vector<std::function<void()>> frameEnd_;
    std::jthread warmUp_;
    MemoryReleaser releaser_;
    int releaseAgainIn_ = 0;
    std::uint64_t steps_ = 0;
};

}  // namespace eng
