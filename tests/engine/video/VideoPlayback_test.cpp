/*
 * Plays small clips through VideoService and VideoView and checks what a view reports, shows and
 * sends to the mixer. The tests share a fixture whose headless service runs on a clock moved by
 * hand: play() starts a file, and each frame() then updates sound before video at one game time,
 * which brings pictures and the events Playing, StreamError and Stopped. Helpers build damaged
 * files in a scratch folder. Two tests make a service of their own, to hold plays in a windowed
 * one and to destroy one before its view.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <chrono>
#include <vector>

#include "../audio/SoundFixtures.hpp"
#include "engine/audio/HeadlessSoundService.hpp"
#include "engine/video/VideoDecoder.hpp"
#include "engine/video/VideoEvents.hpp"
#include "engine/video/VideoService.hpp"
#include "engine/video/VideoView.hpp"

namespace eng {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(BOUTIQUE_TEST_DIR) / "fixtures" / "video";
// 64 x 48, 25 fps, exactly 1 s, with a soundtrack; made by tools/introvideo --clip.
const fs::path kClip = kFixtures / "clip.mp4";

// Everything a view reports, in order, with the game time it heard it at.
struct Heard {
    std::vector<std::string> events;
    std::vector<double> at;
    [[nodiscard]] int count(const std::string& name) const {
        int n = 0;
        for (const auto& e : events) n += e == name ? 1 : 0;
        return n;
    }
};

// One headless video service on a hand-driven clock; nothing here reads the wall clock.
class VideoTest : public ::testing::Test {
protected:
    VideoTest()
        : dir_(::testing::UnitTest::GetInstance()->current_test_info()->name()),
          sound_(dir_.path()),
          video_(sound_, true) {}

    // The listeners keep a reference to `heard`, so it has to outlive the view; the tests declare
    // it first.
    std::unique_ptr<VideoView> makeView(Heard& heard) {
        auto view = std::make_unique<VideoView>(video_, 800, 480);
        for (const char* name : {videoEvents::Playing, videoEvents::Stopped, videoEvents::StreamError})
            view->listen(name, [this, &heard, name](Event& e) {
                EXPECT_FALSE(e.bubbles);
                heard.events.emplace_back(name);
                heard.at.push_back(nowMs_);
            }, &heard);
        return view;
    }

    void frame(double ms) {
        nowMs_ += ms;
        sound_.update(nowMs_);
        video_.update(nowMs_);
    }
    // Frames of `ms` until `total` has passed.
    void run(double total, double ms) {
        // The slack stops an extra frame when rounding leaves t a hair below total. A step that
        // does not divide it overshoots: 500 ms at 7 takes 72 frames, 504 ms.
        for (double t = 0; t < total - 1e-9; t += ms) frame(ms);
    }

    // Declared in the order they depend on each other: the sound service takes the folder's path
    // and the video service takes the sound service, so destruction runs from the last user back.
    test::ScratchDir dir_;
    HeadlessSoundService sound_;
    VideoService video_;
    double nowMs_ = 0;
};

struct Fault {
    const char* label;
    // Writes the file to play into `dir` and answers its path.
    fs::path (*make)(const fs::path& dir);
    bool showsPictures;
};

fs::path writeBytes(const fs::path& file, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the path is used.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const Fault kFaults[] = {
    {"missing", [](const fs::path& d) { return d / "nothing-here.mp4"; }, false},
    {"zero bytes", [](const fs::path& d) { return writeBytes(d / "empty.mp4", ""); }, false},
    {"a folder", [](const fs::path& d) {
         fs::create_directories(d / "folder.mp4");
         return d / "folder.mp4";
     }, false},
    {"random bytes", [](const fs::path& d) {
         std::string junk(20000, '\0');
         // A fixed non-zero seed gives the same junk on every run; the shifts and xors would turn
         // zero into nothing but zeros.
         std::uint32_t x = 2463534242u;
         for (char& c : junk) {
             x ^= x << 13;
             x ^= x >> 17;
             x ^= x << 5;
             c = static_cast<char>(x & 0xFF);
         }
         return writeBytes(d / "junk.mp4", junk);
     }, false},
    {"text", [](const fs::path& d) { return writeBytes(d / "notes.mp4", "not a video at all\n"); }, false},
    {"truncated", [](const fs::path& d) {
         // The first quarter still decodes to some pictures, so this play shows something and then
         // fails.
         const std::string whole = readBytes(kClip);
         return writeBytes(d / "cut.mp4", whole.substr(0, whole.size() / 4));
     }, true},
    {"sound only", [](const fs::path&) { return kFixtures / "sound_only.mp4"; }, false},
    {"oversized", [](const fs::path&) { return kFixtures / "oversized.mp4"; }, false},
    {"colon in the name", [](const fs::path& d) {
         // A whole, playable clip: the name begins like a web address but must be opened as a
         // file, so no error is expected.
         return writeBytes(d / "http:nothing.mp4", readBytes(kClip));
     }, true},
};

TEST_F(VideoTest, EveryFaultyFileStopsExactlyOnceWithoutCrashing) {
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(fault.label);
        Heard heard;
        auto view = makeView(heard);
        ::testing::internal::CaptureStderr();
        view->play(fault.make(dir_.path()));
        // Even a missing file counts as playing here; the failure is reported from a later update.
        EXPECT_TRUE(view->playing());
        run(3000, 20);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(heard.count(videoEvents::Stopped), 1);
        EXPECT_FALSE(view->playing());
        EXPECT_EQ(view->picture().empty(), !fault.showsPictures);
        EXPECT_EQ(video_.activePlays(), 0u);
        if (std::string(fault.label) == "colon in the name") {
            EXPECT_EQ(heard.count(videoEvents::StreamError), 0) << err;
        } else {
            // Failures say so once, and the error comes just before the stop.
            EXPECT_EQ(heard.count(videoEvents::StreamError), 1);
            ASSERT_GE(heard.events.size(), 2u);
            EXPECT_EQ(heard.events[heard.events.size() - 2], videoEvents::StreamError);
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        }
        EXPECT_EQ(heard.events.back(), videoEvents::Stopped);
    }
}

TEST_F(VideoTest, HeadlessPlayTakesExactlyTheFilesLengthOfGameTime) {
    const auto info = probeVideo(kClip);
    ASSERT_TRUE(info);
    ASSERT_DOUBLE_EQ(info->durationMs, 1000);
    // Frame lengths that do and do not divide the length, the 55 fps frame among them.
    for (const double step : {10.0, 40.0, 1000.0 / 55.0, 7.0}) {
        SCOPED_TRACE(step);
        Heard heard;
        auto view = makeView(heard);
        view->play(kClip);
        frame(step);
        // The play's length counts from the frame that reported Playing, not from play().
        const double start = nowMs_;
        ASSERT_EQ(heard.events.size(), 1u);
        EXPECT_EQ(heard.events[0], videoEvents::Playing);
        while (heard.count(videoEvents::Stopped) == 0 && nowMs_ < start + 5000) frame(step);
        ASSERT_EQ(heard.count(videoEvents::Stopped), 1);
        const double took = heard.at.back() - start;
        // The stop belongs to the first frame at or past 1000 ms: 40 ms frames stop at 1000, not
        // 1040, and 7 ms frames at 1001. The small tolerance absorbs the rounding of summed steps.
        EXPECT_GE(took, 1000 - 1e-6);
        EXPECT_LT(took, 1000 + step - 1e-6);
        EXPECT_EQ(heard.count(videoEvents::StreamError), 0);
        run(500, step);
        EXPECT_EQ(heard.count(videoEvents::Stopped), 1);
    }
}

TEST_F(VideoTest, PicturesFollowTheClockAtTheScreenSize) {
    Heard heard;
    auto view = makeView(heard);
    view->play(kClip);
    frame(20);
    const Image first = view->picture();
    // Decoded at the view's size, not the file's 64 x 48.
    EXPECT_EQ(first.width, 800);
    EXPECT_EQ(first.height, 480);
    // 10 ms into the play; at 25 fps a picture lasts 40 ms, so the first one is still up.
    frame(10);
    EXPECT_EQ(view->picture().rgba, first.rgba) << "the next picture is not due yet";
    run(600, 20);
    EXPECT_NE(view->picture().rgba, first.rgba) << "the scene moves";
    // Nobody drives the clock: nothing moves on, however long the decoder has.
    const Image held = view->picture();
    video_.update(nowMs_);
    EXPECT_EQ(view->picture().rgba, held.rgba);
}

TEST_F(VideoTest, SoundtrackGoesToTheMixerAndUnloadFreesEverything) {
    Heard heard;
    auto view = makeView(heard);
    view->play(kClip);
    run(200, 20);
    const auto start = sound_.lastStart(HeadlessSoundService::kPcmName);
    ASSERT_TRUE(start);
    // The sound starts in the first frame, which brought the clock to 20, and not at play() when
    // it stood at 0.
    EXPECT_DOUBLE_EQ(start->atMs, 20);
    ASSERT_EQ(sound_.dump()["playing"].size(), 1u);
    EXPECT_EQ(video_.activePlays(), 1u);

    // Destroying the view ends its play and sound at once. `heard` lives on, so a late stop report
    // would be counted.
    view.reset();
    EXPECT_EQ(video_.activePlays(), 0u);
    EXPECT_EQ(sound_.dump()["playing"].size(), 0u);
    run(2000, 20);
    EXPECT_EQ(heard.count(videoEvents::Stopped), 0);
}

TEST_F(VideoTest, StopAndReplayEndTheEarlierPlaySilently) {
    Heard heard;
    auto view = makeView(heard);
    view->play(kClip);
    run(100, 20);
    view->play(kClip);  // from the top again
    // The earlier soundtrack is cut inside play(); the new one has to wait for a frame.
    EXPECT_EQ(sound_.dump()["playing"].size(), 0u);
    run(300, 20);
    view->stop();
    EXPECT_FALSE(view->playing());
    EXPECT_FALSE(view->picture().empty()) << "the last picture stays";
    EXPECT_EQ(video_.activePlays(), 0u);
    EXPECT_EQ(sound_.dump()["playing"].size(), 0u);
    run(2000, 20);
    // One Playing for each play() and no Stopped: being replaced or stopped by hand is not
    // reported as an end.
    EXPECT_EQ(heard.count(videoEvents::Playing), 2);
    EXPECT_EQ(heard.count(videoEvents::Stopped), 0);
}

TEST_F(VideoTest, ListenerMayDestroyTheViewOrStartAnotherPlay) {
    // As the intro does: the stop report removes the video area from inside the dispatch.
    auto doomed = std::make_unique<VideoView>(video_, 100, 60);
    auto other = std::make_unique<VideoView>(video_, 100, 60);
    int otherStops = 0, replays = 0;
    // The reset destroys the view, and this listener with it, while the event is still being sent;
    // neither may be touched afterwards.
    doomed->listen(videoEvents::Stopped, [&](Event&) { doomed.reset(); }, this);
    other->listen(videoEvents::Stopped, [&](Event&) {
        ++otherStops;
        // The missing file gives the first stop and starts the clip, whose end gives the second;
        // replays is then 1, so no third play begins.
        if (replays++ == 0) other->play(kClip);
    }, this);
    ::testing::internal::CaptureStderr();
    doomed->play(dir_.path() / "missing.mp4");
    other->play(dir_.path() / "missing.mp4");
    run(3000, 20);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(doomed, nullptr);
    EXPECT_EQ(otherStops, 2);
    EXPECT_EQ(video_.activePlays(), 0u);
}

TEST_F(VideoTest, HeldPlaysOpenNothingUntilReleasedThenPlayWhole) {
    // A window's service: it holds plays while its first screen is made.
    VideoService windowed(sound_, false);
    windowed.hold();
    Heard heard;
    auto view = std::make_unique<VideoView>(windowed, 800, 480);
    for (const char* name : {videoEvents::Playing, videoEvents::Stopped})
        view->listen(name, [&heard, name](Event&) { heard.events.emplace_back(name); }, &heard);
    view->play(kClip);
    double now = 0;
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            // Real sleep gives the decoding worker time, since 20 ms of game time otherwise pass
            // in an instant.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            windowed.update(now += 20);
        }
    };
    frames(20);  // ample time to decode a picture of this clip, were the play open
    EXPECT_TRUE(heard.events.empty());
    EXPECT_TRUE(view->picture().empty());

    windowed.release();
    // The cap of 1000 frames turns a play that does not end into a failed comparison rather than a
    // hang.
    for (int i = 0; i < 1000 && heard.count(videoEvents::Stopped) == 0; ++i) frames(1);
    EXPECT_EQ(heard.events, (std::vector<std::string>{videoEvents::Playing, videoEvents::Stopped}));
    EXPECT_FALSE(view->picture().empty());

    // Dropping a play still held ends its worker at once; a headless service never holds
    // (its frames wait for the first picture).
    windowed.hold();
    view->play(kClip);
    // Must return without a release(); a worker still waiting on the hold would block it.
    view.reset();
    video_.hold();
    Heard headless;
    auto shown = makeView(headless);
    shown->play(kClip);
    frame(20);
    EXPECT_EQ(headless.events, std::vector<std::string>{videoEvents::Playing});
}

TEST_F(VideoTest, ServiceGoingFirstLeavesViewsHarmless) {
    // Owned apart from the fixture's service so that it can be destroyed while the view and its
    // play still exist.
    auto service = std::make_unique<VideoService>(sound_, true);
    auto view = std::make_unique<VideoView>(*service, 100, 60);
    view->play(kClip);
    service->update(0);
    service.reset();
    view.reset();  // must not reach the service that is gone
}

}  // namespace
}  // namespace eng
