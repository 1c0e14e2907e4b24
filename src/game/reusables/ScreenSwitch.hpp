#pragma once
// The one door between screens (cover, lobby, station levels, and next the shop and the
// minigames). The screen that decides asks for the switch; the switch itself — dissolving the
// old picture away, tearing the old screen down, building the new one — is done here, between
// two parts of the frame, never from inside a callback of the screen that is going. A switch
// asked for while one is queued or under way is the same switch asked twice, and is dropped.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/display/WeakRef.hpp"
#include "engine/fx/PixelDissolve.hpp"
#include "engine/time/TimeRunner.hpp"

namespace eng {
class DisplayObject;
class Engine;
}  // namespace eng

namespace game {

struct ScreenChange {
    // The screen asking. If it is gone by the time the switch is performed, so is the switch:
    // whatever replaced it decided otherwise.
    std::weak_ptr<char> owner;
    // Dissolved away before the tear-down, when set.
    eng::WeakRef<eng::DisplayObject> dissolveOut;
    eng::DissolveParams dissolve;
    std::function<void()> tearDown;
    std::function<void()> build;
};

class ScreenSwitch {
public:
    ScreenSwitch() = default;
    ScreenSwitch(const ScreenSwitch&) = delete;
    ScreenSwitch& operator=(const ScreenSwitch&) = delete;

    // Queues the switch for the end of the part of the frame under way. False (and nothing
    // done) when a switch is already queued or dissolving.
    bool request(eng::Engine& engine, ScreenChange change);
    // A switch is queued or dissolving. One whose screen, or whose picture being dissolved,
    // has gone meanwhile will never be done, and does not count.
    [[nodiscard]] bool pending() const;

private:
    struct State {
        std::optional<ScreenChange> change;
        eng::TaskToken dissolving;
        bool dissolveStarted = false;
        // Which request the calls queued on the engine belong to: one that was replaced after
        // its screen went does nothing.
        std::uint64_t serial = 0;
    };
    static void start(eng::Engine& engine, const std::weak_ptr<State>& weak, std::uint64_t serial);
    static void perform(const std::weak_ptr<State>& weak, std::uint64_t serial);

    // Shared with the calls queued on the engine, which may outlive this object.
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace game
