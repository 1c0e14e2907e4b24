#pragma once
#include <cstdint>
#include <deque>
#include <vector>

namespace eng {

// Uniform draws in [0, 1) for the game's logic. Seedable, and a test or script can queue the
// exact values the next draws return; when the queue runs dry the seeded sequence goes on.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }

    void reseed(std::uint64_t seed);
    // Values outside [0, 1) are held just inside it, so a queued 1 can never index past a list.
    void queue(const std::vector<double>& values);
    [[nodiscard]] std::size_t queued() const { return queue_.size(); }
    // Hands over the draws still queued (carried across a restart).
    std::vector<double> takeQueue();
    double next();
    [[nodiscard]] std::uint64_t drawsTaken() const { return taken_; }

private:
    std::uint64_t nextBits();
    std::uint64_t state_[2] = {};
    std::deque<double> queue_;
    std::uint64_t taken_ = 0;
};

}  // namespace eng
