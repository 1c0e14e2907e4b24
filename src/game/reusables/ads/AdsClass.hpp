#pragma once
#include <string_view>
#include <vector>

#include "engine/event/EventDispatcher.hpp"
#include "engine/time/TimeRunner.hpp"

namespace eng {
class AdService;
}

namespace game {

// The game's only door to the advertising service. It keeps one interstitial and one
// rewarded video loading, says through `_videoBol` whether a video is ready, and turns the
// service's outcomes into three notifications sent on itself:
//   closeInterstitial  the interstitial has gone (closed, failed, or none was ready);
//   finishVideo        the video was watched to its end: grant the reward;
//   failVideo          the video failed, was closed, or could not be shown; it also follows
//                      every finishVideo, when the finished video closes.
class AdsClass : public eng::EventDispatcher {
public:
    static constexpr const char* CloseInterstitial = "closeInterstitial";
    static constexpr const char* FinishVideo = "finishVideo";
    static constexpr const char* FailVideo = "failVideo";

    // The key that names this application to the advertising service (a build setting).
    static std::string_view appKey();

    // `videoBol` is the shared state's `_videoBol`; it must outlive this object.
    AdsClass(eng::AdService& service, eng::TimeRunner& time, bool& videoBol);
    AdsClass(const AdsClass&) = delete;
    AdsClass& operator=(const AdsClass&) = delete;

    void showBanner();
    // The consent question belongs to the cover: asked there, it goes unanswered with it.
    void askConsent();
    void withdrawConsent();
    void hideBanner();
    void preloadInterstitial();
    void showInterstitial();
    void preloadRewardedVideo();
    void showRewardedVideo();

private:
    // Callers start listening only after the call that asked, so what would be reported at
    // once is sent on the next update.
    void reportLater(const char* name);

    void interstitialError();
    void interstitialHidden();
    void videoLoaded();
    void videoLoadError();
    void videoShown();
    void videoCompleted();
    void videoGone();

    eng::AdService& ads_;
    eng::TimeRunner& time_;
    bool& _videoBol;
    std::vector<eng::ListenerToken> outcomes_;
    eng::ListenerToken completed_;
    std::vector<eng::TaskToken> pending_;
};

}  // namespace game
