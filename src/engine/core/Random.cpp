/*
 * Gives repeatable draws from a seeded 128-bit state, with preset values served first. Queued
 * draws leave the state untouched, so the seeded sequence resumes where it was; both kinds are
 * counted. Reseeding keeps the queue and the count.
 */
#include "engine/core/Random.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Advances x, so reseed's two calls give two different words and the state is never all zero,
// where the generator would stick.
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
constexpr double kBelowOne = 0x1.fffffffffffffp-1;
}  // namespace

void Random::reseed(std::uint64_t seed) {
    std::uint64_t s = seed;
    state_[0] = splitmix(s);
    state_[1] = splitmix(s);
}

void Random::queue(const std::vector<double>& values) {
    for (double v : values) {
        // clamp would let a NaN through.
        if (std::isnan(v)) v = 0;
        queue_.push_back(std::clamp(v, 0.0, kBelowOne));
    }
}

std::uint64_t Random::nextBits() {
    // xoroshiro128+: small, fast and the same on every platform.
    const std::uint64_t s0 = state_[0];
    std::uint64_t s1 = state_[1];
    const std::uint64_t result = s0 + s1;
    s1 ^= s0;
    state_[0] = ((s0 << 24) | (s0 >> 40)) ^ s1 ^ (s1 << 16);
    state_[1] = (s1 << 37) | (s1 >> 27);
    return result;
}

std::vector<double> Random::takeQueue() {
    std::vector<double> out(queue_.begin(), queue_.end());
    queue_.clear();
    return out;
}

double Random::next() {
    ++taken_;
    if (!queue_.empty()) {
        const double v = queue_.front();
        queue_.pop_front();
        return v;
    }
    // The top 53 bits fill a double exactly; the largest result is 1 - 2^-53.
    return static_cast<double>(nextBits() >> 11) * 0x1.0p-53;
}

}  // namespace eng
