/*
 * Carries one screen change from request to build, with an optional dissolve between. `request`
 * stores the change and queues `start`, which goes to `perform` directly or once the dissolve
 * ends. Queued calls hold the state weakly, so they do nothing once the switch object is gone.
 */
#include "game/reusables/ScreenSwitch.hpp"

#include "engine/app/Engine.hpp"

namespace game {

bool ScreenSwitch::pending() const {
    const auto& change = state_->change;
    if (!change || change->owner.expired()) return false;
    // A null `dissolveOut` before the dissolve starts means none was asked for; after it, the
    // picture has gone.
    return !(state_->dissolveStarted && change->dissolveOut == nullptr);
}

bool ScreenSwitch::request(eng::Engine& engine, ScreenChange change) {
    if (pending()) return false;
    state_->dissolving = {};
    state_->dissolveStarted = false;
    state_->change = std::move(change);
    const std::uint64_t serial = ++state_->serial;
    std::weak_ptr<State> weak = state_;
    engine.atFrameEnd([&engine, weak, serial] { start(engine, weak, serial); });
    return true;
}

void ScreenSwitch::start(eng::Engine& engine, const std::weak_ptr<State>& weak, std::uint64_t serial) {
    auto state = weak.lock();
    // If request 1 loses its owner and request 2 replaces it, the first call finds serial 2
    // against its own 1 and leaves the new change alone.
    if (!state || !state->change || state->serial != serial) return;
    ScreenChange& change = *state->change;
    if (change.owner.expired()) {
        state->change.reset();
        return;
    }
    if (change.dissolveOut == nullptr) {
        perform(weak, serial);
        return;
    }
    // The dissolve ends inside the timers' update; the screens change once that update is over.
    state->dissolveStarted = true;
    state->dissolving = engine.time().keep(eng::dissolve(*change.dissolveOut, change.dissolve, engine.time(), engine.visualRandom(),
                                     [&engine, weak, serial] { engine.atFrameEnd([weak, serial] { perform(weak, serial); }); }));
}

void ScreenSwitch::perform(const std::weak_ptr<State>& weak, std::uint64_t serial) {
    auto state = weak.lock();
    if (!state || !state->change || state->serial != serial) return;
    // Taken out first: the new screen may ask for the next switch while it is being built.
    ScreenChange change = std::move(*state->change);
    state->change.reset();
    state->dissolving = {};
    state->dissolveStarted = false;
    // Checked again because the owner may have gone during the dissolve.
    if (change.owner.expired()) return;
    if (change.tearDown) change.tearDown();
    if (change.build) change.build();
}

}  // namespace game
