#pragma once
// Sound on the real device through SDL_mixer. Every library sound is decoded once and kept;
// each play takes a mixer channel of its own, and the channel count grows when all are busy.
//
// A window's service starts without the device: SDL_mixer is loaded, the device opened and
// sounds decoded on a worker of the service's own, so neither the first frame nor a screen
// that starts its music waits for them. A play asked for before its sound is ready keeps time
// from the file's header as the headless service does, and is heard from where it has got to
// once the sound is ready: the cover's music starts a frame or two late but in step, and a
// click whose time has run out by then is not played late. Without SDL_mixer or a device the
// plays keep the same time, silently.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/SoundService.hpp"

struct Mix_Chunk;

namespace eng {

struct MixerApi;
struct MixerDeviceFormat;
struct MixerEndQueue;
struct MixerWorker;

struct MixChunkFree {
    void operator()(Mix_Chunk* chunk) const;
};
using MixChunkPtr = std::unique_ptr<Mix_Chunk, MixChunkFree>;

class MixerSoundService final : public SoundService {
public:
    // Milliseconds on a steady clock; positions are measured with it.
    using TickSource = std::function<double()>;
    // Gives the loaded library, or null when it cannot be loaded.
    using ApiLoader = const MixerApi* (*)();

    // Opens the audio device now, on this thread, and decodes each sound when it is first
    // played; or says why on stderr and gives nothing. Only one service may hold the device
    // at a time, as SDL_mixer has one. `ticks` defaults to SDL's ms counter: the device plays
    // in real time, not in game time.
    [[nodiscard]] static std::unique_ptr<MixerSoundService> open(std::filesystem::path assetDir,
                                                                 TickSource ticks = {});
    // Starts without the device; startDevice() has the worker load SDL_mixer and open it.
    // Null only when another service holds the device.
    [[nodiscard]] static std::unique_ptr<MixerSoundService> deferred(std::filesystem::path assetDir,
                                                                     TickSource ticks = {},
                                                                     ApiLoader loader = nullptr);
    // Once: the worker loads the library, opens the device, then decodes what plays ask for.
    void startDevice();
    // Blocks until the worker has nothing left to do (the device opened or refused, every
    // sound asked for decoded); update() then hands the results over.
    void waitForWorker();
    // Whether the play is heard now, on a mixer channel, rather than only keeping time.
    [[nodiscard]] bool heard(ChannelId channel) const;

    // Only open() and deferred() make one; the key keeps the constructor usable by make_unique.
    class Key {
        friend class MixerSoundService;
        Key() = default;
    };
    MixerSoundService(Key, std::filesystem::path soundDir, TickSource ticks, ApiLoader loader);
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
    // Hands over what the worker made, starts the plays that were waiting for it and delivers
    // the ends. `nowMs` is not used: positions follow the device's real time.
    void update(double nowMs) override;

protected:
    void setCompletion(ChannelId channel, std::function<void()> done) override;

private:
    struct Clip {
        MixChunkPtr chunk;
        double lengthMs = 0;
    };
    struct Play {
        std::string name;
        // The sound's length: its file header's until the decoded sound is known.
        double lengthMs = 0;
        double startMs = 0;
        int loops = 0;
        double startedAt = 0;
        double volume = 1;
        double pan = 0;
        bool stopped = false;
        // Never to be heard (no device, a sound that does not decode, no free channel): it
        // keeps time and ends when its time is up.
        bool silent = false;
        std::function<void()> done;
        const Clip* clip = nullptr;
        // The mixer channel while it is heard.
        std::optional<int> channel;
        // A soundtrack's samples waiting for the device, as given.
        std::vector<std::int16_t> pcm;
        int pcmRate = 0, pcmChannels = 0;
        // What the mixer reads when the play does not start at the top: the copy comes
        // first so it outlives the chunk that points into it.
        std::vector<std::uint8_t> buffer;
        MixChunkPtr part;
        // A PCM play's own sound, over `buffer`; declared after it so it goes first.
        std::unique_ptr<Clip> ownClip;
    };
    [[nodiscard]] bool deviceOpen() const { return api_ != nullptr; }
    // Takes the device the worker opened (or learns it was refused) and the decoded sounds.
    void takeFromWorker();
    // Takes the opened device and its format; the one place the service learns them.
    void deviceOpened(const MixerApi* api, const MixerDeviceFormat& deviceFormat);
    void addClip(const std::string& name, MixChunkPtr chunk);
    // Decodes now (a service opened on this thread) or asks the worker.
    void wantClip(const std::string& name, const std::filesystem::path& file);
    // Starts a waiting play on a channel from where it has got to; false once its time is up.
    bool catchUp(std::uint64_t id, Play& play);
    bool startMixing(int channel, Play& play, double offsetMs, int loops);
    bool convertPcm(Play& play);
    std::optional<int> freeChannel();
    Play* find(ChannelId channel);
    const Play* find(ChannelId channel) const;
    [[nodiscard]] double elapsed(const Play& play) const { return ticks_() - play.startedAt; }
    void reportOnce(const std::string& key, const std::string& message);

    std::filesystem::path soundDir_;
    TickSource ticks_;
    ApiLoader loader_;
    bool deferred_ = false;
    bool deviceStarted_ = false;
    bool deviceRefused_ = false;
    // Set once the device is open and handed to this thread.
    const MixerApi* api_ = nullptr;
    int frequency_ = 0;
    std::uint16_t format_ = 0;
    int outChannels_ = 0;
    int frameBytes_ = 1;
    std::unique_ptr<MixerEndQueue> queue_;
    std::unique_ptr<MixerWorker> worker_;
    std::unordered_map<std::string, Clip> clips_;
    std::unordered_map<std::string, double> headerLengths_;
    std::unordered_set<std::string> asked_;
    std::unordered_set<std::string> unplayable_;
    std::unordered_set<std::string> reported_;
    std::map<std::uint64_t, Play> plays_;
    // Which play each mixer channel carries (0: free). A channel stays taken until update()
    // has seen it end, so a late end report can never be pinned on the next sound to use it.
    std::vector<std::uint64_t> owners_;
    std::uint64_t nextId_ = 1;
    double global_ = 1;
};

}  // namespace eng
