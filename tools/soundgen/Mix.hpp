// Places rendered voices in time: a growing mono take for effects and a fixed-length stereo
// loop for music, where anything ringing past the end comes back in at the start.
#pragma once

#include <cstddef>
#include <vector>

#include "Wave.hpp"

namespace soundgen {

class Take {
public:
    explicit Take(int rate) : rate_(rate) {}
    int rate() const { return rate_; }
    void add(double atSeconds, const std::vector<float>& voice, double gain = 1.0);
    // Pads or trims to `seconds`, brings the peak to `peakDb` and ramps both ends to zero.
    Wave finish(double seconds, double peakDb) const;

private:
    int rate_;
    std::vector<float> mix_;
};

class Loop {
public:
    Loop(int rate, std::size_t frames) : rate_(rate), left_(frames), right_(frames) {}
    int rate() const { return rate_; }
    std::size_t frames() const { return left_.size(); }
    // pan: -1 left .. +1 right, equal power.
    void add(std::size_t atFrame, const std::vector<float>& voice, double gain, double pan);
    // A circular echo, so the delayed copies of the last bars land in the first ones.
    void echo(std::size_t delayFrames, double feedback, int repeats, double crossfeed);
    void add(const Loop& other, double gain);
    Wave finish(double peakDb) const;

private:
    int rate_;
    std::vector<float> left_, right_;
};

}  // namespace soundgen
