#pragma once
// The opening's soundtrack: a short music-box tune over a soft pad, ending on a chord that
// dies away before the picture ends.
#include <cstdint>
#include <vector>

namespace introvideo {

inline constexpr int kSampleRate = 44100;

// Stereo, planar float (left then right), `seconds` long, silent for its last stretch.
struct Tune {
    std::vector<float> left, right;
};

Tune composeTune(double seconds);

}  // namespace introvideo
