#include "game/reusables/ads/AdsClass.hpp"

#include <algorithm>

#include "engine/ads/AdService.hpp"

// Set by the build for a release; this one identifies development builds to the service.
#ifndef BOUTIQUE_AD_KEY
#define BOUTIQUE_AD_KEY "5e0c3b9a71d24f86b0ea"
#endif

namespace game {

namespace {

constexpr bool validKey(std::string_view key) {
    return key.size() == 20 && std::all_of(key.begin(), key.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}
static_assert(validKey(BOUTIQUE_AD_KEY), "BOUTIQUE_AD_KEY must be 20 lowercase hex digits");

}  // namespace

std::string_view AdsClass::appKey() { return BOUTIQUE_AD_KEY; }

AdsClass::AdsClass(eng::AdService& service, eng::TimeRunner& time, bool& videoBol)
    : ads_(service), time_(time), _videoBol(videoBol) {
    ads_.configure(std::string(appKey()));
    auto react = [this](const char* outcome, void (AdsClass::*fn)()) {
        outcomes_.push_back(ads_.on(outcome, [this, fn](eng::Event&) { (this->*fn)(); }));
    };
    react(eng::adEvents::InterstitialError, &AdsClass::interstitialError);
    react(eng::adEvents::InterstitialHidden, &AdsClass::interstitialHidden);
    react(eng::adEvents::VideoLoaded, &AdsClass::videoLoaded);
    react(eng::adEvents::VideoLoadError, &AdsClass::videoLoadError);
    react(eng::adEvents::VideoShown, &AdsClass::videoShown);
    react(eng::adEvents::VideoError, &AdsClass::videoGone);
    react(eng::adEvents::VideoHidden, &AdsClass::videoGone);
    // A click on a video changes nothing for the game, so it is not listened for.
    preloadInterstitial();
    preloadRewardedVideo();
    askConsent();
}

void AdsClass::showBanner() { ads_.showBanner(); }
void AdsClass::hideBanner() { ads_.hideBanner(); }
void AdsClass::askConsent() { ads_.showConsent(); }
void AdsClass::withdrawConsent() { ads_.withdrawConsent(); }
void AdsClass::preloadInterstitial() { ads_.loadInterstitial(); }
void AdsClass::preloadRewardedVideo() { ads_.loadRewardedVideo(); }

void AdsClass::showInterstitial() {
    if (ads_.interstitialReady())
        ads_.showInterstitial();
    else
        reportLater(CloseInterstitial);  // as if it had been shown and closed
}

void AdsClass::showRewardedVideo() {
    if (!ads_.rewardedVideoReady()) {
        reportLater(FailVideo);
        return;
    }
    // No second offer may be made on the video now playing.
    _videoBol = false;
    ads_.showRewardedVideo();
}

void AdsClass::reportLater(const char* name) {
    std::erase_if(pending_, [](const eng::TaskToken& t) { return !t.active(); });
    pending_.push_back(time_.delay(0, [this, name] { dispatch(name); }));
}

// No new interstitial after an error: a later showInterstitial finds none and passes at once.
void AdsClass::interstitialError() { dispatch(CloseInterstitial); }

void AdsClass::interstitialHidden() {
    dispatch(CloseInterstitial);
    preloadInterstitial();
}

void AdsClass::videoLoaded() { _videoBol = true; }

void AdsClass::videoLoadError() {
    // The service may also drop a video it had loaded; then it is no longer ready.
    _videoBol = false;
    preloadRewardedVideo();
}

void AdsClass::videoShown() {
    if (!completed_.active())
        completed_ = ads_.on(eng::adEvents::VideoCompleted, [this](eng::Event&) { videoCompleted(); });
}

void AdsClass::videoCompleted() {
    _videoBol = false;
    dispatch(FinishVideo);
    preloadRewardedVideo();
}

void AdsClass::videoGone() {
    _videoBol = false;
    dispatch(FailVideo);
    preloadRewardedVideo();
}

}  // namespace game
