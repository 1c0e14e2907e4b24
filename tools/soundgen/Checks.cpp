/*
 * Judges finished sounds by their 16-bit values and reports each problem as a line of text, so an
 * empty list means a pass. A single sound is first refused if its data would break the later
 * arithmetic, then tested for length, edges and peak, with separate limits for looping music and
 * one-shot effects. The whole set is compared for repeated names, repeated audio and differences
 * from the build's list. Nothing is kept between calls.
 */
#include "Checks.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

namespace soundgen {

namespace {

// Lengths are in seconds. On the 32767 scale the peak window of -9 to -2.5 dB runs from about
// 11,600 to 24,600.
constexpr double kEffectMin = 0.2, kEffectMax = 2.5;
constexpr double kMusicMin = 16.0, kMusicMax = 30.0;
constexpr double kPeakLowDb = -9.0, kPeakHighDb = -2.5;
constexpr int kQuietEnd = 16;  // in 16-bit steps: an effect starts and ends on silence

std::string fmt(double v) {
    std::ostringstream s;
    s.precision(3);
    s << v;
    return s.str();
}

// Samples are interleaved: in stereo, frame 2 of channel 1 is sample 2 * 2 + 1 = 5.
std::vector<int> channel(const Wave& w, int c) {
    std::vector<int> out(w.frames());
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = toPcm16(w.samples[i * static_cast<std::size_t>(w.channels) +
                                   static_cast<std::size_t>(c)]);
    return out;
}

// The caller keeps from + count within x; a zero count gives 0 instead of dividing by zero.
double rms(const std::vector<int>& x, std::size_t from, std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = from; i < from + count; ++i) sum += static_cast<double>(x[i]) * x[i];
    return count > 0 ? std::sqrt(sum / static_cast<double>(count)) : 0.0;
}

// A seamless loop joins like any other pair of neighbours; a seam shows as a jump far larger
// than the steps either side of it, and a faded end as a tail far quieter than the whole.
void checkSeam(const std::string& name, const std::vector<int>& x, int c,
               std::vector<std::string>& out) {
    const std::size_t n = x.size();
    const int seam = std::abs(x[0] - x[n - 1]);
    const int before = std::abs(x[n - 1] - x[n - 2]);
    const int after = std::abs(x[1] - x[0]);
    // Neighbouring steps of 100 and 250 allow a seam of 2 * 250 + 300 = 800. The fixed 300 keeps a
    // loop that is nearly still at its ends from failing on a tiny step.
    if (seam > 2 * std::max(before, after) + 300)
        out.push_back(name + ": loop seam jumps " + std::to_string(seam) + " on channel " +
                      std::to_string(c) + " (neighbours " + std::to_string(before) + ", " +
                      std::to_string(after) + ")");
    const std::size_t edge = std::min<std::size_t>(n / 4, 441);  // 10 ms at 44.1 kHz
    const double whole = rms(x, 0, n);
    for (auto [where, from] : {std::pair{"start", std::size_t{0}}, std::pair{"end", n - edge}})
        if (rms(x, from, edge) < 0.15 * whole)
            out.push_back(name + ": loop fades at its " + where + " on channel " +
                          std::to_string(c));
}

}  // namespace

std::vector<std::string> problemsWith(const Sound& sound) {
    std::vector<std::string> out;
    const Wave& w = sound.wave;
    const std::string& name = sound.name;
    // The channel count is tested first so the remainder never divides by zero. Four frames give
    // checkSeam its neighbours and an edge of at least one sample.
    if (w.channels < 1 || w.channels > 2 || w.frames() < 4 ||
        w.samples.size() % static_cast<std::size_t>(w.channels) != 0) {
        out.push_back(name + ": no usable audio");
        return out;
    }
    // Must come before channel(), since a NaN or an infinity has no 16-bit value to compare.
    if (std::any_of(w.samples.begin(), w.samples.end(), [](float s) { return !std::isfinite(s); })) {
        out.push_back(name + ": has non-finite samples");
        return out;
    }

    const double seconds = w.seconds();
    const double lo = sound.loops ? kMusicMin : kEffectMin;
    const double hi = sound.loops ? kMusicMax : kEffectMax;
    if (seconds < lo - 1e-9 || seconds > hi + 1e-9)
        out.push_back(name + ": lasts " + fmt(seconds) + " s, outside " + fmt(lo) + "-" +
                      fmt(hi) + " s");

    int peak = 0;
    for (int c = 0; c < w.channels; ++c) {
        const auto x = channel(w, c);
        for (int s : x) peak = std::max(peak, std::abs(s));
        if (sound.loops) {
            checkSeam(name, x, c, out);
        } else if (std::abs(x.front()) > kQuietEnd || std::abs(x.back()) > kQuietEnd) {
            out.push_back(name + ": does not start and end on silence");
        }
    }
    if (peak >= 32767) out.push_back(name + ": clips");
    // The floor of 1 keeps log10 away from zero: silence reads as about -90 dB and fails the range
    // below.
    const double peakDb = 20.0 * std::log10(std::max(peak, 1) / 32767.0);
    if (peakDb < kPeakLowDb || peakDb > kPeakHighDb)
        out.push_back(name + ": peaks at " + fmt(peakDb) + " dBFS, outside " + fmt(kPeakLowDb) +
                      " to " + fmt(kPeakHighDb));
    return out;
}

std::vector<std::string> problemsAcross(const std::vector<Sound>& sounds,
                                        const std::vector<std::string>& expected) {
    std::vector<std::string> out;
    std::set<std::string> names;
    std::map<std::uint64_t, std::string> prints;
    for (const Sound& s : sounds) {
        if (!names.insert(s.name).second) out.push_back(s.name + ": made twice");
        // FNV-1a over the stored samples: two moments must never share one sound.
        std::uint64_t h = 1469598103934665603ull;
        // The cast to 16 unsigned bits stops a negative sample from filling the hash's upper bits
        // by sign extension.
        for (float v : s.wave.samples) {
            h ^= static_cast<std::uint16_t>(toPcm16(v));
            h *= 1099511628211ull;
        }
        if (auto [it, fresh] = prints.emplace(h, s.name); !fresh)
            out.push_back(s.name + ": identical to " + it->second);
    }
    if (!expected.empty()) {
        const std::set<std::string> want(expected.begin(), expected.end());
        for (const auto& n : want)
            if (!names.count(n)) out.push_back(n + ": declared by the build but not made");
        for (const auto& n : names)
            if (!want.count(n)) out.push_back(n + ": made but not declared by the build");
    }
    return out;
}

}  // namespace soundgen
