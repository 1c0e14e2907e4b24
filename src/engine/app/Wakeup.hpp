#pragma once
// The window loop's sleep between frames, cut short when work finished off the main thread
// (a module load's last picture) has something to show: the frame that shows it comes then,
// not at the next frame boundary.
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace eng {

class Wakeup {
public:
    // Any thread. A notify that comes before the wait makes the next wait return at once.
    void notify() {
        {
            const std::lock_guard lock(mutex_);
            pending_ = true;
        }
        woken_.notify_one();
    }
    // Sleeps for up to `span`; true when cut short by a notify.
    template <class Rep, class Period>
    bool waitFor(std::chrono::duration<Rep, Period> span) {
        std::unique_lock lock(mutex_);
        const bool notified = woken_.wait_for(lock, span, [this] { return pending_; });
        pending_ = false;
        return notified;
    }

private:
    std::mutex mutex_;
    std::condition_variable woken_;
    bool pending_ = false;
};

}  // namespace eng
