#pragma once
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/app/script/Command.hpp"

namespace eng {
class DisplayObject;
class Stage;
}

namespace eng::script {

// A property of a display element as a script sees it; nullopt when the element has no such
// property (the text of a picture).
[[nodiscard]] std::optional<nlohmann::json> nodeProperty(const DisplayObject* node, NodeProp prop,
                                                         const Stage& stage);
// Names, states and positions of a subtree, for `dump tree`.
[[nodiscard]] nlohmann::json dumpTree(const DisplayObject& node);
// The centre of the element's bounds on the stage.
[[nodiscard]] Point stageCentre(const DisplayObject& node);

}  // namespace eng::script
