#include "engine/audio/MixerSoundService.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <iostream>
#include <mutex>
#include <utility>

#include "engine/audio/PlaybackTime.hpp"
#include "engine/audio/SoundFiles.hpp"
#include "engine/audio/SoundLevels.hpp"

namespace eng {

// Channel numbers the audio thread has reported ended, waiting for update().
struct MixerEndQueue {
    std::mutex mutex;
    // Kept with room for every channel: each play reports once and its channel stays taken
    // until update() has read the report, so the audio thread never has to allocate.
    std::vector<int> channels;
};

namespace {

constexpr int kFirstChannels = 32;
constexpr int kMostChannels = 256;
// A resumed, finitely repeating play is copied out whole; this bounds that copy.
constexpr std::size_t kMostCopiedBytes = std::size_t{64} << 20;

// SDL_mixer's end hook is a bare function pointer with no user data, and the library drives a
// single device, so the open service's queue is reached through this one slot.
std::atomic<MixerEndQueue*> openQueue{nullptr};

void SDLCALL channelEnded(int channel) {
    MixerEndQueue* queue = openQueue.load(std::memory_order_acquire);
    if (!queue) return;
    const std::lock_guard lock(queue->mutex);
    queue->channels.push_back(channel);
}

double sdlTicks() { return static_cast<double>(SDL_GetTicks64()); }

int mixVolume(double v) { return static_cast<int>(std::lround(clampVolume(v) * MIX_MAX_VOLUME)); }

// Full level on the near side, fading out on the far one: a centred sound stays at full volume.
void applyPan(int channel, double pan) {
    const double p = clampPan(pan);
    const auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0, 1.0 - p)));
    const auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0, 1.0 + p)));
    Mix_SetPanning(channel, left, right);
}

}  // namespace

void MixChunkFree::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

std::unique_ptr<MixerSoundService> MixerSoundService::open(std::filesystem::path assetDir,
                                                           TickSource ticks) {
    if (openQueue.load() != nullptr) {
        std::cerr << "sound: the audio device is already open\n";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::cerr << "sound: no audio (" << SDL_GetError() << "); the game plays silently\n";
        return nullptr;
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        std::cerr << "sound: no Ogg Vorbis decoder (" << Mix_GetError()
                  << "); only WAV sounds will play\n";
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::cerr << "sound: cannot open the audio device (" << Mix_GetError()
                  << "); the game plays silently\n";
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0, outChannels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &outChannels);
    const int frameBytes = std::max(1, outChannels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8));

    auto queue = std::make_unique<MixerEndQueue>();
    const int channels = Mix_AllocateChannels(kFirstChannels);
    queue->channels.reserve(static_cast<std::size_t>(channels));
    openQueue.store(queue.get(), std::memory_order_release);
    Mix_ChannelFinished(channelEnded);
    if (!ticks) ticks = sdlTicks;
    return std::make_unique<MixerSoundService>(Key{}, std::move(assetDir) / "sounds",
                                               std::move(ticks), frequency, frameBytes, channels,
                                               std::move(queue));
}

MixerSoundService::MixerSoundService(Key, std::filesystem::path soundDir, TickSource ticks,
                                     int frequency, int frameBytes, int channels,
                                     std::unique_ptr<MixerEndQueue> queue)
    : soundDir_(std::move(soundDir)),
      ticks_(std::move(ticks)),
      frequency_(frequency),
      frameBytes_(frameBytes),
      queue_(std::move(queue)),
      slots_(static_cast<std::size_t>(std::max(0, channels))) {}

MixerSoundService::~MixerSoundService() {
    // Taking the hook away holds the audio lock, so no report is under way once it returns.
    Mix_ChannelFinished(nullptr);
    openQueue.store(nullptr, std::memory_order_release);
    Mix_HaltChannel(-1);
    slots_.clear();
    clips_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerSoundService::reportOnce(const std::string& key, const std::string& message) {
    if (reported_.insert(key).second) std::cerr << "sound: " << message << '\n';
}

const MixerSoundService::Clip* MixerSoundService::clipFor(const std::string& name) {
    if (auto it = clips_.find(name); it != clips_.end()) return &it->second;
    if (unplayable_.contains(name)) return nullptr;
    const auto file = findSoundFile(soundDir_, name);
    if (!file) {
        unplayable_.insert(name);
        reportOnce(name, "no sound named '" + name + "' in " + soundDir_.string());
        return nullptr;
    }
    MixChunkPtr chunk(Mix_LoadWAV(file->string().c_str()));
    if (!chunk) {
        unplayable_.insert(name);
        reportOnce(name, file->string() + ": " + Mix_GetError());
        return nullptr;
    }
    // Whole frames: a trailing partial frame is not played.
    // NOLINTNEXTLINE(bugprone-integer-division)
    const double frames = static_cast<double>(chunk->alen / static_cast<Uint32>(frameBytes_));
    const double lengthMs = frequency_ > 0 ? frames * 1000.0 / frequency_ : 0.0;
    return &clips_.emplace(name, Clip{std::move(chunk), lengthMs}).first->second;
}

std::optional<int> MixerSoundService::freeChannel() {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (!slots_[i]) return static_cast<int>(i);
    const int have = static_cast<int>(slots_.size());
    if (have >= kMostChannels) return std::nullopt;
    const int got = Mix_AllocateChannels(std::min(kMostChannels, std::max(kFirstChannels, have * 2)));
    if (got <= have) return std::nullopt;
    {
        const std::lock_guard lock(queue_->mutex);
        queue_->channels.reserve(static_cast<std::size_t>(got));
    }
    slots_.resize(static_cast<std::size_t>(got));
    return have;
}

std::optional<int> MixerSoundService::channelOf(ChannelId channel) const {
    if (!channel.valid()) return std::nullopt;
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i] && slots_[i]->id == channel.value) return static_cast<int>(i);
    return std::nullopt;
}

// Chunks cannot seek, so a play that starts part-way mixes a chunk of its own that begins at
// the offset: for a single play it points into the decoded sound, for a loop it is the sound
// rotated to begin at the offset (so every repeat runs on seamlessly), and for a counted
// repeat it is the tail followed by the repeats.
bool MixerSoundService::startMixing(int channel, Play& play) {
    const Mix_Chunk& whole = *play.clip->chunk;
    const auto frame = static_cast<std::size_t>(frameBytes_);
    const std::size_t frames = whole.alen / frame;
    const std::size_t total = frames * frame;
    const auto startFrame = std::min<std::size_t>(
        frames - 1, static_cast<std::size_t>(std::llround(play.startMs * frequency_ / 1000.0)));
    const std::size_t offset = startFrame * frame;

    Mix_Chunk* toMix = play.clip->chunk.get();
    int loops = play.loops;
    if (offset > 0) {
        Uint8* data = whole.abuf;
        if (play.loops == 0) {
            play.part.reset(Mix_QuickLoad_RAW(data + offset, static_cast<Uint32>(total - offset)));
        } else {
            if (play.loops < 0) {
                play.buffer.reserve(total);
                play.buffer.assign(data + offset, data + total);
                play.buffer.insert(play.buffer.end(), data, data + offset);
            } else {
                const std::size_t tail = total - offset;
                const std::size_t fit = (std::max(kMostCopiedBytes, tail) - tail) / total;
                const auto repeats = std::min<std::size_t>(static_cast<std::size_t>(play.loops), fit);
                play.buffer.reserve(tail + repeats * total);
                play.buffer.assign(data + offset, data + total);
                for (std::size_t r = 0; r < repeats; ++r)
                    play.buffer.insert(play.buffer.end(), data, data + total);
                loops = 0;
            }
            play.part.reset(Mix_QuickLoad_RAW(play.buffer.data(),
                                              static_cast<Uint32>(play.buffer.size())));
        }
        if (!play.part) return false;
        toMix = play.part.get();
    }
    Mix_Volume(channel, mixVolume(play.volume * global_));
    applyPan(channel, play.pan);
    return Mix_PlayChannel(channel, toMix, loops) == channel;
}

std::optional<int> MixerSoundService::claimChannel(const std::string& name) {
    const auto channel = freeChannel();
    if (!channel) {
        reportOnce("#busy", "all " + std::to_string(slots_.size()) +
                                " channels are busy; some sounds are not played");
        return std::nullopt;
    }
    auto& slot = slots_[static_cast<std::size_t>(*channel)];
    slot.emplace();
    slot->id = nextId_++;
    slot->name = name;
    return channel;
}

ChannelId MixerSoundService::play(const std::string& name, int loops, double startMs,
                                  double volume, double pan) {
    const Clip* clip = clipFor(name);
    if (!clip) return {};
    const auto channel = claimChannel(name);
    if (!channel) return {};
    auto& slot = slots_[static_cast<std::size_t>(*channel)];
    Play& p = *slot;
    p.clip = clip;
    p.startMs = wrapStartMs(startMs, clip->lengthMs);
    p.loops = clampLoops(loops);
    p.startedAt = ticks_();
    p.volume = clampVolume(volume);
    p.pan = clampPan(pan);
    if (clip->chunk->alen < static_cast<Uint32>(frameBytes_)) {
        // The mixer refuses an empty chunk; the play still ends, at the next update.
        endedWithoutMixing_.push_back(*channel);
    } else if (!startMixing(*channel, p)) {
        reportOnce(name + "#play", "cannot play '" + name + "': " + Mix_GetError());
        slot.reset();
        return {};
    }
    return ChannelId{p.id};
}

ChannelId MixerSoundService::playPcm(std::vector<std::int16_t> interleaved, int rate,
                                     int channels, double volume) {
    if (rate <= 0 || channels < 1 || channels > 2 || interleaved.size() < static_cast<std::size_t>(channels))
        return {};
    int deviceRate = 0, deviceChannels = 0;
    Uint16 deviceFormat = 0;
    if (Mix_QuerySpec(&deviceRate, &deviceFormat, &deviceChannels) == 0) return {};
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(channels), rate, deviceFormat,
                          static_cast<Uint8>(deviceChannels), deviceRate) < 0) {
        reportOnce("#pcm", std::string("cannot convert a soundtrack: ") + SDL_GetError());
        return {};
    }
    const std::size_t bytes = interleaved.size() * sizeof(std::int16_t);
    std::vector<std::uint8_t> buffer(bytes * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(buffer.data(), interleaved.data(), bytes);
    interleaved = {};
    if (cvt.needed != 0) {
        cvt.buf = buffer.data();
        cvt.len = static_cast<int>(bytes);
        if (SDL_ConvertAudio(&cvt) != 0) return {};
        buffer.resize(static_cast<std::size_t>(cvt.len_cvt));
    } else {
        buffer.resize(bytes);
    }
    const std::size_t frame = static_cast<std::size_t>(frameBytes_);
    buffer.resize(buffer.size() / frame * frame);
    if (buffer.empty()) return {};
    const auto channel = claimChannel("(pcm)");
    if (!channel) return {};
    auto& slot = slots_[static_cast<std::size_t>(*channel)];
    Play& p = *slot;
    p.buffer = std::move(buffer);
    MixChunkPtr chunk(Mix_QuickLoad_RAW(p.buffer.data(), static_cast<Uint32>(p.buffer.size())));
    if (!chunk) {
        slot.reset();
        return {};
    }
    // Whole frames: a trailing partial frame is not played.
    // NOLINTNEXTLINE(bugprone-integer-division)
    const double lengthMs = static_cast<double>(p.buffer.size() / frame) * 1000.0 / frequency_;
    p.ownClip = std::make_unique<Clip>(Clip{std::move(chunk), lengthMs});
    p.clip = p.ownClip.get();
    p.startedAt = ticks_();
    p.volume = clampVolume(volume);
    if (!startMixing(*channel, p)) {
        reportOnce("#pcm-play", std::string("cannot play a soundtrack: ") + Mix_GetError());
        slot.reset();
        return {};
    }
    return ChannelId{p.id};
}

void MixerSoundService::stop(ChannelId channel) {
    const auto ch = channelOf(channel);
    if (!ch) return;
    Play& p = *slots_[static_cast<std::size_t>(*ch)];
    if (p.stopped) return;
    p.stopped = true;
    p.done = nullptr;
    // The slot is freed when update() sees the end the halt reports.
    Mix_HaltChannel(*ch);
}

void MixerSoundService::stopAll() {
    for (const auto& slot : slots_)
        if (slot && !slot->stopped) stop(ChannelId{slot->id});
}

void MixerSoundService::setVolume(ChannelId channel, double volume) {
    const auto ch = channelOf(channel);
    if (!ch) return;
    Play& p = *slots_[static_cast<std::size_t>(*ch)];
    p.volume = clampVolume(volume);
    if (!p.stopped) Mix_Volume(*ch, mixVolume(p.volume * global_));
}

void MixerSoundService::setPan(ChannelId channel, double pan) {
    const auto ch = channelOf(channel);
    if (!ch) return;
    Play& p = *slots_[static_cast<std::size_t>(*ch)];
    p.pan = clampPan(pan);
    if (!p.stopped) applyPan(*ch, p.pan);
}

double MixerSoundService::position(ChannelId channel) const {
    const auto ch = channelOf(channel);
    if (!ch) return 0;
    const Play& p = *slots_[static_cast<std::size_t>(*ch)];
    if (p.stopped) return 0;
    return playPositionMs(p.clip->lengthMs, p.startMs, p.loops, ticks_() - p.startedAt);
}

bool MixerSoundService::playing(ChannelId channel) const {
    const auto ch = channelOf(channel);
    return ch && !slots_[static_cast<std::size_t>(*ch)]->stopped;
}

void MixerSoundService::setCompletion(ChannelId channel, std::function<void()> done) {
    const auto ch = channelOf(channel);
    if (!ch) return;
    Play& p = *slots_[static_cast<std::size_t>(*ch)];
    if (!p.stopped) p.done = std::move(done);
}

void MixerSoundService::setGlobalVolume(double volume) {
    global_ = clampVolume(volume);
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i] && !slots_[i]->stopped)
            Mix_Volume(static_cast<int>(i), mixVolume(slots_[i]->volume * global_));
}

void MixerSoundService::update(double /*nowMs*/) {
    std::vector<int> ended = std::exchange(endedWithoutMixing_, {});
    {
        const std::lock_guard lock(queue_->mutex);
        ended.insert(ended.end(), queue_->channels.begin(), queue_->channels.end());
        queue_->channels.clear();
    }
    std::vector<std::function<void()>> calls;
    for (const int ch : ended) {
        if (ch < 0 || static_cast<std::size_t>(ch) >= slots_.size()) continue;
        auto& slot = slots_[static_cast<std::size_t>(ch)];
        if (!slot) continue;
        if (!slot->stopped && slot->done) calls.push_back(std::move(slot->done));
        // The mixer has let go of the channel, so its own chunk and copy can go.
        slot.reset();
    }
    // Handlers run after the bookkeeping, so they may start and stop sounds freely.
    for (auto& call : calls) call();
}

}  // namespace eng
