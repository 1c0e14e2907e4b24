#include "game/reusables/ButtonClass.hpp"

#include <utility>

#include "engine/library/Clip.hpp"

namespace game {

ButtonClass::ButtonClass(eng::Clip& element, std::function<void()> action, bool butBol,
                         bool glowBol, const void* actionKey)
    : element_(&element), _butBol(butBol), _glowBol(glowBol) {
    const void* key = actionKey != nullptr ? actionKey : &element;
    element.buttonMode = true;
    eng::Clip* el = &element;
    press_ = element.on(eng::events::MouseDown, [action = std::move(action)](eng::Event&) { action(); }, key);
    over_ = element.on(eng::events::RollOver, [el, butBol](eng::Event&) {
        if (butBol) el->gotoAndStop(2);
    }, key);
    out_ = element.on(eng::events::RollOut, [el, butBol, glowBol](eng::Event&) {
        if (butBol) {
            el->gotoAndStop(1);
        } else if (!glowBol) {
            el->setScale(1);
        }
        // With the glow option the button wears no filter of ours, so there is none to clear.
    }, key);
}

ButtonClass& ButtonClass::operator=(ButtonClass&& o) noexcept {
    if (this != &o) {
        removeAll();
        element_ = std::exchange(o.element_, {});
        press_ = std::move(o.press_);
        over_ = std::move(o.over_);
        out_ = std::move(o.out_);
        _butBol = o._butBol;
        _glowBol = o._glowBol;
    }
    return *this;
}

ButtonClass::~ButtonClass() { removeAll(); }

void ButtonClass::removeAll() {
    // A second wrapper of the same element and key holds nothing, and must not turn off the
    // button the first one still runs.
    if (!press_.active()) return;
    press_.reset();
    over_.reset();
    out_.reset();
    if (eng::Clip* el = element_.get()) el->buttonMode = false;
}

}  // namespace game
