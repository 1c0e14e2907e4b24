/*
 * Arms a pop-up's named children as buttons and takes them dead together. Dropping `tokens_` ends
 * the listeners, while `names_` is kept, so each disarming looks up every button armed so far and
 * shows it dead.
 */
#include "game/reusables/PopUpButtons.hpp"

#include <algorithm>

#include "game/reusables/DisplayHelpers.hpp"

namespace game {

void PopUpButtons::show(eng::DisplayObject* button, bool live) const {
    if (button == nullptr) return;
    if (look_ == Look::Faded) showLive(button, live);
    else button->buttonMode = live;
}

void PopUpButtons::arm(std::string_view name, std::function<void()> act, bool live, std::string_view event,
                       std::function<bool()> counts) {
    eng::DisplayObject* button = pop_.childByName(name);
    if (button == nullptr) return;
    if (std::ranges::find(names_, name) == names_.end()) names_.emplace_back(name);
    show(button, live);
    if (!live) return;
    tokens_.push_back(button->on(std::string(event), [this, act = std::move(act), counts = std::move(counts)](eng::Event&) {
        if (counts && !counts()) return;
        // Disarming drops this very listener; what it runs must not be read from it afterwards.
        const std::function<void()> run = act;
        // Disarming comes before the action, so an action that arms buttons again keeps them live;
        // the other way round they would go dead at once.
        disarm();
        run();
    }));
}

void PopUpButtons::disarm() {
    tokens_.clear();
    for (const std::string& name : names_) show(pop_.childByName(name), false);
}

void PopUpButtons::watchVideo(AdsClass& ads, std::function<void()> finished, std::function<void()> failed) {
    // Done before the start for the same reason: an outcome may arm the buttons again.
    disarm();
    video_.start(ads, std::move(finished), std::move(failed));
}

}  // namespace game
