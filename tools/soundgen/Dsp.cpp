/*
 * Renders one voice at a time into its own buffer, passing each sample through a source, a filter
 * and an envelope. For a tone, the swept and vibrato-bent frequency becomes a phase step that
 * drives the oscillator or the FM pair; a noise burst filters the output of a seeded generator.
 * Phase and filter memory live inside one render call, so voices don't affect each other. Time
 * comes from the sample index, while phase is accumulated so that a changing pitch stays
 * continuous.
 */
#include "Dsp.hpp"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

// Smooths the saw's and square's jumps so the upper harmonics don't fold back as hiss.
double polyBlep(double t, double dt) {
    // t is the phase in [0, 1) and dt its step per sample. Only samples within one step of the
    // jump are corrected: at phase 0 the saw's -1 becomes 0, the middle of its jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double oscillate(Shape shape, double phase, double dt) {
    switch (shape) {
        case Shape::Sine:
            return std::sin(2.0 * kPi * phase);
        case Shape::Triangle:
            return 1.0 - 4.0 * std::abs(phase - 0.5);
        case Shape::Saw:
            return 2.0 * phase - 1.0 - polyBlep(phase, dt);
        case Shape::Square: {
            double v = phase < 0.5 ? 1.0 : -1.0;
            v += polyBlep(phase, dt);
            v -= polyBlep(std::fmod(phase + 0.5, 1.0), dt);
            return v;
        }
    }
    return 0.0;
}

double envelope(double t, double attack, double decay, double release, double dur) {
    if (t >= dur) return 0.0;
    // Both branches give 1 at the end of the attack, so the level has no step there. An attack of
    // 0 never reaches the division, as t is not below 0.
    double level = t < attack ? t / attack : std::exp(-(t - attack) / decay);
    const double left = dur - t;
    if (left < release) level *= left / release;
    return level;
}

double sweep(double from, double to, double t, double time) {
    if (to <= 0.0 || time <= 0.0) return from;
    const double k = std::min(t / time, 1.0);
    // Equal times give equal ratios: a sweep from 400 to 1600 Hz is at 800 halfway. The start must
    // be above zero.
    return from * std::pow(to / from, k);
}

std::size_t frameCount(double seconds, int rate) {
    return static_cast<std::size_t>(std::max(0.0, std::ceil(seconds * rate)));
}

}  // namespace

// Xorshift never leads from a non-zero state to zero, which is why the constructor replaces a zero
// seed.
std::uint32_t Rng::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

double Rng::uniform() { return static_cast<double>(next() >> 8) / static_cast<double>(1u << 24); }

Svf::Out Svf::process(double in, double cutoffHz, double q, double rate) {
    // Keeps tan below its pole at half the rate; at 22050 Hz the cutoff stops at 9922.5 Hz.
    const double fc = std::clamp(cutoffHz, 10.0, rate * 0.45);
    const double g = std::tan(kPi * fc / rate);
    const double k = 1.0 / std::max(q, 0.05);
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = in - ic2_;
    const double v1 = a1 * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {v2, v1, in - k * v1 - v2};
}

std::vector<float> render(const Tone& tone, int rate) {
    std::vector<float> out(frameCount(tone.dur, rate));
    Svf filter;
    double phase = tone.phase - std::floor(tone.phase);
    double modPhase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        double f = sweep(tone.freq, tone.toFreq, t, tone.glide);
        if (tone.vibDepth > 0.0 && t > tone.vibDelay) {
            const double ramp = std::min((t - tone.vibDelay) / 0.15, 1.0);
            f *= std::pow(2.0, ramp * tone.vibDepth / 12.0 *
                                   std::sin(2.0 * kPi * tone.vibRate * (t - tone.vibDelay)));
        }
        const double dt = std::min(f / rate, 0.5);
        double v = 0.0;
        if (tone.shape == Shape::Sine && tone.fmRatio > 0.0) {
            const double index = tone.fmIndex * std::exp(-t / tone.fmDecay);
            v = std::sin(2.0 * kPi * phase + index * std::sin(2.0 * kPi * modPhase));
            // The modulator's step is scaled from the carrier's, so their ratio holds through
            // glides and vibrato.
            modPhase += dt * tone.fmRatio;
            modPhase -= std::floor(modPhase);
        } else {
            v = oscillate(tone.shape, phase, dt);
        }
        if (tone.cutoff > 0.0) {
            // Without a start cutoff the sweep runs from the target to itself, which is a fixed
            // filter.
            const double from = tone.cutoffFrom > 0.0 ? tone.cutoffFrom : tone.cutoff;
            v = filter.process(v, sweep(from, tone.cutoff, t, tone.cutoffTime), 0.707, rate).low;
        }
        phase += dt;
        phase -= std::floor(phase);
        out[i] = static_cast<float>(
            v * tone.amp * envelope(t, tone.attack, tone.decay, tone.release, tone.dur));
    }
    return out;
}

std::vector<float> render(const Noise& noise, int rate) {
    std::vector<float> out(frameCount(noise.dur, rate));
    Rng rng(noise.seed);
    Svf filter;
    const double sweepTime = noise.sweepTime > 0.0 ? noise.sweepTime : noise.dur;
    double grainPhase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const auto o = filter.process(rng.bipolar(), sweep(noise.fromHz, noise.toHz, t, sweepTime),
                                      noise.q, rate);
        double v = noise.pass == Pass::Low ? o.low : noise.pass == Pass::Band ? o.band : o.high;
        if (noise.grainRate > 0.0) {
            const double gr = sweep(noise.grainRate, noise.grainRateTo, t, noise.dur);
            // By the end of a cycle the factor below has fallen to exp(-6), about 0.0025, and the
            // wrap then brings the next tick.
            grainPhase += gr / rate;
            grainPhase -= std::floor(grainPhase);
            v *= std::exp(-grainPhase * 6.0);  // each tooth: a sharp tick dying away
        }
        out[i] = static_cast<float>(
            v * noise.amp * envelope(t, noise.attack, noise.decay, noise.release, noise.dur));
    }
    return out;
}

// Fractional notes work: 69 is 440 Hz, 81 is 880 Hz, and 58.5 lies halfway between two semitones.
double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

}  // namespace soundgen
