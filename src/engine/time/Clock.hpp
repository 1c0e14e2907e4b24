#pragma once
#include <cstdint>

namespace eng {

// The game clock (ms since start, advanced only by the frame loop) and the real-time clock
// (ms since the epoch, for stamps and the day, read by countdowns only when they are set up).
// Both injected, so tests and scripts move time by hand. Both are whole 64-bit milliseconds
// that saturate rather than wrap, whatever a script or a broken system clock says.
class Clock {
public:
    // Frames are fractional milliseconds: the fraction carries so that 55 frames of 1000/55 ms
    // are exactly one second on both clocks.
    [[nodiscard]] double nowMs() const { return static_cast<double>(gameMs_) + carryMs_; }
    [[nodiscard]] std::int64_t gameMs() const { return gameMs_; }
    // Moves both clocks on; anything but a positive number moves nothing.
    void advance(double ms);

    [[nodiscard]] std::int64_t realTimeMs() const { return realMs_; }
    void setRealTime(std::int64_t msSinceEpoch) { realMs_ = msSinceEpoch; }
    // Time that passes without frames (the game closed); negative sets the clock back.
    void jumpRealTime(std::int64_t ms) { realMs_ = saturatingAdd(realMs_, ms); }
    // The day of the month, 1-31, in UTC, for any time the clock can hold.
    [[nodiscard]] int utcDayOfMonth() const;

    [[nodiscard]] static std::int64_t saturatingAdd(std::int64_t a, std::int64_t b);

private:
    std::int64_t gameMs_ = 0;
    double carryMs_ = 0;  // 0 <= carry < 1
    std::int64_t realMs_ = 0;
};

}  // namespace eng
