// The voices the sounds are built from: struck metal, plucks, brass, keys, drums and clicks.
// Each returns one rendered note starting at time zero.
#pragma once

#include <cstdint>
#include <vector>

namespace soundgen {

using Voice = std::vector<float>;

Voice bell(double freq, double decay, int rate);      // glockenspiel-like, inharmonic bar
Voice coin(double freq, double decay, int rate);      // small bright metal
Voice chime(double freq, double decay, int rate);     // a door chime's tube: nearly harmonic
Voice pluck(double freq, double decay, int rate);     // soft synth pluck
Voice marimba(double freq, double decay, int rate, std::uint32_t seed);
Voice brass(double freq, double dur, int rate);
Voice lead(double freq, double dur, int rate);        // square lead for game-like fanfares
Voice epiano(double freq, double dur, int rate);
Voice bassPluck(double freq, double dur, int rate);
Voice kick(int rate);
Voice snap(int rate, std::uint32_t seed);
Voice shaker(int rate, std::uint32_t seed, double dur);
Voice woodClack(double freq, int rate, std::uint32_t seed);
Voice tick(double freq, int rate, std::uint32_t seed);  // tiny hard click with a pitched edge

}  // namespace soundgen
