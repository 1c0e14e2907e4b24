/*
 * Requests raise one flag under the mutex, and a thread started on demand trims the heap with the
 * mutex released, so callers do not wait for the trim. Requests made before the thread takes the
 * flag share one trim; one made during a trim leads to another.
 */
#include "engine/app/MemoryReleaser.hpp"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace eng {

MemoryReleaser::~MemoryReleaser() {
    if (thread_.joinable()) {
        thread_.request_stop();
        wake_.notify_all();
    }
}

void MemoryReleaser::request() {
    {
        const std::lock_guard lock(mutex_);
        wanted_ = true;
        if (!thread_.joinable()) thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
    }
    wake_.notify_all();
}

void MemoryReleaser::requestNowAndThen() {
    {
        const std::lock_guard lock(mutex_);
        if (wanted_ || running_ || std::chrono::steady_clock::now() - lastBegun_ < kMinGap) return;
    }
    // request() locks the same non-recursive mutex, so the scope above has to end first.
    request();
}

unsigned MemoryReleaser::released() const {
    const std::lock_guard lock(mutex_);
    return released_;
}

void MemoryReleaser::wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return !wanted_ && !running_; });
}

void MemoryReleaser::run(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [&] { return wanted_; })) {
        wanted_ = false;
        running_ = true;
        lastBegun_ = std::chrono::steady_clock::now();
        lock.unlock();
#ifdef __GLIBC__
        malloc_trim(0);
#endif
        lock.lock();
        running_ = false;
        ++released_;
        idle_.notify_all();
    }
}

}  // namespace eng
