// The boutique's background loop: twelve bars of light lounge-pop at 120 beats a minute.
// Every voice is placed on a circular timeline, so a note still ringing at the last bar comes
// in again under the first and the loop's seam is just another sample boundary.
#include <array>
#include <cmath>
#include <vector>

#include "Dsp.hpp"
#include "Instruments.hpp"
#include "Mix.hpp"
#include "Sound.hpp"

namespace soundgen {

namespace {

constexpr int kRate = 44100;
constexpr std::size_t kBeat = 22050;  // 120 bpm: a whole number of frames per beat
constexpr int kBars = 12;
constexpr double kBeatSeconds = static_cast<double>(kBeat) / kRate;

struct Chord {
    int root;  // bass note
    std::array<int, 4> voicing;
};

struct Note {
    double beat;  // from the top of the loop
    double length;
    int midi;
};

std::size_t frameAt(double beat) {
    return static_cast<std::size_t>(std::llround(beat * static_cast<double>(kBeat)));
}

std::array<Chord, kBars> progression() {
    // Cmaj7 Am7 Dm7 G7 | Cmaj7 Am7 Fmaj7 G7 | Em7 A7 Dm7 G7, and round again.
    return {{{36, {55, 59, 60, 64}}, {33, {55, 57, 60, 64}}, {38, {57, 60, 62, 65}},
             {43, {55, 59, 62, 65}}, {36, {55, 59, 60, 64}}, {33, {55, 57, 60, 64}},
             {41, {57, 60, 64, 65}}, {43, {55, 59, 62, 65}}, {40, {55, 59, 62, 64}},
             {33, {55, 57, 61, 64}}, {38, {57, 60, 62, 65}}, {43, {55, 59, 62, 65}}}};
}

std::vector<Note> melody() {
    // Per bar: beat within the bar, length in beats, note.
    const std::array<std::vector<std::array<double, 3>>, kBars> bars{{
        {{0, 1, 76}, {1, 0.5, 79}, {1.5, 1, 83}, {2.5, 0.5, 81}, {3, 1, 79}},
        {{0, 0.5, 76}, {0.5, 0.5, 72}, {1, 1, 76}, {2, 1.5, 81}, {3.5, 0.5, 79}},
        {{0, 1, 77}, {1, 0.5, 81}, {1.5, 1, 84}, {2.5, 0.5, 81}, {3, 1, 77}},
        {{0, 1.5, 74}, {1.5, 0.5, 77}, {2, 2, 79}},
        {{0, 0.5, 76}, {0.5, 0.5, 79}, {1, 1, 84}, {2, 0.5, 83}, {2.5, 1.5, 79}},
        {{0, 1, 81}, {1, 0.5, 79}, {1.5, 1, 76}, {2.5, 0.5, 72}, {3, 1, 76}},
        {{0, 0.5, 77}, {0.5, 0.5, 81}, {1, 1, 84}, {2, 1, 88}, {3, 1, 86}},
        {{0, 1.5, 83}, {1.5, 0.5, 81}, {2, 2, 79}},
        {{0, 1, 79}, {1, 1, 83}, {2, 1.5, 86}, {3.5, 0.5, 83}},
        {{0, 1, 85}, {1, 0.5, 81}, {1.5, 1, 76}, {2.5, 0.5, 79}, {3, 1, 81}},
        {{0, 0.5, 77}, {0.5, 0.5, 76}, {1, 1, 74}, {2, 1, 81}, {3, 1, 77}},
        {{0, 1, 79}, {1, 0.5, 77}, {1.5, 1, 74}, {2.5, 0.5, 71}, {3, 1, 74}},
    }};
    std::vector<Note> out;
    for (int bar = 0; bar < kBars; ++bar)
        for (const auto& n : bars[static_cast<std::size_t>(bar)])
            out.push_back({bar * 4.0 + n[0], n[1], static_cast<int>(n[2])});
    return out;
}

Voice melodyVoice(double freq, double seconds) {
    // A soft mallet on top of a short sustained body, so long notes still sing.
    Voice out = render(Tone{.freq = freq, .dur = seconds + 0.6, .amp = 0.6, .attack = 0.003,
                            .decay = 0.35, .release = 0.1, .fmRatio = 2.0, .fmIndex = 0.9,
                            .fmDecay = 0.08},
                       kRate);
    const Voice body = render(Tone{.freq = freq, .dur = seconds + 0.08, .amp = 0.25,
                                   .attack = 0.02, .decay = 1.5, .release = 0.08,
                                   .shape = Shape::Triangle, .vibDepth = 0.08, .vibDelay = 0.3,
                                   .cutoff = freq * 3.0},
                             kRate);
    for (std::size_t i = 0; i < body.size() && i < out.size(); ++i) out[i] += body[i];
    return out;
}

void drums(Loop& loop, Rng& rng) {
    const Voice kickVoice = kick(kRate);
    for (int bar = 0; bar < kBars; ++bar) {
        const double top = bar * 4.0;
        loop.add(frameAt(top), kickVoice, 0.6, 0.0);
        loop.add(frameAt(top + 2.5), kickVoice, 0.5, 0.0);
        if (bar % 2 == 1) loop.add(frameAt(top + 1.75), kickVoice, 0.3, 0.0);
        for (double b : {1.0, 3.0})
            loop.add(frameAt(top + b), snap(kRate, rng.next()), 0.2 * rng.between(0.9, 1.0), 0.1);
        for (int eighth = 0; eighth < 8; ++eighth) {
            const bool off = eighth % 2 == 1;
            const double at = top + eighth * 0.5 + (off ? 0.06 : 0.0);  // a light swing
            loop.add(frameAt(at), shaker(kRate, rng.next(), off ? 0.09 : 0.05),
                     (off ? 0.1 : 0.055) * rng.between(0.85, 1.0), 0.45);
        }
        if (bar % 4 == 3)
            loop.add(frameAt(top + 3.5), shaker(kRate, rng.next(), 0.35), 0.07, -0.35);
    }
    // Last bar: two quick snaps hand the groove back to the top.
    loop.add(frameAt(kBars * 4.0 - 0.5), snap(kRate, rng.next()), 0.1, 0.2);
    loop.add(frameAt(kBars * 4.0 - 0.25), snap(kRate, rng.next()), 0.14, 0.2);
}

void harmony(Loop& loop, Rng& rng) {
    const auto chords = progression();
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& c = chords[static_cast<std::size_t>(bar)];
        const double top = bar * 4.0;
        // Bass: root, a push on the and-of-two, the fifth, and the octave leading on.
        const std::array<std::array<double, 3>, 4> bass{{{0.0, 0.7, 0.0},
                                                         {1.5, 0.4, 0.0},
                                                         {2.0, 0.9, 7.0},
                                                         {3.5, 0.45, 12.0}}};
        for (const auto& b : bass)
            loop.add(frameAt(top + b[0]),
                     bassPluck(midiHz(c.root + b[2]), b[1] * kBeatSeconds, kRate), 0.5, 0.0);
        // Keys comp off the beat; a soft pad holds the bar together underneath.
        for (auto [at, len] : {std::array<double, 2>{0.0, 1.2}, std::array<double, 2>{2.5, 1.3}})
            for (std::size_t v = 0; v < c.voicing.size(); ++v)
                loop.add(frameAt(top + at + 0.01 * static_cast<double>(v)),
                         epiano(midiHz(c.voicing[v]), len * kBeatSeconds, kRate),
                         0.11 * rng.between(0.85, 1.0), -0.3);
        for (std::size_t v = 0; v < c.voicing.size(); ++v)
            loop.add(frameAt(top),
                     render(Tone{.freq = midiHz(c.voicing[v] + 12), .dur = 4 * kBeatSeconds + 0.4,
                                 .amp = 0.035, .attack = 0.35, .release = 0.45,
                                 .shape = Shape::Triangle, .cutoff = 1500},
                            kRate),
                     1.0, v % 2 == 0 ? -0.6 : 0.6);
    }
}

}  // namespace

Sound music() {
    Rng rng(2024);
    Loop mix(kRate, kBeat * 4 * kBars);
    drums(mix, rng);
    harmony(mix, rng);

    Loop lead(kRate, mix.frames());
    for (const Note& n : melody())
        lead.add(frameAt(n.beat), melodyVoice(midiHz(n.midi), n.length * kBeatSeconds), 0.42,
                 0.15);
    lead.echo(frameAt(0.75), 0.28, 3, 0.2);  // dotted-eighth echo for the lounge air
    mix.add(lead, 1.0);

    return {"fundal", mix.finish(-3.0), true};
}

}  // namespace soundgen
