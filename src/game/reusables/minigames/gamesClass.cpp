/*
 * Builds the menu from library art and wires a press only where the menuGames() row can make a
 * game. The tokens in buttons_ double as the live flag: choose() and close() return when it is
 * empty and clear it before acting, so the first press taken is the last.
 */
#include "game/reusables/minigames/gamesClass.hpp"

#include "engine/app/Engine.hpp"
#include "game/reusables/DisplayHelpers.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/reusables/minigames/minigameClass.hpp"
#include "game/reusables/minigames/minigameTable.hpp"
#include "game/reusables/buyItemsClass.hpp"

namespace game {

gamesClass::gamesClass(eng::Engine& engine, VarClass& vars, eng::DisplayObject& root)
    : eng::DisplayObject("gamesClass"), engine_(engine), vars_(vars), root_(&root) {
    loadMinigameArt(engine_);
    auto pop = engine_.library().create("popGames", "popGames");
    // The weak reference is taken before addChild() takes ownership of the clip; choose() later
    // removes the pop-up through it.
    pop_ = pop.get();
    const auto& rows = menuGames();
    for (int i = 0; i < kMenuGames; ++i) {
        auto* bt = pop->child<eng::Clip>("bt_" + std::to_string(i));
        if (bt == nullptr) continue;
        const bool made = rows[static_cast<std::size_t>(i)].make != nullptr;
        // A game not in the house yet shows, dimmed, and does nothing.
        showLive(bt, made);
        if (made) buttons_.push_back(bt->on(eng::events::MouseDown, [this, i](eng::Event&) { choose(i); }));
    }
    if (auto* bt = pop->child<eng::Clip>("btX")) {
        bt->buttonMode = true;
        buttons_.push_back(bt->on(eng::events::MouseDown, [this](eng::Event&) { close(); }));
    }
    addChild(std::move(pop));
}

void gamesClass::choose(int button) {
    if (buttons_.empty() || root_ == nullptr) return;
    buttons_.clear();
    // make is not null here, because only rows that have one were given a listener.
    const MinigameRow& row = menuGames()[static_cast<std::size_t>(button)];
    vars_._gameSelect.reset(row.make(engine_, vars_, *root_));
    vars_._bolCost = row.fee;
    if (pop_ != nullptr) engine_.stage().removeAndDispose(*pop_);
    pop_.reset();
    // Sent last, so whoever hears it finds the game and its fee flag already in vars_.
    dispatch(kSelectGames, true);
}

void gamesClass::close() {
    if (buttons_.empty()) return;
    buttons_.clear();
    dispatch(kClosePop, true);
}

}  // namespace game
