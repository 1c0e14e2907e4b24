#pragma once
// The screens the game can show, by the element that stands for each, so that a random-event
// run can say which of them it reached. Only names the game itself gives its screens appear
// here; the engine's own layers (ads, rating) are named as the driver sees them.
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class DisplayObject;
}

namespace game {

class VarClass;

// Every screen a player can reach, in the order a report lists them.
[[nodiscard]] const std::vector<std::string>& screenList();
// The screens of screenList() shown on the stage now.
[[nodiscard]] std::vector<std::string> screensShown(const eng::DisplayObject& stage, const VarClass& vars);
// The first shown element of that name below `node`, depth first (a hidden branch hides all of
// it), or null.
[[nodiscard]] const eng::DisplayObject* shownNamed(const eng::DisplayObject& node, std::string_view name);

}  // namespace game
