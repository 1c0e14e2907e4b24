/*
 * Starts the music on construction and lets one button pause and resume it, keeping the place in
 * stoppedAt_. The same toggle sets _volE to 0 or 1, which EffectChannel reads at each play, so
 * effects already sounding keep the volume they began with.
 */
#include "game/reusables/playSoundB.hpp"

#include "engine/app/Engine.hpp"
#include "engine/library/Clip.hpp"
#include "game/reusables/VarClass.hpp"

namespace game {

playSoundB::playSoundB(eng::Engine& engine, VarClass& vars, std::string music, eng::Clip& button)
    : engine_(engine), vars_(vars), music_(std::move(music)), button_(&button) {
    playFromStart();
    wrapper_.emplace(button, [this] { toggle(); }, false, false, this);
}

void playSoundB::playFromStart() { channel_ = engine_.sound().play(music_, kRepeats); }

void playSoundB::toggle() {
    const bool buttonThere = button_ != nullptr;
    if (playing_) {
        if (buttonThere) button_->gotoAndStop(2);
        playing_ = false;
        // The position is read before the stop, while the channel is still playing, since resuming
        // depends on it.
        stoppedAt_ = engine_.sound().position(channel_);
        engine_.sound().stop(channel_);
        vars_._volE = 0;
    } else {
        if (buttonThere) button_->gotoAndStop(1);
        playing_ = true;
        channel_ = engine_.sound().play(music_, 0, stoppedAt_);
        vars_._volE = 1;
        // After the single pass from where it stopped, the music starts over and loops.
        resumed_ = engine_.sound().onComplete(channel_, [this] { playFromStart(); });
    }
}

eng::ChannelId EffectChannel::play(const std::string& name) {
    last_ = engine_.sound().play(name, 0, 0, vars_._volE, 0);
    return last_;
}

// Effects started before the last one are left to finish.
void EffectChannel::stop() { engine_.sound().stop(last_); }

}  // namespace game
