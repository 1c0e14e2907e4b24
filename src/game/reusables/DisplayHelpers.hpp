#pragma once
// Small steps every screen takes on its library elements; each is a no-op on a missing element,
// since art may lack a child and the game goes on without it.
#include <string>
#include <string_view>

#include "engine/display/DisplayObject.hpp"
#include "engine/display/TextField.hpp"

namespace game {

inline void setText(eng::DisplayObject* parent, std::string_view name, const std::string& text) {
    if (parent == nullptr) return;
    if (auto* t = parent->child<eng::TextField>(name)) t->setText(text);
}

inline void hide(eng::DisplayObject* e) {
    if (e != nullptr) e->setVisible(false);
}

inline void show(eng::DisplayObject* e, bool on = true) {
    if (e != nullptr) e->setVisible(on);
}

// A pop-up's button as it shows whether it reacts: full strength and a hand, or dimmed.
inline void showLive(eng::DisplayObject* button, bool live) {
    if (button == nullptr) return;
    button->setAlpha(live ? 1.0 : 0.5);
    button->buttonMode = live;
}

}  // namespace game
