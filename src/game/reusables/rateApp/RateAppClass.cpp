#include "game/reusables/rateApp/RateAppClass.hpp"

#include "engine/rating/RatingService.hpp"

// Set by the build for a release; this one is the game's page while it has no other.
#ifndef BOUTIQUE_STORE_APP_ID
#define BOUTIQUE_STORE_APP_ID "com.boutiquehall.game"
#endif

namespace game {

namespace {

// A store package name: letters, digits, '_' and '.', so it cannot bend the page address.
constexpr bool validId(std::string_view id) {
    if (id.empty()) return false;
    for (const char c : id)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '.'))
            return false;
    return true;
}
static_assert(validId(BOUTIQUE_STORE_APP_ID),
              "BOUTIQUE_STORE_APP_ID must be a store package name such as com.example.game");

eng::RatingTexts gameTexts() {
    eng::RatingTexts t;
    t.title = "Rate This App";
    t.message = "If you like this app, please rate it!";
    t.rate = "Rate Now";
    t.later = "Ask Me Later";
    t.never = "Don't ask again";
    return t;
}

// The service may offer the prompt by itself on these terms; the game also asks at level 3.
eng::RatingConditions gameConditions() {
    eng::RatingConditions c;
    c.daysUntilPrompt = 0;
    c.launchesUntilPrompt = 1;
    c.eventsUntilPrompt = 0;
    return c;
}

}  // namespace

std::string_view RateAppClass::storeAppId() { return BOUTIQUE_STORE_APP_ID; }

RateAppClass::RateAppClass(eng::RatingService* service) : service_(service) {
    if (service_ == nullptr) return;
    service_->configure(std::string(storeAppId()), gameTexts(), gameConditions());
    for (const char* outcome : {eng::ratingEvents::Rated, eng::ratingEvents::Later,
                                eng::ratingEvents::Never, eng::ratingEvents::NoNetwork,
                                eng::ratingEvents::Shown})
        outcomes_.push_back(
            service_->on(outcome, [this, outcome](eng::Event&) { lastOutcome_ = outcome; }));
}

void RateAppClass::showRatingDialog() {
    if (service_ == nullptr) return;
    service_->show("Rate This App", "Please rate my app if you like it!");
}

}  // namespace game
