/*
 * Puts press, roll-over and roll-out listeners on a clip under one key, and takes them off again
 * by that key.
 */
#include "game/reusables/ButtonClass.hpp"

#include "engine/library/Clip.hpp"

namespace game {

ButtonClass::ButtonClass(eng::Clip& element, std::function<void()> action, bool butBol,
                         bool glowBol, const void* actionKey)
    : element_(&element), key_(actionKey != nullptr ? actionKey : &element), _butBol(butBol), _glowBol(glowBol) {
    element.buttonMode = true;
    // The listeners capture the clip and the flags, not `this`, so they outlive the wrapper.
    eng::Clip* el = &element;
    element.listen(eng::events::MouseDown, [action = std::move(action)](eng::Event&) { action(); }, key_);
    element.listen(eng::events::RollOver, [el, butBol](eng::Event&) {
        // With `butBol`, frame 2 is the hovered look and frame 1 the resting one.
        if (butBol) el->gotoAndStop(2);
    }, key_);
    element.listen(eng::events::RollOut, [el, butBol, glowBol](eng::Event&) {
        if (butBol) {
            el->gotoAndStop(1);
        } else if (!glowBol) {
            el->setScale(1);
        }
        // With the glow option the button wears no filter of ours, so there is none to clear.
    }, key_);
}

void ButtonClass::removeAll() {
    if (element_ != nullptr) removeAll(*element_, key_);
}

void ButtonClass::removeAll(eng::Clip& element, const void* actionKey) {
    // This must fall back exactly as the constructor does, or buttons made without a key would
    // keep their listeners.
    const void* key = actionKey != nullptr ? actionKey : &element;
    element.off(eng::events::MouseDown, key);
    element.off(eng::events::RollOver, key);
    element.off(eng::events::RollOut, key);
    element.buttonMode = false;
}

}  // namespace game
