#pragma once
// The figures of the game's screens, frame by frame, for screens that change as they are
// measured (a walk, a zoom, a dissolve): each frame is stepped, walked onto a canvas that
// blends nothing, hit-tested, drawn through the display tree, and drawn again as a plain
// SDL list made from that frame's tree. Thread CPU time throughout.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameScreen.hpp"
#include "NullCanvas.hpp"
#include "PlainDraw.hpp"

namespace bench {

inline constexpr double kDrawRatioBudget = 1.15;
inline constexpr double kCpuBudgetMs = 0.5;

// The budgets a screen's figures are read against, as counters beside them.
inline void reportBudgets(benchmark::State& state, bool drawn) {
    if (drawn) state.counters["ratio_budget"] = kDrawRatioBudget;
    state.counters["budget_ms"] = kCpuBudgetMs;
}

double threadCpuMs();

class ScreenMeter {
public:
    explicit ScreenMeter(GameScreen& screen);

    // One frame as described above. `hits` are stage points hit-tested each frame (four of
    // them, in turn). Pixels are compared every `compareEvery` frames.
    void frame();
    // Only the frame's CPU work outside blending: step, the walk onto the null canvas, hits.
    void cpuFrame();

    void setHitPoints(std::vector<eng::Point> points) { hits_ = std::move(points); }
    void setCompareEvery(int n) { compareEvery_ = n; }

    // Counters onto the benchmark; `prefix` names the phase.
    void report(benchmark::State& state, const std::string& prefix = {}) const;
    [[nodiscard]] std::uint64_t frames() const { return frames_; }
    [[nodiscard]] std::uint64_t rasterised() const { return art_ + text_; }

private:
    double stepAndWalk();

    GameScreen& screen_;
    NullCanvas null_;
    PlainLayers layers_;
    std::vector<eng::Point> hits_;
    std::size_t nextHit_ = 0;
    int compareEvery_ = 25;
    std::uint64_t frames_ = 0, drawnFrames_ = 0, art_ = 0, text_ = 0, problemFrames_ = 0;
    double cpuMs_ = 0, cpuMaxMs_ = 0, stepMs_ = 0, hitMs_ = 0, hitMaxMs_ = 0, treeMs_ = 0, plainMs_ = 0;
    std::uint64_t treeCalls_ = 0, plainCalls_ = 0, layerOps_ = 0, quads_ = 0, compared_ = 0, differing_ = 0;
    std::size_t maxDiffer_ = 0;
    std::string firstProblem_;
};

}  // namespace bench
