// The generator's building blocks: a seeded noise source, a filter, and two voices (a pitched
// tone and a filtered noise burst), each rendered alone from time zero so a mixer can place it.
#pragma once

#include <cstdint>
#include <vector>

namespace soundgen {

inline constexpr double kPi = 3.14159265358979323846;

// Our own generator rather than <random>'s distributions, whose output differs between
// standard libraries; the files must come out byte-identical everywhere.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}
    std::uint32_t next();
    double uniform();                        // [0, 1)
    double between(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    double bipolar() { return between(-1.0, 1.0); }

private:
    std::uint32_t state_;
};

// Topology-preserving state-variable filter: stays stable while its cutoff sweeps.
class Svf {
public:
    struct Out {
        double low, band, high;
    };
    Out process(double in, double cutoffHz, double q, double rate);

private:
    double ic1_ = 0.0, ic2_ = 0.0;
};

enum class Shape { Sine, Triangle, Square, Saw };
enum class Pass { Low, Band, High };

struct Tone {
    double freq = 440.0;
    double toFreq = 0.0;    // glide target; 0 keeps the pitch
    double glide = 0.0;     // seconds to reach toFreq (log-linear)
    double dur = 0.3;       // the voice is silent from here on
    double amp = 1.0;
    double attack = 0.004;
    double decay = 1e9;     // exponential time constant after the attack
    double release = 0.01;  // ramp to zero before dur, so no voice ends in a click
    Shape shape = Shape::Sine;
    double vibDepth = 0.0;  // semitones
    double vibRate = 5.5;
    double vibDelay = 0.0;
    double fmRatio = 0.0;   // sine only: modulator frequency / carrier frequency
    double fmIndex = 0.0;
    double fmDecay = 0.2;   // the index fades with this time constant, as a struck tine does
    double cutoff = 0.0;    // low-pass in Hz; 0 leaves the tone open
    double cutoffFrom = 0.0;
    double cutoffTime = 0.05;
    double phase = 0.0;     // start phase in cycles
};

struct Noise {
    double dur = 0.2;
    double amp = 1.0;
    double attack = 0.002;
    double decay = 1e9;
    double release = 0.01;
    Pass pass = Pass::Band;
    double fromHz = 1000.0;  // filter sweep, log-linear over sweepTime (or the whole burst)
    double toHz = 0.0;
    double sweepTime = 0.0;
    double q = 0.8;
    double grainRate = 0.0;  // > 0 chops the burst into clicks, as a zip's teeth do
    double grainRateTo = 0.0;
    std::uint32_t seed = 1;
};

std::vector<float> render(const Tone& tone, int rate);
std::vector<float> render(const Noise& noise, int rate);

double midiHz(double note);

}  // namespace soundgen
