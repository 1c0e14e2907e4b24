#pragma once
// What a player who wants to get on would tap now, read from the stage alone: the level's Done,
// the share pop-up's Continue, the station a customer asks for, the level's own controls, the
// exit pop-up's Cancel. A random-event run taps these now and then, so that it finishes levels
// and reaches the screens behind them; every other tap of the run stays blind.
#include <vector>

namespace eng {
class DisplayObject;
}

namespace game {

class VarClass;

// The elements worth a tap, in groups, most wanted first: a tap goes to one of the first group
// that has a button to press. An element that holds buttons (a level's layout, a pop-up) stands
// for every button in it.
[[nodiscard]] std::vector<std::vector<const eng::DisplayObject*>> playGuide(const eng::DisplayObject& stage,
                                                                           const VarClass& vars);

}  // namespace game
