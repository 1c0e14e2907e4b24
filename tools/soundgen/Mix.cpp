/*
 * Sums voices into float buffers and turns the result into a Wave scaled to a requested peak.
 * Levels stay unbounded while voices are added, and the peak is measured only in finish, which
 * leaves the buffers unchanged. Order matters for echo alone: it repeats what the loop holds at
 * that moment, so material added later stays dry.
 */
#include "Mix.hpp"

#include <algorithm>
#include <cmath>

#include "Dsp.hpp"

namespace soundgen {

namespace {

// Converts decibels to a linear factor relative to the measured peak: -3 dB is about 0.708, so a
// peak of 1.4 gives a gain near 0.506. Silence gives 0 and avoids dividing by zero.
double gainFor(double peak, double peakDb) {
    return peak > 0.0 ? std::pow(10.0, peakDb / 20.0) / peak : 0.0;
}

}  // namespace

void Take::add(double atSeconds, const std::vector<float>& voice, double gain) {
    // A negative time is moved to frame zero before the unsigned cast, so the voice starts late
    // but whole.
    const auto at = static_cast<std::size_t>(std::max(0.0, std::round(atSeconds * rate_)));
    if (mix_.size() < at + voice.size()) mix_.resize(at + voice.size(), 0.0f);
    for (std::size_t i = 0; i < voice.size(); ++i)
        mix_[at + i] += static_cast<float>(voice[i] * gain);
}

Wave Take::finish(double seconds, double peakDb) const {
    Wave wave;
    wave.rate = rate_;
    wave.channels = 1;
    wave.samples.assign(static_cast<std::size_t>(std::round(seconds * rate_)), 0.0f);
    std::copy_n(mix_.begin(), std::min(mix_.size(), wave.samples.size()), wave.samples.begin());

    // A tail cut by the trim dies over 30 ms; every effect ends on a true zero either way.
    const std::size_t n = wave.samples.size();
    // Limiting both ramps to n keeps the indexing in range for very short takes.
    const std::size_t tail = std::min<std::size_t>(n, static_cast<std::size_t>(0.03 * rate_));
    const std::size_t head = std::min<std::size_t>(n, static_cast<std::size_t>(0.001 * rate_));
    // Runs backwards from the last sample, where the factor is 0, and climbs to nearly 1 at the
    // ramp's inner end.
    for (std::size_t i = 0; i < tail; ++i) {
        const double k = static_cast<double>(i) / static_cast<double>(tail);
        wave.samples[n - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * k));
    }
    for (std::size_t i = 0; i < head; ++i)
        wave.samples[i] *= static_cast<float>(i) / static_cast<float>(head);

    // Measured after trimming and fading, so a loud sample that was cut or softened can't hold the
    // rest down.
    double peak = 0.0;
    for (float s : wave.samples) peak = std::max(peak, static_cast<double>(std::abs(s)));
    const double g = gainFor(peak, peakDb);
    for (float& s : wave.samples) s = static_cast<float>(s * g);
    return wave;
}

void Loop::add(std::size_t atFrame, const std::vector<float>& voice, double gain, double pan) {
    // Maps pan to 0..90 degrees. The root of two makes the centre 1.0 on both sides; hard left is
    // about 1.414 and 0.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
    const double gl = gain * std::cos(angle) * std::sqrt(2.0);
    const double gr = gain * std::sin(angle) * std::sqrt(2.0);
    const std::size_t n = frames();
    for (std::size_t i = 0; i < voice.size(); ++i) {
        // In a 1000-frame loop, 300 samples added at 900 fill the last 100 frames and then 0 to
        // 199. The loop must have at least one frame.
        const std::size_t at = (atFrame + i) % n;
        left_[at] += static_cast<float>(voice[i] * gl);
        right_[at] += static_cast<float>(voice[i] * gr);
    }
}

void Loop::echo(std::size_t delayFrames, double feedback, int repeats, double crossfeed) {
    // Repeats read these copies, so no echo is echoed again; feedback 0.28 gives levels 0.28,
    // 0.0784 and about 0.022.
    const std::vector<float> dryL = left_, dryR = right_;
    const std::size_t n = frames();
    double g = feedback;
    for (int r = 1; r <= repeats; ++r, g *= feedback) {
        // Alternate sides so the repeats bounce across the stereo field.
        const bool swap = (r % 2) == 1;
        const std::size_t shift = (delayFrames * static_cast<std::size_t>(r)) % n;
        for (std::size_t i = 0; i < n; ++i) {
            // Adding n first keeps the unsigned subtraction from going below zero: i 2, shift 5, n
            // 100 reads frame 97.
            const std::size_t from = (i + n - shift) % n;
            const double l = swap ? dryR[from] : dryL[from];
            const double rr = swap ? dryL[from] : dryR[from];
            left_[i] += static_cast<float>(g * ((1.0 - crossfeed) * l + crossfeed * rr));
            right_[i] += static_cast<float>(g * ((1.0 - crossfeed) * rr + crossfeed * l));
        }
    }
}

// Lines both loops up at frame zero without wrapping; frames past the shorter one are left alone.
void Loop::add(const Loop& other, double gain) {
    const std::size_t n = std::min(frames(), other.frames());
    for (std::size_t i = 0; i < n; ++i) {
        left_[i] += static_cast<float>(other.left_[i] * gain);
        right_[i] += static_cast<float>(other.right_[i] * gain);
    }
}

Wave Loop::finish(double peakDb) const {
    double peak = 0.0;
    for (std::size_t i = 0; i < frames(); ++i)
        peak = std::max({peak, static_cast<double>(std::abs(left_[i])),
                         static_cast<double>(std::abs(right_[i]))});
    // One gain for both sides preserves the stereo balance. No fades are applied, since they would
    // leave a dip at the seam.
    const double g = gainFor(peak, peakDb);
    Wave wave;
    wave.rate = rate_;
    wave.channels = 2;
    wave.samples.resize(frames() * 2);
    for (std::size_t i = 0; i < frames(); ++i) {
        wave.samples[2 * i] = static_cast<float>(left_[i] * g);
        wave.samples[2 * i + 1] = static_cast<float>(right_[i] * g);
    }
    return wave;
}

}  // namespace soundgen
