#pragma once
#include <cstdint>

namespace eng {

// The game clock (ms since start, advanced only by the frame loop) and the real-time clock
// (ms since the epoch, for countdowns that run while the game is closed). Both injected, so
// tests and scripts move time by hand.
class Clock {
public:
    [[nodiscard]] double nowMs() const { return gameMs_; }
    void advance(double ms) {
        if (ms > 0) {
            gameMs_ += ms;
            // Frames are fractional milliseconds; the remainder carries so the two clocks
            // keep the same pace.
            realCarry_ += ms;
            const auto whole = static_cast<std::int64_t>(realCarry_);
            realMs_ += whole;
            realCarry_ -= static_cast<double>(whole);
        }
    }

    [[nodiscard]] std::int64_t realTimeMs() const { return realMs_; }
    void setRealTime(std::int64_t msSinceEpoch) { realMs_ = msSinceEpoch; }
    // Time that passes without frames (the game closed); negative sets the clock back.
    void jumpRealTime(std::int64_t ms) { realMs_ += ms; }
    // The day of the month, 1-31, in UTC.
    [[nodiscard]] int utcDayOfMonth() const;

private:
    double gameMs_ = 0;
    std::int64_t realMs_ = 0;
    double realCarry_ = 0;
};

}  // namespace eng
