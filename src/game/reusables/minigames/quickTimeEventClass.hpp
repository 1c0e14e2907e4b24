#pragma once
// The quick-time event (`mcQuickTime`): ten short events of four kinds (tap a balloon inside its
// circle, swipe the boxes under zig-zagging balloons, tap balloons until they burst, hold two
// targets of a lightning at once), each success paying 10 coins when its flying coin reaches
// the counter. It runs from construction, unseen while the bonus announcement plays, and sends
// `finalGame` after the tenth event.
#include <array>
#include <memory>
#include <vector>

#include "engine/display/WeakRef.hpp"
#include "engine/library/Clip.hpp"
#include "game/reusables/minigames/minigameClass.hpp"
#include "game/reusables/minigames/quickTimeEventRules.hpp"

namespace game {

class quickTimeEventClass : public minigameClass {
public:
    quickTimeEventClass(eng::Engine& engine, VarClass& vars, eng::DisplayObject& root);

    // What tests look at.
    [[nodiscard]] int eventsDone() const { return n_; }
    [[nodiscard]] qte::Kind kind() const { return kind_; }
    [[nodiscard]] const std::array<int, 4>& kindOrder() const { return kinds_; }
    [[nodiscard]] int balloonTotal() const { return count_; }
    [[nodiscard]] int successes() const { return successes_; }
    [[nodiscard]] int taps(int balloon) const;

private:
    struct Balloon {
        eng::WeakRef<eng::Clip> clip;
        eng::WeakRef<eng::Clip> circle;
        bool judged = false;
        bool inZone = false;
        bool pressable = false;
        bool cut = false;
        bool burst = false;
        bool finished = false;
        int taps = 0;
        eng::TaskToken rise;
        eng::TaskToken deflate;
        eng::ListenerToken press;
        eng::ListenerToken burstDone;
    };

    void stopAll() override;
    void startEvent();
    void scheduleLaunch(double ms, double spacingMs);
    void launch();
    void success(double x, double y);
    void finishBalloon(Balloon& b);
    void finishEvent();
    void remove(eng::DisplayObject* e);

    // Tap
    void launchTap(Balloon& b, double x);
    void zoneStep();
    void onTapPress(Balloon& b);
    // Swipe
    void launchSwipe(Balloon& b, double x);
    void onSwipePress();
    void swipeStep();
    // Zig-zag rise of swipe and multi-tap balloons
    void leg(Balloon& b);
    // Multi-tap
    void launchMultiTap(Balloon& b, double x);
    void onMultiTap(Balloon& b);
    void deflate(Balloon& b);
    void stopDeflating();
    void onBurstDone(Balloon& b);
    // Multi-touch
    void eventMultiTouch();
    void onTargetTouch(int target);
    void multiTouchWon();
    void multiTouchTimedOut();

    [[nodiscard]] Balloon* find(const eng::Clip* clip);

    eng::WeakRef<eng::Clip> screen_;
    std::array<int, 4> kinds_{0, 1, 2, 3};
    qte::Kind kind_ = qte::Kind::Tap;
    qte::Kind previous_ = qte::Kind::Tap;
    int n_ = 0;
    int count_ = 0;
    int launched_ = 0;
    int finished_ = 0;
    int successes_ = 0;
    std::array<int, 4> columns_{0, 1, 2, 3};
    // Balloons keep their place for the whole event: handlers hold references into it.
    std::vector<std::unique_ptr<Balloon>> balloons_;
    eng::TaskToken launch_;
    double spacingMs_ = 0;
    eng::TaskToken zone_;
    std::vector<eng::ListenerToken> swipeInput_;
    eng::TaskToken swipeFrame_;
    eng::WeakRef<eng::Clip> lightning_;
    std::array<bool, 2> held_{};
    std::vector<eng::ListenerToken> targets_;
    eng::TaskToken limit_;
    bool eventOver_ = false;
};

}  // namespace game
