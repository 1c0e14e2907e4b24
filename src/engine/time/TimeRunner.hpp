#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/time/Clock.hpp"
#include "engine/time/Easing.hpp"

namespace eng {

class DisplayObject;
class TaskToken;

using TaskId = std::uint64_t;

enum class TweenProp { X, Y, ScaleX, ScaleY, Rotation, Alpha };

struct Tween {
    double durationS = 0;
    std::vector<std::pair<TweenProp, double>> to;
    Easing easing = Easing::Linear;
    double delayS = 0;
    std::function<void()> onComplete;
};

// The one runner of everything that waits or moves: one-shot and repeating timers, delayed
// calls, per-frame callbacks and property tweens. It reads the injected clock only.
// Invariants: a task added during update() first runs on the next update(); a cancelled task
// never runs again, even later in the same update; a tween whose element has been destroyed
// is dropped without touching it.
class TimeRunner {
public:
    explicit TimeRunner(const Clock& clock) : clock_(clock) {}
    TimeRunner(const TimeRunner&) = delete;
    TimeRunner& operator=(const TimeRunner&) = delete;

    TaskId after(double ms, std::function<void()> fn);
    // Fires every `ms`; `repeats` = 0 runs until cancelled, else that many times. The
    // callback gets the count of firings so far (from 1).
    TaskId every(double ms, std::function<void(int)> fn, int repeats = 0);
    TaskId everyFrame(std::function<void()> fn);
    TaskId tween(DisplayObject& target, Tween params);

    // The same four, handing back the token that cancels the task when it goes: what a screen
    // keeps as a member. keep() does that for a task something else started on this runner.
    [[nodiscard]] TaskToken delay(double ms, std::function<void()> fn);
    [[nodiscard]] TaskToken repeat(double ms, std::function<void(int)> fn, int repeats = 0);
    [[nodiscard]] TaskToken eachFrame(std::function<void()> fn);
    [[nodiscard]] TaskToken animate(DisplayObject& target, Tween params);
    [[nodiscard]] TaskToken keep(TaskId id);

    bool cancel(TaskId id);
    [[nodiscard]] bool active(TaskId id) const;
    void cancelTweensOf(const DisplayObject& target);
    [[nodiscard]] std::size_t activeCount() const;

    void update();

    [[nodiscard]] const Clock& clock() const { return clock_; }

private:
    enum class Kind { Once, Repeat, Frame, Tweening };
    struct Task {
        TaskId id = 0;
        Kind kind = Kind::Once;
        std::uint64_t bornIn = 0;  // the update serial during which it was added
        bool cancelled = false;
        double dueMs = 0;
        double intervalMs = 0;
        int repeats = 0;
        int fired = 0;
        std::function<void()> fn;
        std::function<void(int)> repeatFn;
        // Tween state
        DisplayObject* target = nullptr;
        std::weak_ptr<char> targetLife;
        Tween params;
        double startMs = 0;
        bool started = false;
        std::vector<double> from;
    };
    TaskId add(std::unique_ptr<Task> t);
    Task* find(TaskId id) const;
    void runTimers(double now);
    void runTweens(double now);
    void runFrames();
    static void applyTween(Task& t, double progress);

    const Clock& clock_;
    std::vector<std::unique_ptr<Task>> tasks_;
    TaskId nextId_ = 1;
    std::uint64_t updateSerial_ = 1;
    bool updating_ = false;
};

// Cancels its task when destroyed: a screen keeps its timers as members so that they die
// with it.
class TaskToken {
public:
    TaskToken() = default;
    TaskToken(TimeRunner& runner, TaskId id) : runner_(&runner), id_(id) {}
    TaskToken(const TaskToken&) = delete;
    TaskToken& operator=(const TaskToken&) = delete;
    TaskToken(TaskToken&& o) noexcept : runner_(std::exchange(o.runner_, nullptr)), id_(std::exchange(o.id_, 0)) {}
    TaskToken& operator=(TaskToken&& o) noexcept {
        if (this != &o) {
            reset();
            runner_ = std::exchange(o.runner_, nullptr);
            id_ = std::exchange(o.id_, 0);
        }
        return *this;
    }
    ~TaskToken() { reset(); }
    void reset() {
        if (runner_ != nullptr) runner_->cancel(id_);
        runner_ = nullptr;
        id_ = 0;
    }
    [[nodiscard]] bool active() const { return runner_ != nullptr && runner_->active(id_); }
    [[nodiscard]] TaskId id() const { return id_; }

private:
    TimeRunner* runner_ = nullptr;
    TaskId id_ = 0;
};

}  // namespace eng
