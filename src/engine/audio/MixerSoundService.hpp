#pragma once
// Sound on the real device through SDL_mixer. Every library sound is decoded once and kept;
// each play takes a mixer channel of its own, and the channel count grows when all are busy.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/SoundService.hpp"

struct Mix_Chunk;

namespace eng {

struct MixerEndQueue;

struct MixChunkFree {
    void operator()(Mix_Chunk* chunk) const;
};
using MixChunkPtr = std::unique_ptr<Mix_Chunk, MixChunkFree>;

class MixerSoundService final : public SoundService {
public:
    // Milliseconds on a steady clock; positions are measured with it.
    using TickSource = std::function<double()>;

    // Opens the audio device, or says why on stderr and gives nothing; the caller then goes on
    // with a HeadlessSoundService, which keeps the game's timing without sound. Only one may be
    // open at a time, as SDL_mixer has one device. `ticks` defaults to SDL's ms counter: the
    // device plays in real time, not in game time.
    [[nodiscard]] static std::unique_ptr<MixerSoundService> open(std::filesystem::path assetDir,
                                                                 TickSource ticks = {});
    // Only open() makes one; the key keeps the constructor usable by make_unique.
    class Key {
        friend class MixerSoundService;
        Key() = default;
    };
    MixerSoundService(Key, std::filesystem::path soundDir, TickSource ticks, int frequency,
                      int frameBytes, int channels, std::unique_ptr<MixerEndQueue> queue);
    ~MixerSoundService() override;
    MixerSoundService(const MixerSoundService&) = delete;
    MixerSoundService& operator=(const MixerSoundService&) = delete;

    ChannelId play(const std::string& name, int loops = 0, double startMs = 0, double volume = 1,
                   double pan = 0) override;
    // Converted to the device's format and kept with its channel until it ends.
    ChannelId playPcm(std::vector<std::int16_t> interleaved, int rate, int channels,
                      double volume = 1) override;
    void stop(ChannelId channel) override;
    void stopAll() override;
    void setVolume(ChannelId channel, double volume) override;
    void setPan(ChannelId channel, double pan) override;
    [[nodiscard]] double position(ChannelId channel) const override;
    [[nodiscard]] bool playing(ChannelId channel) const override;
    void setGlobalVolume(double volume) override;
    [[nodiscard]] double globalVolume() const override { return global_; }
    // Delivers the ends the audio thread has reported. `nowMs` is not used: positions follow
    // the device's real time.
    void update(double nowMs) override;

protected:
    void setCompletion(ChannelId channel, std::function<void()> done) override;

private:
    struct Clip {
        MixChunkPtr chunk;
        double lengthMs = 0;
    };
    struct Play {
        std::uint64_t id = 0;
        std::string name;
        const Clip* clip = nullptr;
        // What the mixer reads when the play does not start at the top: the copy comes
        // first so it outlives the chunk that points into it.
        std::vector<std::uint8_t> buffer;
        MixChunkPtr part;
        double startMs = 0;
        int loops = 0;
        double startedAt = 0;
        double volume = 1;
        double pan = 0;
        bool stopped = false;
        std::function<void()> done;
        // A PCM play's own sound, over `buffer`; declared after it so it goes first.
        std::unique_ptr<Clip> ownClip;
    };


    const Clip* clipFor(const std::string& name);
    std::optional<int> freeChannel();
    // A free channel with a fresh play on it (id and name set); nullopt when all are busy.
    std::optional<int> claimChannel(const std::string& name);
    std::optional<int> channelOf(ChannelId channel) const;
    bool startMixing(int channel, Play& play);
    void reportOnce(const std::string& key, const std::string& message);

    std::filesystem::path soundDir_;
    TickSource ticks_;
    int frequency_;
    int frameBytes_;
    std::unique_ptr<MixerEndQueue> queue_;
    std::unordered_map<std::string, Clip> clips_;
    std::unordered_set<std::string> unplayable_;
    std::unordered_set<std::string> reported_;
    // Indexed by mixer channel. A slot stays taken until update() has seen its channel end,
    // so a late end report can never be pinned on the next sound to use the channel.
    std::vector<std::optional<Play>> slots_;
    // Plays that had nothing to mix; they end at the next update().
    std::vector<int> endedWithoutMixing_;
    std::uint64_t nextId_ = 1;
    double global_ = 1;
};

}  // namespace eng
