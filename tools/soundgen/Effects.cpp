// The game's effects. Each is a short scene built from the instrument voices, sized to the
// moment it marks: clicks stay under a quarter second, fanfares get two.
#include <array>
#include <cmath>
#include <functional>

#include "Dsp.hpp"
#include "Instruments.hpp"
#include "Mix.hpp"
#include "Sound.hpp"

namespace soundgen {

namespace {

// Every voice and every Take in these recipes must use this one rate: a Voice is a bare list of
// samples that carries no rate, so one rendered at another would play at the wrong pitch and
// length. Frequencies have to stay below half of it, 11025 Hz.
constexpr int kRate = 22050;
// Decibels below full scale, handed to finish: -3 is a peak of about 0.71 and kSoft's -6 about
// 0.50. Because finish sets the peak, the gains and amps inside a recipe only balance its voices
// against each other; raising all of them together does not make the sound louder.
constexpr double kLoud = -3.0;   // peak for the moments that should stand out
constexpr double kSoft = -6.0;   // peak for the small, frequent interface sounds

// These wrappers fix the rate to kRate, so a recipe can describe a voice with designated
// initializers alone and leave the other fields at their defaults in Dsp.hpp.
Voice tone(const Tone& t) { return render(t, kRate); }
Voice noise(const Noise& n) { return render(n, kRate); }
double note(double midi) { return midiHz(midi); }

// A scatter of tiny high pings; `shape` > 1 crowds them towards the start.
void glitter(Take& take, Rng& rng, double from, double to, int count, double loHz, double hiHz,
             double gain, double shape = 1.0) {
    for (int i = 0; i < count; ++i) {
        // uniform() stays below 1, so no ping starts at or after `to`. With from 0.4, to 1.6 and
        // shape 1.5, a draw of 0.5 becomes 0.354 and lands at 0.82 s instead of the midpoint, 1.0
        // s.
        const double at = from + (to - from) * std::pow(rng.uniform(), shape);
        // Equal draws give equal musical intervals, not equal steps in Hz: between 2500 and 7000 a
        // draw of 0.5 gives about 4183 Hz, the geometric mean. Both bounds must be above zero.
        const double f = loHz * std::pow(hiHz / loHz, rng.uniform());
        take.add(at, bell(f, rng.between(0.025, 0.08), kRate), gain * rng.between(0.4, 1.0));
    }
}

Wave butoane() {
    Take t(kRate);
    // The level fades faster than the pitch falls: when the glide reaches 280 Hz at 35 ms, the
    // decay has already brought the tone down to about a quarter, so the ear mostly gets the upper
    // part of the drop.
    t.add(0.0, tone({.freq = 820, .toFreq = 280, .glide = 0.035, .dur = 0.1, .attack = 0.0015,
                     .decay = 0.025, .release = 0.03}));
    t.add(0.0, noise({.dur = 0.012, .amp = 0.4, .attack = 0.0003, .decay = 0.002,
                      .release = 0.004, .pass = Pass::Low, .fromHz = 5000, .seed = 11}));
    return t.finish(0.2, kSoft);
}

Wave apare_client() {
    Take t(kRate);
    // The little bell on the door's spring, then the hall's two-tone chime.
    const std::array<double, 5> shakes{0.0, 0.045, 0.1, 0.15, 0.22};
    // Odd shakes ring at 2810 Hz and even ones at 2750, while the gain falls from 0.28 through
    // 0.187 and 0.14 to about 0.093, so the bell swings between two pitches as it dies away.
    for (std::size_t i = 0; i < shakes.size(); ++i)
        t.add(shakes[i], coin(2750.0 + 60.0 * static_cast<double>(i % 2), 0.09, kRate),
              0.28 / (1.0 + 0.5 * static_cast<double>(i)));
    t.add(0.08, chime(note(81), 0.5, kRate), 0.9);   // A5
    t.add(0.45, chime(note(77), 0.65, kRate), 1.0);  // F5
    return t.finish(1.9, kLoud);
}

Wave tocuri() {
    Take t(kRate);
    // Steps fall at 0, 0.36, 0.72 and 1.08 s. Odd ones are 7% lower and 15% quieter, which makes
    // two feet out of one recipe; pitch scales every frequency in the step so that its parts stay
    // in tune with each other.
    for (int step = 0; step < 4; ++step) {
        const double at = 0.36 * step;
        const bool right = step % 2 == 1;
        const double pitch = right ? 0.93 : 1.0;
        const double gain = right ? 0.85 : 1.0;
        // Each step has its own seed, 100 to 103, so the four heels do not repeat the same burst
        // of noise.
        const auto seed = static_cast<std::uint32_t>(100 + step);
        // An amp above 1 is fine here: the band-pass removes the noise outside its band, and the
        // float mix is only brought to its final peak in finish.
        Voice heel = noise({.dur = 0.03, .amp = 2.2, .attack = 0.0003, .decay = 0.006,
                            .release = 0.01, .fromHz = 3300 * pitch, .q = 2.0, .seed = seed});
        t.add(at, heel, gain);
        t.add(at + 0.028, heel, gain * 0.18);  // the hall's floor answers
        t.add(at, tone({.freq = 2100 * pitch, .toFreq = 1500 * pitch, .glide = 0.02,
                        .dur = 0.06, .amp = 0.35, .attack = 0.0004, .decay = 0.012,
                        .release = 0.02}), gain);
        t.add(at, tone({.freq = 210 * pitch, .toFreq = 150 * pitch, .glide = 0.03, .dur = 0.1,
                        .amp = 0.45, .attack = 0.001, .decay = 0.03, .release = 0.03}), gain);
    }
    // The last step's low tone ends at 1.08 + 0.1 = 1.18 s, so a longer step or a fifth one needs
    // a larger length here too.
    return t.finish(1.35, kLoud);
}

Wave intra_statie() {
    Take t(kRate);
    Rng rng(21);
    // The swell peaks before the sweep is over: the attack ends at 0.35 s, when the filter has
    // climbed to about 2150 Hz, and the last stretch up to 5000 Hz is heard while the noise
    // already fades.
    t.add(0.0, noise({.dur = 0.95, .amp = 1.3, .attack = 0.35, .decay = 0.22, .release = 0.1,
                      .fromHz = 300, .toHz = 5000, .sweepTime = 0.5, .q = 1.6, .seed = 22}));
    t.add(0.0, tone({.freq = 400, .toFreq = 1600, .glide = 0.5, .dur = 0.9, .amp = 0.12,
                     .attack = 0.3, .decay = 0.2, .release = 0.1}));
    glitter(t, rng, 0.3, 1.1, 16, 2500, 7000, 0.35, 1.4);
    return t.finish(1.4, kLoud);
}

Wave happy_face() {
    Take t(kRate);
    const std::array<double, 5> arp{72, 76, 79, 84, 88};  // C major, up two octaves
    // Only the last note gets the longer decay, so the run stays crisp and its top rings on.
    for (std::size_t i = 0; i < arp.size(); ++i) {
        const bool last = i + 1 == arp.size();
        t.add(0.07 * static_cast<double>(i), pluck(note(arp[i]), last ? 0.3 : 0.16, kRate),
              0.8);
    }
    // Doubles the last pluck: 0.28 is 4 * 0.07 and 88 is the same top note. A change to the
    // arpeggio's step or length has to move this bell as well.
    t.add(0.28, bell(note(88), 0.3, kRate), 0.25);
    return t.finish(0.95, kLoud);
}

Wave meh_face() {
    Take t(kRate);
    // Hm-mm: a level hum stepping down a tone, neither up nor sunk.
    t.add(0.0, tone({.freq = note(64), .dur = 0.22, .amp = 0.9, .attack = 0.015, .decay = 0.6,
                     .release = 0.06, .shape = Shape::Triangle, .cutoff = 1400}));
    // The first hum ends at 0.22 s, which leaves 40 ms of silence between the two syllables.
    t.add(0.26, tone({.freq = note(62), .dur = 0.32, .amp = 0.9, .attack = 0.02, .decay = 0.5,
                      .release = 0.1, .shape = Shape::Triangle, .vibDepth = 0.15,
                      .vibDelay = 0.08, .cutoff = 1400}));
    return t.finish(0.65, kSoft);
}

Wave sad_face() {
    Take t(kRate);
    // Wah, wah, wahhh: a muted horn down a C minor triad, the last note sagging.
    const std::array<double, 3> notes{67, 63, 60};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const bool last = i + 1 == notes.size();
        const double f = note(notes[i]);
        // The cutoff closes from four times the pitch to 1.6 times in 0.15 s, which makes the wah;
        // tying it to f gives each note the same colour. Only the last note glides, 1.5 semitones
        // down from 60 to 58.5 in 0.6 s, since a toFreq of 0 holds the pitch. It ends at 0.52 +
        // 0.68 = 1.2 s, inside the 1.3 s take.
        t.add(0.26 * static_cast<double>(i),
              tone({.freq = f, .toFreq = last ? note(58.5) : 0.0, .glide = last ? 0.6 : 0.0,
                    .dur = last ? 0.68 : 0.22, .amp = 0.8, .attack = 0.03, .decay = 1.0,
                    .release = last ? 0.2 : 0.06, .shape = Shape::Saw,
                    .vibDepth = last ? 0.35 : 0.0, .vibRate = 5.0, .vibDelay = 0.15,
                    .cutoff = f * 1.6, .cutoffFrom = f * 4.0, .cutoffTime = 0.15}));
    }
    // Midway between kSoft and kLoud, a peak of about 0.60.
    return t.finish(1.3, -4.5);
}

Wave primesti_xp() {
    Take t(kRate);
    Rng rng(31);
    const std::array<double, 10> run{79, 81, 84, 86, 88, 91, 93, 96, 98, 100};  // pentatonic
    // The run climbs in loudness as well as pitch: gain grows from 0.35 to 0.80 at the tenth note,
    // which starts at 0.405 s.
    for (std::size_t i = 0; i < run.size(); ++i)
        t.add(0.045 * static_cast<double>(i), bell(note(run[i]), 0.12, kRate),
              0.35 + 0.05 * static_cast<double>(i));
    // Both ends of the glide are scaled, so the two tones keep a ratio of 1.008 all the way up.
    // Their beating speeds up with the pitch, from 6.4 Hz at the bottom to 25.6 Hz at the top.
    for (double detune : {1.0, 1.008})
        t.add(0.0, tone({.freq = 800 * detune, .toFreq = 3200 * detune, .glide = 0.55,
                         .dur = 0.8, .amp = 0.14, .attack = 0.2, .decay = 0.25,
                         .release = 0.15}));
    glitter(t, rng, 0.35, 0.8, 8, 3500, 8000, 0.25);
    return t.finish(1.0, kLoud);
}

Wave level_up() {
    Take t(kRate);
    Rng rng(41);
    const std::array<double, 3> pickup{67, 72, 76};  // G4 C5 E5, then the top C
    // Three notes 0.11 s apart make the next beat fall at 0.33 s, where the top note, chord and
    // bells all enter. Changing the step or the number of pickup notes means changing that time on
    // each of them.
    for (std::size_t i = 0; i < pickup.size(); ++i)
        t.add(0.11 * static_cast<double>(i), lead(note(pickup[i]), 0.1, kRate), 0.7);
    t.add(0.33, lead(note(84), 1.1, kRate), 0.8);
    // E4, G4 and C5 fill in a C major chord under the lead's C6.
    for (double n : {64.0, 67.0, 72.0}) t.add(0.33, brass(note(n), 1.1, kRate), 0.45);
    t.add(0.33, bell(note(96), 0.5, kRate), 0.35);
    t.add(0.33, bell(note(91), 0.4, kRate), 0.2);
    glitter(t, rng, 0.4, 1.6, 18, 3000, 8500, 0.25, 1.5);
    return t.finish(2.0, kLoud);
}

Wave click_task() {
    Take t(kRate);
    t.add(0.0, tick(3200, kRate, 51), 0.9);
    t.add(0.0, noise({.dur = 0.04, .amp = 0.5, .attack = 0.001, .decay = 0.008,
                      .release = 0.01, .pass = Pass::High, .fromHz = 4000, .seed = 52}));
    // A second, lower and quieter tick 28 ms after the first; its own seed keeps it from being a
    // plain copy.
    t.add(0.028, tick(2600, kRate, 53), 0.35);
    return t.finish(0.2, kSoft);
}

Wave task_complet() {
    Take t(kRate);
    Rng rng(61);
    t.add(0.0, bell(note(79), 0.12, kRate), 0.6);
    t.add(0.0, pluck(note(79), 0.1, kRate), 0.5);
    // The single G5 at the start resolves here into C6, E6 and G6 struck together, a C major
    // chord. The three voices share the time 0.13 and have to move together.
    t.add(0.13, bell(note(84), 0.5, kRate), 0.6);
    t.add(0.13, bell(note(88), 0.45, kRate), 0.5);
    t.add(0.13, pluck(note(91), 0.3, kRate), 0.5);
    glitter(t, rng, 0.2, 0.7, 7, 3000, 7000, 0.2);
    return t.finish(1.2, kLoud);
}

Wave cumperi() {
    Take t(kRate);
    // The drawer's rattle, its slam, the register's bell, a couple of coins settling.
    t.add(0.0, noise({.dur = 0.15, .amp = 1.2, .attack = 0.005, .release = 0.03,
                      .fromHz = 1200, .q = 0.9, .grainRate = 38, .grainRateTo = 55, .seed = 71}));
    // The slam enters while the rattle is in its final ramp, which runs from 0.12 to 0.15 s, so
    // there is no gap between them; the two bell notes follow 10 ms later.
    t.add(0.14, tone({.freq = 170, .toFreq = 90, .glide = 0.05, .dur = 0.12, .amp = 0.7,
                      .attack = 0.001, .decay = 0.035, .release = 0.03}));
    t.add(0.14, woodClack(700, kRate, 72), 0.4);
    t.add(0.15, coin(note(100), 0.35, kRate), 0.7);  // E7
    t.add(0.15, coin(note(105), 0.3, kRate), 0.5);   // A7
    t.add(0.32, coin(note(103), 0.06, kRate), 0.35);
    t.add(0.4, coin(note(98), 0.07, kRate), 0.3);
    return t.finish(1.3, kLoud);
}

Wave pune_elem() {
    Take t(kRate);
    t.add(0.0, tone({.freq = 170, .toFreq = 70, .glide = 0.06, .dur = 0.2, .amp = 1.0,
                     .attack = 0.002, .decay = 0.05, .release = 0.05}));
    t.add(0.0, noise({.dur = 0.05, .amp = 0.8, .attack = 0.001, .decay = 0.015,
                      .release = 0.02, .pass = Pass::Low, .fromHz = 500, .seed = 81}));
    const std::array<double, 3> pings{100, 105, 108};
    // Pings start at 0.06, 0.11 and 0.16 s, once the low thud has made its attack and most of its
    // fall in pitch.
    for (std::size_t i = 0; i < pings.size(); ++i)
        t.add(0.06 + 0.05 * static_cast<double>(i), bell(note(pings[i]), 0.12, kRate), 0.3);
    return t.finish(0.7, kLoud);
}

Wave delete_ob() {
    Take t(kRate);
    t.add(0.0, noise({.dur = 0.36, .amp = 1.3, .attack = 0.05, .decay = 0.15, .release = 0.06,
                      .fromHz = 3500, .toHz = 400, .sweepTime = 0.3, .q = 1.5, .seed = 91}));
    t.add(0.0, tone({.freq = 700, .toFreq = 200, .glide = 0.28, .dur = 0.3, .amp = 0.25,
                     .attack = 0.03, .decay = 0.15, .release = 0.05, .shape = Shape::Triangle}));
    // Placed at the moment the falling noise reaches 400 Hz and the falling tone above ends, so
    // the downward sweep finishes in a short drop.
    t.add(0.3, tone({.freq = 500, .toFreq = 160, .glide = 0.04, .dur = 0.1, .amp = 0.7,
                     .attack = 0.001, .decay = 0.025, .release = 0.03}));
    return t.finish(0.55, kSoft);
}

Wave magic() {
    // Short: the level waits for it before the next item can be picked.
    Take t(kRate);
    Rng rng(101);
    t.add(0.0, tone({.freq = 600, .toFreq = 2400, .glide = 0.4, .dur = 0.55, .amp = 0.1,
                     .attack = 0.15, .decay = 0.25, .release = 0.1}));
    // The inner loop makes six tones in all. The 0.6% detune beats at about 7.9 Hz on the lowest
    // pair and 11.9 Hz on the highest.
    for (double n : {88.0, 92.0, 95.0})  // E6 G#6 B6, each as a slowly beating pair
        for (double detune : {1.0, 1.006})
            t.add(0.06, tone({.freq = note(n) * detune, .dur = 0.8, .amp = 0.07, .attack = 0.2,
                              .decay = 0.35, .release = 0.2}));
    // The mean of three draws clusters around 0.5, so the pings centre on 0.04 + 0.36 = 0.40 s
    // with a spread of about 0.12 s. The mean stays below 1, so none starts as late as 0.76 s, and
    // the take keeps at least 0.24 s for the last one to ring.
    for (int i = 0; i < 36; ++i) {
        // Dense in the middle, thin at both ends: the wand's sweep.
        const double u = (rng.uniform() + rng.uniform() + rng.uniform()) / 3.0;
        const double f = 2500.0 * std::pow(8000.0 / 2500.0, rng.uniform());
        t.add(0.04 + 0.72 * u, bell(f, rng.between(0.03, 0.08), kRate),
              0.3 * rng.between(0.4, 1.0));
    }
    return t.finish(1.0, kLoud);
}

Wave arata_nota() {
    // A note of the grade appears: one soft chime with a fifth above it, quiet enough to play
    // three times in a row between the wand and the customer's face.
    Take t(kRate);
    t.add(0.0, chime(note(84), 0.55, kRate), 0.8);  // C6
    t.add(0.012, bell(note(91), 0.35, kRate), 0.22);  // G6
    // An octave below the chime, with its overtones cut above 1800 Hz, this adds body without
    // another bright voice.
    t.add(0.0, tone({.freq = note(72), .dur = 0.35, .amp = 0.12, .attack = 0.01, .decay = 0.4,
                     .release = 0.15, .shape = Shape::Triangle, .cutoff = 1800}));
    return t.finish(0.9, kSoft);
}

Wave corectBeep() {
    Take t(kRate);
    // Each row is start, frequency and length; the MIDI number is already converted to Hz. The
    // first beep ends at 0.09 s and the second starts at 0.1, so they stay separate notes.
    for (auto [at, f, dur] : {std::array<double, 3>{0.0, note(84), 0.09},
                              std::array<double, 3>{0.1, note(91), 0.25}}) {
        t.add(at, tone({.freq = f, .dur = dur, .amp = 0.7, .attack = 0.003, .decay = 0.4,
                        .release = 0.04}));
        // A quiet square over the sine gives the beep an edge. The cutoff is fixed, so the lower
        // beep keeps its third harmonic, near 3140 Hz, while the higher one's, near 4700 Hz, is
        // weakened.
        t.add(at, tone({.freq = f, .dur = dur, .amp = 0.25, .attack = 0.003, .decay = 0.4,
                        .release = 0.04, .shape = Shape::Square, .cutoff = 3500}));
    }
    return t.finish(0.4, kSoft);  // a steady tone sounds louder than a struck one at one peak
}

Wave trompete() {
    Take t(kRate);
    // Two trumpets in thirds: three quick calls, a rise, and the held top.
    const std::array<double, 6> top{72, 72, 72, 79, 76, 79};
    const std::array<double, 6> low{67, 67, 67, 72, 72, 76};
    const std::array<double, 6> at{0.0, 0.13, 0.26, 0.4, 0.78, 0.93};
    const std::array<double, 6> len{0.11, 0.11, 0.11, 0.34, 0.13, 0.75};
    // The four arrays are read by one index, so a column is one moment: both pitches, their start
    // and their length. A note added to one array must be added to all; a missing initializer
    // would silently become 0. The last column ends at 0.93 + 0.75 = 1.68 s.
    for (std::size_t i = 0; i < top.size(); ++i) {
        t.add(at[i], brass(note(top[i]), len[i], kRate), 0.8);
        t.add(at[i], brass(note(low[i]), len[i], kRate), 0.6);
    }
    return t.finish(1.75, kLoud);
}

Wave finalLevelGame() {
    Take t(kRate);
    const std::array<double, 8> mel{72, 76, 79, 81, 79, 76, 79, 84};
    const std::array<double, 8> at{0.0, 0.1, 0.2, 0.3, 0.45, 0.6, 0.72, 0.84};
    for (std::size_t i = 0; i < mel.size(); ++i) {
        const bool last = i + 1 == mel.size();
        // The seed follows the index, 110 to 117, so the strikes differ from each other, even
        // where a pitch returns.
        t.add(at[i], marimba(note(mel[i]), last ? 0.5 : 0.18, kRate,
                             static_cast<std::uint32_t>(110 + i)),
              0.8);
    }
    // Rows are start time and MIDI note. The test against 0.8 picks out only the final note at
    // 0.84 s, which is held for 0.9 s instead of 0.3; moving that note to 0.8 s or earlier would
    // cut it short.
    for (auto [when, n] : {std::array<double, 2>{0.0, 48}, std::array<double, 2>{0.45, 41},
                           std::array<double, 2>{0.6, 43}, std::array<double, 2>{0.84, 48}})
        t.add(when, bassPluck(note(n), when > 0.8 ? 0.9 : 0.3, kRate), 0.6);
    // The chord lands with the last melody note, the last bass note and the bell, all at 0.84 s.
    for (double n : {64.0, 67.0, 72.0}) t.add(0.84, epiano(note(n), 1.0, kRate), 0.35);
    t.add(0.84, bell(note(96), 0.4, kRate), 0.3);
    return t.finish(2.0, kLoud);
}

Wave castigaPremiu() {
    Take t(kRate);
    Rng rng(121);
    const std::array<double, 5> pitches{96, 98, 100, 103, 105};
    for (int i = 0; i < 44; ++i) {
        // The exponent crowds the coins towards the start, as a spill that thins out: a draw of
        // 0.5 lands at about 0.58 s, not at 0.85. The last possible start is just under 1.65 s.
        const double at = 0.05 + 1.6 * std::pow(rng.uniform(), 1.6);
        // The remainder keeps the index inside the array whatever its length. The factor then
        // detunes each coin by up to 1.5%, about a quarter of a semitone, so repeated pitches do
        // not sound like the same coin.
        const double f = note(pitches[rng.next() % pitches.size()]) * rng.between(0.985, 1.015);
        t.add(at, coin(f, rng.between(0.06, 0.14), kRate), rng.between(0.2, 0.45));
    }
    const std::array<double, 4> jingle{84, 88, 91, 96};
    // The test for 3 gives the long decay to the last note, so it has to change if the jingle
    // grows or shrinks.
    for (std::size_t i = 0; i < jingle.size(); ++i)
        t.add(0.08 * static_cast<double>(i), bell(note(jingle[i]), i == 3 ? 0.5 : 0.15, kRate),
              0.6);
    return t.finish(2.2, kLoud);
}

Wave arata_castig() {
    Take t(kRate);
    // A short G major chord, 0.13 s long, then C major from 0.2 s: the 70 ms gap sets up the
    // resolution. The bells, noise and kick all share the second chord's start.
    for (double n : {67.0, 71.0, 74.0}) t.add(0.0, brass(note(n), 0.13, kRate), 0.55);
    for (double n : {72.0, 76.0, 79.0, 84.0}) t.add(0.2, brass(note(n), 1.05, kRate), 0.5);
    t.add(0.2, bell(note(96), 0.5, kRate), 0.35);
    t.add(0.2, bell(note(100), 0.4, kRate), 0.25);
    t.add(0.2, noise({.dur = 1.0, .amp = 0.16, .attack = 0.002, .decay = 0.3, .release = 0.2,
                      .pass = Pass::High, .fromHz = 5500, .q = 0.6, .seed = 131}));
    t.add(0.2, kick(kRate), 0.5);
    return t.finish(1.6, kLoud);
}

Wave gresitBeep() {
    Take t(kRate);
    t.add(0.0, tone({.freq = 98, .dur = 0.45, .amp = 0.6, .attack = 0.01, .decay = 2.0,
                     .release = 0.06, .shape = Shape::Saw, .cutoff = 900}));
    // The buzz comes from the 5.5 Hz between 98 and 103.5: the fundamentals beat at that rate and
    // the third harmonics three times as fast, 16.5 Hz.
    t.add(0.0, tone({.freq = 103.5, .dur = 0.45, .amp = 0.5, .attack = 0.01, .decay = 2.0,
                     .release = 0.06, .shape = Shape::Square, .cutoff = 900}));
    return t.finish(0.5, kSoft);
}

Wave catchPrindeOb() {
    Take t(kRate);
    t.add(0.0, tone({.freq = 320, .toFreq = 1000, .glide = 0.07, .dur = 0.18, .amp = 1.0,
                     .attack = 0.003, .decay = 0.07, .release = 0.04}));
    // Exactly twice the frequency of the tone above at both ends and with the same glide, so it
    // stays an octave up throughout; its faster decay leaves it only on the attack.
    t.add(0.0, tone({.freq = 640, .toFreq = 2000, .glide = 0.07, .dur = 0.1, .amp = 0.15,
                     .attack = 0.003, .decay = 0.03, .release = 0.03}));
    return t.finish(0.25, kSoft);
}

Wave catchPierdeOb() {
    Take t(kRate);
    t.add(0.0, tone({.freq = 380, .toFreq = 80, .glide = 0.12, .dur = 0.3, .amp = 1.0,
                     .attack = 0.003, .decay = 0.09, .release = 0.06}));
    t.add(0.0, noise({.dur = 0.06, .amp = 0.7, .attack = 0.001, .decay = 0.02,
                      .release = 0.02, .pass = Pass::Low, .fromHz = 300, .seed = 141}));
    return t.finish(0.4, kSoft);
}

Wave tapBalon() {
    Take t(kRate);
    t.add(0.0, tone({.freq = 180, .toFreq = 250, .glide = 0.3, .dur = 0.42, .amp = 1.0,
                     .attack = 0.004, .decay = 0.13, .release = 0.08, .shape = Shape::Triangle,
                     .vibDepth = 2.5, .vibRate = 15.0}));
    // The third harmonic of the tone above: 540 and 750 are three times 180 and 250. Glide and
    // vibrato must match in both, or the two would drift apart and be heard as separate voices.
    t.add(0.0, tone({.freq = 540, .toFreq = 750, .glide = 0.3, .dur = 0.2, .amp = 0.15,
                     .attack = 0.004, .decay = 0.05, .release = 0.05, .vibDepth = 2.5,
                     .vibRate = 15.0}));
    return t.finish(0.5, kSoft);
}

Wave swipeSfoara() {
    Take t(kRate);
    // No sweepTime is given, so the filter sweep takes the whole 0.3 s burst. The grain rate
    // triples along with it, from 60 to 180 clicks a second, so the stroke seems to speed up.
    t.add(0.0, noise({.dur = 0.3, .amp = 2.0, .attack = 0.02, .release = 0.07, .fromHz = 1200,
                      .toHz = 5500, .q = 2.5, .grainRate = 60, .grainRateTo = 180, .seed = 151}));
    t.add(0.0, tone({.freq = 180, .toFreq = 520, .glide = 0.28, .dur = 0.3, .amp = 0.15,
                     .attack = 0.02, .release = 0.07, .shape = Shape::Saw, .cutoff = 2000}));
    return t.finish(0.35, kSoft);
}

Wave spargeBalon() {
    Take t(kRate);
    t.add(0.0, noise({.dur = 0.2, .amp = 1.5, .attack = 0.0003, .decay = 0.03, .release = 0.05,
                      .pass = Pass::Low, .fromHz = 7000, .toHz = 1500, .sweepTime = 0.08,
                      .seed = 161}));
    t.add(0.0, tone({.freq = 110, .toFreq = 60, .glide = 0.05, .dur = 0.15, .amp = 0.6,
                     .attack = 0.001, .decay = 0.04, .release = 0.04}));
    // A second layer 10 ms after the burst, centred on 700 Hz, with its own seed so that it does
    // not replay the first layer's noise.
    t.add(0.01, noise({.dur = 0.15, .amp = 0.5, .attack = 0.002, .decay = 0.05,
                       .release = 0.05, .fromHz = 700, .q = 1.5, .seed = 162}));
    return t.finish(0.3, kLoud);
}

Wave multitapBalon() {
    Take t(kRate);
    const std::array<double, 3> pitch{1300, 1550, 1850};
    // Each tap is higher than the last, and its tone also rises within the tap, from 0.6 to 0.85
    // of the tick's pitch: 780 to 1105 Hz for the first.
    for (std::size_t i = 0; i < pitch.size(); ++i) {
        const double at = 0.075 * static_cast<double>(i);
        t.add(at, tick(pitch[i], kRate, static_cast<std::uint32_t>(170 + i)), 0.6);
        t.add(at, tone({.freq = pitch[i] * 0.6, .toFreq = pitch[i] * 0.85, .glide = 0.03,
                        .dur = 0.06, .amp = 0.5, .attack = 0.001, .decay = 0.02,
                        .release = 0.02}));
    }
    return t.finish(0.32, kSoft);
}

Wave aparateFoto() {
    Take t(kRate);
    const std::array<double, 3> at{0.0, 0.22, 0.38};
    for (std::size_t i = 0; i < at.size(); ++i) {
        const double vary = 1.0 + 0.08 * static_cast<double>(i);
        // Seeds advance by two because each shot uses a pair: seed for the opening snap and seed +
        // 1 for the close. A step of one would give a close the same seed as the next opening.
        const auto seed = static_cast<std::uint32_t>(180 + 2 * i);
        // Two curtains: the opening snap and, a moment later, the softer close.
        t.add(at[i], tick(3000 * vary, kRate, seed), 0.9);
        t.add(at[i], noise({.dur = 0.03, .amp = 1.2, .attack = 0.0005, .decay = 0.008,
                            .release = 0.01, .fromHz = 1800 * vary, .q = 1.4, .seed = seed}));
        t.add(at[i] + 0.045, tick(2400 * vary, kRate, seed + 1), 0.55);
    }
    // Enters just after the last close, at 0.38 + 0.045 = 0.425 s, and ends at 1.35 s, inside the
    // take.
    t.add(0.45, tone({.freq = 1800, .toFreq = 7000, .glide = 0.8, .dur = 0.9, .amp = 0.12,
                      .attack = 0.1, .decay = 1.5, .release = 0.15}));
    return t.finish(1.45, kLoud);
}

Wave iei_ban() {
    Take t(kRate);
    t.add(0.0, coin(note(95), 0.08, kRate), 0.7);   // B6
    // A fourth above the first coin and 70 ms later; the longer decay and higher gain make this
    // the note that stays in the ear.
    t.add(0.07, coin(note(100), 0.25, kRate), 1.0);  // E7
    return t.finish(0.7, kLoud);
}

Wave mutaPion() {
    Take t(kRate);
    t.add(0.0, woodClack(1100, kRate, 191), 0.45);  // lifted off the board
    t.add(0.14, woodClack(820, kRate, 192), 1.0);   // set down
    t.add(0.14, tone({.freq = 180, .toFreq = 130, .glide = 0.03, .dur = 0.08, .amp = 0.4,
                      .attack = 0.001, .decay = 0.025, .release = 0.03}));
    return t.finish(0.4, kSoft);
}

// One notch of the lever: the game plays it at every step of a pull, so it is one ratchet
// tick, short enough for eight of them a frame apart.
Wave tragi_maneta() {
    Take t(kRate);
    t.add(0.0, tick(2650.0, kRate, 200), 0.6);
    t.add(0.0, coin(1500, 0.02, kRate), 0.2);
    t.add(0.004, woodClack(900, kRate, 210), 0.35);
    return t.finish(0.2, kLoud);
}

Wave curg_castiguri() {
    Take t(kRate);
    Rng rng(221);
    const std::array<double, 5> pitches{98, 100, 102, 103, 105};
    for (int i = 0; i < 30; ++i) {
        // The jitter stays below 12 ms, a quarter of the 48 ms step, so the coins lose their
        // machine-like evenness but never swap order. The last one starts before 1.41 s.
        const double at = 0.048 * i + rng.between(0.0, 0.012);
        // Full level up to coin 25, then 0.85, 0.70, 0.55 and 0.40 for the last four.
        const double fadeOut = i > 25 ? 1.0 - 0.15 * (i - 25) : 1.0;
        // Pitch creeps up by 0.2% of its base per coin, reaching 5.8% at the last, close to a
        // semitone, so the random notes still rise overall.
        const double f = note(pitches[rng.next() % pitches.size()]) * (1.0 + 0.002 * i);
        t.add(at, coin(f, rng.between(0.04, 0.06), kRate), rng.between(0.5, 0.9) * fadeOut);
    }
    return t.finish(1.6, kLoud);
}

Wave clickValizaCarte() {
    Take t(kRate);
    t.add(0.0, noise({.dur = 0.07, .amp = 1.4, .attack = 0.01, .decay = 0.03, .release = 0.02,
                      .fromHz = 900, .toHz = 4500, .sweepTime = 0.05, .q = 1.2, .seed = 231}));
    // The snap falls in the final ramp of the sweep, which runs from 0.05 to 0.07 s, so one leads
    // straight into the other.
    t.add(0.06, noise({.dur = 0.025, .amp = 1.0, .attack = 0.0003, .decay = 0.004,
                       .release = 0.008, .pass = Pass::High, .fromHz = 3000, .seed = 232}));
    t.add(0.06, tone({.freq = 450, .dur = 0.06, .amp = 0.3, .attack = 0.0005, .decay = 0.015,
                      .release = 0.02}));
    return t.finish(0.25, kSoft);
}

}  // namespace

std::vector<Sound> effects() {
    // The array length must match the number of rows: a row too many does not compile, while one
    // too few leaves an entry with a null name and an empty function that the loop below would
    // still use. The recipes share no Take or Rng, so changing or reordering one does not alter
    // the random draws of another.
    const std::array<std::pair<const char*, std::function<Wave()>>, 34> recipes{{
        {"butoane", butoane},
        {"apare_client", apare_client},
        {"tocuri", tocuri},
        {"intra_statie", intra_statie},
        {"happy_face", happy_face},
        {"meh_face", meh_face},
        {"sad_face", sad_face},
        {"primesti_xp", primesti_xp},
        {"level_up", level_up},
        {"click_task", click_task},
        {"task_complet", task_complet},
        {"cumperi", cumperi},
        {"pune_elem", pune_elem},
        {"delete_ob", delete_ob},
        {"magic", magic},
        {"arata_nota", arata_nota},
        {"corectBeep", corectBeep},
        {"trompete", trompete},
        {"finalLevelGame", finalLevelGame},
        {"castigaPremiu", castigaPremiu},
        {"arata_castig", arata_castig},
        {"gresitBeep", gresitBeep},
        {"catchPrindeOb", catchPrindeOb},
        {"catchPierdeOb", catchPierdeOb},
        {"tapBalon", tapBalon},
        {"swipeSfoara", swipeSfoara},
        {"spargeBalon", spargeBalon},
        {"multitapBalon", multitapBalon},
        {"aparateFoto", aparateFoto},
        {"iei_ban", iei_ban},
        {"mutaPion", mutaPion},
        {"tragi_maneta", tragi_maneta},
        {"curg_castiguri", curg_castiguri},
        {"clickValizaCarte", clickValizaCarte},
    }};
    std::vector<Sound> out;
    out.reserve(recipes.size());
    // Each recipe runs here, in table order, and its key becomes the sound's name. The last field
    // is false for these one-shot effects, where music() passes true for its loop.
    for (const auto& [name, make] : recipes) out.push_back({name, make(), false});
    return out;
}

}  // namespace soundgen
