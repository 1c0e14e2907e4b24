#pragma once
// The figures of the game's screens, frame by frame, for screens that change as they are
// measured (a walk, a zoom, a dissolve): each frame is stepped, walked onto the canvas as a
// window's is (it records the frame's calls and compares them with the frame it keeps),
// hit-tested, drawn (only what changed, or whole when most of it did), and drawn again whole
// as a plain SDL list made from that frame's tree. Thread CPU time throughout.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameScreen.hpp"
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
    // Only the frame's CPU work outside blending: step, the walk with the canvas's own work
    // (cache look-ups, recording, comparing with the kept frame), hits. The frame is then
    // drawn, uncounted, so the next one compares with what it shows.
    void cpuFrame();

    void setHitPoints(std::vector<eng::Point> points) { hits_ = std::move(points); }
    void setCompareEvery(int n) { compareEvery_ = n; }

    // Counters onto the benchmark; `prefix` names the phase.
    void report(benchmark::State& state, const std::string& prefix = {}) const;
    [[nodiscard]] std::uint64_t frames() const { return frames_; }
    [[nodiscard]] std::uint64_t rasterised() const { return art_ + text_; }

private:
    // Step, walk and hits, counted as the frame's CPU work; the walk is left recorded.
    double stepAndWalk();
    // Ends the recorded frame: what changed is drawn. Returns its CPU ms, the comparison's
    // share (which counts as CPU work) in `compareMs`.
    double endFrame(double& compareMs);

    GameScreen& screen_;
    PlainLayers layers_;
    std::vector<eng::Point> hits_;
    std::size_t nextHit_ = 0;
    int compareEvery_ = 25;
    std::uint64_t frames_ = 0, drawnFrames_ = 0, art_ = 0, text_ = 0, problemFrames_ = 0;
    double cpuMs_ = 0, cpuMaxMs_ = 0, stepMs_ = 0, hitMs_ = 0, hitMaxMs_ = 0, treeMs_ = 0, plainMs_ = 0;
    double walkMs_ = 0, lastWalkMs_ = 0;
    std::uint64_t partialFrames_ = 0, unchangedFrames_ = 0;
    std::uint64_t treeCalls_ = 0, plainCalls_ = 0, layerOps_ = 0, quads_ = 0, compared_ = 0, differing_ = 0;
    std::size_t maxDiffer_ = 0;
    std::string firstProblem_;
};

}  // namespace bench
