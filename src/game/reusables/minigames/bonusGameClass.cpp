/*
 * The factory yields null for every call and reads none of its arguments, so callers must handle
 * null.
 */
#include "game/reusables/minigames/bonusGameClass.hpp"

#include "engine/display/DisplayObject.hpp"

namespace game {

std::unique_ptr<eng::DisplayObject> makeBonusGame(eng::Engine& /*engine*/, VarClass& /*vars*/,
                                                  eng::DisplayObject& /*layout*/) {
    return nullptr;
}

}  // namespace game
