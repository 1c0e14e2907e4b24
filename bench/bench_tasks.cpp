// The lobby's task screens on the real art, on SDL's software renderer at 1024 × 600: the frames
// of a task's completion (the banner sliding in with its bounce, the XP display, the pulsing task
// button, the banner going) after the first flower is bought and placed, and the task list
// dropping in and sliding away again, opened and closed over and over. Each after a warm-up
// of the same, so what is measured is the steady state a player meets the second time.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "GameScreen.hpp"
#include "ScreenMeter.hpp"
#include "engine/store/Record.hpp"
#include "game/reusables/SaveRecord.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/reusables/taskBarClass.hpp"

namespace {

using bench::GameScreen;
using bench::ScreenMeter;

// The figures these screens are held to: drawing within 1.10 × plain SDL copying the same
// textures, and under 0.3 ms of main-thread work outside the blending.
constexpr double kRatioBudget = 1.10;
constexpr double kCpuBudgetMs = 0.3;

// The first element named `name` under `from`, front-most first, as a finger finds it.
eng::DisplayObject* deep(eng::DisplayObject* from, const std::string& name) {
    if (from == nullptr) return nullptr;
    for (std::size_t i = from->numChildren(); i-- > 0;) {
        eng::DisplayObject* c = from->childAt(i);
        if (c->name() == name) return c;
        if (auto* found = deep(c, name)) return found;
    }
    return nullptr;
}

// Press and release on an element's centre with no frames between: the frames are the meter's.
void release(GameScreen& s, const eng::DisplayObject& o) {
    const eng::Point at = o.bounds(nullptr).centre();
    s.engine().pointer().press(0, at);
    s.engine().pointer().release(0, at);
}

// A returning player with coins and the default task list: the first flower completes the first
// task.
std::unique_ptr<GameScreen> lobby(benchmark::State& state, eng::DisplayObject*& root) {
    auto s = std::make_unique<GameScreen>();
    if (s->ok()) {
        eng::Record& rec = s->engine().store().open(game::kSaveRecordName);
        rec.set("punctaj", 3000);
        rec.set("_firstBol", false);
        rec.set("pasTutorial", 4);
        s->engine().store().open(game::kIntroRecordName).set("bolIntro", true);
    }
    std::string why;
    root = s->openGame(why);
    if (root == nullptr) {
        state.SkipWithError(why.c_str());
        return nullptr;
    }
    if (auto* play = s->find({"game", "bt_play"})) s->tap(*play);
    s->run(1500);
    if (s->find({"game", "lobbyMc"}) == nullptr || s->find({"game", "btTask"}) == nullptr) {
        state.SkipWithError("Play did not build the lobby");
        return nullptr;
    }
    return s;
}

// Buys the first decoration of a shop page (`page`: its button on the decorations' first page)
// and places it on `slot`; a completion starts with the accept when it was the current task.
bool buyDecoration(GameScreen& s, eng::DisplayObject* root, const std::string& page, const std::string& slotName) {
    auto* panel = s.find({"game", "mcShop"});
    if (panel == nullptr) return false;
    if (panel->y() > 900) {
        auto* shop = s.find({"game", "btShop"});
        if (shop == nullptr) return false;
        s.tap(*shop);
        s.run(600);
    } else if (auto* back = deep(panel, "bt_back"); back != nullptr && back->visible()) {
        s.tap(*back);
    }
    for (const std::string& name : {page, std::string("bt_0")}) {
        auto* button = deep(deep(root, "scrollMc"), name);
        if (button == nullptr) return false;
        s.tap(*button);
    }
    s.run(600);
    auto* slot = deep(s.find({"game", "lobbyMc"}), slotName);
    if (slot == nullptr) return false;
    s.tap(*slot);
    auto* accept = deep(s.find({"game", "mcPlaca"}), "but_v");
    if (accept == nullptr) return false;
    s.tap(*accept);
    return true;
}

void budgets(benchmark::State& state, bool drawn) {
    if (drawn) state.counters["ratio_budget"] = kRatioBudget;
    state.counters["budget_ms"] = kCpuBudgetMs;
}

// From the accept to the banner gone: 1 s in, the XP display and 1.5 s held, 0.5 s out.
template <void (ScreenMeter::*Frame)()>
void completionFrames(benchmark::State& state, bool drawn) {
    eng::DisplayObject* root = nullptr;
    auto s = lobby(state, root);
    if (!s) return;
    // Warm-up: the flower's completion, every frame drawn, so the banner, the XP display and
    // the texts have been drawn once; the painting's completion is the one measured.
    if (!buyDecoration(*s, root, "bt_0", "f_1")) {
        state.SkipWithError("the flower could not be bought and placed");
        return;
    }
    for (int i = 0; i < 8 * 55; ++i) {
        s->step();
        s->draw();
    }
    if (!buyDecoration(*s, root, "bt_2", "t_0")) {
        state.SkipWithError("the painting could not be bought and placed");
        return;
    }
    ScreenMeter meter(*s);
    meter.setHitPoints({{512, 300}, {885, 200}, {708, 548}, {150, 500}});
    double maxBannerX = 0, minBannerX = 1e9;
    for (auto _ : state) {
        (meter.*Frame)();
        if (auto* banner = s->find({"game", "mcTaskComplet"})) {
            maxBannerX = std::max(maxBannerX, banner->x());
            minBannerX = std::min(minBannerX, banner->x());
        }
    }
    meter.report(state);
    const eng::Record& rec = s->engine().store().open(game::kSaveRecordName);
    // 1 when the painting's completion ran (two of the three tasks done).
    state.counters["nrTask"] = rec.get("nrTask") != nullptr ? rec.get("nrTask")->get<double>() : -1;
    state.counters["bannerMinX"] = minBannerX;
    state.counters["bannerMaxX"] = maxBannerX;
    budgets(state, drawn);
}

void BM_TaskCompletion(benchmark::State& state) { completionFrames<&ScreenMeter::frame>(state, true); }
BENCHMARK(BM_TaskCompletion)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_TaskCompletionCpu(benchmark::State& state) { completionFrames<&ScreenMeter::cpuFrame>(state, false); }
BENCHMARK(BM_TaskCompletionCpu)->Unit(benchmark::kMicrosecond)->Iterations(200);

// The list opened, dropped in, closed and gone, again and again: each frame one of them.
template <void (ScreenMeter::*Frame)()>
void listFrames(benchmark::State& state, bool drawn) {
    eng::DisplayObject* root = nullptr;
    auto s = lobby(state, root);
    if (!s) return;
    // Warm-up: one list opened and closed, every frame drawn.
    if (auto* task = s->find({"game", "btTask"})) release(*s, *task);
    for (int i = 0; i < 70; ++i) {
        s->step();
        s->draw();
    }
    if (auto* close = s->find({"game", "taskMc", "btX"})) release(*s, *close);
    for (int i = 0; i < 40; ++i) {
        s->step();
        s->draw();
    }
    ScreenMeter meter(*s);
    meter.setHitPoints({{512, 300}, {826, 88}, {512, 228}, {150, 500}});
    int opened = 0;
    double minY = 0;
    for (auto _ : state) {
        auto* list = dynamic_cast<game::taskBarClass*>(s->find({"game", "taskMc"}));
        if (list == nullptr) {
            if (auto* task = s->find({"game", "btTask"})) release(*s, *task);
            ++opened;
        } else if (list->closeLive()) {
            if (auto* close = list->childByName("btX")) release(*s, *close);
        }
        (meter.*Frame)();
        if (list != nullptr) minY = std::min(minY, list->y());
    }
    meter.report(state);
    state.counters["opened"] = opened;
    state.counters["listMinY"] = minY;
    budgets(state, drawn);
}

void BM_TaskList(benchmark::State& state) { listFrames<&ScreenMeter::frame>(state, true); }
BENCHMARK(BM_TaskList)->Unit(benchmark::kMillisecond)->Iterations(240);

void BM_TaskListCpu(benchmark::State& state) { listFrames<&ScreenMeter::cpuFrame>(state, false); }
BENCHMARK(BM_TaskListCpu)->Unit(benchmark::kMicrosecond)->Iterations(480);

}  // namespace

BENCHMARK_MAIN();
