// The frame budgets of the busiest screen, on SDL's software renderer at 1024 × 600:
// the display tree against a plain SDL loop, the CPU work of a frame outside blending,
// rasterisations in steady state, and the cost of a frame in which nothing changed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <ctime>
#include <iostream>
#include <memory>
#include <random>

#include "BusyScene.hpp"
#include "NullCanvas.hpp"
#include "PlainDraw.hpp"

namespace {

using bench::BusyScene;

// Enough frames for every cluster tween to grow and shrink once, so every raster scale step
// the scene ever shows has been drawn.
constexpr int kWarmFrames = 160;
constexpr double kDrawRatioBudget = 1.15;
constexpr double kCpuBudgetMs = 0.5;

double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// The scene after its warm-up; with `frozen` its tweens are stopped partway (some clusters
// grown), so every draw shows the same screen.
std::unique_ptr<BusyScene> warmScene(benchmark::State& state, bool tweens, bool frozen) {
    auto scene = std::make_unique<BusyScene>(BENCH_ASSET_DIR);
    if (!scene->ok()) {
        state.SkipWithError("the bench scene could not be built");
        return nullptr;
    }
    if (tweens) scene->startTweens();
    for (int i = 0; i < kWarmFrames; ++i) scene->frame();
    if (frozen) scene->stopTweens();
    scene->step();
    scene->draw();
    return scene;
}

void describeScene(benchmark::State& state, BusyScene& scene) {
    state.counters["elements"] = static_cast<double>(scene.elementCount());
    state.counters["depth"] = static_cast<double>(scene.maxDepth());
    state.counters["textFields"] = static_cast<double>(scene.textFieldCount());
}

std::size_t differingBytes(const eng::Image& a, const eng::Image& b) {
    if (a.rgba.size() != b.rgba.size()) return std::max(a.rgba.size(), b.rgba.size());
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i) n += a.rgba[i] != b.rgba[i] ? 1 : 0;
    return n;
}

// A plain list for the scene, or a skipped benchmark saying why there is none.
std::unique_ptr<bench::PlainList> plainFor(benchmark::State& state, BusyScene& scene) {
    auto list = std::make_unique<bench::PlainList>(bench::plainListOf(
        scene.stage(), scene.engine().library(), scene.canvas().cache(), scene.stageToScreen()));
    if (!list->problems.empty()) {
        for (const auto& p : list->problems) std::cerr << "bench: " << p << "\n";
        state.SkipWithError("the scene cannot be drawn as a plain list");
        return nullptr;
    }
    return list;
}

// 1a: the screen through the display tree.
void BM_DrawTree(benchmark::State& state) {
    auto scene = warmScene(state, true, true);
    if (!scene) return;
    for (auto _ : state) {
        scene->stage().markDirty();
        scene->draw();
    }
    describeScene(state, *scene);
    state.counters["drawCalls"] = static_cast<double>(scene->canvas().cache().stats().drawCalls);
}
BENCHMARK(BM_DrawTree)->Unit(benchmark::kMillisecond)->Iterations(200);

// 1a: the same copies from a hand-made list.
void BM_DrawPlain(benchmark::State& state) {
    auto scene = warmScene(state, true, true);
    if (!scene) return;
    auto list = plainFor(state, *scene);
    if (!list) return;
    for (auto _ : state) bench::drawPlain(scene->canvas().sdl(), *list);
    state.counters["copies"] = static_cast<double>(list->copies.size());
}
BENCHMARK(BM_DrawPlain)->Unit(benchmark::kMillisecond)->Iterations(200);

// 1a: both in turn within each iteration, so a drift of the machine's speed hits both alike;
// the ratio is of the thread's CPU time.
void BM_DrawTreeVsPlain(benchmark::State& state) {
    auto scene = warmScene(state, true, true);
    if (!scene) return;
    auto list = plainFor(state, *scene);
    if (!list) return;
    SDL_Renderer* r = scene->canvas().sdl();

    // The two must do the same pixel work: their pictures are the same to the byte.
    scene->draw();
    const eng::Image byTree = scene->canvas().readPixels();
    const auto treeCalls = scene->canvas().cache().stats().drawCalls;
    bench::drawPlain(r, *list);
    const eng::Image byPlain = scene->canvas().readPixels();

    double treeMs = 0, plainMs = 0;
    for (auto _ : state) {
        const double t0 = threadCpuMs();
        scene->stage().markDirty();
        scene->draw();
        const double t1 = threadCpuMs();
        bench::drawPlain(r, *list);
        const double t2 = threadCpuMs();
        treeMs += t1 - t0;
        plainMs += t2 - t1;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["tree_ms"] = treeMs / n;
    state.counters["plain_ms"] = plainMs / n;
    state.counters["ratio"] = plainMs > 0 ? treeMs / plainMs : 0;
    state.counters["ratio_budget"] = kDrawRatioBudget;
    state.counters["treeDrawCalls"] = static_cast<double>(treeCalls);
    state.counters["plainCopies"] = static_cast<double>(list->copies.size());
    state.counters["bytesDiffer"] = static_cast<double>(differingBytes(byTree, byPlain));
}
BENCHMARK(BM_DrawTreeVsPlain)->Unit(benchmark::kMillisecond)->Iterations(200);

// The points a busy frame's hit tests probe: the same 64 on every run.
std::array<eng::Point, 64> hitTestPoints() {
    std::mt19937 random(99);
    std::uniform_real_distribution<double> px(0, eng::Stage::kWidth), py(0, eng::Stage::kHeight);
    std::array<eng::Point, 64> points{};
    for (auto& p : points) p = {px(random), py(random)};
    return points;
}

// 1b: a busy frame's CPU work outside blending: engine step (50 tweens, timelines), the tree
// walk onto a canvas that draws nothing, and four hit tests.
void BM_FrameCpu(benchmark::State& state) {
    auto scene = warmScene(state, true, false);
    if (!scene) return;
    const auto points = hitTestPoints();
    // Hit masks are rasterised on first use, once per art: not part of a steady frame.
    for (const auto& p : points) benchmark::DoNotOptimize(scene->stage().touchTargetAt(p));

    bench::NullCanvas canvas;
    const eng::Affine toScreen = scene->stageToScreen();
    std::size_t next = 0, hits = 0;
    for (auto _ : state) {
        scene->step();
        scene->stage().draw(canvas, toScreen, 1.0);
        scene->stage().markDrawn();
        for (int k = 0; k < 4; ++k) {
            eng::DisplayObject* hit = scene->stage().touchTargetAt(points[next++ % points.size()]);
            benchmark::DoNotOptimize(hit);
            hits += hit != nullptr ? 1 : 0;
        }
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["canvasCalls"] = static_cast<double>(canvas.calls()) / n;
    state.counters["hitsFound"] = static_cast<double>(hits) / n;
    state.counters["tasks"] = static_cast<double>(scene->runningTasks());
    state.counters["budget_ms"] = kCpuBudgetMs;
    describeScene(state, *scene);
}
BENCHMARK(BM_FrameCpu)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// 1b': the same frame's CPU work with the canvas's own counted, as a window's canvas does it:
// the walk records the frame's calls (picture and text look-ups, the SDL calls built) and
// they are compared with the frame the canvas keeps. Drawing what changed is blending and is
// left out of the time (the frame is still drawn, so the next compares with it).
void BM_FrameCpuCanvasCounted(benchmark::State& state) {
    auto scene = warmScene(state, true, false);
    if (!scene) return;
    const auto points = hitTestPoints();
    for (const auto& p : points) benchmark::DoNotOptimize(scene->stage().touchTargetAt(p));

    eng::SdlCanvas& canvas = scene->canvas();
    canvas.setComposing(true);
    const eng::Affine toScreen = scene->stageToScreen();
    for (int i = 0; i < 3; ++i) {  // the first composed frames are drawn whole
        canvas.beginFrame(eng::Colour{0, 0, 0, 255});
        scene->stage().draw(canvas, toScreen, 1.0);
        canvas.endFrame();
    }
    std::size_t next = 0;
    double cpuMs = 0, worstMs = 0, walkMs = 0, compareMs = 0;
    for (auto _ : state) {
        const double t0 = threadCpuMs();
        scene->step();
        const double t1 = threadCpuMs();
        canvas.beginFrame(eng::Colour{0, 0, 0, 255});
        scene->stage().draw(canvas, toScreen, 1.0);
        const double t2 = threadCpuMs();
        for (int k = 0; k < 4; ++k) benchmark::DoNotOptimize(scene->stage().touchTargetAt(points[next++ % points.size()]));
        const double t3 = threadCpuMs();
        const std::uint64_t before = canvas.composeStats().compareNs;
        canvas.endFrame();
        scene->stage().markDrawn();
        const double compare = static_cast<double>(canvas.composeStats().compareNs - before) / 1e6;
        const double ms = (t3 - t0) + compare;
        cpuMs += ms;
        worstMs = std::max(worstMs, ms);
        walkMs += t2 - t1;
        compareMs += compare;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = cpuMs / n;
    state.counters["cpu_max_ms"] = worstMs;
    state.counters["walk_ms"] = walkMs / n;
    state.counters["compare_ms"] = compareMs / n;
    state.counters["budget_ms"] = kCpuBudgetMs;
    describeScene(state, *scene);
}
BENCHMARK(BM_FrameCpuCanvasCounted)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// 1c: whole frames with the tweens running, as the window loop runs them; after the warm-up
// no art or text may be rasterised again.
void BM_SteadyStateFrame(benchmark::State& state) {
    auto scene = warmScene(state, true, false);
    if (!scene) return;
    const eng::RenderStats before = scene->canvas().cache().stats();
    std::uint64_t drawn = 0;
    for (auto _ : state) drawn += scene->frame() ? 1 : 0;
    const eng::RenderStats& after = scene->canvas().cache().stats();
    state.counters["artRasterised"] = static_cast<double>(after.artRasterised - before.artRasterised);
    state.counters["textRasterised"] = static_cast<double>(after.textRasterised - before.textRasterised);
    state.counters["framesDrawn"] = static_cast<double>(drawn);
    state.counters["tasks"] = static_cast<double>(scene->runningTasks());
}
BENCHMARK(BM_SteadyStateFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

// 1d: a frame in which nothing changed: the engine's step over the whole tree, then the
// check that skips drawing.
void BM_IdleFrame(benchmark::State& state) {
    auto scene = warmScene(state, false, false);
    if (!scene) return;
    std::uint64_t drawn = 0;
    for (auto _ : state) drawn += scene->frame() ? 1 : 0;
    state.counters["framesDrawn"] = static_cast<double>(drawn);
    state.counters["tasks"] = static_cast<double>(scene->runningTasks());
    describeScene(state, *scene);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond)->Iterations(20000);

// Context for the figures above: one 96 × 96 translucent sprite copied by the software
// renderer, with the element's alpha at 1 (argument 255) and below 1 (200). SDL takes a much
// slower blitter once a texture's alpha is modulated.
void BM_Sprite96(benchmark::State& state) {
    auto canvas = eng::SdlCanvas::offscreen(BusyScene::kWidth, BusyScene::kHeight);
    const auto* art = canvas ? canvas->cache().art(std::filesystem::path(BENCH_ASSET_DIR) / "art/orb.svg", 1.0) : nullptr;
    if (art == nullptr) {
        state.SkipWithError("no orb art");
        return;
    }
    SDL_Renderer* r = canvas->sdl();
    SDL_SetTextureAlphaMod(art->texture.get(), static_cast<Uint8>(state.range(0)));
    constexpr int kCopies = 100;
    double spentMs = 0;
    for (auto _ : state) {
        const double t0 = threadCpuMs();
        for (int i = 0; i < kCopies; ++i) {
            const SDL_FRect dst{static_cast<float>((i * 37) % 900), static_cast<float>((i * 23) % 480), 96, 96};
            SDL_RenderCopyF(r, art->texture.get(), nullptr, &dst);
        }
        SDL_RenderFlush(r);
        spentMs += threadCpuMs() - t0;
    }
    state.counters["us_per_sprite"] = spentMs * 1000 / (kCopies * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Sprite96)->Arg(255)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
