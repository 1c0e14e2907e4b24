// The intro's map phases on its real art, loaded as the root loads it, on SDL's software
// renderer at 1024 × 600: the zoom (a tween of the map to scale 3), the dissolve out of the
// map and in of the close-up, and the building's drop; each frame's main-thread work outside
// blending and the display tree against a plain SDL list of the same copies (dissolves drawn
// through a layer and copied back cell by cell in both). The video before them is in
// bench_video. Here the video file is missing, so it reports stopped at once and the map shows.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "GameScreen.hpp"
#include "ScreenMeter.hpp"
#include "engine/fx/PixelDissolve.hpp"
#include "game/specialized/introClass.hpp"

namespace {

using bench::GameScreen;
using bench::ScreenMeter;
using Phase = game::introClass::Phase;

struct Pass {
    std::unique_ptr<GameScreen> screen;
    game::introClass* intro = nullptr;
    eng::DisplayObject* at(std::initializer_list<const char*> path) const {
        eng::DisplayObject* o = intro;
        for (const char* name : path) o = o != nullptr ? o->childByName(name) : nullptr;
        return o;
    }
    void frames(ScreenMeter& meter, double ms) const {
        for (double t = 0; t < ms; t += eng::Stage::kFrameMs) meter.frame();
    }
};

// The intro loaded and on its map, the map drawn once so its art at scale 1 is in the cache.
bool toMap(benchmark::State& state, Pass& pass) {
    pass.screen = std::make_unique<GameScreen>();
    if (!pass.screen->ok()) {
        state.SkipWithError("the screen could not be built");
        return false;
    }
    pass.intro = dynamic_cast<game::introClass*>(pass.screen->loadModule("intro", "intro"));
    if (pass.intro == nullptr) {
        state.SkipWithError("the intro did not load");
        return false;
    }
    for (int i = 0; i < 30 && pass.intro->phase() == Phase::Video; ++i) {
        pass.screen->step();
        pass.screen->draw();
    }
    if (pass.intro->phase() != Phase::Map) {
        state.SkipWithError("the intro did not reach its map");
        return false;
    }
    return true;
}

// Which phase a frame is in, from what is moving on the screen.
std::string phaseOf(const Pass& pass) {
    const eng::DisplayObject* map = pass.at({"mcMap"});
    const eng::DisplayObject* close = pass.at({"mcMap2"});
    if (map != nullptr && map->visible() && eng::dissolveOf(*map) != nullptr) return "out_";
    if (close != nullptr && close->visible() && eng::dissolveOf(*close) != nullptr) return "in_";
    if (pass.intro->phase() == Phase::Zooming) return "zoom_";
    return "other_";
}

// One whole pass from the map to the landed building; each phase's frames are measured
// apart. One iteration is one pass: repeat with --benchmark_repetitions.
void BM_IntroPhases(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Pass pass;
        if (!toMap(state, pass)) return;
        std::map<std::string, std::unique_ptr<ScreenMeter>> meters;
        auto meter = [&](const std::string& name) -> ScreenMeter& {
            auto& m = meters[name];
            if (!m) {
                m = std::make_unique<ScreenMeter>(*pass.screen);
                m->setCompareEvery(10);
                m->setHitPoints({{512, 300}, {200, 150}, {800, 450}, {70, 365}});
            }
            return *m;
        };
        state.ResumeTiming();

        // The zoom and both dissolves: 1 s + 0.5 s + 0.5 s, and a little after.
        pass.screen->tap(*pass.at({"mcMap", "p_0"}));
        for (int i = 0; i < 140 && pass.intro->phase() != Phase::Building; ++i) meter(phaseOf(pass)).frame();
        if (pass.intro->phase() != Phase::Building) {
            state.SkipWithError("the zoom and dissolves did not end on the build screen");
            return;
        }
        // The build button, a building from the pop-up, the lot: then the 1 s drop.
        pass.screen->tap(*pass.at({"btBuild"}));
        pass.screen->run(200);
        pass.screen->tap(*pass.at({"mcPop", "bt_1"}));
        pass.screen->run(200);
        pass.screen->draw();
        pass.screen->tap(*pass.at({"mcLoc"}));
        pass.frames(meter("drop_"), 1100);

        state.PauseTiming();
        for (const auto& [name, m] : meters)
            if (name != "other_") m->report(state, name);
        state.counters["landedY"] = pass.at({"mcMap2", "mcCladire"})->y();
        state.counters["mapScale"] = pass.at({"mcMap"})->scaleX();
        pass.screen.reset();
        state.ResumeTiming();
    }
    bench::reportBudgets(state, true);
}
BENCHMARK(BM_IntroPhases)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
