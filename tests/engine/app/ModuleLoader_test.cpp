/*
 * Drives ModuleLoader frame by frame on a clock moved by hand. A load is asked for with three
 * callbacks (progress, content, failure); the tests then advance the clock and call time.update()
 * until content or failure comes, unless the load is cancelled. LoaderFixture holds the library,
 * clock, runner, prepared pictures and loader that a test shares. At a fixed pace the loads end
 * without real pauses; otherwise the tests sleep or wait between frames so that workers can get
 * on. The later tests hold loading back with setFirstScreenPending and let it go again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include <unistd.h>

#include "engine/app/ModuleLoader.hpp"
#include "engine/app/Wakeup.hpp"
#include "engine/library/Library.hpp"
#include "engine/render/PreparedArt.hpp"
#include "engine/render/RasterCache.hpp"
#include "engine/render/RasterDiskCache.hpp"

namespace eng {
namespace {

struct LoaderFixture {
    LoaderFixture() : library(BOUTIQUE_TEST_DIR "/fixtures/assets"), time(clock), loader(library, time, prepared) {
        EXPECT_TRUE(library.load().empty());
        loader.registerModule("scene", [] { return std::make_unique<DisplayObject>("content"); });
    }
    // Frames until the load ends; real time passes between them so workers can run.
    int runUntilDone(bool& done, bool realPauses) {
        int frames = 0;
        // The limit of 2000 frames ends the loop when no callback comes, so the caller's check
        // fails instead of the test hanging.
        while (!done && frames < 2000) {
            clock.advance(1000.0 / 55);
            time.update();
            ++frames;
            if (realPauses) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return frames;
    }
    // The order matters: members are built from top to bottom and destroyed in reverse, so
    // library, time and prepared exist before the loader that is given them and outlive it, as
    // clock does time.
    Library library;
    Clock clock;
    TimeRunner time;
    PreparedArt prepared;
    ModuleLoader loader;
};

TEST(ModuleLoader, PreparesEveryPictureReportsRisingProgressThenMakesTheContent) {
    for (const bool fixed : {true, false}) {
        LoaderFixture f;
        f.loader.setFixedPace(fixed);
        std::vector<std::size_t> seen;
        bool done = false;
        std::unique_ptr<DisplayObject> content;
        f.loader.load("scene", {[&](std::size_t loaded, std::size_t total) {
                                    EXPECT_LE(loaded, total);
                                    seen.push_back(loaded);
                                },
                                [&](std::unique_ptr<DisplayObject> c) {
                                    content = std::move(c);
                                    done = true;
                                },
                                [&] { done = true; }});
        f.runUntilDone(done, !fixed);
        // Failure sets done as well, so that the loop ends; only content tells a good load from a
        // failed one.
        ASSERT_TRUE(content) << fixed;
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
        const int bucket = RasterCache::bucketFor(1.0);
        EXPECT_TRUE(f.prepared.has(f.library.artPath("panel.svg"), bucket)) << fixed;
        EXPECT_TRUE(f.prepared.has(f.library.artPath("star.svg"), bucket)) << fixed;
    }
}

TEST(ModuleLoader, FixedPaceTakesTheSameFramesEveryRun) {
    int frames[2] = {};
    for (int& n : frames) {
        // A new fixture each time: pictures prepared in the first run would otherwise be there
        // already and could shorten the second.
        LoaderFixture f;
        f.loader.setFixedPace(true);
        bool done = false;
        f.loader.load("scene", {{}, [&](std::unique_ptr<DisplayObject>) { done = true; }, {}});
        n = f.runUntilDone(done, false);
    }
    EXPECT_EQ(frames[0], frames[1]);
    EXPECT_GT(frames[0], 1);  // the load really spans frames
}

TEST(ModuleLoader, UnknownModuleFailsOnALaterFrameAndCancelSilencesALoad) {
    LoaderFixture f;
    bool failed = false;
    f.loader.load("nothing", {{}, {}, [&] { failed = true; }});
    // load() must return before the failure is reported, so the caller does not get the callback
    // while still inside its own call.
    EXPECT_FALSE(failed);
    bool done = false;
    f.runUntilDone(failed, false);
    EXPECT_TRUE(failed);
    f.loader.setFixedPace(false);
    f.loader.load("scene", {{}, [&](std::unique_ptr<DisplayObject>) { done = true; }, {}});
    f.loader.cancel("scene");  // joins its workers
    for (int i = 0; i < 20; ++i) {
        f.clock.advance(20);
        f.time.update();
    }
    EXPECT_FALSE(done);
}

// Two loads at once in a window: the second waits for the first's pictures to be claimed,
// both end, the loop is woken, and only the content put on the tree counts as shown.
TEST(ModuleLoader, ASecondLoadWaitsItsTurnAndOnlyContentPutOnTheTreeCountsAsShown) {
    LoaderFixture f;
    Wakeup wake;
    f.loader.setWakeup(&wake);
    f.loader.setFixedPace(false);
    f.loader.registerModule("scene2", [] { return std::make_unique<DisplayObject>("second"); });
    DisplayObject screen("screen");
    std::unique_ptr<DisplayObject> kept;
    bool first = false, second = false;
    f.loader.load("scene", {{}, [&](std::unique_ptr<DisplayObject> c) {
                                kept = std::move(c);
                                first = true;
                            }, {}});
    f.loader.load("scene2", {{}, [&](std::unique_ptr<DisplayObject> c) {
                                 screen.addChild(std::move(c));
                                 second = true;
                             }, {}});
    bool both = false;
    // Each turn waits at most 2 ms for a wake and then runs a frame whether or not it came, so a
    // missed wake slows the test but does not stall it.
    for (int frame = 0; frame < 2000 && !both; ++frame) {
        (void)wake.waitFor(std::chrono::milliseconds(2));
        f.clock.advance(1000.0 / 55);
        f.time.update();
        both = first && second;
    }
    ASSERT_TRUE(both);
    EXPECT_EQ(f.loader.completedLoads(), 2u);
    EXPECT_EQ(f.loader.shownLoads(), 1u) << "content kept aside is not a screen shown";
}


// Before a window has presented its first screen, a load asked for alongside it reads nothing
// until the first screen is presented; then it goes on as usual.
TEST(ModuleLoader, ALoadAlongsideTheFirstScreenWaitsUntilItIsPresented) {
    LoaderFixture f;
    f.loader.setFixedPace(false);
    f.loader.setFirstScreenPending(true);
    f.loader.registerModule("scene2", [] { return std::make_unique<DisplayObject>("second"); });
    DisplayObject stage("stage");
    bool first = false, second = false;
    f.loader.load("scene", {{}, [&](std::unique_ptr<DisplayObject> c) {
                                stage.addChild(std::move(c));
                                first = true;
                            }, {}});
    // Keeps the highest count: a report of 0 loaded may come while the load waits without failing
    // the check.
    std::size_t secondProgress = 0;
    f.loader.load("scene2", {[&](std::size_t loaded, std::size_t) { secondProgress = std::max(secondProgress, loaded); },
                             [&](std::unique_ptr<DisplayObject>) { second = true; }, {}});
    f.runUntilDone(first, true);
    ASSERT_TRUE(first);
    // Sixty frames move the clock by about 1091 and take at least 60 ms of real time, so neither
    // clock is what holds the second load back.
    for (int frame = 0; frame < 60; ++frame) {  // a while with the first screen on the stage
        f.clock.advance(1000.0 / 55);
        f.time.update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(second);
    EXPECT_EQ(secondProgress, 0u) << "nothing read before the first screen is presented";
    // Content on the stage was not enough: the pending state lasts until this call ends it.
    f.loader.setFirstScreenPending(false);
    f.runUntilDone(second, true);
    EXPECT_TRUE(second);
}


// Meanwhile pictures the disk cache holds are left there: the load ends without reading them,
// and once the first screen is presented they are read, with their touch masks, on a worker.
TEST(ModuleLoader, BeforeTheFirstScreenPicturesOnDiskAreReadAfterIt) {
    LoaderFixture f;
    const auto dir = std::filesystem::temp_directory_path() / ("loader-disk-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    RasterDiskCache disk(dir);
    const int bucket = RasterCache::bucketFor(1.0);
    const auto panel = f.library.artPath("panel.svg");
    const auto star = f.library.artPath("star.svg");
    // Only panel goes to the disk, so one load shows both ways: panel left there and star made. A
    // blank 4 by 4 image will do, as the checks ask only whether a picture is present.
    disk.store(panel, bucket, Image::blank(4, 4));
    disk.flush();
    f.loader.setDiskCache(&disk);
    f.loader.setFixedPace(false);
    f.loader.setFirstScreenPending(true);
    bool done = false;
    f.loader.load("scene", {{}, [&](std::unique_ptr<DisplayObject>) { done = true; }, {}});
    f.runUntilDone(done, true);
    ASSERT_TRUE(done);
    EXPECT_FALSE(f.prepared.has(panel, bucket)) << "left on the disk for the first frames to read";
    EXPECT_FALSE(f.library.hasHitMask("panel.svg"));
    EXPECT_TRUE(f.prepared.has(star, bucket)) << "not on the disk: made as before";
    f.loader.setFirstScreenPending(false);
    // No frame runs in this loop, so the reading cannot depend on time.update(). It waits for the
    // mask alone, so the picture must already be in prepared when the mask appears.
    for (int i = 0; i < 2000 && !f.library.hasHitMask("panel.svg"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(f.prepared.has(panel, bucket));
    EXPECT_TRUE(f.library.hasHitMask("panel.svg"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace eng
