#pragma once
#include <string>

#include "engine/event/EventDispatcher.hpp"

namespace eng {

// Outcomes an advertising service reports, as non-bubbling notifications on the service.
// They always arrive on a later turn than the call that caused them, so a caller may start
// listening right after it asked for something.
namespace adEvents {
inline constexpr const char* InterstitialLoaded = "interstitialLoaded";
inline constexpr const char* InterstitialError = "interstitialError";
inline constexpr const char* InterstitialShown = "interstitialShown";
inline constexpr const char* InterstitialHidden = "interstitialHidden";
inline constexpr const char* VideoLoaded = "videoLoaded";
inline constexpr const char* VideoLoadError = "videoLoadError";
inline constexpr const char* VideoShown = "videoShown";
inline constexpr const char* VideoCompleted = "videoCompleted";
inline constexpr const char* VideoError = "videoError";
inline constexpr const char* VideoClicked = "videoClicked";
inline constexpr const char* VideoHidden = "videoHidden";
}  // namespace adEvents

// What the game needs of an advertising service: the desktop's house ads implement it today,
// a phone's ad SDK can implement it later without the game noticing.
class AdService : public EventDispatcher {
public:
    ~AdService() override = default;

    // The key that names this application to the service.
    virtual void configure(std::string appKey) = 0;

    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;

    // At most one of each kind loads at a time: asking again while one loads or waits does
    // nothing. A load ends in a loaded or an error outcome.
    virtual void loadInterstitial() = 0;
    [[nodiscard]] virtual bool interstitialReady() const = 0;
    // Without a loaded interstitial this reports an interstitial error.
    virtual void showInterstitial() = 0;

    virtual void loadRewardedVideo() = 0;
    [[nodiscard]] virtual bool rewardedVideoReady() const = 0;
    // Without a loaded video this reports a video error.
    virtual void showRewardedVideo() = 0;

    // Asks the player whether ads may be picked for them; the service keeps the answer.
    virtual void showConsent() = 0;
    // Takes an unanswered question back with the screen that asked it; nothing is kept, so it
    // is asked again the next time.
    virtual void withdrawConsent() {}

    // True while an interstitial or a rewarded video covers the screen. The ad answers the
    // back key then: a phone's SDK takes the key in a window of its own, so the game never sees
    // it, and a service drawing on the stage must keep it from the game the same way.
    [[nodiscard]] virtual bool fullScreenShowing() const { return false; }

    // Puts whatever the service draws on the stage back above game content just added. A
    // service that draws in a window of its own (a phone's ad SDK) has nothing to do.
    virtual void bringToFront() {}
};

}  // namespace eng
