#pragma once
#include <string>

#include "engine/event/EventDispatcher.hpp"

namespace eng {

// Outcomes a store-rating service reports, as non-bubbling notifications on the service.
// `shown` and `noNetwork` answer a call to show() and arrive on a later turn, so a caller may
// start listening right after it asked; the others are the player's answer.
namespace ratingEvents {
inline constexpr const char* Rated = "rated";
inline constexpr const char* Later = "later";
inline constexpr const char* Never = "never";
inline constexpr const char* NoNetwork = "noNetwork";
inline constexpr const char* Shown = "shown";
}  // namespace ratingEvents

// The words of the prompt. The title and message given here are the ones the service uses
// when it offers the prompt by itself; show() brings its own.
struct RatingTexts {
    std::string title;
    std::string message;
    std::string rate;
    std::string later;
    std::string never;
};

// When a service may offer the prompt on its own, in the order a phone's rating SDK takes
// them. Zero means "no wait" for that condition.
struct RatingConditions {
    int daysUntilPrompt = 0;
    int launchesUntilPrompt = 0;
    int eventsUntilPrompt = 0;
};

// What the game needs of a store-rating prompt: the desktop's own dialog implements it today,
// a phone's rating SDK can implement it later without the game noticing.
class RatingService : public EventDispatcher {
public:
    ~RatingService() override = default;

    // `storeAppId` names the game's page in the store. Until configured, show() does nothing.
    virtual void configure(std::string storeAppId, RatingTexts texts,
                           RatingConditions conditions) = 0;

    // Asks the player now, with this title and message. Does nothing while the prompt is up
    // or once the player has answered for good (rated, or asked not to be asked again).
    virtual void show(std::string title, std::string message) = 0;

    // Puts the prompt, if the service draws it on the stage, back above game content just
    // added. A service whose prompt is the system's own has nothing to do.
    virtual void bringToFront() {}
};

}  // namespace eng
