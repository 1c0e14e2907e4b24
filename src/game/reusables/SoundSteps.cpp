/*
 * Chains a step to an effect's end, holding its token in `waiting_`, or in `fallbacks_` when the
 * effect is not playing.
 */
#include "game/reusables/SoundSteps.hpp"

#include "engine/app/Engine.hpp"
#include "game/reusables/playSoundB.hpp"

namespace game {

eng::ChannelId SoundSteps::playThen(const std::string& name, std::function<void()> then) {
    const eng::ChannelId id = effects_.play(name);
    if (!engine_.sound().playing(id)) {
        // Spent tokens are swept before each new one, so silent sounds do not pile them up.
        std::erase_if(fallbacks_, [](const eng::TaskToken& t) { return !t.active(); });
        fallbacks_.push_back(engine_.time().delay(0, std::move(then)));
        return id;
    }
    waiting_.push_back(engine_.sound().onComplete(id, std::move(then)));
    return id;
}

void SoundSteps::reset() {
    fallbacks_.clear();
    waiting_.clear();
}

}  // namespace game
