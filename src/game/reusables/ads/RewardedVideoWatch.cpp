/*
 * Asks for one rewarded video and passes its outcome to one of two callbacks. Both listeners are
 * dropped before the callback runs, so waiting() is already false inside it.
 */
#include "game/reusables/ads/RewardedVideoWatch.hpp"

#include "game/reusables/ads/AdsClass.hpp"

namespace game {

void RewardedVideoWatch::start(AdsClass& ads, std::function<void()> finished, std::function<void()> failed) {
    ads.showRewardedVideo();
    finish_ = ads.on(AdsClass::FinishVideo, [this, finished = std::move(finished)](eng::Event&) {
        end();
        finished();
    });
    fail_ = ads.on(AdsClass::FailVideo, [this, failed = std::move(failed)](eng::Event&) {
        end();
        failed();
    });
}

void RewardedVideoWatch::end() {
    finish_.reset();
    fail_.reset();
}

}  // namespace game
