/*
 * Turns play requests into SDL_mixer channels, while a clock decides where each play has got to. A
 * play is a record in plays_; catchUp() works out its offset from the clock, takes a channel and
 * starts the mixing, either within the request or from a later update(). Ends travel back from the
 * audio thread as channel numbers in a locked queue, and update() matches them to plays through
 * owners_. The rest of the state belongs to the thread that calls the service, so update() must be
 * called regularly: it frees channels, takes the worker's results and runs the completion
 * handlers.
 */
#include "engine/audio/MixerSoundService.hpp"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <iostream>
#include <mutex>
#include <utility>

#include "engine/audio/MixerApi.hpp"
#include "engine/audio/MixerWorker.hpp"
#include "engine/audio/PlaybackTime.hpp"
#include "engine/audio/SoundFiles.hpp"
#include "engine/audio/SoundLevels.hpp"

namespace eng {

// Channel numbers the audio thread has reported ended, waiting for update().
struct MixerEndQueue {
    // Held just long enough to add or copy numbers. It must not be held across a call that can end
    // a channel, because such a call can run channelEnded(), which locks it again.
    std::mutex mutex;
    // Kept with room for every channel: each play reports once and its channel stays taken
    // until update() has read the report, so the audio thread never has to allocate.
    std::vector<int> channels;
};

namespace {

constexpr int kFirstChannels = 32;
// Doubling from 32 reaches this ceiling in three steps: 64, 128, 256.
constexpr int kMostChannels = 256;
// A resumed, finitely repeating play is copied out whole; this bounds that copy.
constexpr std::size_t kMostCopiedBytes = std::size_t{64} << 20;

// SDL_mixer's end hook is a bare function pointer with no user data, and the library drives a
// single device, so the open service's queue is reached through this one slot.
std::atomic<MixerEndQueue*> openQueue{nullptr};
// Taken by the one service that may open the device.
std::atomic<bool> deviceHeld{false};

// Does no more than note the number, since it can run on the audio thread, where plays_ and
// owners_ must not be touched. The acquire load pairs with the release store in deviceOpened(), so
// a queue seen here already has its room reserved.
void SDLCALL channelEnded(int channel) {
    MixerEndQueue* queue = openQueue.load(std::memory_order_acquire);
    if (!queue) return;
    const std::lock_guard lock(queue->mutex);
    queue->channels.push_back(channel);
}

double sdlTicks() { return static_cast<double>(SDL_GetTicks64()); }

// Scales to the mixer's integer range, where MIX_MAX_VOLUME is 128: a volume of 0.5 becomes 64.
int mixVolume(double v) { return static_cast<int>(std::lround(clampVolume(v) * MIX_MAX_VOLUME)); }

}  // namespace

void MixChunkFree::operator()(Mix_Chunk* chunk) const {
    // A chunk exists only once the library is loaded.
    if (chunk != nullptr) mixerApi()->freeChunk(chunk);
}

// An empty tick source falls back to SDL's counter and a null loader to mixerApi(), so neither
// needs a check later on.
MixerSoundService::MixerSoundService(Key, std::filesystem::path soundDir, TickSource ticks, ApiLoader loader)
    : soundDir_(std::move(soundDir)),
      ticks_(ticks ? std::move(ticks) : TickSource(sdlTicks)),
      loader_(loader != nullptr ? loader : &mixerApi),
      queue_(std::make_unique<MixerEndQueue>()) {}

std::unique_ptr<MixerSoundService> MixerSoundService::open(std::filesystem::path assetDir, TickSource ticks) {
    // The exchange claims the device and tests for another holder in one step. From the moment the
    // service exists its destructor gives the claim back, so the null return after a failed open
    // leaves the device free to be tried again.
    if (deviceHeld.exchange(true)) {
        std::cerr << "sound: the audio device is already open\n";
        return nullptr;
    }
    auto service = std::make_unique<MixerSoundService>(Key{}, std::move(assetDir) / "sounds", std::move(ticks),
                                                       nullptr);
    MixerDeviceFormat deviceFormat;
    const MixerApi* api = openMixerDevice(service->loader_, deviceFormat, kFirstChannels);
    if (api == nullptr) return nullptr;
    service->deviceOpened(api, deviceFormat);
    return service;
}

std::unique_ptr<MixerSoundService> MixerSoundService::deferred(std::filesystem::path assetDir, TickSource ticks,
                                                               ApiLoader loader) {
    if (deviceHeld.exchange(true)) {
        std::cerr << "sound: the audio device is already open\n";
        return nullptr;
    }
    auto service = std::make_unique<MixerSoundService>(Key{}, std::move(assetDir) / "sounds", std::move(ticks),
                                                       loader);
    // With this set, play() queues decoding for the worker instead of doing it on the calling
    // thread. The worker object exists from here on, but its thread waits for startDevice().
    service->deferred_ = true;
    service->worker_ = std::make_unique<MixerWorker>(service->loader_, kFirstChannels);
    return service;
}

// The order matters: the queue gets its room and is published before the hook is set, so the first
// report already finds a place to go. A frame is one sample for each output channel, so 16-bit
// stereo gives 2 * 16 / 8 = 4 bytes.
void MixerSoundService::deviceOpened(const MixerApi* api, const MixerDeviceFormat& deviceFormat) {
    api_ = api;
    frequency_ = deviceFormat.frequency;
    format_ = deviceFormat.format;
    outChannels_ = deviceFormat.channels;
    owners_.assign(static_cast<std::size_t>(std::max(0, deviceFormat.mixerChannels)), 0);
    frameBytes_ = std::max(1, outChannels_ * static_cast<int>(SDL_AUDIO_BITSIZE(format_) / 8));
    queue_->channels.reserve(owners_.size());
    openQueue.store(queue_.get(), std::memory_order_release);
    api_->channelFinished(channelEnded);
}

MixerSoundService::~MixerSoundService() {
    if (worker_) {
        // The worker may have opened the device since update() last looked: it is closed too.
        worker_->thread = {};
        takeFromWorker();
        worker_.reset();
    }
    if (api_ != nullptr) {
        // Taking the hook away holds the audio lock, so no report is under way once it returns.
        api_->channelFinished(nullptr);
        openQueue.store(nullptr, std::memory_order_release);
        // The mixer reads memory that the plays and clips own, so channels are halted before
        // either is freed. Plays go before clips because they point into them, and both go before
        // the library is shut down, as their chunks are freed through it.
        api_->haltChannel(-1);
        plays_.clear();
        clips_.clear();
        api_->closeAudio();
        api_->quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    deviceHeld.store(false);
}

void MixerSoundService::startDevice() {
    // Does nothing for a service made by open(), which has no worker, nor on a second call.
    if (!worker_ || deviceStarted_) return;
    deviceStarted_ = true;
    {
        const std::lock_guard lock(worker_->mutex);
        worker_->openAsked = true;
    }
    worker_->start();
}

void MixerSoundService::waitForWorker() {
    if (!worker_) return;
    std::unique_lock lock(worker_->mutex);
    // Without a running thread nothing would ever signal idle, and sounds already queued would
    // keep this waiting for good.
    if (!worker_->thread.joinable()) return;
    worker_->idle.wait(lock, [&] { return !worker_->busy && !worker_->hasWork(); });
}

void MixerSoundService::takeFromWorker() {
    // The flag spares update() the lock on frames with nothing new. It is cleared before the
    // results are read, so news raised in the meantime stays up for the next call.
    if (!worker_ || !worker_->news.exchange(false, std::memory_order_acquire)) return;
    std::vector<MixerWorker::Decoded> decoded;
    {
        const std::lock_guard lock(worker_->mutex);
        // The device is taken before the decoded sounds below, because addClip() needs its
        // frequency and frame size to work out their lengths. deviceTaken keeps the hook and the
        // channel table from being set up twice.
        if (worker_->device != MixerWorker::Device::Unknown && !worker_->deviceTaken) {
            worker_->deviceTaken = true;
            if (worker_->device == MixerWorker::Device::Open) {
                deviceOpened(worker_->api, worker_->deviceFormat);
            } else {
                deviceRefused_ = true;
            }
        }
        // Moved out under the lock and handled after it, so the worker is not held up by the
        // bookkeeping or by writing to stderr.
        decoded = std::exchange(worker_->decoded, {});
    }
    for (auto& d : decoded) {
        if (d.chunk) {
            addClip(d.name, std::move(d.chunk));
        } else {
            // Plays already waiting for this name are turned silent by the loop in update(), and
            // later requests for it are refused at once.
            unplayable_.insert(d.name);
            reportOnce(d.name, d.error);
        }
    }
}

void MixerSoundService::reportOnce(const std::string& key, const std::string& message) {
    // The key is a sound's name or a marker such as "#busy", so a condition met again on later
    // frames is printed once.
    if (reported_.insert(key).second) std::cerr << "sound: " << message << '\n';
}

void MixerSoundService::addClip(const std::string& name, MixChunkPtr chunk) {
    // Whole frames: a trailing partial frame is not played.
    // NOLINTNEXTLINE(bugprone-integer-division)
    const double frames = static_cast<double>(chunk->alen / static_cast<Uint32>(frameBytes_));
    // With 4-byte frames at 44100 Hz, a chunk of 176400 bytes is 44100 frames, or 1000 ms. Plays
    // keep pointers to the stored clip; they stay good as the map grows, because unordered_map
    // does not move its elements when it rehashes. Clips must therefore not be erased while a play
    // may use them.
    const double lengthMs = frequency_ > 0 ? frames * 1000.0 / frequency_ : 0.0;
    clips_.emplace(name, Clip{std::move(chunk), lengthMs});
}

void MixerSoundService::wantClip(const std::string& name, const std::filesystem::path& file) {
    // asked_ lets a name through once, so ten plays of a sound that is still being decoded queue
    // one job. After a refused device nothing would be heard, so nothing is queued.
    if (deviceRefused_ || !asked_.insert(name).second) return;
    {
        const std::lock_guard lock(worker_->mutex);
        worker_->decodes.emplace_back(name, file);
    }
    worker_->wake.notify_one();
}

// Gives the lowest channel without an owner, or grows the mixer. With all 32 taken it asks for 64
// and returns 32, the first of the new ones. The channel is not marked as taken here: catchUp()
// does that once the sound has started.
std::optional<int> MixerSoundService::freeChannel() {
    for (std::size_t i = 0; i < owners_.size(); ++i)
        if (owners_[i] == 0) return static_cast<int>(i);
    const int have = static_cast<int>(owners_.size());
    if (have >= kMostChannels) return std::nullopt;
    const int got = api_->allocateChannels(std::min(kMostChannels, std::max(kFirstChannels, have * 2)));
    if (got <= have) return std::nullopt;
    {
        // More channels can mean more reports between two updates, so the queue's room grows
        // before a new channel is used. allocateChannels() was called outside this lock.
        const std::lock_guard lock(queue_->mutex);
        queue_->channels.reserve(static_cast<std::size_t>(got));
    }
    owners_.resize(static_cast<std::size_t>(got), 0);
    return have;
}

MixerSoundService::Play* MixerSoundService::find(ChannelId channel) {
    const auto it = plays_.find(channel.value);
    return it != plays_.end() ? &it->second : nullptr;
}

const MixerSoundService::Play* MixerSoundService::find(ChannelId channel) const {
    const auto it = plays_.find(channel.value);
    return it != plays_.end() ? &it->second : nullptr;
}

// Chunks cannot seek, so a play that starts part-way mixes a chunk of its own that begins at
// the offset: for a single play it points into the decoded sound, for a loop it is the sound
// rotated to begin at the offset (so every repeat runs on seamlessly), and for a counted
// repeat it is the tail followed by the repeats.
bool MixerSoundService::startMixing(int channel, Play& play, double offsetMs, int loops) {
    // Needs at least one whole frame in the chunk, which catchUp() checks; with none, frames - 1
    // would wrap round. The offset is rounded to a frame and held to the last one, so channels are
    // not swapped: 500 ms at 44100 Hz is frame 22050, or byte 88200 with 4-byte frames.
    const Mix_Chunk& whole = *play.clip->chunk;
    const auto frame = static_cast<std::size_t>(frameBytes_);
    const std::size_t frames = whole.alen / frame;
    const std::size_t total = frames * frame;
    const auto startFrame = std::min<std::size_t>(
        frames - 1, static_cast<std::size_t>(std::max(0LL, std::llround(offsetMs * frequency_ / 1000.0))));
    const std::size_t offset = startFrame * frame;

    Mix_Chunk* toMix = play.clip->chunk.get();
    if (offset > 0) {
        Uint8* data = whole.abuf;
        if (loops == 0) {
            play.part.reset(api_->quickLoadRaw(data + offset, static_cast<Uint32>(total - offset)));
        } else {
            // An endless loop of A B C D that starts at C is mixed as C D A B.
            if (loops < 0) {
                play.buffer.reserve(total);
                play.buffer.assign(data + offset, data + total);
                play.buffer.insert(play.buffer.end(), data, data + offset);
            } else {
                const std::size_t tail = total - offset;
                // The inner max keeps the unsigned subtraction from wrapping when the tail alone
                // is over the limit. A 1 MiB sound started halfway with 3 repeats has a tail of
                // 0.5 MiB and room for 63 repeats, so all 3 are copied and the buffer is 3.5 MiB.
                const std::size_t fit = (std::max(kMostCopiedBytes, tail) - tail) / total;
                const auto repeats = std::min<std::size_t>(static_cast<std::size_t>(loops), fit);
                play.buffer.reserve(tail + repeats * total);
                play.buffer.assign(data + offset, data + total);
                for (std::size_t r = 0; r < repeats; ++r)
                    play.buffer.insert(play.buffer.end(), data, data + total);
                // The repeats are now in the buffer itself; leaving the count would play them
                // again.
                loops = 0;
            }
            play.part.reset(api_->quickLoadRaw(play.buffer.data(), static_cast<Uint32>(play.buffer.size())));
        }
        if (!play.part) return false;
        toMix = play.part.get();
    }
    // Both levels are set before the sound starts, so its first samples are already right. A mixer
    // channel keeps the volume of its previous sound, so it has to be set for each play.
    api_->volume(channel, mixVolume(play.volume * global_));
    // A pan of 0.5 gives 128 on the left and 255 on the right. setPan() repeats this sum, so the
    // two must be changed together.
    const double p = clampPan(play.pan);
    // Full level on the near side, fading out on the far one: a centred sound stays at full volume.
    api_->setPanning(channel, static_cast<Uint8>(std::lround(255 * std::min(1.0, 1.0 - p))),
                     static_cast<Uint8>(std::lround(255 * std::min(1.0, 1.0 + p))));
    return api_->playChannelTimed(channel, toMix, loops, -1) == channel;
}

// True means only that there is time left, not that the play is heard: without a channel, or when
// mixing fails, it returns true with silent set. Callers that care must look at silent as well.
bool MixerSoundService::catchUp(std::uint64_t id, Play& play) {
    const double length = play.lengthMs;
    const double at = std::max(0.0, elapsed(play));
    if (at >= playDurationMs(length, play.startMs, play.loops)) return false;
    play.silent = true;  // unless it is mixed below
    if (!(length > 0) || play.clip->chunk->alen < static_cast<Uint32>(frameBytes_)) return true;
    // Where the play has got to: the offset into the sound and the repeats still to come.
    const double first = length - play.startMs;
    double offset = play.startMs + at;
    int loops = play.loops;
    // Take a 1000 ms sound started at 200 with 3 repeats, 2500 ms on. The first pass took 800,
    // which leaves 1700: one whole repeat and 700 ms of the next. So offset is 700 and loops is 3
    // - 1 - 1 = 1. A negative count is left alone and stays endless.
    if (at >= first) {
        const double after = at - first;
        const double whole = std::floor(after / length);
        offset = after - whole * length;
        if (loops >= 0) loops = std::max(0, loops - 1 - static_cast<int>(whole));
    }
    const auto channel = freeChannel();
    if (!channel) {
        reportOnce("#busy", "all " + std::to_string(owners_.size()) + " channels are busy; some sounds are not played");
        return true;
    }
    if (!startMixing(*channel, play, offset, loops)) {
        reportOnce(play.name + "#play", "cannot play '" + play.name + "': " + SDL_GetError());
        play.part.reset();
        return true;
    }
    // Set after the mixing has begun, which is soon enough: the audio thread only queues the
    // number, and update() reads owners_ later on this same thread.
    owners_[static_cast<std::size_t>(*channel)] = id;
    play.channel = channel;
    play.silent = false;
    return true;
}

// Finds the sound's length first, from the decoded clip or else the file's header, since the clock
// alone carries the play until it is mixed. An empty ChannelId means that nothing was started.
ChannelId MixerSoundService::play(const std::string& name, int loops, double startMs, double volume,
                                  double pan) {
    if (unplayable_.contains(name)) return {};
    const Clip* clip = nullptr;
    if (const auto it = clips_.find(name); it != clips_.end()) clip = &it->second;
    double length = clip != nullptr ? clip->lengthMs : 0;
    if (clip == nullptr) {
        const auto file = findSoundFile(soundDir_, name);
        if (!file) {
            unplayable_.insert(name);
            reportOnce(name, "no sound named '" + name + "' in " + soundDir_.string());
            return {};
        }
        if (!deferred_) {
            MixChunkPtr chunk(decodeSound(*api_, *file));
            if (!chunk) {
                unplayable_.insert(name);
                reportOnce(name, file->string() + ": " + SDL_GetError());
                return {};
            }
            addClip(name, std::move(chunk));
            clip = &clips_.at(name);
            length = clip->lengthMs;
        } else {
            // Timed from the header until the worker has decoded it.
            auto known = headerLengths_.find(name);
            // The length is kept by name, so repeated plays of a sound that is still waiting do
            // not read the header again.
            if (known == headerLengths_.end()) {
                const auto header = soundFileDurationMs(*file);
                if (!header) {
                    unplayable_.insert(name);
                    reportOnce(name, file->string() + " is not a readable WAV or Ogg Vorbis file");
                    return {};
                }
                known = headerLengths_.emplace(name, *header).first;
            }
            length = known->second;
            wantClip(name, *file);
        }
    }
    const std::uint64_t id = nextId_++;
    Play& p = plays_[id];
    p.name = name;
    p.clip = clip;
    p.lengthMs = length;
    p.startMs = wrapStartMs(startMs, length);
    p.loops = clampLoops(loops);
    p.startedAt = ticks_();
    p.volume = clampVolume(volume);
    p.pan = clampPan(pan);
    p.silent = deviceRefused_;
    if (clip != nullptr && deviceOpen()) {
        catchUp(id, p);
        // A sound shorter than one frame also comes back silent, but that is no failure: it stays
        // as a play that just keeps time.
        if (p.silent && p.clip->chunk->alen >= static_cast<Uint32>(frameBytes_)) {
            // The device is there and the sound is decoded: not mixing it is a failure.
            plays_.erase(id);
            return {};
        }
    }
    return ChannelId{id};
}

bool MixerSoundService::convertPcm(Play& play) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(play.pcmChannels), play.pcmRate, format_,
                          static_cast<Uint8>(outChannels_), frequency_) < 0) {
        reportOnce("#pcm", std::string("cannot convert a soundtrack: ") + SDL_GetError());
        return false;
    }
    const std::size_t bytes = play.pcm.size() * sizeof(std::int16_t);
    // SDL converts in place and may need len_mult times the input along the way, so the buffer is
    // made that large from the start. It is cut to the real length afterwards.
    std::vector<std::uint8_t> buffer(bytes * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(buffer.data(), play.pcm.data(), bytes);
    // The samples are dropped before the conversion can fail. A caller that gets false must
    // therefore erase the play or mark it silent, or update() would look for its name among the
    // clips.
    play.pcm = {};
    if (cvt.needed != 0) {
        cvt.buf = buffer.data();
        cvt.len = static_cast<int>(bytes);
        if (SDL_ConvertAudio(&cvt) != 0) return false;
        buffer.resize(static_cast<std::size_t>(cvt.len_cvt));
    } else {
        buffer.resize(bytes);
    }
    const auto frame = static_cast<std::size_t>(frameBytes_);
    buffer.resize(buffer.size() / frame * frame);
    if (buffer.empty()) return false;
    // Moved into the play before the chunk is made, because quickLoadRaw() keeps the pointer and
    // copies nothing. The buffer must not be refilled while the clip lives. startMixing() does not
    // do so here, since playPcm() leaves loops at 0 and that case only points into the sound.
    play.buffer = std::move(buffer);
    MixChunkPtr chunk(api_->quickLoadRaw(play.buffer.data(), static_cast<Uint32>(play.buffer.size())));
    if (!chunk) return false;
    // Whole frames: a trailing partial frame is not played.
    // NOLINTNEXTLINE(bugprone-integer-division)
    const double lengthMs = static_cast<double>(play.buffer.size() / frame) * 1000.0 / frequency_;
    play.ownClip = std::make_unique<Clip>(Clip{std::move(chunk), lengthMs});
    play.clip = play.ownClip.get();
    play.lengthMs = lengthMs;
    return true;
}

ChannelId MixerSoundService::playPcm(std::vector<std::int16_t> interleaved, int rate, int channels,
                                     double volume) {
    // Takes mono or stereo with at least one whole frame. The length counts frames, not samples:
    // 88200 stereo samples at 44100 Hz last 1000 ms.
    if (rate <= 0 || channels < 1 || channels > 2 || interleaved.size() < static_cast<std::size_t>(channels))
        return {};
    const std::uint64_t id = nextId_++;
    Play& p = plays_[id];
    p.name = "(pcm)";
    // Whole frames: a trailing partial frame is not played.
    // NOLINTNEXTLINE(bugprone-integer-division)
    p.lengthMs = static_cast<double>(interleaved.size() / static_cast<std::size_t>(channels)) * 1000.0 / rate;
    p.startedAt = ticks_();
    p.volume = clampVolume(volume);
    p.silent = deviceRefused_;
    // After a refused device the samples would never be used, so just the timing is kept.
    if (!deviceRefused_) {
        p.pcm = std::move(interleaved);
        p.pcmRate = rate;
        p.pcmChannels = channels;
    }
    if (deviceOpen()) {
        // convertPcm() has to come first, as it sets the clip that catchUp() reads.
        const bool mixed = convertPcm(p) && catchUp(id, p) && !p.silent;
        if (!mixed) {
            reportOnce("#pcm-play", std::string("cannot play a soundtrack: ") + SDL_GetError());
            plays_.erase(id);
            return {};
        }
    }
    return ChannelId{id};
}

void MixerSoundService::stop(ChannelId channel) {
    Play* p = find(channel);
    if (p == nullptr || p->stopped) return;
    // A play without a channel has nothing in the mixer and goes at once, its handler not called.
    // One that is being mixed has to stay until its end is reported, because the mixer may still
    // be reading its buffer.
    if (!p->channel) {
        plays_.erase(channel.value);
        return;
    }
    p->stopped = true;
    p->done = nullptr;
    // The play goes when update() sees the end the halt reports.
    api_->haltChannel(*p->channel);
}

void MixerSoundService::stopAll() {
    // The ids are gathered first because stop() can erase from plays_, which would break a loop
    // running over it.
    std::vector<ChannelId> all;
    for (const auto& [id, p] : plays_)
        if (!p.stopped) all.push_back(ChannelId{id});
    for (const ChannelId id : all) stop(id);
}

void MixerSoundService::setVolume(ChannelId channel, double volume) {
    Play* p = find(channel);
    if (p == nullptr) return;
    // Stored without the global volume, which is multiplied in when it is sent: 0.5 under a global
    // 0.5 reaches the mixer as 32. A waiting play gets the stored value when startMixing() runs.
    p->volume = clampVolume(volume);
    if (p->channel && !p->stopped) api_->volume(*p->channel, mixVolume(p->volume * global_));
}

void MixerSoundService::setPan(ChannelId channel, double pan) {
    Play* p = find(channel);
    if (p == nullptr) return;
    p->pan = clampPan(pan);
    if (p->channel && !p->stopped) {
        const double v = p->pan;
        api_->setPanning(*p->channel, static_cast<Uint8>(std::lround(255 * std::min(1.0, 1.0 - v))),
                         static_cast<Uint8>(std::lround(255 * std::min(1.0, 1.0 + v))));
    }
}

double MixerSoundService::position(ChannelId channel) const {
    const Play* p = find(channel);
    // Worked out from the clock rather than asked of the mixer, so waiting and silent plays move
    // on just as heard ones do.
    if (p == nullptr || p->stopped) return 0;
    return playPositionMs(p->lengthMs, p->startMs, p->loops, elapsed(*p));
}

bool MixerSoundService::playing(ChannelId channel) const {
    const Play* p = find(channel);
    // Also true for waiting and silent plays, and for a finished one until update() removes it.
    return p != nullptr && !p->stopped;
}

bool MixerSoundService::heard(ChannelId channel) const {
    const Play* p = find(channel);
    return p != nullptr && !p->stopped && p->channel.has_value();
}

void MixerSoundService::setCompletion(ChannelId channel, std::function<void()> done) {
    Play* p = find(channel);
    // The handler is run by update(), not by the audio thread. Stopping the play drops it.
    if (p != nullptr && !p->stopped) p->done = std::move(done);
}

void MixerSoundService::setGlobalVolume(double volume) {
    global_ = clampVolume(volume);
    for (const auto& [id, p] : plays_)
        if (p.channel && !p.stopped) api_->volume(*p.channel, mixVolume(p.volume * global_));
}

void MixerSoundService::update(double /*nowMs*/) {
    takeFromWorker();
    struct Ended {
        double atMs;
        std::uint64_t id;
    };
    std::vector<Ended> timedOut;
    for (auto& [id, p] : plays_) {
        // Plays on a channel end through the queue, not the clock, so each play has one way to
        // end.
        if (p.channel || p.stopped) continue;
        if (!p.silent && p.clip == nullptr) {
            // A play with samples of its own is not judged by its name, since "(pcm)" is only a
            // label.
            if (deviceRefused_ || (p.pcm.empty() && unplayable_.contains(p.name))) {
                p.silent = true;
            } else if (!p.pcm.empty()) {
                if (deviceOpen() && !convertPcm(p)) p.silent = true;
            } else if (const auto it = clips_.find(p.name); it != clips_.end()) {
                p.clip = &it->second;
                // The decoded length replaces the header's, and the start is wrapped again in case
                // it now lies past the end.
                p.lengthMs = it->second.lengthMs;
                p.startMs = wrapStartMs(p.startMs, p.lengthMs);
            }
        }
        // Waiting for its sound, or never to be heard: it ends when its time is up.
        if (!p.silent && p.clip != nullptr && deviceOpen() && catchUp(id, p)) continue;
        if (p.channel) continue;
        const double endAt = p.startedAt + playDurationMs(p.lengthMs, p.startMs, p.loops);
        if (ticks_() >= endAt) timedOut.push_back({endAt, id});
    }
    // Several plays can run out between two updates. Those that ended at 900 and 950 ms are called
    // in that order, and equal times go by id, the order in which they were started.
    std::sort(timedOut.begin(), timedOut.end(),
              [](const Ended& a, const Ended& b) { return a.atMs != b.atMs ? a.atMs < b.atMs : a.id < b.id; });
    std::vector<int> reported;
    {
        const std::lock_guard lock(queue_->mutex);
        if (!queue_->channels.empty()) {
            // Copied and cleared rather than swapped, so the queue keeps its reserved room and the
            // audio thread need not allocate.
            reported.assign(queue_->channels.begin(), queue_->channels.end());
            queue_->channels.clear();
        }
    }
    std::vector<std::function<void()>> calls;
    auto end = [&](std::uint64_t id) {
        const auto it = plays_.find(id);
        if (it == plays_.end()) return;
        // The handler is moved out before the erase destroys the play that holds it.
        if (!it->second.stopped && it->second.done) calls.push_back(std::move(it->second.done));
        // The mixer has let go of the channel, so the play's own chunk and copy can go.
        plays_.erase(it);
    };
    for (const Ended& e : timedOut) end(e.id);
    for (const int ch : reported) {
        if (ch < 0 || static_cast<std::size_t>(ch) >= owners_.size()) continue;
        // Frees the channel and learns its play in one step. Until here freeChannel() passes the
        // channel over, even though the mixer has finished with it.
        const std::uint64_t id = std::exchange(owners_[static_cast<std::size_t>(ch)], 0);
        if (id != 0) end(id);
    }
    // Handlers run after the bookkeeping, so they may start and stop sounds freely.
    for (auto& call : calls) call();
}

}  // namespace eng
