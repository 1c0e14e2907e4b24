/*
 * Drives a silent sound service purely by the game time passed to update(). Every test gets a
 * fresh folder with two short WAV files and a service reading from it, starts sounds with play(),
 * moves time forward and checks the channel or what a completion handler recorded. update() takes
 * the absolute time in milliseconds, not a step, and a sound counts from the latest update. A
 * handler stays registered only while its SoundToken lives, so tokens are held in variables even
 * where nothing reads them.
 */
#include "engine/audio/HeadlessSoundService.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "SoundFixtures.hpp"

namespace eng {
namespace {

class HeadlessSound : public ::testing::Test {
protected:
    // The service member is built before this body writes the files, so they need only exist by
    // play(). dir_ must stay above sound_, whose initializer reads its path.
    HeadlessSound() : dir_(::testing::UnitTest::GetInstance()->current_test_info()->name()) {
        test::writeWav(dir_.path() / "sounds" / "click.wav", {8000, 1, 8, 100, false, {}});
        test::writeWav(dir_.path() / "sounds" / "music.wav", {8000, 1, 8, 1000, false, {}});
    }

    test::ScratchDir dir_;
    HeadlessSoundService sound_{dir_.path()};
};

TEST_F(HeadlessSound, CompletesWhenGameTimePassesItsEndAndNotBefore) {
    int done = 0;
    const ChannelId ch = sound_.play("click");
    ASSERT_TRUE(ch.valid());
    const SoundToken onCh = sound_.onComplete(ch, [&] { ++done; });
    sound_.update(99);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(sound_.playing(ch));
    sound_.update(100);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(sound_.playing(ch));
    sound_.update(500);
    EXPECT_EQ(done, 1) << "completion is reported once";
}

TEST_F(HeadlessSound, PlayLengthFollowsLoopsAndStartOffset) {
    struct Case {
        int loops;
        double startMs;
        double endsAt;  // the 100 ms click, started at time 0
    };
    // {2, 0} runs three passes, 3 x 100 = 300. {1, 40} plays the 60 ms left of the first pass and
    // one full repeat, 160. {0, 250} starts past the end and wraps to 50, leaving 50.
    for (const Case c : {Case{0, 0, 100}, Case{2, 0, 300}, Case{0, 40, 60}, Case{1, 40, 160},
                         Case{0, 250, 50}}) {
        HeadlessSoundService sound(dir_.path());
        bool done = false;
        const ChannelId ch = sound.play("click", c.loops, c.startMs);
        const SoundToken onCh = sound.onComplete(ch, [&] { done = true; });
        sound.update(c.endsAt - 1);
        EXPECT_FALSE(done) << c.loops << " loops from " << c.startMs;
        sound.update(c.endsAt);
        EXPECT_TRUE(done) << c.loops << " loops from " << c.startMs;
    }
}

TEST_F(HeadlessSound, LoopingMusicResumesWhereItWasStopped) {
    sound_.update(1000);
    const ChannelId music = sound_.play("music", kLoopForever);
    // 2250 ms after the start at 1000, so two full passes and 250 ms of the third.
    sound_.update(3250);
    EXPECT_DOUBLE_EQ(sound_.position(music), 250);
    const double pausedAt = sound_.position(music);
    sound_.stop(music);
    EXPECT_DOUBLE_EQ(sound_.position(music), 0);

    sound_.update(9000);
    const ChannelId resumed = sound_.play("music", kLoopForever, pausedAt);
    // 250 + 900 = 1150, which is 150 into the second pass. If repeats also began at the offset,
    // this would read 400.
    sound_.update(9900);
    EXPECT_DOUBLE_EQ(sound_.position(resumed), 150) << "a repeat starts from the top";
    sound_.update(1'000'000);
    EXPECT_TRUE(sound_.playing(resumed));
}

TEST_F(HeadlessSound, EachPlayHasItsOwnChannelAndStopEndsOnlyThatOne) {
    std::vector<std::string> ended;
    const ChannelId first = sound_.play("click");
    const SoundToken onFirst = sound_.onComplete(first, [&] { ended.push_back("first"); });
    sound_.update(50);
    // The second and third sounds start at 50 and would end at 150, while the first still ends at
    // 100.
    const ChannelId second = sound_.play("click");
    const SoundToken onSecond = sound_.onComplete(second, [&] { ended.push_back("second"); });
    const ChannelId third = sound_.play("click");
    const SoundToken onThird = sound_.onComplete(third, [&] { ended.push_back("third"); });
    EXPECT_NE(first, second);

    sound_.stop(third);
    sound_.update(100);
    EXPECT_EQ(ended, std::vector<std::string>{"first"});
    sound_.update(150);
    EXPECT_EQ(ended, (std::vector<std::string>{"first", "second"}))
        << "a stopped sound never reports completion";

    sound_.stop(first);  // a stale id names nothing
    const ChannelId fourth = sound_.play("click");
    sound_.stopAll();
    EXPECT_FALSE(sound_.playing(fourth));
}

TEST_F(HeadlessSound, HandlersMayStartSoundsThatEndOnALaterUpdate) {
    std::vector<double> endedAt;
    std::vector<SoundToken> held;
    double now = 0;
    // Runs inside update() and starts the next sound, which counts from that update's time and so
    // ends 100 ms later. The new token goes into held, since one dropped when the handler returns
    // would cancel the next link.
    std::function<void()> chain = [&] {
        endedAt.push_back(now);
        if (endedAt.size() < 3) held.push_back(sound_.onComplete(sound_.play("click"), chain));
    };
    held.push_back(sound_.onComplete(sound_.play("click"), chain));
    for (now = 0; now <= 1000; now += 100) sound_.update(now);
    EXPECT_EQ(endedAt, (std::vector<double>{100, 200, 300}));
}

TEST_F(HeadlessSound, ACancelledCompletionIsNeverCalledAndLetsGoOfWhatItHeld) {
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> watch = held;
    bool called = false;
    SoundToken dropped = sound_.onComplete(sound_.play("click"), [&called, held] { called = true; });
    // Leaves the copy inside the handler as the only owner, so watch expires exactly when the
    // handler's captures are destroyed.
    held.reset();
    { SoundToken goneWithItsScope = sound_.onComplete(sound_.play("click"), [&called] { called = true; }); }
    SoundToken replaced = sound_.onComplete(sound_.play("click"), [&called] { called = true; });
    replaced = SoundToken{};
    dropped.reset();
    EXPECT_TRUE(watch.expired()) << "the handler's captures go with the token";
    sound_.update(1000);
    EXPECT_FALSE(called);
    // A handler may drop its own token while it runs.
    SoundToken own;
    int runs = 0;
    own = sound_.onComplete(sound_.play("click"), [&] {
        // The handler goes on after giving up its own token, so its captures must stay usable
        // until it returns.
        own.reset();
        ++runs;
    });
    sound_.update(2000);
    EXPECT_EQ(runs, 1);
}

TEST_F(HeadlessSound, RecordsStartsForTheDriver) {
    sound_.setGlobalVolume(0.5);
    EXPECT_FALSE(sound_.startedSinceMark("click"));
    EXPECT_FALSE(sound_.lastStart("click"));

    sound_.update(20);
    // The recorded volume is the play's own times the global one, 0.8 x 0.5 = 0.4.
    const ChannelId ch = sound_.play("click", 0, 0, 0.8);
    ASSERT_TRUE(sound_.lastStart("click"));
    EXPECT_DOUBLE_EQ(sound_.lastStart("click")->volume, 0.4);
    EXPECT_DOUBLE_EQ(sound_.lastStart("click")->atMs, 20);
    sound_.setGlobalVolume(1);
    sound_.setVolume(ch, 0.1);
    EXPECT_DOUBLE_EQ(sound_.lastStart("click")->volume, 0.4) << "the volume at the start";

    EXPECT_TRUE(sound_.startedSinceMark("click"));
    sound_.mark("click");
    EXPECT_FALSE(sound_.startedSinceMark("click"));
    sound_.play("music");
    EXPECT_FALSE(sound_.startedSinceMark("click")) << "marks are per name";
    sound_.play("click", 0, 0, 0);
    EXPECT_TRUE(sound_.startedSinceMark("click")) << "a silent start still counts";
    EXPECT_DOUBLE_EQ(sound_.lastStart("click")->volume, 0);
    EXPECT_EQ(sound_.history().size(), 3u);
}

TEST_F(HeadlessSound, VolumeAndPanAreClampedAndGlobalAppliesToLaterStarts) {
    sound_.setGlobalVolume(2);
    EXPECT_DOUBLE_EQ(sound_.globalVolume(), 1);
    sound_.setGlobalVolume(0.25);
    // 7 is cut to 1 before the global 0.25 is applied; the NaN below counts as 0.
    sound_.play("click", 0, 0, 7);
    EXPECT_DOUBLE_EQ(sound_.lastStart("click")->volume, 0.25);
    sound_.play("click", 0, 0, std::nan(""));
    EXPECT_DOUBLE_EQ(sound_.lastStart("click")->volume, 0);
}

TEST_F(HeadlessSound, MissingSoundGivesNoChannelAndOneLine) {
    ::testing::internal::CaptureStderr();
    const ChannelId a = sound_.play("nope");
    const ChannelId b = sound_.play("nope");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(a.valid());
    EXPECT_FALSE(b.valid());
    // The second failure of the same name stays quiet, and neither failure counts as a start.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("nope"), std::string::npos);
    EXPECT_FALSE(sound_.startedSinceMark("nope"));
    const SoundToken onA = sound_.onComplete(a, [] { FAIL() << "an invalid channel never completes"; });
    sound_.update(10'000);
}

TEST_F(HeadlessSound, DurationTableStandsInForAFile) {
    // No jingle file is in the folder; the length set here is enough for play() to give a timed
    // channel.
    sound_.setDuration("jingle", 400);
    bool done = false;
    const SoundToken onJingle = sound_.onComplete(sound_.play("jingle"), [&] { done = true; });
    sound_.update(399);
    EXPECT_FALSE(done);
    sound_.update(400);
    EXPECT_TRUE(done);
}

TEST_F(HeadlessSound, DumpShowsPlayingChannelsAndHistory) {
    sound_.play("music", kLoopForever, 0, 0.5, -1);
    sound_.play("click");
    sound_.update(300);
    const nlohmann::json d = sound_.dump();
    // The click ended at 100 and has left this list, while history keeps both. Assert the size
    // first: indexing past the end of a const json array is undefined.
    ASSERT_EQ(d["playing"].size(), 1u);
    EXPECT_EQ(d["playing"][0]["name"], "music");
    EXPECT_DOUBLE_EQ(d["playing"][0]["positionMs"].get<double>(), 300);
    EXPECT_DOUBLE_EQ(d["playing"][0]["pan"].get<double>(), -1);
    ASSERT_EQ(d["history"].size(), 2u);
    EXPECT_EQ(d["history"][1]["name"], "click");
}

}  // namespace
}  // namespace eng
