/*
 * Plays a bonus announcement while the bonus game drawn for the player is already built behind it.
 * The constructor does the whole set-up, and the animation's end event leads to onFinalAnim, which
 * clears the announcement and sends kCloseBonus. The game itself is handed to the shared
 * _gameSelect, so it doesn't belong to this launcher.
 */
#include "game/reusables/minigames/bonusGameClass.hpp"

#include "engine/app/Engine.hpp"
#include "game/reusables/minigames/minigameClass.hpp"
#include "engine/store/Record.hpp"
#include "game/reusables/SaveRead.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/reusables/minigames/luckyGameClass.hpp"
#include "game/reusables/minigames/quickTimeEventClass.hpp"
#include "game/reusables/minigames/scratchGameClass.hpp"
#include "game/reusables/minigames/spinGameClass.hpp"

namespace game {

namespace {
// Adds one free play to the saved count under the key, keeping those already there; without a save
// record nothing is added.
void addFree(VarClass& vars, const char* key) {
    if (vars.saveDataObject != nullptr) vars.saveDataObject->set(key, readInt(*vars.saveDataObject, key) + 1);
}
}  // namespace

bonusGameClass::bonusGameClass(eng::Engine& engine, VarClass& vars, eng::DisplayObject& layout)
    : eng::DisplayObject("bonusGameClass"), engine_(engine), effects_(engine, vars) {
    loadMinigameArt(engine_);
    auto announcement = engine_.library().create("animBonus", "animBonus");
    announcement_ = announcement.get();
    // Subscribed before the clip is handed to addChild, while the local pointer still owns it.
    finalAnim_ = announcement->on(kFinalAnim, [this](eng::Event&) { onFinalAnim(); });
    addChild(std::move(announcement));

    bonus_ = minigames::launcherBonus(engine_.random().next());
    switch (bonus_) {
        case minigames::Bonus::QuickTime:
            vars._gameSelect.reset(std::make_unique<quickTimeEventClass>(engine_, vars, layout));
            break;
        case minigames::Bonus::Lucky:
            vars._gameSelect.reset(std::make_unique<luckyGameClass>(engine_, vars, layout));
            break;
        case minigames::Bonus::Spin: {
            // The bonus flag and the free play are set before the game is built and started, so
            // both are in place by the time it could look at them. The scratch card follows the
            // same order.
            vars._bolBonus = true;
            addFree(vars, "spin");
            auto game = std::make_unique<spinGameClass>(engine_, vars, layout);
            game->startGame();
            vars._gameSelect.reset(std::move(game));
            break;
        }
        case minigames::Bonus::Scratch: {
            vars._bolBonus = true;
            addFree(vars, "scratch");
            auto game = std::make_unique<scratchGameClass>(engine_, vars, layout);
            game->startGame();
            vars._gameSelect.reset(std::move(game));
            break;
        }
    }
    // The channel is remembered so that onFinalAnim can stop this sound if it outlasts the
    // animation.
    trumpet_ = effects_.play("trompete");
}

void bonusGameClass::onFinalAnim() {
    finalAnim_.reset();
    if (engine_.sound().playing(trumpet_)) engine_.sound().stop(trumpet_);
    if (announcement_ != nullptr) engine_.stage().removeAndDispose(*announcement_);
    announcement_.reset();
    // Sent last, when the sound and the clip are already gone, so a listener may go on to the
    // chosen game at once.
    dispatch(kCloseBonus, true);
}

std::unique_ptr<eng::DisplayObject> makeBonusGame(eng::Engine& engine, VarClass& vars, eng::DisplayObject& layout) {
    return std::make_unique<bonusGameClass>(engine, vars, layout);
}

}  // namespace game
