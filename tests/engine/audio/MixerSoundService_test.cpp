/*
 * Runs the SDL mixer service in two setups: one opens the device at once, the other opens it later
 * on a worker. Positions come from clockMs_, which the tests move by hand, while update() reports
 * finished sounds to their handlers; its argument is 0 throughout, as time is read from the clock.
 * Tests that need a device are skipped where none opens. In the deferred setup the order matters:
 * startDevice() first, then waits and updates in turn until the waiting sounds are heard.
 */
#include "engine/audio/MixerSoundService.hpp"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "SoundFixtures.hpp"
#include "engine/audio/MixerApi.hpp"

namespace eng {
namespace {

// Runs on SDL's dummy audio driver: a real mixer and audio thread, no speakers. The tests
// read positions from a hand-moved clock and rely on nothing ending by itself in real time
// except what they loop forever or leave empty.
class MixerSound : public ::testing::Test {
protected:
    MixerSound() : dir_(::testing::UnitTest::GetInstance()->current_test_info()->name()) {
        test::writeWav(dir_.path() / "sounds" / "tone.wav", {22050, 1, 16, 1000, false, {}});
        test::writeWav(dir_.path() / "sounds" / "empty.wav", {8000, 1, 8, 0, false, {}});
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        // The lambda reads clockMs_ through this, so sound_ is declared last and is destroyed
        // before the clock and the folder.
        sound_ = MixerSoundService::open(dir_.path(), [this] { return clockMs_; });
    }

    void SetUp() override {
        // A skip raised in SetUp() keeps the test body from running, so no test here dereferences
        // a null sound_.
        if (!sound_) GTEST_SKIP() << "no audio device opens here, not even the dummy one";
    }

    test::ScratchDir dir_;
    double clockMs_ = 5000;
    std::unique_ptr<MixerSoundService> sound_;
};

TEST_F(MixerSound, OnlyOneDeviceOpensAtATime) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(MixerSoundService::open(dir_.path()), nullptr);
    ::testing::internal::GetCapturedStderr();
}

TEST_F(MixerSound, MissingSoundGivesNoChannelAndOneLine) {
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(sound_->play("nope").valid());
    EXPECT_FALSE(sound_->play("nope").valid());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST_F(MixerSound, StopEndsOnlyItsChannelAndReportsNoCompletion) {
    int completions = 0;
    const ChannelId a = sound_->play("tone", kLoopForever);
    const ChannelId b = sound_->play("tone", kLoopForever);
    ASSERT_TRUE(a.valid());
    ASSERT_TRUE(b.valid());
    EXPECT_NE(a, b);
    // onA stays alive past the stop, so a handler still tied to the channel would raise the count
    // if the later play of c set it off.
    const SoundToken onA = sound_->onComplete(a, [&] { ++completions; });
    const SoundToken onB = sound_->onComplete(b, [&] { ++completions; });

    sound_->stop(a);
    EXPECT_FALSE(sound_->playing(a));
    sound_->update(0);
    EXPECT_TRUE(sound_->playing(b));
    EXPECT_EQ(completions, 0);

    // The halted channel is free again and a new play does not inherit the old handler.
    const ChannelId c = sound_->play("tone", kLoopForever);
    sound_->stopAll();
    sound_->update(0);
    EXPECT_FALSE(sound_->playing(b));
    EXPECT_FALSE(sound_->playing(c));
    EXPECT_EQ(completions, 0);
}

TEST_F(MixerSound, AnEmptySoundStillCompletes) {
    bool done = false;
    const ChannelId ch = sound_->play("empty");
    ASSERT_TRUE(ch.valid());
    const SoundToken onCh = sound_->onComplete(ch, [&] { done = true; });
    sound_->update(0);
    EXPECT_TRUE(done);
    EXPECT_FALSE(sound_->playing(ch));
}

TEST_F(MixerSound, PositionsFollowTheClockFromTheStartOffset) {
    struct Case {
        int loops;
        double startMs;
        double afterMs;
        double expect;  // into the 1000 ms tone
    };
    // {forever, 800, 500} reaches 1300 and wraps to 300. {0, 250, 5000} has no repeat, so it rests
    // at 1000 instead of wrapping 5250 to 250. {2, 900, 1200} reaches 2100, 100 into the last of
    // three passes.
    for (const Case c : {Case{kLoopForever, 0, 2300, 300}, Case{kLoopForever, 800, 500, 300},
                         Case{0, 250, 400, 650}, Case{0, 250, 5000, 1000},
                         Case{2, 900, 1200, 100}}) {
        const double startedAt = clockMs_;
        const ChannelId ch = sound_->play("tone", c.loops, c.startMs);
        ASSERT_TRUE(ch.valid());
        clockMs_ = startedAt + c.afterMs;
        EXPECT_NEAR(sound_->position(ch), c.expect, 0.1)
            << c.loops << " loops from " << c.startMs << " after " << c.afterMs;
        sound_->stop(ch);
        sound_->update(0);
    }
}

TEST_F(MixerSound, ChannelsGrowWhenAllAreBusy) {
    std::vector<ChannelId> plays;
    // Eighty loops overlap and none ends by itself, so each play needs a channel of its own and
    // must not cut off an earlier one.
    for (int i = 0; i < 80; ++i) plays.push_back(sound_->play("tone", kLoopForever, 0, 0.1));
    for (const ChannelId ch : plays) EXPECT_TRUE(sound_->playing(ch));
    sound_->stopAll();
    sound_->update(0);
    for (const ChannelId ch : plays) EXPECT_FALSE(sound_->playing(ch));
}


// A window's service: the device opens on the service's worker after the first frame, and
// what was asked for meanwhile is heard from where it has got to.
class DeferredMixerSound : public ::testing::Test {
protected:
    DeferredMixerSound() : dir_(::testing::UnitTest::GetInstance()->current_test_info()->name()) {
        test::writeWav(dir_.path() / "sounds" / "tone.wav", {22050, 1, 16, 1000, false, {}});
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    // The service's clock is bound to this fixture, so the service must not outlive it; the tests
    // hold it in a local variable.
    std::unique_ptr<MixerSoundService> make(MixerSoundService::ApiLoader loader = nullptr) {
        return MixerSoundService::deferred(dir_.path(), [this] { return clockMs_; }, loader);
    }
    // Brings the service from silent to heard without depending on thread timing. Two rounds are
    // needed, because the waiting sounds are asked for only once the device has been handed over.
    void openDevice(MixerSoundService& sound) {
        sound.startDevice();
        sound.waitForWorker();  // the device
        sound.update(0);        // hands it over and asks for the sounds waiting
        sound.waitForWorker();  // the sounds
        sound.update(0);
    }

    test::ScratchDir dir_;
    double clockMs_ = 5000;
};

TEST_F(DeferredMixerSound, PlaysAskedForBeforeTheDeviceAreHeardInStepOrEndOnTime) {
    auto sound = make();
    ASSERT_NE(sound, nullptr);
    // The deferred service claims the device from its creation, before startDevice() is called.
    EXPECT_EQ(MixerSoundService::open(dir_.path()), nullptr) << "the device is the deferred service's";
    int clickEnds = 0;
    const ChannelId music = sound->play("tone", kLoopForever, 100);
    const ChannelId click = sound->play("tone");
    // 22050 * 4 mono samples last 4000 ms, so the track is still running when the device opens at
    // 1250.
    const ChannelId track = sound->playPcm(std::vector<std::int16_t>(22050 * 4, 900), 22050, 1);
    const SoundToken onClick = sound->onComplete(click, [&] { ++clickEnds; });
    for (const ChannelId ch : {music, click, track}) {
        ASSERT_TRUE(ch.valid());
        EXPECT_TRUE(sound->playing(ch));
        EXPECT_FALSE(sound->heard(ch)) << "nothing is heard before the device opens";
    }
    // The music started at 100, so 100 + 1250 = 1350 puts it at 350 in its second pass.
    clockMs_ += 1250;  // the click's time runs out while the device is opening
    EXPECT_NEAR(sound->position(music), 350, 0.1);
    openDevice(*sound);
    if (!sound->heard(music)) GTEST_SKIP() << "no audio device opens here, not even the dummy one";
    EXPECT_NEAR(sound->position(music), 350, 0.1) << "carried on from where it had got to";
    EXPECT_TRUE(sound->heard(track));
    EXPECT_NEAR(sound->position(track), 1250, 1);
    EXPECT_FALSE(sound->playing(click)) << "a click is not played late";
    EXPECT_EQ(clickEnds, 1);

    // Once open, a new play is heard at once.
    const ChannelId later = sound->play("tone", kLoopForever);
    EXPECT_TRUE(sound->heard(later));
    sound->stopAll();
    sound->update(0);
    EXPECT_FALSE(sound->playing(music));
}

TEST_F(DeferredMixerSound, WithoutTheLibraryPlaysKeepTimeSilently) {
    // A loader that returns null acts as a machine without the mixer library, so this test needs
    // no device and no skip.
    auto sound = make([]() -> const MixerApi* { return nullptr; });
    ASSERT_NE(sound, nullptr);
    bool ended = false;
    const ChannelId once = sound->play("tone");
    ASSERT_TRUE(once.valid());
    const SoundToken onOnce = sound->onComplete(once, [&] { ended = true; });
    openDevice(*sound);
    EXPECT_TRUE(sound->playing(once));
    EXPECT_FALSE(sound->heard(once));
    // One repeat makes 2000 ms in all: after 1000 ms this play is at 0 of its second pass, while
    // the single play has ended.
    const ChannelId after = sound->play("tone", 1);
    EXPECT_TRUE(after.valid()) << "plays still keep time";
    clockMs_ += 1000;
    sound->update(0);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(sound->playing(after));
    EXPECT_NEAR(sound->position(after), 0, 0.1) << "into its repeat";
    EXPECT_FALSE(sound->play("nope").valid());
}

}  // namespace
}  // namespace eng
