#pragma once
// Steps chained on the end of a sound: the screen's next step runs when its effect has played
// to the end, or on the next update when it cannot play (no device, no such sound), so a
// missing sound never stalls a screen. Pending steps end with reset() or with their owner.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/SoundService.hpp"
#include "engine/time/TimeRunner.hpp"

namespace eng {
class Engine;
}

namespace game {

class EffectChannel;

class SoundSteps {
public:
    SoundSteps(eng::Engine& engine, EffectChannel& effects) : engine_(engine), effects_(effects) {}
    SoundSteps(const SoundSteps&) = delete;
    SoundSteps& operator=(const SoundSteps&) = delete;

    // Plays the effect `name` and runs `then` when it completes; gives the channel.
    eng::ChannelId playThen(const std::string& name, std::function<void()> then);
    // Forgets every step still waiting: none of them runs.
    void reset();

private:
    eng::Engine& engine_;
    EffectChannel& effects_;
    std::vector<eng::TaskToken> fallbacks_;
    std::vector<eng::SoundToken> waiting_;
};

}  // namespace game
