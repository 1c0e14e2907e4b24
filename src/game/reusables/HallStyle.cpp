/*
 * Switches an element and its optional front part, found by name among its siblings, to the same
 * state number.
 */
#include "game/reusables/HallStyle.hpp"

#include <string>

#include "engine/library/Clip.hpp"

namespace game {

void showHallStyle(eng::Clip* element, int style) {
    if (element == nullptr) return;
    element->gotoAndStop(style);
    if (element->parent() == nullptr) return;
    if (auto* front = element->parent()->child<eng::Clip>(element->name() + "Front")) front->gotoAndStop(style);
}

}  // namespace game
