/*
 * Passes the lobby's events and steps on to its add-ons by walking one list, and builds the
 * standard set. The stored HUD copy doubles as the on/off state, so a repeated enable or disable
 * stops early. Rewards and steps go out whether or not the controls are on.
 */
#include "game/specialized/LobbyAddOn.hpp"
#include "game/specialized/DressupGameShop.hpp"
#include "game/specialized/DressupGameTasks.hpp"
#include "game/specialized/DressupGameTutorial.hpp"

#include "game/specialized/DressupGameMinigames.hpp"

namespace game {

void LobbyAddOns::plugIn(std::unique_ptr<LobbyAddOn> addOn) {
    if (addOn == nullptr) return;
    LobbyAddOn& added = *all_.emplace_back(std::move(addOn));
    if (hud_ != nullptr) added.enable(*hud_);
}

void LobbyAddOns::enable(const LobbyHud& hud) {
    if (hud_ != nullptr) return;
    hud_ = std::make_unique<LobbyHud>(hud);
    // By index: an add-on may plug another in while it is told.
    for (std::size_t i = 0; i < all_.size(); ++i) all_[i]->enable(*hud_);
}

void LobbyAddOns::disable() {
    if (hud_ == nullptr) return;
    // Cleared before the loop, so an add-on plugged in from a disable() call is not enabled.
    hud_.reset();
    for (std::size_t i = 0; i < all_.size(); ++i) all_[i]->disable();
}

void LobbyAddOns::afterReward(const LobbyReward& reward) {
    for (std::size_t i = 0; i < all_.size(); ++i) all_[i]->afterReward(reward);
}

void LobbyAddOns::afterReturn() {
    for (std::size_t i = 0; i < all_.size(); ++i) all_[i]->afterReturn();
}

bool LobbyAddOns::take(LobbyStep step, int station) {
    for (std::size_t i = 0; i < all_.size(); ++i)
        if (all_[i]->take(step, station)) return true;
    return false;
}

void LobbyAddOns::clear() {
    // No disable() goes out here; enabled() already reads false while the add-ons are destroyed.
    hud_.reset();
    while (!all_.empty()) all_.pop_back();
}

std::vector<std::unique_ptr<LobbyAddOn>> makeLobbyAddOns(const LobbyContext& context) {
    std::vector<std::unique_ptr<LobbyAddOn>> all;
    all.push_back(std::make_unique<DressupGameMinigames>(context));
    // The last three are built on a lobby reference, so a context without a lobby gets the
    // minigames alone.
    if (context.lobby != nullptr) all.push_back(std::make_unique<ShopHall>(context, *context.lobby));
    if (context.lobby != nullptr) all.push_back(std::make_unique<TaskHall>(context, *context.lobby));
    if (context.lobby != nullptr) all.push_back(std::make_unique<TutorialHall>(context, *context.lobby));
    return all;
}

}  // namespace game
