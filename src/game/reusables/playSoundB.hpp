#pragma once
#include "engine/display/WeakRef.hpp"
#include <optional>
#include <string>

#include "engine/audio/SoundService.hpp"
#include "game/reusables/ButtonClass.hpp"

namespace eng {
class Clip;
class Engine;
}

namespace game {

class VarClass;

// The background music and the one sound button that switches music and effects together.
class playSoundB {
public:
    static constexpr int kRepeats = 999;

    playSoundB(eng::Engine& engine, VarClass& vars, std::string music, eng::Clip& button);
    playSoundB(const playSoundB&) = delete;
    playSoundB& operator=(const playSoundB&) = delete;
    ~playSoundB() = default;

    void toggle();
    [[nodiscard]] bool playing() const { return playing_; }
    [[nodiscard]] eng::ChannelId channel() const { return channel_; }

private:
    void playFromStart();

    eng::Engine& engine_;
    VarClass& vars_;
    std::string music_;
    eng::WeakRef<eng::Clip> button_;
    eng::ChannelId channel_;
    bool playing_ = true;
    double stoppedAt_ = 0;
    eng::SoundToken resumed_;
    std::optional<ButtonClass> wrapper_;
};

// How every screen plays a short effect: once, from its start, at the effect volume, centred.
// A screen keeps one of these per kind of sound; a new effect does not cut the one before,
// and stop() ends only the effect started last.
class EffectChannel {
public:
    EffectChannel(eng::Engine& engine, const VarClass& vars) : engine_(engine), vars_(vars) {}
    eng::ChannelId play(const std::string& name);
    void stop();
    [[nodiscard]] eng::ChannelId last() const { return last_; }

private:
    eng::Engine& engine_;
    const VarClass& vars_;
    eng::ChannelId last_;
};

}  // namespace game
