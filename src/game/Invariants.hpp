#pragma once
// What must hold of the game after any event whatever, for the random-event run: the hearts,
// coins, stations and countdown as stored and as shown.
#include <optional>
#include <string>

namespace eng {
class DisplayObject;
}

namespace game {

class VarClass;

// The first rule broken, in words, or nothing.
[[nodiscard]] std::optional<std::string> brokenGameInvariant(const eng::DisplayObject& stage,
                                                             const VarClass& vars);

}  // namespace game
