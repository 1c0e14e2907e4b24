#pragma once
// What the game asks of sound: fire-and-forget effects, looping music that can be paused and
// resumed where it stopped, and a word when a sound has played to its end.
#include <compare>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// One play of one sound. Ids are never reused, so a stale id is harmless: it names nothing.
struct ChannelId {
    std::uint64_t value = 0;
    [[nodiscard]] bool valid() const { return value != 0; }
    friend auto operator<=>(const ChannelId&, const ChannelId&) = default;
};

// Holds a sound's completion handler: when the token goes (or is reset), the handler is never
// called and whatever it captured is released at once. A screen keeps it as a member, so a
// sound that ends after the screen went calls nothing. It may outlive the sound service.
class SoundToken {
public:
    SoundToken() = default;
    explicit SoundToken(std::shared_ptr<std::function<void()>> handler) : handler_(std::move(handler)) {}
    SoundToken(const SoundToken&) = delete;
    SoundToken& operator=(const SoundToken&) = delete;
    SoundToken(SoundToken&&) noexcept = default;
    SoundToken& operator=(SoundToken&&) noexcept = default;
    ~SoundToken() = default;
    void reset() { handler_.reset(); }
    // Whether a handler is held (it may already have run).
    [[nodiscard]] bool holds() const { return handler_ != nullptr; }

private:
    std::shared_ptr<std::function<void()>> handler_;
};

// `loops` for a sound that repeats until stopped.
inline constexpr int kLoopForever = -1;

// Every call comes from the main thread; completions are delivered from update(), never from
// the audio thread, so game code needs no locking.
class SoundService {
public:
    virtual ~SoundService() = default;

    // Starts the library sound `name` on a channel of its own; sounds already playing go on.
    // loops: 0 plays once, N repeats N more times, kLoopForever until stopped.
    // startMs: where in the sound to begin (wraps modulo its length; repeats start from the
    // top, so a resumed loop carries on exactly as if it had never stopped).
    // volume 0..1, pan -1 (left) .. 1 (right). A sound that is missing or unreadable gives an
    // invalid id and one line on stderr per name.
    virtual ChannelId play(const std::string& name, int loops = 0, double startMs = 0,
                           double volume = 1, double pan = 0) = 0;
    // Plays decoded samples (a video's soundtrack) once on a channel of its own, under the
    // global volume like any sound: 16-bit, `channels` (1 or 2) interleaved, at `rate` Hz.
    // Nothing to play, or a shape the device cannot take, gives an invalid id.
    virtual ChannelId playPcm(std::vector<std::int16_t> interleaved, int rate, int channels,
                              double volume = 1) = 0;
    // Ends only this channel. A stopped sound never reports completion.
    virtual void stop(ChannelId channel) = 0;
    virtual void stopAll() = 0;
    virtual void setVolume(ChannelId channel, double volume) = 0;
    virtual void setPan(ChannelId channel, double pan) = 0;
    // Ms into the sound (within one repeat); 0 for a channel that is not playing.
    [[nodiscard]] virtual double position(ChannelId channel) const = 0;
    // True from play() until the sound has been stopped or its end was delivered by update().
    [[nodiscard]] virtual bool playing(ChannelId channel) const = 0;
    // Calls `done` once, from update(), when the sound ends by itself after its last repeat,
    // as long as the token is kept. Not called for a stopped sound, nor for an id that is not
    // playing. Replaces an earlier one.
    [[nodiscard]] SoundToken onComplete(ChannelId channel, std::function<void()> done) {
        auto handler = std::make_shared<std::function<void()>>(std::move(done));
        setCompletion(channel, [weak = std::weak_ptr(handler)] {
            // A copy, so a handler that drops its own token still runs to its end.
            if (const auto h = weak.lock()) (*h)();
        });
        return SoundToken(std::move(handler));
    }
    // Multiplies every channel's volume, those already playing and those started later.
    virtual void setGlobalVolume(double volume) = 0;
    [[nodiscard]] virtual double globalVolume() const = 0;
    // Once per frame on the main thread, with the game clock.
    virtual void update(double nowMs) = 0;

protected:
    // What onComplete() hands over; the call it gets checks the token itself.
    virtual void setCompletion(ChannelId channel, std::function<void()> done) = 0;
};

}  // namespace eng
