#pragma once
// The bonus launcher that may follow a station level: it announces a bonus, picks one of the
// four bonus games into `_gameSelect` and sends `closeBonus` on the level's layout when the
// announcement has ended. The quick-time event and the lucky cards are already running by then,
// unseen; the spin wheel and the scratch card wait with their one free play.
#include <memory>

#include "engine/audio/SoundService.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/WeakRef.hpp"
#include "engine/event/EventDispatcher.hpp"
#include "game/reusables/minigames/minigameClass.hpp"
#include "game/reusables/minigames/minigameRules.hpp"
#include "game/reusables/playSoundB.hpp"

namespace eng {
class Clip;
class Engine;
}  // namespace eng

namespace game {

class VarClass;

inline constexpr const char* kCloseBonus = "closeBonus";

class bonusGameClass : public eng::DisplayObject {
public:
    static constexpr const char* kFinalAnim = "finalAnim";

    bonusGameClass(eng::Engine& engine, VarClass& vars, eng::DisplayObject& layout);

    [[nodiscard]] minigames::Bonus bonus() const { return bonus_; }

private:
    void onFinalAnim();

    eng::Engine& engine_;
    EffectChannel effects_;
    minigames::Bonus bonus_ = minigames::Bonus::QuickTime;
    eng::WeakRef<eng::DisplayObject> announcement_;
    eng::ChannelId trumpet_;
    eng::ListenerToken finalAnim_;
};

// The launcher for `layout`.
[[nodiscard]] std::unique_ptr<eng::DisplayObject> makeBonusGame(eng::Engine& engine, VarClass& vars,
                                                                eng::DisplayObject& layout);

}  // namespace game
