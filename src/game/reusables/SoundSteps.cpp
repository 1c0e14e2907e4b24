#include "game/reusables/SoundSteps.hpp"

#include "engine/app/Engine.hpp"
#include "game/reusables/playSoundB.hpp"

namespace game {

eng::ChannelId SoundSteps::playThen(const std::string& name, std::function<void()> then) {
    const eng::ChannelId id = effects_.play(name);
    if (!engine_.sound().playing(id)) {
        std::erase_if(fallbacks_, [](const eng::TaskToken& t) { return !t.active(); });
        fallbacks_.emplace_back(engine_.time(), engine_.time().after(0, std::move(then)));
        return id;
    }
    engine_.sound().onComplete(id, [life = std::weak_ptr<char>(alive_), then = std::move(then)] {
        if (!life.expired()) then();
    });
    return id;
}

void SoundSteps::reset() {
    fallbacks_.clear();
    alive_ = std::make_shared<char>();
}

}  // namespace game
