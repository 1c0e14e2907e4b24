// The cover screen's budgets, on the game's own art and its own StartDressupGame, on SDL's
// software renderer at 1024 × 600: the display tree against a plain SDL loop copying the same
// textures, the main thread's work of a frame outside blending, and what a write of the full
// default save record costs the frame that asked for it and the writer thread.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>
#include <filesystem>
#include <memory>

#include "GameScreen.hpp"
#include "ScreenMeter.hpp"
#include "engine/store/RecordFile.hpp"
#include "game/StartDressupGame.hpp"
#include "game/reusables/SaveRecord.hpp"
#include "game/reusables/VarClass.hpp"

namespace {

using bench::GameScreen;
using bench::ScreenMeter;

// Enough frames for the music check, the banner's first load and the consent card to settle.
constexpr int kWarmFrames = 120;

// The cover as a returning player sees it: sound allowed, the game module on the stage.
std::unique_ptr<GameScreen> cover(benchmark::State& state) {
    auto screen = std::make_unique<GameScreen>();
    if (!screen->ok()) {
        state.SkipWithError("the screen could not be built");
        return nullptr;
    }
    screen->vars()._bolSound = true;
    if (screen->loadModule("DressupGame", "game") == nullptr) {
        state.SkipWithError("the game module did not load");
        return nullptr;
    }
    for (int i = 0; i < kWarmFrames; ++i) {
        screen->step();
        screen->draw();
    }
    return screen;
}

std::vector<eng::Point> coverPoints(GameScreen& screen) {
    std::vector<eng::Point> points = {{512, 300}, {100, 550}, {900, 100}, {300, 200}};
    for (const char* name : {"bt_play", "bt_more", "btSound"})
        if (auto* o = screen.find({"game", name})) points.push_back(o->bounds(nullptr).centre());
    return points;
}

// Whole frames, each drawn through the tree and as a plain list of the same copies.
void BM_CoverFrame(benchmark::State& state) {
    auto screen = cover(state);
    if (!screen) return;
    ScreenMeter meter(*screen);
    meter.setHitPoints(coverPoints(*screen));
    for (auto _ : state) meter.frame();
    meter.report(state);
    bench::reportBudgets(state, true);
}
BENCHMARK(BM_CoverFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

// Only the CPU work outside blending, over many frames.
void BM_CoverFrameCpu(benchmark::State& state) {
    auto screen = cover(state);
    if (!screen) return;
    ScreenMeter meter(*screen);
    meter.setHitPoints(coverPoints(*screen));
    for (auto _ : state) meter.cpuFrame();
    meter.report(state);
    bench::reportBudgets(state, false);
}
BENCHMARK(BM_CoverFrameCpu)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// The full default "GuestDressup" (every fill-in step and both price tables), changed by one
// key in each iteration: `endOfFrame` on the calling thread (it serialises the record and
// hands the bytes over), then the writer's time for those bytes, waited for outside the frame.
void BM_RecordWrite(benchmark::State& state) {
    GameScreen screen;
    if (!screen.ok()) {
        state.SkipWithError("no engine");
        return;
    }
    eng::RecordStore& store = screen.engine().store();
    eng::Record& rec = store.open(game::kSaveRecordName);
    game::fillSaveRecord(rec, 15);
    game::fillPriceTables(rec);
    const std::size_t bytes = eng::serialiseRecord(rec.data()).size();
    (void)store.flush();

    double callerMs = 0, writerMs = 0, callerMaxMs = 0, writerMaxMs = 0;
    std::vector<double> callers, writers;
    callers.reserve(static_cast<std::size_t>(state.max_iterations));
    writers.reserve(static_cast<std::size_t>(state.max_iterations));
    std::int64_t coins = 920;
    for (auto _ : state) {
        rec.set("punctaj", ++coins);
        const double t0 = bench::threadCpuMs();
        const auto w0 = std::chrono::steady_clock::now();
        store.endOfFrame();
        const double t1 = bench::threadCpuMs();
        const auto w1 = std::chrono::steady_clock::now();
        const bool landed = store.flush();
        const auto w2 = std::chrono::steady_clock::now();
        if (!landed) {
            state.SkipWithError("a save did not land");
            return;
        }
        const double caller = t1 - t0;
        const double writer = std::chrono::duration<double, std::milli>(w2 - w1).count();
        callerMs += caller;
        writerMs += writer;
        callerMaxMs = std::max(callerMaxMs, caller);
        writerMaxMs = std::max(writerMaxMs, writer);
        callers.push_back(caller);
        writers.push_back(writer);
        benchmark::DoNotOptimize(w0);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["recordBytes"] = static_cast<double>(bytes);
    state.counters["keys"] = static_cast<double>(rec.data().size());
    state.counters["endOfFrame_ms"] = callerMs / n;
    state.counters["endOfFrame_max_ms"] = callerMaxMs;
    state.counters["writer_ms"] = writerMs / n;
    state.counters["writer_max_ms"] = writerMaxMs;
    // The tail is what a player would feel: one slow save in a hundred.
    const auto p99 = [](std::vector<double> v) {
        const auto at = v.begin() + static_cast<std::ptrdiff_t>((v.size() * 99) / 100);
        std::nth_element(v.begin(), at, v.end());
        return *at;
    };
    state.counters["endOfFrame_p99_ms"] = p99(callers);
    state.counters["writer_p99_ms"] = p99(writers);
}
BENCHMARK(BM_RecordWrite)->Unit(benchmark::kMillisecond)->Iterations(1000);

}  // namespace

BENCHMARK_MAIN();
