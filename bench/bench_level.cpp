// The Dressup station's level on its real art, reached as a player reaches it (the game module
// loaded as the root loads it, Play tapped, a seated customer sent to the Dressup station), on
// SDL's software renderer at 1024 × 600: the play view with a finger dragging the item list and
// a tapped item's sparkle, the grading's two dissolves, and ten whole serves in a row for the
// process's memory. The other stations' levels are in bench_level_stations.cpp, in the same
// program.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameScreen.hpp"
#include "LevelBench.hpp"
#include "ScreenMeter.hpp"
#include "engine/library/Clip.hpp"
#include "engine/store/Record.hpp"
#include "engine/ui/ScrollPane.hpp"
#include "game/reusables/SaveRecord.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/specialized/levels/stationLevel.hpp"

namespace {

using bench::deep;
using bench::elementsUnder;
using bench::firstTouchMaxMs;
using bench::GameScreen;
using bench::Pace;
using bench::residentMiB;
using bench::ScreenMeter;

constexpr int kDress = 1;
constexpr int kShoes = 6;
// The level's own background, between the model and the list.
constexpr eng::Point kBareLevel{512, 300};

struct Level {
    std::unique_ptr<GameScreen> screen;
    eng::DisplayObject* root = nullptr;  // the game module, there for the whole run

    [[nodiscard]] eng::DisplayObject* layout() const { return deep(root, "level_dressup"); }
    [[nodiscard]] game::stationLevel* level() const {
        return dynamic_cast<game::stationLevel*>(deep(root, "levelGame"));
    }
    [[nodiscard]] eng::ScrollPane* pane() const {
        return dynamic_cast<eng::ScrollPane*>(deep(layout(), "scrollDressup"));
    }
    [[nodiscard]] eng::DisplayObject* listItem(int k) const {
        eng::ScrollPane* p = pane();
        eng::DisplayObject* c = p != nullptr ? p->content() : nullptr;
        return c != nullptr ? c->childByName("bt_" + std::to_string(k)) : nullptr;
    }
    [[nodiscard]] eng::DisplayObject* categoryButton(int c) const {
        eng::DisplayObject* l = layout();
        return l != nullptr ? l->childByName("bt_" + std::to_string(c)) : nullptr;
    }
    [[nodiscard]] eng::Clip* model() const {
        eng::DisplayObject* l = layout();
        return l != nullptr ? l->child<eng::Clip>("mcPers") : nullptr;
    }
    [[nodiscard]] eng::Clip* dress() const {
        eng::Clip* m = model();
        return m != nullptr ? m->child<eng::Clip>("mcRochie") : nullptr;
    }
    [[nodiscard]] bool sparkleOn() const { return deep(model(), "mcStelute") != nullptr; }
    // A seated customer who wishes for the Dressup station; -1 when none is.
    [[nodiscard]] int dressupSeat() const {
        eng::DisplayObject* hall = root->childByName("lobbyMc");
        if (hall == nullptr) return -1;
        for (int i = 0; i < 5; ++i) {
            const eng::DisplayObject* seat = hall->childByName("clientS_" + std::to_string(i));
            if (seat != nullptr && seat->visible() &&
                screen->vars()._arrOrdineActiune[static_cast<std::size_t>(i)] == 1)
                return i;
        }
        return -1;
    }
};

// A returning player's record as the serve scripts seed it: past the tutorial, the stations a
// new record opens, the items a new record owns.
void seedRecord(GameScreen& screen) {
    eng::Record& rec = screen.engine().store().open(game::kSaveRecordName);
    rec.set("punctaj", 920);
    rec.set("_firstBol", false);
    rec.set("pasTutorial", 4);
    screen.engine().store().open(game::kIntroRecordName).set("bolIntro", true);
}

// Sends a seated Dressup customer to her station and waits for the level's layout. The theme
// is 5, as in the happy serve.
bool sendCustomer(Level& l, Pace& p, std::string& why) {
    GameScreen& s = *l.screen;
    if (!p.waitFor([&] { return l.dressupSeat() >= 0; }, 60000)) {
        why = "no seated customer wished for the Dressup station";
        return false;
    }
    eng::DisplayObject* station = nullptr;
    // The hall may still be sliding in and deaf to taps; try again a little later.
    for (int attempt = 0; attempt < 8 && station == nullptr; ++attempt) {
        p.run(500);
        const int at = l.dressupSeat();
        if (at < 0) continue;
        const eng::DisplayObject* seat = l.root->childByName("lobbyMc")->childByName("clientS_" + std::to_string(at));
        const eng::DisplayObject* hit = seat->childByName("hit");
        s.tap(hit != nullptr ? *hit : *seat);
        p.run(100);
        station = s.find({"game", "popUpChoose", "mcS_0"});
    }
    if (station == nullptr) {
        why = "the choosing pop-up did not open";
        return false;
    }
    s.engine().random().queue({0.57});
    s.tap(*station);
    if (!p.waitFor([&] { return l.layout() != nullptr; }, 10000)) {
        why = "the level did not come";
        return false;
    }
    return true;
}

// The category's list opened and its k-th item put on, as a player does it.
bool putOn(Level& l, Pace& p, int category, int k, std::string& why) {
    GameScreen& s = *l.screen;
    if (!p.waitFor([&] { return l.categoryButton(category) != nullptr && l.categoryButton(category)->shownInTree(); },
                   9000)) {
        why = "the category buttons did not show";
        return false;
    }
    s.tap(*l.categoryButton(category));
    p.run(800);
    eng::DisplayObject* item = l.listItem(k);
    if (item == nullptr) {
        why = "the item list did not open";
        return false;
    }
    s.tap(*item);
    p.run(1100);
    return true;
}

// Shoes, then a dress: Done shows and the dresses' list stays open.
bool dressBasics(Level& l, Pace& p, std::string& why) {
    return putOn(l, p, kShoes, 0, why) && putOn(l, p, kDress, 0, why);
}

std::unique_ptr<Level> enterLevel(benchmark::State& state) {
    auto l = std::make_unique<Level>();
    l->screen = std::make_unique<GameScreen>();
    GameScreen& s = *l->screen;
    if (s.ok()) seedRecord(s);
    std::string why;
    l->root = s.openGame(why);
    if (l->root == nullptr) {
        state.SkipWithError(why.c_str());
        return nullptr;
    }
    eng::DisplayObject* play = s.find({"game", "bt_play"});
    if (play == nullptr) {
        state.SkipWithError("no Play button");
        return nullptr;
    }
    // The happy serve's draws: the first customer comes at once and wishes for Dressup.
    s.engine().random().queue({0.5, 0.5, 0.5, 0.5, 0.5, 0.3});
    s.tap(*play);
    Pace p{s};
    if (!sendCustomer(*l, p, why)) {
        state.SkipWithError(why.c_str());
        return nullptr;
    }
    return l;
}

// The finger on the list, in cycles of 60 frames (1.09 s): pressed inside the pane, it pulls
// the list up by 200 points and back (the scroll going from 0 to 200 and back), goes on 15
// points down so that its release is no tap, lifts, taps an owned dress the model is not
// wearing (press and release 36 ms apart, so the level takes it), and comes back to press the
// pane again. The tap's sparkle and its 1 s sound end just before the next tap.
struct Finger {
    static constexpr int kCycle = 60;
    static constexpr int kPull = 50;  // frames of the pull up and back
    static constexpr int kLift = 54;
    static constexpr int kTapDown = 55;
    static constexpr int kTapUp = 57;
    static constexpr double kAmp = 100;
    static constexpr double kPastGrip = 15;  // more than the tap test's 10 points

    Level& l;
    eng::Point grip{};
    int frame = 0;
    int owned = 0;
    int nextItem = 0;
    eng::Point tapAt{};
    bool tapping = false;

    // An owned item of the open list whose middle is in the pane's viewport and that the model
    // is not wearing, taken in turn.
    bool chooseTap() {
        const eng::Rect view = l.pane()->bounds(nullptr);
        const eng::Clip* worn = l.dress();
        for (int tries = 0; tries < owned; ++tries) {
            const int k = nextItem++ % owned;
            const auto* bt = dynamic_cast<const eng::Clip*>(l.listItem(k));
            if (bt == nullptr) continue;
            const eng::Point c = bt->bounds(nullptr).centre();
            if (!view.contains(c)) continue;
            if (worn != nullptr && worn->visible() && worn->currentFrame() == bt->currentFrame()) continue;
            tapAt = c;
            return true;
        }
        return false;
    }

    void input() {
        eng::PointerRouter& ptr = l.screen->engine().pointer();
        const int k = frame++ % kCycle;
        if (k == 0) {
            ptr.press(0, grip);
        } else if (k <= kPull) {
            ptr.move(0, {grip.x, grip.y - kAmp * (1 - std::cos(2 * M_PI * k / kPull))});
        } else if (k < kLift) {
            ptr.move(0, {grip.x, grip.y + kPastGrip * (k - kPull) / (kLift - kPull)});
        } else if (k == kLift) {
            ptr.release(0, {grip.x, grip.y + kPastGrip});
        } else if (k == kTapDown) {
            tapping = chooseTap();
            if (tapping) ptr.press(0, tapAt);
        } else if (k == kTapUp && tapping) {
            ptr.release(0, tapAt);
            tapping = false;
        }
    }
};

struct Play {
    std::unique_ptr<Level> level;
    std::unique_ptr<Finger> finger;
};

// The play view: shoes and a dress on, the dresses' list open, the finger going, every picture
// of the view drawn once.
Play playView(benchmark::State& state) {
    Play out;
    out.level = enterLevel(state);
    if (!out.level) return out;
    Level& l = *out.level;
    GameScreen& s = *l.screen;
    Pace p{s};
    std::string why;
    if (!dressBasics(l, p, why)) {
        state.SkipWithError(why.c_str());
        out.level.reset();
        return out;
    }
    eng::ScrollPane* pane = l.pane();
    if (pane == nullptr || pane->maxScrollY() < 2 * Finger::kAmp) {
        state.SkipWithError("the list cannot be dragged 200 points");
        out.level.reset();
        return out;
    }
    const eng::Rect view = pane->bounds(nullptr);
    out.finger = std::make_unique<Finger>(Finger{l, {view.x + view.w / 2, view.y + view.h - 40}});
    out.finger->owned = static_cast<int>(l.level()->obtinute().size());
    // Warm-up: each tapped dress, each picture of the sparkle and each scroll position drawn.
    for (int i = 0; i < Finger::kCycle * (out.finger->owned + 2); ++i) {
        out.finger->input();
        s.step();
        s.draw();
    }
    return out;
}

template <void (ScreenMeter::*Frame)()>
void playFrames(benchmark::State& state, bool drawn) {
    Play play = playView(state);
    if (!play.level) return;
    Level& l = *play.level;
    Finger& f = *play.finger;
    GameScreen& s = *l.screen;
    const eng::DisplayObject* done = s.find({"game", "btDone"});
    const std::vector<eng::Point> hits{f.grip, l.listItem(0)->bounds(nullptr).centre(),
                                       done != nullptr ? done->bounds(nullptr).centre() : eng::Point{95, 500},
                                       l.categoryButton(kDress)->bounds(nullptr).centre(), kBareLevel};
    // Not in the measured frames: a player's first touch of these is a one-off.
    state.counters["firstTouch_max_ms"] = firstTouchMaxMs(s, hits);
    if (drawn) {
        // The steady state as the game draws it, before any meter.
        const eng::RenderStats before = s.canvas().cache().stats();
        for (int i = 0; i < 330; ++i) {
            f.input();
            s.step();
            s.draw();
        }
        const eng::RenderStats after = s.canvas().cache().stats();
        state.counters["gameArtRasterised"] = static_cast<double>(after.artRasterised - before.artRasterised);
        state.counters["gameTextRasterised"] = static_cast<double>(after.textRasterised - before.textRasterised);
    }
    // A plain list's lookups in the raster cache count as uses of a picture's new scale step,
    // so a meter settles (rasterises) steps of the sparkle's stars that the game alone keeps
    // drawing stretched. One cycle under a meter first, so the measured one starts settled.
    ScreenMeter settle(s);
    settle.setHitPoints(hits);
    for (int i = 0; i < Finger::kCycle; ++i) {
        f.input();
        (settle.*Frame)();
    }
    state.counters["settledByMeter"] = static_cast<double>(settle.rasterised());
    ScreenMeter meter(s);
    meter.setHitPoints(hits);
    const eng::ScrollPane* pane = l.pane();
    const eng::Clip* dress = l.dress();
    double maxScroll = 0;
    int sparkleFrames = 0, dressChanges = 0;
    int lastDress = dress->currentFrame();
    for (auto _ : state) {
        f.input();
        (meter.*Frame)();
        maxScroll = std::max(maxScroll, pane->scrollY());
        sparkleFrames += l.sparkleOn() ? 1 : 0;
        if (dress->currentFrame() != lastDress) ++dressChanges;
        lastDress = dress->currentFrame();
    }
    meter.report(state);
    state.counters["ownedDresses"] = f.owned;
    state.counters["dressChanges"] = dressChanges;
    state.counters["sparkleShare"] = static_cast<double>(sparkleFrames) / static_cast<double>(meter.frames());
    state.counters["maxScrollY"] = maxScroll;
    bench::reportBudgets(state, drawn);
}

void BM_LevelPlayFrame(benchmark::State& state) { playFrames<&ScreenMeter::frame>(state, true); }
BENCHMARK(BM_LevelPlayFrame)->Unit(benchmark::kMillisecond)->Iterations(330);

void BM_LevelPlayFrameCpu(benchmark::State& state) { playFrames<&ScreenMeter::cpuFrame>(state, false); }
BENCHMARK(BM_LevelPlayFrameCpu)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// Done is tapped on the dressed model: the play view dissolves out (0.5 s), the final view
// dissolves in (0.5 s). Every frame is drawn, each phase measured on its own.
void BM_LevelGradingDissolve(benchmark::State& state) {
    auto l = enterLevel(state);
    if (!l) return;
    GameScreen& s = *l->screen;
    Pace p{s};
    std::string why;
    if (!dressBasics(*l, p, why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    eng::DisplayObject* done = s.find({"game", "btDone"});
    if (done == nullptr || !done->shownInTree()) {
        state.SkipWithError("Done did not show");
        return;
    }
    s.draw();
    const eng::Point at = done->bounds(nullptr).centre();
    // d0, d1, s, note 1's r, then no bonus.
    s.engine().random().queue({0.8, 0.8, 0.8, 0.8, 0.6});
    const eng::DisplayObject* final = deep(l->layout(), "mcFinal");
    ScreenMeter out(s), in(s);
    const std::vector<eng::Point> hits{at, kBareLevel, {190, 345}, {860, 300}};
    state.counters["firstTouch_max_ms"] = firstTouchMaxMs(s, hits);
    for (ScreenMeter* m : {&out, &in}) {
        m->setCompareEvery(10);
        m->setHitPoints(hits);
    }
    int frame = 0;
    for (auto _ : state) {
        if (frame == 0) s.engine().pointer().press(0, at);
        if (frame == 2) s.engine().pointer().release(0, at);
        ++frame;
        (final != nullptr && final->visible() ? in : out).frame();
    }
    out.report(state, "out_");
    in.report(state, "in_");
    bench::reportBudgets(state, true);
}
BENCHMARK(BM_LevelGradingDissolve)->Unit(benchmark::kMillisecond)->Iterations(62);

// One whole serve from the level: the notes, the share pop-up, Continue, and the new lobby up
// to its next Dressup customer sent to the station.
bool finishServe(Level& l, Pace& p, int& adsClosed, std::string& why) {
    GameScreen& s = *l.screen;
    eng::DisplayObject* done = s.find({"game", "btDone"});
    if (done == nullptr || !done->shownInTree()) {
        why = "Done did not show";
        return false;
    }
    s.engine().random().queue({0.8, 0.8, 0.8, 0.8, 0.6});
    s.tap(*done);
    return shareAndReturn(s, p, l.root, 16000, adsClosed, why);
}

// Serves in a row (ten, or one to compare with); the resident memory, the display elements on
// the stage and the pictures cached after the first, the fifth and the tenth.
void BM_ServeMemory(benchmark::State& state) {
    auto l = enterLevel(state);
    if (!l) return;
    GameScreen& s = *l->screen;
    Pace p{s, 10};
    std::string why;
    int adsClosed = 0, served = 0;
    const eng::RenderStats start = s.canvas().cache().stats();
    for (auto _ : state) {
        for (int serve = 1; serve <= state.range(0); ++serve) {
            if (serve > 1 && !sendCustomer(*l, p, why)) break;
            if (!dressBasics(*l, p, why) || !finishServe(*l, p, adsClosed, why)) break;
            served = serve;
            // The hall settles in before the figures are taken.
            p.run(3000);
            if (serve == 1 || serve == 5 || serve == 10) {
                const std::string n = std::to_string(serve);
                state.counters["rss_mib_" + n] = residentMiB();
                state.counters["elements_" + n] = static_cast<double>(elementsUnder(s.stage()));
                state.counters["artEntries_" + n] = static_cast<double>(s.canvas().cache().artEntries());
            }
        }
    }
    // Pictures rasterised on the loop and read back from the disk cache over the serves.
    state.counters["artRasterised"] = static_cast<double>(s.canvas().cache().stats().artRasterised - start.artRasterised);
    state.counters["artFromDisk"] = static_cast<double>(s.canvas().cache().stats().artFromDisk - start.artFromDisk);
    state.counters["drawCpuMs"] = p.drawMs;
    state.counters["worstDrawCpuMs"] = p.worstDrawMs;
    state.counters["artMiB"] = static_cast<double>(s.canvas().cache().artBytes()) / (1 << 20);
    // Pictures made ahead and not yet drawn.
    state.counters["preparedMiB"] = static_cast<double>(s.engine().preparedArt().bytes()) / (1 << 20);
    // How much of it is freed memory the allocator keeps, and how much the pictures seen.
    malloc_trim(0);
    state.counters["rss_mib_end_trimmed"] = residentMiB();
    s.canvas().cache().clear();
    malloc_trim(0);
    state.counters["rss_mib_end_uncached"] = residentMiB();
    if (!why.empty()) state.SkipWithError(("serve " + std::to_string(served + 1) + ": " + why).c_str());
    state.counters["served"] = served;
    state.counters["adsClosed"] = adsClosed;
    if (const nlohmann::json* coins = s.engine().store().open(game::kSaveRecordName).get("punctaj"))
        state.counters["punctaj"] = coins->get<double>();
}
BENCHMARK(BM_ServeMemory)->Unit(benchmark::kSecond)->Iterations(1)->Arg(10)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
