/*
 * Runs timers, property tweens and per-frame callbacks against an injected clock. Starting one
 * only stores a Task; update() reads the time once and runs due timers, then tweens, then frame
 * callbacks. Callbacks may add or cancel tasks midway, so cancelling just sets a flag and the
 * erasing waits for the end of update(). Tasks are held by pointer, so their addresses stay fixed
 * while tasks_ grows.
 */
#include "engine/time/TimeRunner.hpp"

#include <algorithm>
#include <limits>

#include "engine/display/DisplayObject.hpp"

namespace eng {

TaskId TimeRunner::add(std::unique_ptr<Task> t) {
    t->id = nextId_++;
    // updateSerial_ starts at 1, so 0 matches no update. A task added by a callback during update
    // 7 carries 7 and is passed over until update 8.
    t->bornIn = updating_ ? updateSerial_ : 0;
    const TaskId id = t->id;
    tasks_.push_back(std::move(t));
    return id;
}

TaskId TimeRunner::after(double ms, std::function<void()> fn) {
    auto t = std::make_unique<Task>();
    t->kind = Kind::Once;
    // A negative delay counts as 0, and so does NaN, because std::max returns its first argument
    // when the comparison fails. The task still waits for an update() to fire.
    t->dueMs = clock_.nowMs() + std::max(0.0, ms);
    t->fn = std::move(fn);
    return add(std::move(t));
}

TaskId TimeRunner::every(double ms, std::function<void(int)> fn, int repeats) {
    auto t = std::make_unique<Task>();
    t->kind = Kind::Repeat;
    // A zero interval would fire without end inside one update.
    t->intervalMs = std::max(1.0, ms);
    t->dueMs = clock_.nowMs() + t->intervalMs;
    // A negative count becomes 0, which runTimers() takes as no limit.
    t->repeats = std::max(0, repeats);
    t->repeatFn = std::move(fn);
    return add(std::move(t));
}

TaskId TimeRunner::everyFrame(std::function<void()> fn) {
    auto t = std::make_unique<Task>();
    t->kind = Kind::Frame;
    t->fn = std::move(fn);
    return add(std::move(t));
}

TaskId TimeRunner::tween(DisplayObject& target, Tween params) {
    auto t = std::make_unique<Task>();
    t->kind = Kind::Tweening;
    t->target = &target;
    // target is a raw pointer, so this is what tells runTweens() whether it may still be followed.
    t->targetLife = target.lifetime();
    t->startMs = clock_.nowMs() + std::max(0.0, params.delayS) * 1000.0;
    t->params = std::move(params);
    return add(std::move(t));
}

// Cancelled tasks stay in tasks_ until update() ends but are skipped here, so active() turns false
// at once and a second cancel() returns false.
TimeRunner::Task* TimeRunner::find(TaskId id) const {
    for (const auto& t : tasks_)
        if (t->id == id && !t->cancelled) return t.get();
    return nullptr;
}

bool TimeRunner::cancel(TaskId id) {
    Task* t = find(id);
    if (t == nullptr) return false;
    t->cancelled = true;
    return true;
}

bool TimeRunner::active(TaskId id) const { return find(id) != nullptr; }

// The properties stay at the values they have reached, and onComplete is not called.
void TimeRunner::cancelTweensOf(const DisplayObject& target) {
    for (auto& t : tasks_)
        if (t->kind == Kind::Tweening && t->target == &target) t->cancelled = true;
}

std::size_t TimeRunner::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->cancelled; }));
}

void TimeRunner::update() {
    const double now = clock_.nowMs();
    updating_ = true;
    runTimers(now);
    runTweens(now);
    runFrames();
    updating_ = false;
    ++updateSerial_;
    // The loops and callbacks above are done with their Task pointers by now, so the tasks can be
    // freed.
    std::erase_if(tasks_, [](const auto& t) { return t->cancelled; });
}

void TimeRunner::runTimers(double now) {
    // Due timers fire in the order of their due times, so a long step (a slow frame, a
    // script's wait) keeps the order that short frames would have given.
    for (;;) {
        // The search starts afresh after every firing, since the callback may have added or
        // cancelled tasks.
        Task* next = nullptr;
        for (const auto& t : tasks_) {
            if (t->cancelled || t->bornIn == updateSerial_) continue;
            if (t->kind != Kind::Once && t->kind != Kind::Repeat) continue;
            if (t->dueMs > now) continue;
            // The strict comparison gives a tie to the task added first.
            if (next == nullptr || t->dueMs < next->dueMs) next = t.get();
        }
        if (next == nullptr) return;
        if (next->kind == Kind::Once) {
            next->cancelled = true;
            auto fn = std::move(next->fn);
            fn();
        } else {
            ++next->fired;
            // Stepping from the due time and not from `now` avoids drift and makes up missed
            // firings: with an interval of 100, due at 100 and `now` at 350, it fires three times
            // and is next due at 400.
            next->dueMs += next->intervalMs;
            const int count = next->fired;
            if (next->repeats > 0 && count >= next->repeats) next->cancelled = true;
            // Called in place: a cancelled task is only marked, and freed after the update.
            next->repeatFn(count);
        }
    }
}

void TimeRunner::applyTween(Task& t, double progress) {
    const double k = ease(t.params.easing, progress);
    DisplayObject& o = *t.target;
    for (std::size_t i = 0; i < t.params.to.size(); ++i) {
        const auto [prop, end] = t.params.to[i];
        // The last step uses the exact end value, so rounding cannot leave the property just
        // short. Before that, going from 10 to 30 with k at 0.25 gives 15.
        const double v = progress >= 1 ? end : t.from[i] + (end - t.from[i]) * k;
        switch (prop) {
            case TweenProp::X: o.setX(v); break;
            case TweenProp::Y: o.setY(v); break;
            case TweenProp::ScaleX: o.setScaleX(v); break;
            case TweenProp::ScaleY: o.setScaleY(v); break;
            case TweenProp::Rotation: o.setRotation(v); break;
            case TweenProp::Alpha: o.setAlpha(v); break;
        }
    }
}

void TimeRunner::runTweens(double now) {
    // Index loop: callbacks may add tasks, which reallocates the vector.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        Task* t = tasks_[i].get();
        if (t->cancelled || t->kind != Kind::Tweening || t->bornIn == updateSerial_) continue;
        // A tween dropped this way does not call onComplete.
        if (t->targetLife.expired()) {
            t->cancelled = true;
            continue;
        }
        if (now < t->startMs) continue;
        // Start values are read when the delay is over, not when tween() is called, so the motion
        // begins from wherever the element is by then. They are pushed in the order of params.to,
        // because applyTween() pairs the two lists by index.
        if (!t->started) {
            t->started = true;
            DisplayObject& o = *t->target;
            for (const auto& [prop, end] : t->params.to) {
                (void)end;
                switch (prop) {
                    case TweenProp::X: t->from.push_back(o.x()); break;
                    case TweenProp::Y: t->from.push_back(o.y()); break;
                    case TweenProp::ScaleX: t->from.push_back(o.scaleX()); break;
                    case TweenProp::ScaleY: t->from.push_back(o.scaleY()); break;
                    case TweenProp::Rotation: t->from.push_back(o.rotation()); break;
                    case TweenProp::Alpha: t->from.push_back(o.alpha()); break;
                }
            }
        }
        const double dur = t->params.durationS * 1000.0;
        // Progress counts from startMs even if the first update comes later: a 2 s tween with
        // startMs 1000 is at 0.25 when `now` is 1500. A duration of zero or less finishes in one
        // step and avoids the division.
        const double progress = dur <= 0 ? 1.0 : std::min(1.0, (now - t->startMs) / dur);
        applyTween(*t, progress);
        if (progress >= 1.0) {
            // Marked before onComplete runs, so the callback already sees this tween as inactive.
            t->cancelled = true;
            if (t->params.onComplete) {
                auto done = std::move(t->params.onComplete);
                done();
            }
        }
    }
}

// Comes last in update(), so these callbacks see what timers and tweens have changed in the same
// update.
void TimeRunner::runFrames() {
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        Task* t = tasks_[i].get();
        if (t->cancelled || t->kind != Kind::Frame || t->bornIn == updateSerial_) continue;
        t->fn();  // a task the callback cancels is freed only after the update
    }
}

TaskToken TimeRunner::delay(double ms, std::function<void()> fn) { return keep(after(ms, std::move(fn))); }

TaskToken TimeRunner::repeat(double ms, std::function<void(int)> fn, int repeats) {
    return keep(every(ms, std::move(fn), repeats));
}

TaskToken TimeRunner::eachFrame(std::function<void()> fn) { return keep(everyFrame(std::move(fn))); }

TaskToken TimeRunner::animate(DisplayObject& target, Tween params) { return keep(tween(target, std::move(params))); }

// The token keeps a pointer to this runner and calls cancel() through it, so the runner must
// outlive a token that still holds a task.
TaskToken TimeRunner::keep(TaskId id) { return {*this, id}; }

}  // namespace eng
