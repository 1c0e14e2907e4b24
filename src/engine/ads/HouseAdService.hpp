#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/AdService.hpp"
#include "engine/core/Random.hpp"
#include "engine/time/TimeRunner.hpp"

namespace eng {

class Clip;
class DisplayObject;
class Library;
class Record;
class Stage;

struct HouseAdSettings {
    double loadMs = 1000;
    // Under the headless driver nobody is there to close an interstitial, so it closes
    // itself after interstitialMs; in a window only its close control ends it.
    bool selfClosingInterstitial = false;
    double interstitialMs = 3000;
    double videoMs = 5000;
    // How long the player "watches" before closing when the driver asks for a closed video.
    double videoCloseMs = 1000;
    // Picks which sister game an ad promotes; never the game's own random source.
    std::uint64_t seed = 1;
};

// The desktop's advertising service: house ads for our sister games, drawn from the art
// library into a display layer "ads" that stays in front of the game. Its children, back to
// front: "banner" (always there, shown on request), and while shown "interstitial", "video"
// and "consent".
class HouseAdService final : public AdService {
public:
    enum class VideoEnd { Complete, Close, Error };
    static constexpr int kSisterGames = 6;
    static constexpr double kBannerWidth = 468;
    static constexpr double kBannerHeight = 60;
    // The consent answer lives under this key of the record handed in (true = personalised).
    static constexpr const char* kConsentKey = "personalised";
    // The library symbols of what can show over a start's first screen: the banner (one frame
    // a sister game) and the consent card. The build makes their pictures and texts ahead.
    static constexpr const char* kBannerSymbol = "AdBanner";
    static constexpr const char* kConsentSymbol = "AdConsent";

    HouseAdService(Library& library, TimeRunner& time, Record& consentRecord,
                   HouseAdSettings settings = {});
    ~HouseAdService() override;
    HouseAdService(const HouseAdService&) = delete;
    HouseAdService& operator=(const HouseAdService&) = delete;

    // Puts the "ads" layer on the stage (again after the stage was replaced) as its front-most
    // child, and keeps it there once a frame.
    void attach(Stage& stage);
    // Moves the layer back to the front if game content was added above it.
    void bringToFront() override;
    [[nodiscard]] bool fullScreenShowing() const override {
        return interstitialShowing() || videoShowing();
    }
    // nullptr while not attached.
    [[nodiscard]] DisplayObject* layer() const;

    void configure(std::string appKey) override;
    void showBanner() override;
    void hideBanner() override;
    void loadInterstitial() override;
    [[nodiscard]] bool interstitialReady() const override { return inter_.phase == Phase::Ready; }
    void showInterstitial() override;
    void loadRewardedVideo() override;
    [[nodiscard]] bool rewardedVideoReady() const override { return video_.phase == Phase::Ready; }
    void showRewardedVideo() override;
    void showConsent() override;
    void withdrawConsent() override;

    // Driver controls. Without fill a loaded ad is dropped (reported as a load error), a load
    // under way fails when it would have finished, and loads fail until fill is back.
    void setVideoFill(bool available);
    void setInterstitialFill(bool available);
    // How the next video shown ends: played through, closed by the player, or failing at once.
    void setNextVideoEnd(VideoEnd end) { nextEnd_ = end; }

    [[nodiscard]] const std::string& appKey() const { return appKey_; }
    [[nodiscard]] bool bannerWanted() const { return bannerOn_; }
    [[nodiscard]] bool interstitialShowing() const { return inter_.phase == Phase::Showing; }
    [[nodiscard]] bool videoShowing() const { return video_.phase == Phase::Showing; }
    [[nodiscard]] bool consentShowing() const;

private:
    enum class Phase { Idle, Loading, Ready, Showing };
    struct Slot {
        Phase phase = Phase::Idle;
        bool fill = true;
        int game = 1;  // the sister game (visual state) the loaded ad promotes
        TaskToken task;
    };

    [[nodiscard]] bool attached() const;
    [[nodiscard]] int pickGame();
    void startLoad(Slot& slot, const char* loaded, const char* failed);
    void dropLoaded(Slot& slot, const char* failed);
    // Reports from inside a timer or a tap: dispatched at once.
    void emit(const char* outcome) { dispatch(outcome, false); }
    // Reports caused by a call: dispatched on the next update, after the caller returned.
    void later(const char* outcome);
    void place(std::unique_ptr<DisplayObject> view, int rank);
    void discard(const char* name);
    [[nodiscard]] Clip* view(const char* name) const;

    void closeInterstitial();
    void endVideo(bool completed);
    void answerConsent(bool personalised);
    void closeConsent();

    Library& library_;
    TimeRunner& time_;
    Record& consent_;
    HouseAdSettings settings_;
    Random random_;
    std::string appKey_;

    Stage* stage_ = nullptr;
    std::weak_ptr<char> stageLife_;
    DisplayObject* layer_ = nullptr;
    std::weak_ptr<char> layerLife_;
    TaskToken fronting_;

    bool bannerOn_ = false;
    int bannerGame_ = 1;
    Slot inter_;
    Slot video_;
    VideoEnd nextEnd_ = VideoEnd::Complete;
    TaskToken videoTick_;
    std::vector<TaskToken> reports_;
};

}  // namespace eng
