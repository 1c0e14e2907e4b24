#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/EventDispatcher.hpp"

namespace eng {
class RatingService;
}

namespace game {

// The game's door to the platform's store-rating prompt: it hands the service the game's
// texts and store id once, and shows the prompt when the game asks. How the player answers
// changes nothing in the game.
class RateAppClass {
public:
    // The game's own application id in the store (a build setting).
    static std::string_view storeAppId();

    // Without a service (a platform that has none) nothing is set up. The service must
    // outlive this object.
    explicit RateAppClass(eng::RatingService* service);
    RateAppClass(const RateAppClass&) = delete;
    RateAppClass& operator=(const RateAppClass&) = delete;

    void showRatingDialog();

    // The service's last report ("" before any), for looking at in a dump or a test.
    [[nodiscard]] const std::string& lastOutcome() const { return lastOutcome_; }

private:
    eng::RatingService* service_;
    std::vector<eng::ListenerToken> outcomes_;
    std::string lastOutcome_;
};

}  // namespace game
