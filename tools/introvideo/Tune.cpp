#include "Tune.hpp"

#include <algorithm>
#include <cmath>

namespace introvideo {

namespace {

double midiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

struct Note {
    double at;     // seconds
    int midi;
    double length; // seconds the note rings
    double level;
    double pan;    // -1 .. 1
};

// A bell-like tone: a few inharmonic-ish partials, each dying away at its own pace.
void bell(Tune& out, const Note& n) {
    const double hz = midiHz(n.midi);
    const auto from = static_cast<std::size_t>(n.at * kSampleRate);
    const auto count = static_cast<std::size_t>(n.length * kSampleRate);
    const double l = std::sqrt(0.5 * (1 - n.pan)), r = std::sqrt(0.5 * (1 + n.pan));
    for (std::size_t i = 0; i < count && from + i < out.left.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double attack = std::min(1.0, t / 0.004);
        // The tail reaches silence exactly at the note's end, so nothing clicks off.
        const double tail = 1.0 - t / n.length;
        const double v = attack * tail * tail *
                         (std::sin(2 * M_PI * hz * t) * std::exp(-3.0 * t) +
                          0.35 * std::sin(2 * M_PI * hz * 2 * t) * std::exp(-6.0 * t) +
                          0.12 * std::sin(2 * M_PI * hz * 3.01 * t) * std::exp(-9.0 * t));
        out.left[from + i] += static_cast<float>(v * n.level * l);
        out.right[from + i] += static_cast<float>(v * n.level * r);
    }
}

// A soft sustained chord under the tune, swelling in and out.
void pad(Tune& out, double at, double length, std::initializer_list<int> notes, double level) {
    const auto from = static_cast<std::size_t>(at * kSampleRate);
    const auto count = static_cast<std::size_t>(length * kSampleRate);
    for (std::size_t i = 0; i < count && from + i < out.left.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double env = std::sin(M_PI * t / length);
        double v = 0;
        for (const int m : notes) {
            const double hz = midiHz(m);
            v += std::sin(2 * M_PI * hz * t) + 0.2 * std::sin(2 * M_PI * hz * 2 * t + 0.3);
        }
        v *= env * env * level / static_cast<double>(notes.size());
        out.left[from + i] += static_cast<float>(v * 0.9);
        out.right[from + i] += static_cast<float>(v);
    }
}

}  // namespace

Tune composeTune(double seconds) {
    Tune tune;
    const auto total = static_cast<std::size_t>(seconds * kSampleRate);
    tune.left.assign(total, 0.0f);
    tune.right.assign(total, 0.0f);
    // F major at 112 beats a minute; the tune rises as the shop lights up and lands on the
    // tonic when the title arrives.
    const double beat = 60.0 / 112.0;
    const int melody[] = {65, 69, 72, 69, 70, 74, 77, 74, 72, 76, 79, 76, 77, 81, 84};
    double at = 0.3;
    int i = 0;
    for (const int m : melody) {
        bell(tune, {at, m, 1.4, 0.22, (i % 2 == 0) ? -0.3 : 0.3});
        at += beat / (i >= 12 ? 1.0 : 2.0) * (i % 4 == 3 ? 2.0 : 1.0);
        ++i;
    }
    pad(tune, 0.0, 4.2, {53, 57, 60}, 0.07);
    pad(tune, 3.8, 3.6, {58, 62, 65}, 0.07);
    pad(tune, 7.0, std::max(0.5, seconds - 7.6), {53, 60, 65, 69}, 0.08);
    // The closing chord, rung once with the title.
    const double close = std::min(7.0, seconds - 2.4);
    for (const int m : {65, 69, 72, 77}) bell(tune, {close, m, 2.2, 0.16, 0.0});
    for (const int m : {84, 81}) bell(tune, {close + 0.25, m, 1.6, 0.08, 0.4});
    // A gentle limiter keeps the sum clear of clipping.
    float peak = 0;
    for (std::size_t k = 0; k < total; ++k)
        peak = std::max({peak, std::abs(tune.left[k]), std::abs(tune.right[k])});
    if (peak > 0.8f) {
        const float g = 0.8f / peak;
        for (std::size_t k = 0; k < total; ++k) {
            tune.left[k] *= g;
            tune.right[k] *= g;
        }
    }
    return tune;
}

}  // namespace introvideo
