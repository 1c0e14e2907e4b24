/*
 * Builds each instrument by rendering short tone and noise layers and summing them sample by
 * sample from a shared start. The struck metals go through one helper driven by a table of
 * partials, while the other voices list their layers directly. Nothing here is kept between calls,
 * so voices can be rendered in any order. The sums are not normalised and may pass 1.0, which
 * floats can carry until the caller applies its gain.
 */
#include "Instruments.hpp"

#include <algorithm>
#include <array>

#include "Dsp.hpp"

namespace soundgen {

namespace {

// Grows the target before adding, so a longer layer keeps its tail. The target never shrinks,
// which makes the final length independent of layer order: 2 s and 3 s give 3 s either way.
void mixInto(Voice& into, const Voice& v, double gain = 1.0) {
    if (into.size() < v.size()) into.resize(v.size(), 0.0f);
    for (std::size_t i = 0; i < v.size(); ++i) into[i] += static_cast<float>(v[i] * gain);
}

// ratio multiplies the note's frequency and decayScale its decay, so one table serves every pitch
// and ring time.
struct Partial {
    double ratio, amp, decayScale;
};

// The result is as long as the longest partial kept, and empty when every partial is too high for
// the rate.
template <std::size_t N>
Voice struck(double freq, double decay, int rate, const std::array<Partial, N>& partials,
             double attack) {
    Voice out;
    for (const auto& p : partials) {
        const double f = freq * p.ratio;
        // At 44100 Hz the limit is 19845 Hz, so a 4000 Hz bell keeps its 2.76 partial (11040 Hz)
        // but drops the 5.40 one (21600 Hz).
        if (f > rate * 0.45) continue;  // above what the file can hold
        const double d = decay * p.decayScale;
        // Each partial is rendered only as long as its own decay needs: with a decay of 0.5 s, the
        // bell's first lasts 3.0015 s and its last 0.3615 s.
        mixInto(out, render(Tone{.freq = f, .dur = d * 6.0 + attack,
                                 .amp = p.amp, .attack = attack, .decay = d, .release = 0.02},
                            rate));
    }
    return out;
}

}  // namespace

// Higher partials are both weaker and shorter, so the note starts bright and mellows towards its
// fundamental.
Voice bell(double freq, double decay, int rate) {
    return struck(freq, decay, rate,
                  std::array<Partial, 4>{{{1.0, 1.0, 1.0}, {2.76, 0.45, 0.45},
                                          {5.40, 0.22, 0.22}, {8.93, 0.1, 0.12}}},
                  0.0015);
}

// Next to bell, the upper partials are stronger and longer relative to the first, and the attack
// is about half as long.
Voice coin(double freq, double decay, int rate) {
    return struck(freq, decay, rate,
                  std::array<Partial, 4>{{{1.0, 0.8, 1.0}, {2.32, 0.55, 0.7},
                                          {3.94, 0.3, 0.4}, {5.71, 0.15, 0.25}}},
                  0.0008);
}

Voice chime(double freq, double decay, int rate) {
    return struck(freq, decay, rate,
                  std::array<Partial, 4>{{{1.0, 1.0, 1.0}, {2.0, 0.35, 0.6},
                                          {3.01, 0.18, 0.35}, {4.17, 0.08, 0.2}}},
                  0.002);
}

// The octave layer has half the decay and three fifths of the length, so the base tone alone
// finishes the note.
Voice pluck(double freq, double decay, int rate) {
    Voice out = render(Tone{.freq = freq, .dur = decay * 5.0, .amp = 0.7, .attack = 0.003,
                            .decay = decay, .shape = Shape::Triangle},
                       rate);
    mixInto(out, render(Tone{.freq = freq * 2.0, .dur = decay * 3.0, .amp = 0.3, .attack = 0.002,
                             .decay = decay * 0.5},
                        rate));
    return out;
}

// Only the base tone scales with decay. The upper tone and the noise have fixed lengths, so the
// strike stays equally short on long notes, and seed affects the noise alone.
Voice marimba(double freq, double decay, int rate, std::uint32_t seed) {
    Voice out = render(Tone{.freq = freq, .dur = decay * 5.0, .amp = 0.9, .attack = 0.002,
                            .decay = decay},
                       rate);
    mixInto(out, render(Tone{.freq = freq * 3.99, .dur = 0.12, .amp = 0.3, .attack = 0.001,
                             .decay = 0.025},
                        rate));
    mixInto(out, render(Noise{.dur = 0.02, .amp = 0.25, .attack = 0.0005, .decay = 0.004,
                              .release = 0.005, .fromHz = freq * 6.0, .q = 1.2, .seed = seed},
                        rate));
    return out;
}

// Two equal saws slightly apart in pitch beat against each other: 440 Hz against 441.54 Hz gives
// about 1.5 beats a second.
Voice brass(double freq, double dur, int rate) {
    Voice out;
    for (double detune : {1.0, 1.0035}) {
        // The cutoff rises from 1.2 to 5 times the note's frequency; the 9000 Hz cap takes over
        // for notes above 1800 Hz.
        mixInto(out, render(Tone{.freq = freq * detune, .dur = dur, .amp = 0.45, .attack = 0.03,
                                 .decay = 2.5, .release = 0.05, .shape = Shape::Saw,
                                 .vibDepth = 0.12, .vibRate = 5.2, .vibDelay = 0.25,
                                 .cutoff = std::min(freq * 5.0, 9000.0), .cutoffFrom = freq * 1.2,
                                 .cutoffTime = 0.07},
                            rate));
    }
    return out;
}

// Both layers share pitch and length, but only the square has a cutoff, capped for notes above
// 2250 Hz.
Voice lead(double freq, double dur, int rate) {
    Voice out = render(Tone{.freq = freq, .dur = dur, .amp = 0.5, .attack = 0.005, .decay = 0.6,
                            .release = 0.03, .shape = Shape::Square, .vibDepth = 0.15,
                            .vibDelay = 0.12, .cutoff = std::min(freq * 4.0, 9000.0)},
                       rate);
    mixInto(out, render(Tone{.freq = freq, .dur = dur, .amp = 0.4, .attack = 0.004, .decay = 0.8,
                             .release = 0.03},
                        rate));
    return out;
}

// The high layer is held to 0.3 s but never outlasts dur, so a short note isn't lengthened by it.
Voice epiano(double freq, double dur, int rate) {
    Voice out = render(Tone{.freq = freq, .dur = dur, .amp = 0.6, .attack = 0.004, .decay = 0.9,
                            .release = 0.08, .fmRatio = 1.0, .fmIndex = 1.4, .fmDecay = 0.35},
                       rate);
    mixInto(out, render(Tone{.freq = freq * 4.0, .dur = std::min(dur, 0.3), .amp = 0.05,
                             .attack = 0.002, .decay = 0.06, .release = 0.05},
                        rate));
    return out;
}

// The cutoff falls here, where in brass it rises: a 55 Hz note goes from 385 Hz down to 82.5 Hz,
// leaving the second layer to carry the body.
Voice bassPluck(double freq, double dur, int rate) {
    Voice out = render(Tone{.freq = freq, .dur = dur, .amp = 0.55, .attack = 0.006, .decay = 0.5,
                            .release = 0.04, .shape = Shape::Saw, .cutoff = freq * 1.5,
                            .cutoffFrom = freq * 7.0, .cutoffTime = 0.18},
                       rate);
    mixInto(out, render(Tone{.freq = freq, .dur = dur, .amp = 0.6, .attack = 0.006, .decay = 0.8,
                             .release = 0.04},
                        rate));
    return out;
}

// Pitch, length and noise seed are all fixed, so one rendered kick can be reused for every hit.
Voice kick(int rate) {
    Voice out = render(Tone{.freq = 130.0, .toFreq = 48.0, .glide = 0.07, .dur = 0.3, .amp = 1.0,
                            .attack = 0.002, .decay = 0.09, .release = 0.05},
                       rate);
    mixInto(out, render(Noise{.dur = 0.012, .amp = 0.2, .attack = 0.0005, .decay = 0.003,
                              .release = 0.004, .pass = Pass::Low, .fromHz = 3000.0, .seed = 7},
                        rate));
    return out;
}

// The noise amp is above 1.0, so callers need to scale it down; a gain of 0.2 brings 1.6 to 0.32.
Voice snap(int rate, std::uint32_t seed) {
    Voice out = render(Noise{.dur = 0.16, .amp = 1.6, .attack = 0.001, .decay = 0.035,
                             .release = 0.04, .fromHz = 1900.0, .q = 1.1, .seed = seed},
                       rate);
    mixInto(out, render(Tone{.freq = 210.0, .toFreq = 170.0, .glide = 0.04, .dur = 0.08,
                             .amp = 0.25, .attack = 0.001, .decay = 0.02, .release = 0.02},
                        rate));
    return out;
}

// Decay and release scale with dur to keep the envelope's proportions: 0.05 s gives 0.015 and
// 0.02, 0.35 s gives 0.105 and 0.14.
Voice shaker(int rate, std::uint32_t seed, double dur) {
    return render(Noise{.dur = dur, .amp = 1.0, .attack = 0.006, .decay = dur * 0.3,
                        .release = dur * 0.4, .pass = Pass::High, .fromHz = 7000.0, .q = 0.7,
                        .seed = seed},
                  rate);
}

// The layers last 120, 60 and 15 ms, so the noise marks only the impact. All three follow freq,
// which moves the whole clack up or down together.
Voice woodClack(double freq, int rate, std::uint32_t seed) {
    Voice out = render(Tone{.freq = freq, .dur = 0.12, .amp = 0.8, .attack = 0.0005,
                            .decay = 0.022, .release = 0.03},
                       rate);
    mixInto(out, render(Tone{.freq = freq * 2.57, .dur = 0.06, .amp = 0.35, .attack = 0.0005,
                             .decay = 0.01, .release = 0.02},
                        rate));
    mixInto(out, render(Noise{.dur = 0.015, .amp = 0.6, .attack = 0.0003, .decay = 0.003,
                              .release = 0.004, .fromHz = freq * 3.0, .q = 1.0, .seed = seed},
                        rate));
    return out;
}

// Only the tone follows freq; the noise filter stays at 2500 Hz, so the click keeps its character
// across pitches.
Voice tick(double freq, int rate, std::uint32_t seed) {
    Voice out = render(Noise{.dur = 0.02, .amp = 1.0, .attack = 0.0003, .decay = 0.003,
                             .release = 0.005, .pass = Pass::High, .fromHz = 2500.0, .q = 0.7,
                             .seed = seed},
                       rate);
    mixInto(out, render(Tone{.freq = freq, .dur = 0.04, .amp = 0.5, .attack = 0.0004,
                             .decay = 0.008, .release = 0.01},
                        rate));
    return out;
}

}  // namespace soundgen
