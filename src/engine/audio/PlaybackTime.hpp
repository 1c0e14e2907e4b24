#pragma once
// Where a play stands in its sound. Shared by the device and the headless service so a
// position read to pause music means the same thing in both.
#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

// The start offset actually used: non-finite or negative gives 0, past the end wraps.
[[nodiscard]] inline double wrapStartMs(double startMs, double lengthMs) {
    if (!std::isfinite(startMs) || startMs <= 0 || !(lengthMs > 0)) return 0;
    return std::fmod(startMs, lengthMs);
}

// How long a play lasts from its start offset through its last repeat.
[[nodiscard]] inline double playDurationMs(double lengthMs, double startMs, int loops) {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    const double length = std::max(0.0, lengthMs);
    return length - wrapStartMs(startMs, length) + length * loops;
}

// Ms into the sound after `elapsedMs` of playing; the length once the play is over.
[[nodiscard]] inline double playPositionMs(double lengthMs, double startMs, int loops,
                                           double elapsedMs) {
    if (!(lengthMs > 0)) return 0;
    const double total = playDurationMs(lengthMs, startMs, loops);
    const double elapsed = std::max(0.0, std::isfinite(elapsedMs) ? elapsedMs : 0.0);
    if (elapsed >= total) return lengthMs;
    return std::fmod(wrapStartMs(startMs, lengthMs) + elapsed, lengthMs);
}

}  // namespace eng
