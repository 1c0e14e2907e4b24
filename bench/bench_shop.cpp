// The shop on its real art, reached as a player reaches it (Play, then the shop button), on
// SDL's software renderer at 1024 × 600: Jewelry's 45 charms dragged to and fro in the pane,
// and the hall with the 24 flower slots blinking while five stations are being built.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "GameScreen.hpp"
#include "LevelBench.hpp"
#include "ScreenMeter.hpp"
#include "engine/store/Record.hpp"
#include "engine/ui/ScrollPane.hpp"
#include "game/reusables/SaveRecord.hpp"
#include "game/reusables/VarClass.hpp"

namespace {

using bench::GameScreen;
using bench::ScreenMeter;

// A returning player with coins for anything; with `building`, every station under construction
// since the fixed "now".
void seedRecord(GameScreen& screen, bool building) {
    eng::Record& rec = screen.engine().store().open(game::kSaveRecordName);
    rec.set("punctaj", 50000);
    rec.set("_firstBol", false);
    rec.set("pasTutorial", 4);
    rec.set("taskBol", false);
    if (building) {
        const double now = static_cast<double>(GameScreen::kRealMs);
        rec.set("levelStation", nlohmann::json::array({1, 1, 1, 1, 1}));
        rec.set("upgradeStation", nlohmann::json::array({2, 2, 2, 2, 2}));
        rec.set("blockS", nlohmann::json::array({1, 1, 1, 1, 1}));
        rec.set("_arrTimp", nlohmann::json::array({{10, 60}, {10, 60}, {10, 60}, {10, 60}, {10, 60}}));
        // All five start times equal the screen's fixed clock value, so the stations start level
        // with each other and the run doesn't depend on the machine's date.
        rec.set("_arrTimpTel", nlohmann::json::array({now, now, now, now, now}));
        rec.set("_bolUpgrade", true);
    }
    screen.engine().store().open(game::kIntroRecordName).set("bolIntro", true);
}

// Owns one running game for a benchmark and finds its elements afresh by path on each call, so no
// pointer to a button or pane is kept here across page changes.
struct Shop {
    std::unique_ptr<GameScreen> screen;
    eng::DisplayObject* root = nullptr;

    // Returns false, with no tap and no frames run, when the path leads nowhere. After a tap the
    // game runs on for 100, so the caller finds the tap's effects already under way.
    bool tapPath(const std::vector<std::string>& path) {
        eng::DisplayObject* o = screen->find(path);
        if (o == nullptr) return false;
        screen->tap(*o);
        screen->run(100);
        return true;
    }
    // Null both when the path is missing and when the element there is not a ScrollPane; callers
    // must check before using it.
    [[nodiscard]] eng::ScrollPane* pane() const {
        auto* p = dynamic_cast<eng::ScrollPane*>(screen->find({"game", "mcShop", "scrollMc"}));
        return p;
    }
};

// Null means the benchmark has already been marked as skipped, so the caller only has to return.
std::unique_ptr<Shop> openGame(benchmark::State& state, bool building) {
    auto s = std::make_unique<Shop>();
    s->screen = std::make_unique<GameScreen>();
    // The records are filled before the game is opened, so that it starts from them.
    if (s->screen->ok()) seedRecord(*s->screen, building);
    std::string why;
    s->root = s->screen->openGame(why);
    if (s->root == nullptr) {
        state.SkipWithError(why.c_str());
        return nullptr;
    }
    s->tapPath({"game", "bt_play"});
    s->screen->run(1500);
    return s;
}

// Items, Jewelry, its first group: the 45 charms.
std::unique_ptr<Shop> charms(benchmark::State& state) {
    auto s = openGame(state, false);
    if (!s) return nullptr;
    s->tapPath({"game", "btShop"});
    s->screen->run(600);
    bool ok = s->tapPath({"game", "mcShop", "bt_el"});
    // The pane is looked up once but its content on every pass: bt_0 has to be sought in whatever
    // page the tap on bt_3 left there.
    eng::ScrollPane* p = s->pane();
    for (const char* bt : {"bt_3", "bt_0"}) {
        eng::DisplayObject* content = p != nullptr ? p->content() : nullptr;
        eng::DisplayObject* b = content != nullptr ? content->childByName(bt) : nullptr;
        // One missing button keeps ok false, even if the next one is found.
        ok = ok && b != nullptr;
        if (b != nullptr) {
            s->screen->tap(*b);
            s->screen->run(100);
        }
    }
    // The name check makes sure the page reached is the charms one; otherwise the figures would
    // quietly describe some other page.
    if (!ok || s->pane() == nullptr || s->pane()->content() == nullptr || s->pane()->content()->name() != "cat_acc_el") {
        state.SkipWithError("the charms page did not open");
        return nullptr;
    }
    return s;
}

// A finger on the pane drags it 300 points to the left and back, about once a second.
template <void (ScreenMeter::*Frame)()>
void scrolled(benchmark::State& state, bool drawn) {
    auto s = charms(state);
    if (!s) return;
    GameScreen& g = *s->screen;
    // The grip is the right end of the drag: phase 0 gives x = 700 - 150 + 150 = 700, and half a
    // turn gives 700 - 150 - 150 = 400.
    const eng::Point grip{700, 420};
    // The finger is never lifted, so every later move continues this one drag.
    g.engine().pointer().press(0, grip);
    double phase = 0;
    // Unmeasured frames first, so one-off costs of the first drawing stay out of the figures. The
    // phase carries on into the measured loop, so the finger doesn't jump between the two.
    for (int i = 0; i < 110; ++i) {
        phase += 2 * M_PI * eng::Stage::kFrameMs / 1100.0;
        g.engine().pointer().move(0, {grip.x - 150 + 150 * std::cos(phase), grip.y});
        g.step();
        g.draw();
    }
    ScreenMeter meter(g);
    meter.setHitPoints({grip, {512, 300}, {100, 420}, {900, 500}});
    for (auto _ : state) {
        phase += 2 * M_PI * eng::Stage::kFrameMs / 1100.0;
        g.engine().pointer().move(0, {grip.x - 150 + 150 * std::cos(phase), grip.y});
        (meter.*Frame)();
    }
    meter.report(state);
    // The final offset and its limit show whether the pane had anything to scroll: a limit of 0
    // would mean the drag moved nothing.
    state.counters["scrollX"] = s->pane()->scrollX();
    state.counters["maxScrollX"] = s->pane()->maxScrollX();
    bench::reportBudgets(state, drawn);
}

void BM_ShopScroll(benchmark::State& state) { scrolled<&ScreenMeter::frame>(state, true); }
// A fixed iteration count also spares the library's trial runs, each of which would build a whole
// game again.
BENCHMARK(BM_ShopScroll)->Unit(benchmark::kMillisecond)->Iterations(220);

void BM_ShopScrollCpu(benchmark::State& state) { scrolled<&ScreenMeter::cpuFrame>(state, false); }
BENCHMARK(BM_ShopScrollCpu)->Unit(benchmark::kMicrosecond)->Iterations(1100);

// A flower bought: its 24 slots blink while the five constructions tick.
template <void (ScreenMeter::*Frame)()>
void blinking(benchmark::State& state, bool drawn) {
    auto s = openGame(state, true);
    if (!s) return;
    GameScreen& g = *s->screen;
    s->tapPath({"game", "btShop"});
    g.run(600);
    eng::ScrollPane* p = s->pane();
    // The same button name is tapped twice on different pages: first the flowers' entry, then, in
    // the content that replaced it, the first flower.
    for (int step = 0; step < 2 && p != nullptr && p->content() != nullptr; ++step) {
        if (eng::DisplayObject* b = p->content()->childByName("bt_0")) g.tap(*b);
        g.run(100);
    }
    g.run(700);
    // Confirms that the seeded constructions were taken up; without them the hall would be cheaper
    // to run than the benchmark claims.
    if (!g.vars()._timpUpgrade.active()) {
        state.SkipWithError("no construction is ticking");
        return;
    }
    for (int i = 0; i < 110; ++i) {
        g.step();
        g.draw();
    }
    ScreenMeter meter(g);
    meter.setHitPoints({{512, 300}, {200, 200}, {800, 400}, {934, 544}});
    for (auto _ : state) (meter.*Frame)();
    meter.report(state);
    bench::reportBudgets(state, drawn);
}

void BM_ShopHallBlinking(benchmark::State& state) { blinking<&ScreenMeter::frame>(state, true); }
BENCHMARK(BM_ShopHallBlinking)->Unit(benchmark::kMillisecond)->Iterations(220);

void BM_ShopHallBlinkingCpu(benchmark::State& state) { blinking<&ScreenMeter::cpuFrame>(state, false); }
BENCHMARK(BM_ShopHallBlinkingCpu)->Unit(benchmark::kMicrosecond)->Iterations(1100);

// Ten openings of the shop (Jewelry's charms each time) and ten closings: the resident memory
// and the elements on the stage after the 1st, 5th and 10th.
void BM_ShopMemory(benchmark::State& state) {
    auto s = openGame(state, false);
    if (!s) return;
    GameScreen& g = *s->screen;
    // Counts the stage itself and everything below it, hidden elements included, using its own
    // stack instead of recursion. A stage with one child that has two children gives 4.
    const auto elements = [&g] {
        std::size_t n = 0;
        std::vector<const eng::DisplayObject*> todo{&g.stage()};
        while (!todo.empty()) {
            const eng::DisplayObject* o = todo.back();
            todo.pop_back();
            ++n;
            for (std::size_t i = 0; i < o->numChildren(); ++i) todo.push_back(o->childAt(i));
        }
        return n;
    };
    for (auto _ : state) {
        for (int round = 1; round <= 10; ++round) {
            s->tapPath({"game", "btShop"});
            g.run(600);
            s->tapPath({"game", "mcShop", "bt_el"});
            for (const char* bt : {"bt_3", "bt_0"})
                if (eng::ScrollPane* p = s->pane(); p != nullptr && p->content() != nullptr)
                    if (eng::DisplayObject* b = p->content()->childByName(bt)) {
                        g.tap(*b);
                        g.run(100);
                    }
            // Draws the open page, so that memory taken by drawing the charms is part of the
            // reading.
            for (int i = 0; i < 10; ++i) {
                g.step();
                g.draw();
            }
            s->tapPath({"game", "mcShop", "bt_close"});
            g.run(700);
            // Read with the shop closed and its closing given time to finish, so growth from round
            // 1 to 5 to 10 points to something kept after each visit.
            if (round == 1 || round == 5 || round == 10) {
                const std::string n = std::to_string(round);
                state.counters["rss_mib_" + n] = bench::residentMiB();
                state.counters["elements_" + n] = static_cast<double>(elements());
            }
        }
    }
}
// One iteration already holds all ten rounds; its time covers them together, and a second would
// overwrite the counters.
BENCHMARK(BM_ShopMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
