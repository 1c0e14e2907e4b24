/*
 * Keeps sounds as timed entries on a clock that moves only in update, without producing any audio.
 * A start finds the sound's length, adds an entry to active_, and records itself in the history
 * and in a count per name. Position and end are then worked out from the stored start time,
 * length, offset and loops. update removes the entries whose time is up and calls their completion
 * handlers. Marks are saved copies of the start counts, compared later to tell whether a name has
 * started again.
 */
#include "engine/audio/HeadlessSoundService.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <utility>

#include "engine/audio/PlaybackTime.hpp"
#include "engine/audio/SoundFiles.hpp"
#include "engine/audio/SoundLevels.hpp"

namespace eng {

HeadlessSoundService::HeadlessSoundService(std::filesystem::path assetDir)
    : soundDir_(std::move(assetDir) / "sounds") {}

// A NaN or infinite length becomes 0, as does a negative one. Plays already started keep the
// length they copied, so a new value affects later starts only.
void HeadlessSoundService::setDuration(const std::string& name, double lengthMs) {
    lengths_[name] = std::isfinite(lengthMs) ? std::max(0.0, lengthMs) : 0.0;
}

// Lengths set or read earlier win over the file. A name that failed once is remembered in
// reported_, so its message is printed once and the disk is not searched again, though setDuration
// can still give it a length.
std::optional<double> HeadlessSoundService::lengthOf(const std::string& name) {
    if (auto it = lengths_.find(name); it != lengths_.end()) return it->second;
    if (reported_.contains(name)) return std::nullopt;
    std::optional<double> length;
    const auto file = findSoundFile(soundDir_, name);
    if (file) length = soundFileDurationMs(*file);
    if (!length) {
        reported_.insert(name);
        if (file)
            std::cerr << "sound: " << file->string() << " is not a readable WAV or Ogg Vorbis file\n";
        else
            std::cerr << "sound: no sound named '" << name << "' in " << soundDir_.string() << '\n';
        return std::nullopt;
    }
    lengths_[name] = *length;
    return length;
}

ChannelId HeadlessSoundService::play(const std::string& name, int loops, double startMs,
                                     double volume, double pan) {
    const auto length = lengthOf(name);
    if (!length) return {};
    Active a;
    a.name = name;
    a.lengthMs = *length;
    a.startMs = wrapStartMs(startMs, *length);
    a.loops = clampLoops(loops);
    a.atMs = now_;
    a.volume = clampVolume(volume);
    a.pan = clampPan(pan);
    history_.push_back({name, a.volume * global_, now_, a.startMs, a.loops});
    ++starts_[name];
    // Ids count up and are not reused, so an id whose play has ended cannot reach a newer one.
    const ChannelId id{nextId_++};
    active_.emplace(id.value, std::move(a));
    return id;
}

ChannelId HeadlessSoundService::playPcm(std::vector<std::int16_t> interleaved, int rate,
                                        int channels, double volume) {
    // At least one whole frame is needed. With 2 channels at a rate of 44100, 88200 samples make
    // 44100 frames, or 1000 ms, and one extra sample changes nothing.
    if (rate <= 0 || channels < 1 || channels > 2 || interleaved.size() < static_cast<std::size_t>(channels))
        return {};
    Active a;
    a.name = kPcmName;
    // Whole frames: a trailing partial frame is not played.
    // NOLINTNEXTLINE(bugprone-integer-division)
    a.lengthMs = static_cast<double>(interleaved.size() / static_cast<std::size_t>(channels)) *
                 1000.0 / rate;
    a.atMs = now_;
    a.volume = clampVolume(volume);
    history_.push_back({a.name, a.volume * global_, now_, 0, 0});
    ++starts_[a.name];
    const ChannelId id{nextId_++};
    active_.emplace(id.value, std::move(a));
    return id;
}

// Erasing the entry also drops its completion handler, which is not called: only plays that run
// out in update report their end.
void HeadlessSoundService::stop(ChannelId channel) { active_.erase(channel.value); }

void HeadlessSoundService::stopAll() { active_.clear(); }

void HeadlessSoundService::setVolume(ChannelId channel, double volume) {
    if (auto it = active_.find(channel.value); it != active_.end())
        it->second.volume = clampVolume(volume);
}

void HeadlessSoundService::setPan(ChannelId channel, double pan) {
    if (auto it = active_.find(channel.value); it != active_.end()) it->second.pan = clampPan(pan);
}

// Measured against the time of the last update, so it stands still between updates; a channel no
// longer active gives 0.
double HeadlessSoundService::position(ChannelId channel) const {
    const auto it = active_.find(channel.value);
    if (it == active_.end()) return 0;
    const Active& a = it->second;
    return playPositionMs(a.lengthMs, a.startMs, a.loops, now_ - a.atMs);
}

bool HeadlessSoundService::playing(ChannelId channel) const {
    return active_.contains(channel.value);
}

void HeadlessSoundService::setCompletion(ChannelId channel, std::function<void()> done) {
    if (auto it = active_.find(channel.value); it != active_.end())
        it->second.done = std::move(done);
}

void HeadlessSoundService::setGlobalVolume(double volume) { global_ = clampVolume(volume); }

// A time that is not finite leaves the clock where it was, but plays already due are still ended.
void HeadlessSoundService::update(double nowMs) {
    if (std::isfinite(nowMs)) now_ = nowMs;
    struct Ended {
        double endMs;
        std::uint64_t id;
        std::function<void()> done;
    };
    std::vector<Ended> ended;
    for (auto it = active_.begin(); it != active_.end();) {
        const Active& a = it->second;
        const double endMs = a.atMs + playDurationMs(a.lengthMs, a.startMs, a.loops);
        if (endMs <= now_) {
            // The handler is moved out before the erase destroys its entry.
            ended.push_back({endMs, it->first, std::move(it->second.done)});
            it = active_.erase(it);
        } else {
            ++it;
        }
    }
    // One update can pass several ends: with plays due at 300 and 120, update(500) calls the
    // handler for 120 first. Equal end times go by id, the earlier start first.
    std::sort(ended.begin(), ended.end(), [](const Ended& x, const Ended& y) {
        return x.endMs != y.endMs ? x.endMs < y.endMs : x.id < y.id;
    });
    // Handlers run after the bookkeeping, so they may start and stop sounds freely.
    for (Ended& e : ended)
        if (e.done) e.done();
}

std::optional<SoundStart> HeadlessSoundService::lastStart(const std::string& name) const {
    const auto it = std::find_if(history_.rbegin(), history_.rend(),
                                 [&](const SoundStart& s) { return s.name == name; });
    if (it == history_.rend()) return std::nullopt;
    return *it;
}

// A name never marked compares against 0. If the mark was taken at 2 starts, a third makes 3 > 2
// and the answer true, until the next mark stores 3.
bool HeadlessSoundService::startedSinceMark(const std::string& name) const {
    const auto started = starts_.find(name);
    if (started == starts_.end()) return false;
    const auto marked = marks_.find(name);
    return started->second > (marked == marks_.end() ? 0 : marked->second);
}

void HeadlessSoundService::mark(const std::string& name) {
    const auto started = starts_.find(name);
    marks_[name] = started == starts_.end() ? 0 : started->second;
}

// Playing channels show their volume times the present global volume, while history entries keep
// the product from their start, so the two can differ for one sound after setGlobalVolume.
nlohmann::json HeadlessSoundService::dump() const {
    nlohmann::json playingNow = nlohmann::json::array();
    for (const auto& [id, a] : active_) {
        playingNow.push_back({{"channel", id},
                              {"name", a.name},
                              {"volume", a.volume * global_},
                              {"pan", a.pan},
                              {"loops", a.loops},
                              {"positionMs", playPositionMs(a.lengthMs, a.startMs, a.loops,
                                                            now_ - a.atMs)}});
    }
    nlohmann::json started = nlohmann::json::array();
    for (const SoundStart& s : history_) {
        started.push_back({{"name", s.name},
                           {"volume", s.volume},
                           {"atMs", s.atMs},
                           {"startMs", s.startMs},
                           {"loops", s.loops}});
    }
    return {{"globalVolume", global_}, {"playing", playingNow}, {"history", started}};
}

}  // namespace eng
