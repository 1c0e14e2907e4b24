#pragma once
#include "engine/event/EventDispatcher.hpp"
#include "engine/library/Clip.hpp"
#include "game/reusables/buyItemsClass.hpp"
#include "engine/time/TimeRunner.hpp"

namespace eng {
class Engine;
}

namespace game {

class VarClass;

// `popVideo`: the item becomes owned once a rewarded video has been watched to its end; no
// coins change. While no video is ready `btYes` shows dimmed (state 2) and does nothing; the
// pop-up looks again every second, so a video that loads meanwhile makes it live. `btCancel`
// always works.
class buyItemsVideoClass : public itemUnlockPop {
public:
    static constexpr double kRecheckMs = 1000;

    buyItemsVideoClass(eng::Engine& engine, VarClass& vars, int station, int category, int item);

    [[nodiscard]] bool waitingForVideo() const { return buttons_.waitingForVideo(); }

private:
    void arm();
    void showYes();
    [[nodiscard]] bool videoReady() const;
    void onYes();
    void finishVideo();

    eng::TaskToken recheck_;
};

}  // namespace game
