#pragma once
// The buttons of a pop-up whose buttons act once, with an optional rewarded video. The first
// press that counts takes every button of the pop-up dead before its action runs, so neither a
// second press nor another button reaches an action until the pop-up arms them again. A video
// attempt keeps them dead until its one outcome. A member of the pop-up it serves: whatever the
// pop-up's buttons would call goes with it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/DisplayObject.hpp"
#include "engine/event/EventDispatcher.hpp"
#include "game/reusables/ads/RewardedVideoWatch.hpp"

namespace game {

class AdsClass;

class PopUpButtons {
public:
    // How a button shows whether it reacts: faded to half strength when dead, or only the hand
    // (for art whose buttons show their state in their own states).
    enum class Look { Faded, HandOnly };

    PopUpButtons(eng::DisplayObject& pop, Look look) : pop_(pop), look_(look) {}
    PopUpButtons(const PopUpButtons&) = delete;
    PopUpButtons& operator=(const PopUpButtons&) = delete;

    // The child `name` runs `act` once, on `event`. Not `live`: it shows dead and does nothing.
    // With `counts`, a press counts only while it says so; one that does not changes nothing.
    void arm(std::string_view name, std::function<void()> act, bool live = true,
             std::string_view event = eng::events::Click, std::function<bool()> counts = {});
    // Every button armed so far goes dead and shows it.
    void disarm();
    [[nodiscard]] bool armed() const { return !tokens_.empty(); }

    // Takes the buttons dead, asks `ads` for a rewarded video and runs one of the outcomes.
    void watchVideo(AdsClass& ads, std::function<void()> finished, std::function<void()> failed);
    [[nodiscard]] bool waitingForVideo() const { return video_.waiting(); }

private:
    void show(eng::DisplayObject* button, bool live) const;

    eng::DisplayObject& pop_;
    Look look_;
    std::vector<std::string> names_;  // every button armed, so disarming reaches them all
    std::vector<eng::ListenerToken> tokens_;
    RewardedVideoWatch video_;
};

}  // namespace game
