#pragma once
// The lobby's side of the minigames, as a lobby add-on: btGames opens the menu over the module
// root, a level game's entry fee is asked for in the cost pop-up, the chosen game runs on the
// root, and its end takes the player back (the coins bounce, the task step runs).
//
// The lobby stays live beneath for its arrivals, timers and countdowns, but not for presses:
// the menu, the cost pop-up and every game screen cover the stage and take every press, and
// btGames itself stays detached from its press until the hand-off is over, so no second menu
// can open over a cost pop-up or a running game and overwrite the game in hand.
#include <vector>

#include "engine/display/WeakRef.hpp"
#include "engine/event/EventDispatcher.hpp"
#include "engine/time/TimeRunner.hpp"
#include "game/reusables/playSoundB.hpp"
#include "game/specialized/LobbyAddOn.hpp"

namespace eng {
class DisplayObject;
}

namespace game {

class DressupGameMinigames : public LobbyAddOn {
public:
    explicit DressupGameMinigames(const LobbyContext& context);
    ~DressupGameMinigames() override;

    void enable(const LobbyHud& hud) override;
    bool take(LobbyStep step, int station) override;

    static constexpr double kBounceMs = 1000;  // out 0.5 s, back 0.5 s
    // How long a game just opened ignores presses on its controls: a double tap's second tap.
    static constexpr double kSettleMs = 250;

    enum class Phase { Idle, Menu, Cost, Playing };
    [[nodiscard]] Phase phase() const { return phase_; }

private:
    void openMenu();
    void closeMenu();
    void onSelect();
    void openCost();
    void onCostClose();
    void onCostPlay();
    void startGame();
    void onCloseGame();
    void onFinalGame();
    void dropGame();
    void detach();
    void handBack();

    eng::Engine& engine_;
    VarClass& vars_;
    eng::WeakRef<eng::Clip> root_;
    std::function<void()> taskStep_;
    EffectChannel effects_;
    Phase phase_ = Phase::Idle;
    eng::WeakRef<eng::Clip> games_;  // btGames
    eng::WeakRef<eng::DisplayObject> menu_;
    eng::WeakRef<eng::DisplayObject> cost_;
    std::vector<eng::ListenerToken> tokens_;
    eng::TaskToken afterBounce_;
    eng::TaskToken settle_;
};

}  // namespace game
