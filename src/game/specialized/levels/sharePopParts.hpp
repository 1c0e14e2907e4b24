#pragma once
// What every station's outfit function does to the share pop-up's model: a part shown or
// hidden at full strength in a state, and a record entry read with 0 past its end.
#include <cstddef>
#include <string_view>

#include "engine/library/Clip.hpp"

namespace game::share {

inline void showPart(eng::DisplayObject* parent, std::string_view name, bool visible, int state) {
    auto* c = parent != nullptr ? parent->child<eng::Clip>(name) : nullptr;
    if (c == nullptr) return;
    c->setVisible(visible);
    c->setAlpha(1);
    if (state > 0) c->gotoAndStop(state);
}

template <class List>
int at(const List& list, std::size_t i) {
    return i < list.size() ? list[i] : 0;
}

}  // namespace game::share
