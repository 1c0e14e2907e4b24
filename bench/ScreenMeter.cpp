/*
 * Measures a screen frame by frame and sums the times and counts until report() turns them into
 * counters. Both kinds of frame run stepAndWalk() and then endFrame(), which must stay paired
 * because the first leaves a canvas frame open for the second to close. frame() goes on to replay
 * the same picture as a plain list on the same renderer, and then puts the tree's pixels back.
 * Only frame() advances drawnFrames_, while frames_ counts both kinds, so the averages in report()
 * have two different divisors.
 */
#include "ScreenMeter.hpp"

#include <algorithm>
#include <ctime>
#include <iostream>

namespace bench {

// Counts only the time the calling thread spends on the CPU, so sleeping and work on other threads
// are left out. Only the difference between two readings is of use.
double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

namespace {
// Counts bytes, not pixels: one pixel that differs in all four channels adds 4. Images of unequal
// size count as wholly different, which also keeps the loop within both buffers.
std::size_t differingBytes(const eng::Image& a, const eng::Image& b) {
    if (a.rgba.size() != b.rgba.size()) return std::max(a.rgba.size(), b.rgba.size());
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i) n += a.rgba[i] != b.rgba[i] ? 1 : 0;
    return n;
}
}  // namespace

// Composing makes the canvas record each frame and compare it with the one it keeps; the partial
// and unchanged counts in endFrame() come from that.
ScreenMeter::ScreenMeter(GameScreen& screen) : screen_(screen), layers_(screen.canvas().sdl()) {
    screen_.canvas().setComposing(true);
}

// The readings cut the frame into step (t0 to t1), walk (t1 to tw) and hit tests (tw to t2). The
// maximum noted here lacks the comparison, which is known only after endFrame(), so callers raise
// it again.
double ScreenMeter::stepAndWalk() {
    eng::SdlCanvas& canvas = screen_.canvas();
    const double t0 = threadCpuMs();
    screen_.step();
    const double t1 = threadCpuMs();
    canvas.beginFrame(eng::Colour{0, 0, 0, 255});
    screen_.stage().draw(canvas, screen_.stageToScreen(), 1.0);
    const double tw = threadCpuMs();
    lastWalkMs_ = tw - t1;
    walkMs_ += lastWalkMs_;
    // nextHit_ carries on from frame to frame: with six points, the first frame tests 0 to 3 and
    // the second 4, 5, 0 and 1. The modulo keeps the index in range after the points are replaced.
    for (int k = 0; k < 4 && !hits_.empty(); ++k)
        benchmark::DoNotOptimize(screen_.stage().touchTargetAt(hits_[nextHit_++ % hits_.size()]));
    const double t2 = threadCpuMs();
    const double ms = t2 - t0;
    stepMs_ += t1 - t0;
    hitMs_ += t2 - tw;
    hitMaxMs_ = std::max(hitMaxMs_, t2 - tw);
    cpuMs_ += ms;
    cpuMaxMs_ = std::max(cpuMaxMs_, ms);
    ++frames_;
    return ms;
}

double ScreenMeter::endFrame(double& compareMs) {
    eng::SdlCanvas& canvas = screen_.canvas();
    // A copy, since the canvas's running totals move on during endFrame() and this frame's share
    // is the difference.
    const eng::ComposeStats before = canvas.composeStats();
    const double t0 = threadCpuMs();
    canvas.endFrame();
    // The flush belongs inside the timed span, because commands still queued would otherwise run
    // later and be charged to something else.
    SDL_RenderFlush(canvas.sdl());
    const double ms = threadCpuMs() - t0;
    const eng::ComposeStats& after = canvas.composeStats();
    compareMs = static_cast<double>(after.compareNs - before.compareNs) / 1e6;
    partialFrames_ += after.partial - before.partial;
    unchangedFrames_ += after.unchanged - before.unchanged;
    screen_.stage().markDrawn();
    // The comparison with the kept frame is the canvas's own work, not blending.
    cpuMs_ += compareMs;
    return ms;
}

void ScreenMeter::cpuFrame() {
    eng::RasterCache& cache = screen_.canvas().cache();
    const eng::RenderStats before = cache.stats();
    const double ms = stepAndWalk();
    double compareMs = 0;
    endFrame(compareMs);
    // If the step, walk and hits took 0.30 ms and the comparison 0.05 ms, the frame stands at 0.35
    // ms.
    cpuMaxMs_ = std::max(cpuMaxMs_, ms + compareMs);
    art_ += cache.stats().artRasterised - before.artRasterised;
    text_ += cache.stats().textRasterised - before.textRasterised;
}

void ScreenMeter::frame() {
    eng::SdlCanvas& canvas = screen_.canvas();
    eng::RasterCache& cache = canvas.cache();
    const eng::RenderStats before = cache.stats();
    const double ms = stepAndWalk();
    double compareMs = 0;
    const double drawMs = endFrame(compareMs);
    cpuMaxMs_ = std::max(cpuMaxMs_, ms + compareMs);
    const eng::RenderStats after = cache.stats();
    art_ += after.artRasterised - before.artRasterised;
    text_ += after.textRasterised - before.textRasterised;
    ++drawnFrames_;
    // The whole path a window's frame takes: the walk with its recording, then the drawing of
    // what changed (or of everything, straight, when most of it did).
    treeMs_ += lastWalkMs_ + drawMs;
    treeCalls_ += after.drawCalls;

    // Built before the clock starts, so only the replay is charged to the plain program. It needs
    // the textures the tree's draw has just left in the cache.
    const PlainList list = plainListOf(screen_.stage(), screen_.engine().library(), cache, screen_.stageToScreen());
    if (!list.problems.empty()) {
        if (firstProblem_.empty()) firstProblem_ = list.problems.front();
        ++problemFrames_;
    }
    // drawnFrames_ has already been raised, hence the - 1: at the default of 25, drawn frames 1,
    // 26 and 51 are compared. Zero or less turns comparing off.
    const bool compare = compareEvery_ > 0 && (drawnFrames_ - 1) % static_cast<std::uint64_t>(compareEvery_) == 0;
    // The plain list draws over the frame the canvas keeps: it is put back afterwards.
    const eng::Image byTree = canvas.readPixels();
    const double p0 = threadCpuMs();
    drawPlain(canvas.sdl(), list, layers_);
    SDL_RenderFlush(canvas.sdl());
    const double p1 = threadCpuMs();
    plainMs_ += p1 - p0;
    plainCalls_ += list.drawCalls();
    layerOps_ += list.count(PlainCopy::Kind::Layer);
    quads_ += list.count(PlainCopy::Kind::Quad);
    if (compare) {
        const std::size_t d = differingBytes(byTree, canvas.readPixels());
        ++compared_;
        differing_ += d > 0 ? 1 : 0;
        maxDiffer_ = std::max(maxDiffer_, d);
    }
    canvas.restorePixels(byTree);
}

void ScreenMeter::report(benchmark::State& state, const std::string& prefix) const {
    if (!firstProblem_.empty()) std::cerr << "bench: " << prefix << "plain list: " << firstProblem_ << "\n";
    // At least 1, so a meter that ran no frames reports zeros instead of dividing by zero.
    const auto n = static_cast<double>(std::max<std::uint64_t>(frames_, 1));
    const std::string p = prefix;
    state.counters[p + "frames"] = static_cast<double>(frames_);
    state.counters[p + "cpu_ms"] = cpuMs_ / n;
    state.counters[p + "cpu_max_ms"] = cpuMaxMs_;
    state.counters[p + "step_ms"] = stepMs_ / n;
    state.counters[p + "walk_ms"] = walkMs_ / n;
    state.counters[p + "hits_ms"] = hitMs_ / n;
    state.counters[p + "hits_max_ms"] = hitMaxMs_;
    state.counters[p + "artRasterised"] = static_cast<double>(art_);
    state.counters[p + "textRasterised"] = static_cast<double>(text_);
    // A phase made only of cpuFrame() calls ends here, with no drawing counters.
    if (drawnFrames_ == 0) return;
    const auto d = static_cast<double>(drawnFrames_);
    state.counters[p + "tree_ms"] = treeMs_ / d;
    state.counters[p + "plain_ms"] = plainMs_ / d;
    // A ratio of the sums, not a mean of each frame's ratio, so costly frames weigh more: 11.5 ms
    // against 10 ms gives 1.15.
    state.counters[p + "ratio"] = plainMs_ > 0 ? treeMs_ / plainMs_ : 0;
    state.counters[p + "partialFrames"] = static_cast<double>(partialFrames_);
    state.counters[p + "unchangedFrames"] = static_cast<double>(unchangedFrames_);
    state.counters[p + "treeDrawCalls"] = static_cast<double>(treeCalls_) / d;
    state.counters[p + "plainCopies"] = static_cast<double>(plainCalls_) / d;
    if (layerOps_ > 0) state.counters[p + "layers"] = static_cast<double>(layerOps_) / d;
    if (quads_ > 0) state.counters[p + "quads"] = static_cast<double>(quads_) / d;
    state.counters[p + "framesDiffering"] = static_cast<double>(differing_);
    state.counters[p + "framesCompared"] = static_cast<double>(compared_);
    state.counters[p + "maxBytesDiffer"] = static_cast<double>(maxDiffer_);
    state.counters[p + "plainProblemFrames"] = static_cast<double>(problemFrames_);
}

}  // namespace bench
