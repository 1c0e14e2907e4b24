#pragma once
// One rewarded-video attempt as every offer makes it: ask the wrapper for the video and hear
// exactly one outcome. Both listeners go as soon as one outcome arrives, so the failVideo that
// follows a finished video, or the outcome of a video shown elsewhere later, is never taken for
// this attempt. Owned by the offer, so an offer that is gone hears nothing.
#include <functional>

#include "engine/event/EventDispatcher.hpp"

namespace game {

class AdsClass;

class RewardedVideoWatch {
public:
    void start(AdsClass& ads, std::function<void()> finished, std::function<void()> failed);
    [[nodiscard]] bool waiting() const { return finish_.active(); }

private:
    void end();

    eng::ListenerToken finish_;
    eng::ListenerToken fail_;
};

}  // namespace game
