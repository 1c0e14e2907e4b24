/*
 * Gives the script's node properties and platform fields their text names, and tells which
 * commands count as coming before the start.
 */
#include "engine/app/script/Command.hpp"

namespace eng::script {

std::string_view toString(NodeProp prop) {
    switch (prop) {
    case NodeProp::Exists: return "exists";
    case NodeProp::Visible: return "visible";
    case NodeProp::Shown: return "shown";
    case NodeProp::Alpha: return "alpha";
    case NodeProp::State: return "state";
    case NodeProp::X: return "x";
    case NodeProp::Y: return "y";
    case NodeProp::ScaleX: return "scaleX";
    case NodeProp::ScaleY: return "scaleY";
    case NodeProp::Rotation: return "rotation";
    case NodeProp::Text: return "text";
    case NodeProp::Touchable: return "touchable";
    case NodeProp::StageX: return "stageX";
    case NodeProp::StageY: return "stageY";
    case NodeProp::Playing: return "playing";
    case NodeProp::Children: return "children";
    case NodeProp::Left: return "left";
    case NodeProp::Top: return "top";
    case NodeProp::Right: return "right";
    case NodeProp::Bottom: return "bottom";
    }
    // Reached only by a value that has no case above. There is no default label, so a compiler
    // that checks enum switches can warn when a new property is left unnamed.
    return "?";
}

std::string_view toString(PlatformField what) {
    switch (what) {
    case PlatformField::Banner: return "banner";
    case PlatformField::Opened: return "opened";
    case PlatformField::Volume: return "volume";
    case PlatformField::KeepAwake: return "keepAwake";
    case PlatformField::Pointer: return "pointer";
    case PlatformField::Quality: return "quality";
    case PlatformField::Exited: return "exited";
    }
    return "?";
}

// Looks only at which alternative the variant holds, not at its contents. A new command type
// counts as coming after the start until it is added here.
bool isBeforeStart(const CommandBody& body) {
    return std::holds_alternative<SetRecord>(body) || std::holds_alternative<DamageRecord>(body) ||
           std::holds_alternative<Seed>(body) ||
           std::holds_alternative<ClockSet>(body);
}

} // namespace eng::script
