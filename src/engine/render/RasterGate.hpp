#pragma once
// How many bytes of pictures the art threads rasterise at once. Each rasterisation holds its
// picture and librsvg's scratch layers of about the same size until it ends; three threads
// each on a large picture made the process's peak. A thread waits here before it allocates a
// picture until the pictures in flight leave room for it; one too large for the whole budget
// goes alone. Only threads that make art ahead wait: the frame's own thread never does.
#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace eng {

class RasterGate {
public:
    explicit RasterGate(std::size_t budget) : budget_(budget) {}
    RasterGate(const RasterGate&) = delete;
    RasterGate& operator=(const RasterGate&) = delete;

    void setBudget(std::size_t bytes) {
        {
            const std::lock_guard lock(mutex_);
            budget_ = bytes;
        }
        room_.notify_all();
    }
    void acquire(std::size_t bytes) {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [&] { return inFlight_ == 0 || inFlight_ + bytes <= budget_; });
        inFlight_ += bytes;
        peak_ = std::max(peak_, inFlight_);
    }
    void release(std::size_t bytes) {
        {
            const std::lock_guard lock(mutex_);
            inFlight_ -= bytes;
        }
        room_.notify_all();
    }
    // The most that was ever in flight at once (for benchmarks).
    [[nodiscard]] std::size_t peak() const {
        const std::lock_guard lock(mutex_);
        return peak_;
    }

    // Held for one picture's rasterisation.
    class Pass {
    public:
        Pass(RasterGate* gate, std::size_t bytes) : gate_(gate), bytes_(bytes) {
            if (gate_ != nullptr) gate_->acquire(bytes_);
        }
        ~Pass() {
            if (gate_ != nullptr) gate_->release(bytes_);
        }
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;

    private:
        RasterGate* gate_;
        std::size_t bytes_;
    };

private:
    mutable std::mutex mutex_;
    std::condition_variable room_;
    std::size_t budget_;
    std::size_t inFlight_ = 0;
    std::size_t peak_ = 0;
};

}  // namespace eng
