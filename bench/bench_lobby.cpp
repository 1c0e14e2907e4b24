// The lobby hall on its real art, reached as a player reaches it (the game module loaded as
// the root loads it, Play tapped on the cover), on SDL's software renderer at 1024 × 600: a
// frame with five seated customers, a sixth walking, the task button's pulse, the hearts'
// countdown and a finger dragging the hall; then the 1.6 zoom on a station a customer is sent to.
#include <benchmark/benchmark.h>

#include <cmath>
#include <iostream>
#include <memory>
#include <string>

#include "GameScreen.hpp"
#include "ScreenMeter.hpp"
#include "engine/store/Record.hpp"
#include "game/reusables/SaveRecord.hpp"
#include "game/reusables/VarClass.hpp"

namespace {

using bench::GameScreen;
using bench::ScreenMeter;

struct Lobby {
    std::unique_ptr<GameScreen> screen;
    eng::DisplayObject* root = nullptr;
    eng::DisplayObject* hall = nullptr;
    eng::Point grip{};
    double dragPhase = 0;

    eng::DisplayObject* seat(int i) const { return hall->childByName("clientS_" + std::to_string(i)); }
    [[nodiscard]] int seated() const {
        int n = 0;
        for (int i = 0; i < 5; ++i) n += seat(i) != nullptr && seat(i)->visible() ? 1 : 0;
        return n;
    }
    [[nodiscard]] bool walking() const {
        const eng::DisplayObject* v = hall->childByName("clientVenit");
        return v != nullptr && v->visible();
    }
    // The finger goes to and fro by up to 40 points, about once a second.
    void drag() {
        dragPhase += 2 * M_PI * eng::Stage::kFrameMs / 1100.0;
        screen->engine().pointer().move(0, {grip.x + 40 * std::sin(dragPhase), grip.y + 20 * std::sin(2 * dragPhase)});
    }
};

// Part of the hall and of nothing in it that answers a tap.
bool bareHall(const eng::DisplayObject* o, const eng::DisplayObject* hall) {
    for (; o != nullptr; o = o->parent()) {
        if (o == hall) return true;
        for (const char* busy : {"client", "loc_", "statie", "bt", "bula", "mcSageata"})
            if (o->name().starts_with(busy)) return false;
    }
    return false;
}

// A returning player's record: past the tutorial, two hearts (so the countdown runs since the
// fixed "now"), every station open, tasks to do (so the task button pulses).
void seedRecord(GameScreen& screen) {
    eng::Record& rec = screen.engine().store().open(game::kSaveRecordName);
    rec.set("punctaj", 1500);
    rec.set("_firstBol", false);
    rec.set("pasTutorial", 4);
    rec.set("lifes", 2);
    rec.set("_timpLifeSec", static_cast<double>(GameScreen::kRealMs) / 1000.0);
    rec.set("levelStation", nlohmann::json::array({1, 1, 1, 1, 1}));
    screen.engine().store().open(game::kIntroRecordName).set("bolIntro", true);
}

std::unique_ptr<Lobby> lobby(benchmark::State& state) {
    auto l = std::make_unique<Lobby>();
    l->screen = std::make_unique<GameScreen>();
    GameScreen& s = *l->screen;
    if (s.ok()) seedRecord(s);
    std::string why;
    l->root = s.openGame(why);
    if (l->root == nullptr) {
        state.SkipWithError(why.c_str());
        return nullptr;
    }
    if (auto* play = s.find({"game", "bt_play"})) s.tap(*play);
    s.run(500);
    l->hall = l->root->childByName("lobbyMc");
    if (l->hall == nullptr || l->seat(0) == nullptr) {
        state.SkipWithError("Play did not build the lobby");
        return nullptr;
    }
    // Customers arrive every 10 to 15 s: five sit, then the next one walks in.
    for (int i = 0; i < 200 * 55 && l->seated() < 5; ++i) s.step();
    for (int i = 0; i < 30 * 55 && !l->walking(); ++i) s.step();
    if (l->seated() < 5 || !l->walking()) {
        state.SkipWithError(("the hall did not fill: " + std::to_string(l->seated()) + " seated").c_str());
        return nullptr;
    }
    // A point of the hall itself, away from the customers, the controls and the banner.
    bool found = false;
    for (double y = 560; y > 150 && !found; y -= 20)
        for (double x = 100; x < 950 && !found; x += 25) {
            const eng::DisplayObject* hit = s.stage().touchTargetAt({x, y});
            if (bareHall(hit, l->hall)) {
                l->grip = {x, y};
                found = true;
            }
        }
    if (!found) {
        state.SkipWithError("no free point of the hall to drag by");
        return nullptr;
    }
    s.engine().pointer().press(0, l->grip);
    // Warm-up: every picture of the screen and of the walk drawn once.
    for (int i = 0; i < 110; ++i) {
        l->drag();
        s.step();
        s.draw();
    }
    return l;
}

void describe(benchmark::State& state, const Lobby& l) {
    state.counters["seated"] = l.seated();
    state.counters["walking"] = l.walking() ? 1 : 0;
    state.counters["countdown"] = l.screen->vars()._bolVieti ? 0 : 1;
    state.counters["hallX"] = l.hall->x();
}

// The same busy lobby, each frame either drawn (and compared with plain SDL) or only its
// CPU work outside the blending measured.
template <void (ScreenMeter::*Frame)()>
void lobbyFrames(benchmark::State& state, bool drawn) {
    auto l = lobby(state);
    if (!l) return;
    ScreenMeter meter(*l->screen);
    meter.setHitPoints({l->grip, {512, 300}, {995, 88}, {150, 500}});
    for (auto _ : state) {
        l->drag();
        (meter.*Frame)();
    }
    meter.report(state);
    describe(state, *l);
    bench::reportBudgets(state, drawn);
}

void BM_LobbyFrame(benchmark::State& state) { lobbyFrames<&ScreenMeter::frame>(state, true); }
BENCHMARK(BM_LobbyFrame)->Unit(benchmark::kMillisecond)->Iterations(330);

void BM_LobbyFrameCpu(benchmark::State& state) { lobbyFrames<&ScreenMeter::cpuFrame>(state, false); }
BENCHMARK(BM_LobbyFrameCpu)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// A seated customer is tapped and sent to the station she wishes for; the hall zooms to 1.6
// on that station. Every frame is drawn; what the zoom rasterises is counted.
void BM_LobbyZoom(benchmark::State& state) {
    auto l = lobby(state);
    if (!l) return;
    GameScreen& s = *l->screen;
    s.engine().pointer().release(0, l->grip);
    s.run(300);
    s.draw();
    int seat = 0;
    while (seat < 5 && !l->seat(seat)->visible()) ++seat;
    const eng::DisplayObject* hit = l->seat(seat)->childByName("hit");
    s.tap(hit != nullptr ? *hit : *l->seat(seat));
    s.run(100);
    s.draw();
    const int wished = s.vars()._arrOrdineActiune[static_cast<std::size_t>(seat)] - 1;
    eng::DisplayObject* station = s.find({"game", "popUpChoose", "mcS_" + std::to_string(wished)});
    if (station == nullptr) {
        state.SkipWithError("the choosing pop-up did not open");
        return;
    }
    const eng::Point at = station->bounds(nullptr).centre();
    s.engine().pointer().press(0, at);
    s.engine().pointer().release(0, at);
    ScreenMeter meter(s);
    meter.setCompareEvery(10);
    double maxScale = 0;
    for (auto _ : state) {
        meter.frame();
        maxScale = std::max(maxScale, l->hall->scaleX());
    }
    meter.report(state);
    state.counters["wished"] = wished;
    state.counters["hallScale"] = l->hall->scaleX();
    state.counters["maxHallScale"] = maxScale;
}
// The zoom and the frames it takes to settle; after it the hall dissolves into the station level.
BENCHMARK(BM_LobbyZoom)->Unit(benchmark::kMillisecond)->Iterations(36);

}  // namespace

BENCHMARK_MAIN();
