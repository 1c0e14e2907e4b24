// The sound services' PCM plays, which carry a video's soundtrack.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "../audio/SoundFixtures.hpp"
#include "engine/audio/HeadlessSoundService.hpp"
#include "engine/audio/MixerSoundService.hpp"

namespace eng {
namespace {

// A sawtooth of interleaved samples from -7500 to 7200, well inside 16 bits. The index runs over
// samples, not frames, so two channels get twice as many values.
std::vector<std::int16_t> tone(std::size_t frames, int channels) {
    std::vector<std::int16_t> s(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<std::int16_t>((i % 50) * 300 - 7500);
    return s;
}

TEST(VideoPcmHeadless, TimedOnTheGameClockUnderTheGlobalVolume) {
    test::ScratchDir dir("pcm-headless");
    HeadlessSoundService sound(dir.path());
    sound.setGlobalVolume(0.5);
    const ChannelId id = sound.playPcm(tone(22050, 2), 44100, 2, 0.8);  // half a second
    ASSERT_TRUE(id.valid());
    // The play's own volume times the global one: 0.8 × 0.5.
    EXPECT_DOUBLE_EQ(sound.lastStart(HeadlessSoundService::kPcmName)->volume, 0.4);
    // update() takes the absolute time. 22050 frames at 44100 Hz last 500 ms, so the play is alive
    // at 499 and over at 500.
    sound.update(499);
    EXPECT_TRUE(sound.playing(id));
    sound.update(500);
    EXPECT_FALSE(sound.playing(id));
}

TEST(VideoPcmHeadless, NothingPlayableGivesNoChannel) {
    test::ScratchDir dir("pcm-refused");
    HeadlessSoundService sound(dir.path());
    EXPECT_FALSE(sound.playPcm({}, 44100, 2).valid());
    // Thirty samples make ten whole frames, so the channel count alone is the ground for refusal.
    EXPECT_FALSE(sound.playPcm(tone(10, 3), 44100, 3).valid());
    EXPECT_FALSE(sound.playPcm(tone(10, 1), 0, 1).valid());
    EXPECT_FALSE(sound.playPcm({1}, 44100, 2).valid()) << "less than one frame";
}

TEST(VideoPcmMixer, PlaysConvertedUntilStopped) {
    test::ScratchDir dir("pcm-mixer");
    // The hint has to be set before the service opens its device.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    double clock = 0;
    auto sound = MixerSoundService::open(dir.path(), [&] { return clock; });
    // A full minute of sound, so it cannot run out while the checks run.
    if (!sound) GTEST_SKIP() << "no audio device opens here, not even the dummy one";
    // Another rate and channel count than the device's, so the conversion runs.
    const ChannelId id = sound->playPcm(tone(22050 * 60, 1), 22050, 1, 1);
    ASSERT_TRUE(id.valid());
    EXPECT_TRUE(sound->playing(id));
    clock = 250;
    EXPECT_NEAR(sound->position(id), 250, 1);
    sound->setGlobalVolume(0);
    // Silence is not an end: a muted play keeps its channel until stop().
    EXPECT_TRUE(sound->playing(id));
    sound->stop(id);
    EXPECT_FALSE(sound->playing(id));
    EXPECT_FALSE(sound->playPcm({}, 22050, 1).valid());
}

}  // namespace
}  // namespace eng
