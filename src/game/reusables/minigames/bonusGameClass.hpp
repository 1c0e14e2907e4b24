#pragma once
// The bonus launcher that may follow a station level: it announces a bonus, picks one of the
// bonus games into `_gameSelect` and sends `closeBonus` on the level's layout.
#include <memory>

namespace eng {
class DisplayObject;
class Engine;
}

namespace game {

class VarClass;

inline constexpr const char* kCloseBonus = "closeBonus";
inline constexpr const char* kFinalGame = "finalGame";

// The launcher for `layout`, or nullptr while the game has no bonus games to offer; a level
// given none ends as if no bonus had been drawn.
[[nodiscard]] std::unique_ptr<eng::DisplayObject> makeBonusGame(eng::Engine& engine, VarClass& vars,
                                                                eng::DisplayObject& layout);

}  // namespace game
