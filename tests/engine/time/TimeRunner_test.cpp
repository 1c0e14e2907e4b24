/*
 * Drives TimeRunner by hand and checks when timers, per-frame callbacks and tweens run, and in
 * which order. Each test builds a Rig, registers tasks, then moves the Clock and calls update(),
 * so simulated time passes without waiting. What the callbacks leave in a log, a counter or an
 * element's properties is then compared. Timer periods and steps are in milliseconds, tween
 * durations and delays in seconds.
 */
#include "engine/time/TimeRunner.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <functional>
#include <iomanip>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/DisplayObject.hpp"

namespace eng {
namespace {

// The clock is declared ahead of the runner, which is constructed from it and so must also be
// destroyed before it.
struct Rig {
    Clock clock;
    TimeRunner runner{clock};
    std::vector<std::string> log;

    // The clock moves first, so the update sees the new time; an update without a step runs at the
    // old one.
    void step(double ms) {
        clock.advance(ms);
        runner.update();
    }
    std::vector<std::string> take() { return std::exchange(log, {}); }
};

using Props = std::vector<std::pair<TweenProp, double>>;

// Times here are in seconds: params(0.2, ...) is over after 200 ms of step().
Tween params(double durationS, Props to, Easing easing = Easing::Linear, double delayS = 0,
            std::function<void()> onComplete = {}) {
    Tween t;
    t.durationS = durationS;
    t.to = std::move(to);
    t.easing = easing;
    t.delayS = delayS;
    t.onComplete = std::move(onComplete);
    return t;
}

TEST(TimeRunner, AfterFiresOnceWhenDue) {
    Rig r;
    const TaskId id = r.runner.after(100, [&] { r.log.push_back("once"); });
    EXPECT_TRUE(r.runner.active(id));
    r.step(99);
    EXPECT_TRUE(r.take().empty());
    r.step(1);
    EXPECT_EQ(r.take(), (std::vector<std::string>{"once"}));
    EXPECT_FALSE(r.runner.active(id));
    EXPECT_FALSE(r.runner.cancel(id));
    r.step(1000);
    EXPECT_TRUE(r.take().empty());
    EXPECT_EQ(r.runner.activeCount(), 0u);
}

TEST(TimeRunner, EveryCountsItsFiringsAndStopsAfterItsRepeats) {
    Rig r;
    std::vector<int> counts;
    const TaskId id = r.runner.every(50, [&](int n) { counts.push_back(n); }, 3);
    // Ten steps of 25 ms reach 250, room for five firings at 50 ms; the repeat count ends it at
    // three.
    for (int i = 0; i < 10; ++i) r.step(25);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(r.runner.active(id));

    // Without a repeat count it runs until cancelled, even from its own callback.
    counts.clear();
    // Declared first because the callback captures it by reference; it holds the real id by the
    // time a step runs the callback.
    TaskId endless = 0;
    endless = r.runner.every(10, [&](int n) {
        counts.push_back(n);
        if (n == 4) r.runner.cancel(endless);
    });
    for (int i = 0; i < 10; ++i) r.step(10);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4}));
}

TEST(TimeRunner, RepeatingTimersCatchUpInDueOrderAcrossALongStep) {
    Rig r;
    r.runner.every(100, [&](int n) { r.log.push_back("tick" + std::to_string(n)); });
    r.runner.after(250, [&] { r.log.push_back("once@250"); });
    r.runner.every(140, [&](int n) { r.log.push_back("slow" + std::to_string(n)); }, 2);
    // One step covers every due time up to 420: ticks at 100, 200, 300 and 400, slow at 140 and
    // 280, once at 250. They must run merged by due time, not task by task.
    r.step(420);
    EXPECT_EQ(r.take(), (std::vector<std::string>{"tick1", "slow1", "tick2", "once@250",
                                                  "slow2", "tick3", "tick4"}));
    // Reaches 500. The fifth tick keeps to multiples of 100; counted from the late update at 420
    // it would be due at 520 and missing here.
    r.step(80);
    EXPECT_EQ(r.take(), (std::vector<std::string>{"tick5"}));
}

TEST(TimeRunner, EveryFrameRunsOncePerUpdateWhateverTheStep) {
    Rig r;
    int frames = 0;
    const TaskId id = r.runner.everyFrame([&] { ++frames; });
    r.runner.update();
    r.step(0);
    r.step(5000);
    EXPECT_EQ(frames, 3);
    r.runner.cancel(id);
    r.step(10);
    EXPECT_EQ(frames, 3);
}

TEST(TimeRunner, TasksAddedDuringAnUpdateFirstRunOnTheNext) {
    Rig r;
    DisplayObject o;
    r.runner.after(0, [&] {
        r.log.push_back("first");
        r.runner.after(0, [&] { r.log.push_back("timer"); });
        // Due 1 ms after the clock's 50, not after this callback's own due time of 0, so the
        // update at 50 leaves it waiting until 51.
        r.runner.every(1, [&](int) { r.log.push_back("repeat"); }, 1);
        r.runner.everyFrame([&] { r.log.push_back("frame"); });
        r.runner.tween(o, params(0, {{TweenProp::X, 7}}));
    });
    r.step(50);
    EXPECT_EQ(r.take(), (std::vector<std::string>{"first"}));
    EXPECT_EQ(o.x(), 0);
    r.runner.update();  // no time passes: the due ones run now
    EXPECT_EQ(r.take(), (std::vector<std::string>{"timer", "frame"}));
    EXPECT_EQ(o.x(), 7);
    r.step(1);
    EXPECT_EQ(r.take(), (std::vector<std::string>{"repeat", "frame"}));
}

TEST(TimeRunner, CancelledTaskNeverRunsEvenLaterInTheSameUpdate) {
    Rig r;
    DisplayObject o;
    TaskId timer = 0, repeat = 0, frame = 0, tween = 0;
    r.runner.after(10, [&] {
        r.log.push_back("canceller");
        EXPECT_TRUE(r.runner.cancel(timer));
        EXPECT_TRUE(r.runner.cancel(repeat));
        EXPECT_TRUE(r.runner.cancel(frame));
        EXPECT_TRUE(r.runner.cancel(tween));
    });
    timer = r.runner.after(20, [&] { r.log.push_back("timer"); });
    // Due again at 10, the same moment as the canceller, which has to win that tie for a single
    // "repeat" in the log.
    repeat = r.runner.every(5, [&](int) { r.log.push_back("repeat"); });
    frame = r.runner.everyFrame([&] { r.log.push_back("frame"); });
    tween = r.runner.tween(o, params(1, {{TweenProp::X, 100}}));
    r.step(30);
    // The repeat timer fired once (at 5) before the canceller ran at 10.
    EXPECT_EQ(r.take(), (std::vector<std::string>{"repeat", "canceller"}));
    // The tween had not moved yet when the canceller ran; 30 ms of it would have put x at 3.
    EXPECT_EQ(o.x(), 0);
    r.step(1000);
    EXPECT_TRUE(r.take().empty());
    EXPECT_EQ(r.runner.activeCount(), 0u);
}

TEST(TimeRunner, TaskTokenCancelsWhenItGoes) {
    Rig r;
    {
        // The token dies at the closing brace, before any step, and takes the timer with it.
        TaskToken t(r.runner, r.runner.after(10, [&] { r.log.push_back("gone"); }));
        EXPECT_TRUE(t.active());
    }
    TaskToken kept(r.runner, r.runner.after(10, [&] { r.log.push_back("kept"); }));
    // The task follows the move and stays alive under the new token; its firing then leaves that
    // token inactive.
    TaskToken moved = std::move(kept);
    r.step(10);
    EXPECT_EQ(r.take(), (std::vector<std::string>{"kept"}));
    EXPECT_FALSE(moved.active());
}

TEST(TimeRunner, EachCallThatHandsBackATokenEndsItsTaskWithIt) {
    Rig r;
    DisplayObject target("t");
    std::vector<TaskToken> tokens;
    tokens.push_back(r.runner.delay(10, [&] { r.log.push_back("delay"); }));
    tokens.push_back(r.runner.repeat(10, [&](int) { r.log.push_back("repeat"); }));
    tokens.push_back(r.runner.eachFrame([&] { r.log.push_back("frame"); }));
    tokens.push_back(r.runner.animate(target, params(1, {{TweenProp::X, 100}})));
    tokens.push_back(r.runner.keep(r.runner.after(10, [&] { r.log.push_back("kept"); })));
    for (const TaskToken& t : tokens) EXPECT_TRUE(t.active());
    EXPECT_EQ(r.runner.activeCount(), tokens.size());
    tokens.clear();
    EXPECT_EQ(r.runner.activeCount(), 0u);
    r.step(500);
    EXPECT_TRUE(r.take().empty());
    EXPECT_EQ(target.x(), 0);
}

TEST(TimeRunner, TweenMovesEveryPropertyFromWhereItStartsToItsEnd) {
    Rig r;
    DisplayObject o;
    o.setPosition(10, 20);
    int done = 0;
    // Ends are absolute values. At a quarter of the second, x is 10 + 0.25 * 100 = 35 and y is 20
    // - 0.25 * 40 = 10; scale and alpha start at 1.
    r.runner.tween(o, params(1,
                           {{TweenProp::X, 110},
                            {TweenProp::Y, -20},
                            {TweenProp::ScaleX, 3},
                            {TweenProp::ScaleY, 0},
                            {TweenProp::Rotation, 90},
                            {TweenProp::Alpha, 0}},
                           Easing::Linear, 0, [&] { ++done; }));
    r.step(250);
    EXPECT_DOUBLE_EQ(o.x(), 35);
    EXPECT_DOUBLE_EQ(o.y(), 10);
    EXPECT_DOUBLE_EQ(o.scaleX(), 1.5);
    EXPECT_DOUBLE_EQ(o.scaleY(), 0.75);
    EXPECT_DOUBLE_EQ(o.rotation(), 22.5);
    EXPECT_DOUBLE_EQ(o.alpha(), 0.75);
    EXPECT_EQ(done, 0);
    r.step(5000);  // overshooting the end lands exactly on it
    EXPECT_EQ(o.x(), 110);
    EXPECT_EQ(o.y(), -20);
    EXPECT_EQ(o.alpha(), 0);
    EXPECT_EQ(done, 1);
    r.step(10);
    EXPECT_EQ(done, 1);
}

TEST(TimeRunner, DelayedTweenStartsFromTheValuesAtItsStart) {
    Rig r;
    DisplayObject o;
    r.runner.tween(o, params(0.2, {{TweenProp::X, 100}}, Easing::Linear, 0.5));
    r.step(100);
    o.setX(50);  // the game moves it before the tween begins
    // The delay ends at 500 ms with x taken as 50, so half of the 200 ms gives 50 + 25 = 75. A
    // start value read at creation would give 50.
    r.step(400);
    EXPECT_EQ(o.x(), 50);
    r.step(100);
    EXPECT_DOUBLE_EQ(o.x(), 75);
}

TEST(TimeRunner, TweenLandsExactlyOnItsEndWithEveryEasing) {
    // A script or the game compares the end value for equality.
    for (Easing e : {Easing::Linear, Easing::QuadOut, Easing::BounceOut, Easing::BackIn}) {
        Rig r;
        DisplayObject o;
        // A start with no exact binary form: adding the scaled distance could miss 100 by a
        // rounding error, so the end must be set as given.
        o.setX(37.3);
        r.runner.tween(o, params(0.5, {{TweenProp::X, 100}}, e));
        for (int i = 0; i < 30; ++i) r.step(1000.0 / 55);
        EXPECT_EQ(o.x(), 100) << "easing " << static_cast<int>(e) << " ends at "
                              << std::setprecision(17) << o.x();
    }
}

TEST(TimeRunner, TweenOfADestroyedElementIsDroppedSafely) {
    Rig r;
    auto parent = std::make_unique<DisplayObject>("parent");
    auto& doomed = parent->addChild(std::make_unique<DisplayObject>("doomed"));
    auto& laterVictim = parent->addChild(std::make_unique<DisplayObject>("victim"));
    bool completed = false;
    r.runner.tween(doomed, params(1, {{TweenProp::X, 100}}, Easing::Linear, 0,
                                [&] { completed = true; }));
    r.step(100);
    (void)doomed.removeFromParent();  // destroyed
    // The runner must notice that the target is gone, drop the tween and leave its completion
    // uncalled.
    r.step(100);
    r.step(2000);
    EXPECT_FALSE(completed);
    EXPECT_EQ(r.runner.activeCount(), 0u);

    // One tween's completion destroys the target of the next one in the same update.
    r.runner.tween(*parent, params(0.1, {{TweenProp::Alpha, 0}}, Easing::Linear, 0,
                                 [&] { (void)laterVictim.removeFromParent(); }));
    // Registered second, so its turn comes after the completion above has freed its target at 100
    // ms.
    r.runner.tween(laterVictim, params(1, {{TweenProp::X, 100}}));
    r.step(100);
    EXPECT_EQ(parent->numChildren(), 0u);
    r.step(1000);
    EXPECT_EQ(r.runner.activeCount(), 0u);
}

TEST(TimeRunner, CancelTweensOfStopsOnlyThatElementsTweens) {
    Rig r;
    DisplayObject a, b;
    r.runner.tween(a, params(1, {{TweenProp::X, 100}}));
    r.runner.tween(a, params(1, {{TweenProp::Y, 100}}));
    r.runner.tween(b, params(1, {{TweenProp::X, 100}}));
    r.step(500);
    // Both of a's tweens are halfway at 50; one call stops the two, while b goes on to 100.
    r.runner.cancelTweensOf(a);
    r.step(500);
    EXPECT_DOUBLE_EQ(a.x(), 50);
    EXPECT_DOUBLE_EQ(a.y(), 50);
    EXPECT_EQ(b.x(), 100);
}

}  // namespace
}  // namespace eng
