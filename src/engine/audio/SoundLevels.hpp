#pragma once
// The clamping both services apply to what the game passes in, so a NaN from a tween or a
// volume of 1.2 never reaches the mixer.
#include <algorithm>
#include <cmath>

namespace eng {

[[nodiscard]] inline double clampVolume(double v) {
    return std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 1.0);
}

[[nodiscard]] inline double clampPan(double p) {
    return std::isnan(p) ? 0.0 : std::clamp(p, -1.0, 1.0);
}

[[nodiscard]] inline int clampLoops(int loops) { return loops < 0 ? -1 : loops; }

}  // namespace eng
