#pragma once
// Hands the allocator's free pages back to the system, on a thread of its own: after a screen
// goes (and again once the window has let its pictures go) the process would otherwise keep
// the memory of every screen at its peak, and walking a large heap to give it back takes
// milliseconds the frame's thread should not spend. The thread starts at the first request.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>

namespace eng {

class MemoryReleaser {
public:
    MemoryReleaser() = default;
    MemoryReleaser(const MemoryReleaser&) = delete;
    MemoryReleaser& operator=(const MemoryReleaser&) = delete;
    ~MemoryReleaser();

    // Cheap: a release already asked for and not yet begun covers this one too.
    void request();
    // The same, for a release asked for now and then rather than after a screen went: dropped
    // when the last release began less than kMinGap ago, so a run whose frames come faster
    // than a window's (the driver's own clock) does not keep the allocator's locks busy.
    void requestNowAndThen();
    static constexpr std::chrono::milliseconds kMinGap{100};
    // How many releases have run (for tests).
    [[nodiscard]] unsigned released() const;
    // Blocks until no request is waiting or running (for tests).
    void wait();

private:
    void run(const std::stop_token& stop);

    mutable std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable idle_;
    bool wanted_ = false;
    std::chrono::steady_clock::time_point lastBegun_{};
    bool running_ = false;
    unsigned released_ = 0;
    std::jthread thread_;
};

}  // namespace eng
