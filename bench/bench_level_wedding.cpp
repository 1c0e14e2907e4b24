// The Wedding level on its real art, reached as a player reaches it (Play tapped, a seated
// customer sent to the Wedding station), on SDL's software renderer at 1024 × 600: the
// material list dragged, a chalk trace going round the top piece again and again, the
// scissors and the steam of a piece, and five whole serves for the process's memory.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameScreen.hpp"
#include "LevelBench.hpp"
#include "ScreenMeter.hpp"
#include "engine/library/Clip.hpp"
#include "engine/store/Record.hpp"
#include "engine/ui/ScrollPane.hpp"
#include "game/reusables/SaveRecord.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/specialized/levels/levelWedding.hpp"

namespace {

using namespace bench;

// Zero-based, so it is slot 4 of the record's station lists and the pop-up's mcS_4, while the
// customers' orders hold it one higher: an order of 5 means this station.
constexpr int kWedding = 4;
// Pattern 1's points on the stage: the board at (640, 320), the pieces at (0, -70) in it.
const std::vector<eng::Point> kTop{{580, 130}, {700, 130}, {740, 200}, {720, 300},
                                   {740, 380}, {540, 380}, {560, 300}, {540, 200}};
// The first point is not repeated at the end, because trace() adds the closing leg itself.
const std::vector<eng::Point> kBottom{{590, 130}, {690, 130}, {770, 300}, {800, 400}, {480, 400}, {510, 300}};
constexpr eng::Point kChalk{880, 470};

// Owns the screen; root only points into it. The accessors look everything up again on each call,
// so a level that comes and goes between serves leaves no stale pointer here.
struct Level {
    std::unique_ptr<GameScreen> screen;
    eng::DisplayObject* root = nullptr;

    [[nodiscard]] eng::DisplayObject* layout() const { return deep(root, "level_wedding"); }
    // Looks among the layout's direct children only. Null means either that the level is not on
    // the stage or that it has no such child.
    [[nodiscard]] eng::DisplayObject* part(const std::string& name) const {
        eng::DisplayObject* l = layout();
        return l != nullptr ? l->childByName(name) : nullptr;
    }
    // Null until something called levelGame with the right type is on the stage, which is what
    // sendCustomer() polls for.
    [[nodiscard]] game::levelWedding* level() const { return dynamic_cast<game::levelWedding*>(deep(root, "levelGame")); }
    [[nodiscard]] eng::ScrollPane* pane() const { return dynamic_cast<eng::ScrollPane*>(deep(layout(), "scrollDressup")); }
    // The first visible seat whose order is for this station, or -1 when there is none or the hall
    // itself is missing. A hidden seat is passed over whatever its order says.
    [[nodiscard]] int seat() const {
        eng::DisplayObject* hall = root->childByName("lobbyMc");
        if (hall == nullptr) return -1;
        for (int i = 0; i < 5; ++i) {
            const eng::DisplayObject* s = hall->childByName("clientS_" + std::to_string(i));
            if (s != nullptr && s->visible() && screen->vars()._arrOrdineActiune[static_cast<std::size_t>(i)] == kWedding + 1)
                return i;
        }
        return -1;
    }
};

// Has to run before openGame(), so that the game starts from these values and not from an empty
// record.
void seedRecord(GameScreen& screen) {
    eng::Record& rec = screen.engine().store().open(game::kSaveRecordName);
    rec.set("punctaj", 920);
    rec.set("_firstBol", false);
    rec.set("pasTutorial", 4);
    // Slots 0 and 4 are set and the other three are not; slot 4 is kWedding, without which no
    // customer could be sent there.
    rec.set("levelStation", std::vector<int>{1, 0, 0, 0, 1});
    rec.set("upgradeStation", std::vector<int>{1, 0, 0, 0, 1});
    rec.set("blockS", std::vector<int>(5, 0));
    rec.set("firstStatie", std::vector<int>(5, 1));
    rec.set("_arrTimp", nlohmann::json::parse("[[0,0],[0,0],[0,0],[0,0],[0,0]]"));
    rec.set("_bolUpgrade", false);
    rec.set("_arrTimpTel", std::vector<int>(5, 0));
    rec.set("_timpUpgrade", 10);
    rec.set("_timpLife", 10);
    rec.set("_timpLifeTel", 0);
    screen.engine().store().open(game::kIntroRecordName).set("bolIntro", true);
}

// Goes from the hall to a level ready for play. Each wait has a limit, and on failure `why` names
// the step that was not reached.
bool sendCustomer(Level& l, Pace& p, std::string& why) {
    GameScreen& s = *l.screen;
    if (!p.waitFor([&] { return l.seat() >= 0; }, 90000)) {
        why = "no seated customer wished for the Wedding station";
        return false;
    }
    eng::DisplayObject* choice = nullptr;
    // A tap does not have to open the pop-up, so it is tried up to eight times. The seat is asked
    // for again on each try, since the customer may have changed meanwhile; a try that finds
    // nobody is used up without a tap.
    for (int attempt = 0; attempt < 8 && choice == nullptr; ++attempt) {
        p.run(500);
        const int at = l.seat();
        if (at < 0) continue;
        const eng::DisplayObject* seat = l.root->childByName("lobbyMc")->childByName("clientS_" + std::to_string(at));
        const eng::DisplayObject* hit = seat->childByName("hit");
        // The seat's own touch area is preferred; the whole seat is tapped only when it has none.
        s.tap(hit != nullptr ? *hit : *seat);
        p.run(100);
        choice = s.find({"game", "popUpChoose", "mcS_4"});
    }
    if (choice == nullptr) {
        why = "the choosing pop-up did not open";
        return false;
    }
    s.tap(*choice);
    // The level does not exist yet when the wait begins, so level() is called afresh in the
    // condition. Its presence alone is not enough: a stroke made before playEnabled() would come
    // too early.
    if (!p.waitFor([&] { return l.level() != nullptr && l.level()->playEnabled(); }, 10000)) {
        why = "the level did not come";
        return false;
    }
    return true;
}

// A finger pressed at `from` and moved in even steps, one a frame, to `to`; lifted there.
void stroke(Level& l, Pace& p, eng::Point from, eng::Point to, int frames, bool lift = true) {
    eng::PointerRouter& ptr = l.screen->engine().pointer();
    ptr.press(0, from);
    p.frame();
    for (int i = 1; i <= frames; ++i) {
        // Each position is worked out from the start rather than added to the last, so no rounding
        // piles up and the final frame lands on `to`. From x 435 to 560 in 12 frames, frame 6 is
        // at 497.5 and frame 12 at 560.
        ptr.move(0, {from.x + (to.x - from.x) * i / frames, from.y + (to.y - from.y) * i / frames});
        p.frame();
    }
    // Without the lift pointer 0 stays down, and releasing it is left to the caller.
    if (lift) ptr.release(0, to);
}

// Pressed at `start`, round the points in order and back to the first, lifted there.
void trace(Level& l, Pace& p, eng::Point start, const std::vector<eng::Point>& pts, int framesPerLeg) {
    eng::PointerRouter& ptr = l.screen->engine().pointer();
    ptr.press(0, start);
    p.frame();
    eng::Point at = start;
    std::vector<eng::Point> legs = pts;
    // Closes the outline. Eight points give nine legs, the first of them leading from `start` to
    // point 0; when `start` is point 0 already, that leg keeps the finger still for framesPerLeg
    // frames.
    legs.push_back(pts.front());
    for (const eng::Point& to : legs) {
        for (int i = 1; i <= framesPerLeg; ++i) {
            // The multiplication by i has to come before the division: i / framesPerLeg on its own
            // would be a whole-number division and give 0 until the last frame of the leg.
            ptr.move(0, {at.x + (to.x - at.x) * i / framesPerLeg, at.y + (to.y - at.y) * i / framesPerLeg});
            p.frame();
        }
        at = to;
    }
    ptr.release(0, at);
    p.frame();
}

// Needs the level up, as sendCustomer() leaves it. Three swipes take iteratie() from 0 to 3, where
// the material list is shown; each wait also asks for playEnabled(), so the next swipe does not
// start while input is still off.
bool measure(Level& l, Pace& p, std::string& why) {
    game::levelWedding* lv = l.level();
    stroke(l, p, {435, 250}, {560, 250}, 12);
    // The comma expression stores the reason first and then returns false.
    if (!p.waitFor([&] { return lv->iteratie() == 1 && lv->playEnabled(); }, 4000)) return why = "no second swipe", false;
    stroke(l, p, {155, 250}, {30, 250}, 12);
    if (!p.waitFor([&] { return lv->iteratie() == 2 && lv->playEnabled(); }, 4000)) return why = "no third swipe", false;
    stroke(l, p, {435, 325}, {435, 560}, 14);
    if (!p.waitFor([&] { return lv->iteratie() == 3 && lv->playEnabled(); }, 4000)) return why = "no list", false;
    return true;
}

// Expects the list that measure() ends on. It picks one material and confirms it, after which the
// level goes on to the chalk.
bool chooseMaterial(Level& l, Pace& p, std::string& why) {
    eng::ScrollPane* pane = l.pane();
    eng::DisplayObject* bt = pane != nullptr ? pane->content()->childByName("bt_1") : nullptr;
    if (bt == nullptr) return why = "no material list", false;
    l.screen->tap(*bt);
    // The button is tested for being shown as well as for being there, since a hidden one could
    // not be tapped.
    if (!p.waitFor([&] { return l.part("bt_cont") != nullptr && l.part("bt_cont")->shownInTree(); }, 2000))
        return why = "no Continue", false;
    l.screen->tap(*l.part("bt_cont"));
    p.run(100);
    return true;
}

// Both pieces chalked and cut, the steam done and the finale played: Done shows.
bool tailor(Level& l, Pace& p, std::string& why) {
    game::levelWedding* lv = l.level();
    // The stages run 4 chalk and 5 cut for the top piece, then 6 chalk and 7 cut for the bottom
    // one, so the order of the two passes matters.
    for (bool top : {true, false}) {
        const std::vector<eng::Point>& pts = top ? kTop : kBottom;
        const int chalk = top ? 4 : 6;
        // This wait is the longer one because in the second pass the scissors and the steam of the
        // top piece play before stage 6 accepts input.
        if (!p.waitFor([&] { return lv->iteratie() == chalk && lv->playEnabled(); }, 12000)) return why = "no chalk", false;
        // The chalk is picked up from its own place, whereas the cut below starts on the outline's
        // first point.
        trace(l, p, kChalk, pts, 4);
        if (!p.waitFor([&] { return lv->iteratie() == chalk + 1 && lv->playEnabled(); }, 3000)) return why = "no cut line", false;
        trace(l, p, pts.front(), pts, 4);
    }
    const eng::DisplayObject* done = l.screen->find({"game", "btDone"});
    if (!p.waitFor([&] { return done != nullptr && done->shownInTree(); }, 15000)) return why = "no finale", false;
    return true;
}

// Returns null only after the benchmark has been marked as skipped with a reason, so callers
// simply return. Otherwise the level is up and waiting for its first swipe.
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
    // Queued before Play is tapped, so that the draws made from then on take these values and the
    // run to the first customer repeats.
    s.engine().random().queue({0.5, 0.5, 0.5, 0.5, 0.5, 0.9});
    s.tap(*play);
    Pace p{s};
    if (!sendCustomer(*l, p, why)) {
        state.SkipWithError(why.c_str());
        return nullptr;
    }
    return l;
}

// Points for the touch tests. The second is where measure() begins its first swipe and the third
// is the chalk.
const std::vector<eng::Point> kHits{{765, 300}, {435, 250}, {880, 470}, {295, 330}};

// The material list, pulled up 200 points and back once a second and released past the tap
// test's slack, so nothing is chosen.
template <void (ScreenMeter::*Frame)()>
void listFrames(benchmark::State& state, bool drawn) {
    // The template argument picks the kind of frame measured, and `drawn` must agree with it: it
    // adds the count of pictures rasterised and chooses the budgets reported.
    auto l = enterLevel(state);
    if (!l) return;
    GameScreen& s = *l->screen;
    Pace p{s};
    std::string why;
    if (!measure(*l, p, why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    eng::ScrollPane* pane = l->pane();
    const eng::Rect view = pane->bounds(nullptr);
    // Held near the lower edge, because the drag goes upwards from here.
    const eng::Point grip{view.x + view.w / 2, view.y + view.h - 40};
    eng::PointerRouter& ptr = s.engine().pointer();
    int frame = 0;
    auto input = [&] {
        // A cycle of 55 frames: press at 0, moves from 1 to 50, release at 51, and three frames
        // with no input.
        const int k = frame++ % 55;
        if (k == 0) ptr.press(0, grip);
        else if (k <= 50) ptr.move(0, {grip.x, grip.y - 100 * (1 - std::cos(2 * M_PI * k / 50)) + (k > 45 ? 20 : 0)});
        else if (k == 51) ptr.release(0, {grip.x, grip.y + 20});
    };
    // Two whole cycles. Together with the 330 frames below, which are six, they leave the counter
    // at the start of a cycle when measuring begins.
    for (int i = 0; i < 110; ++i) {
        input();
        s.step();
        s.draw();
    }
    state.counters["firstTouch_max_ms"] = firstTouchMaxMs(s, kHits);
    if (drawn) {
        const eng::RenderStats before = s.canvas().cache().stats();
        for (int i = 0; i < 330; ++i) {
            input();
            s.step();
            s.draw();
        }
        const eng::RenderStats after = s.canvas().cache().stats();
        // Counts only pictures rasterised after the warm-up, so anything above 0 is work that
        // scrolling the list keeps repeating.
        state.counters["gameArtRasterised"] = static_cast<double>(after.artRasterised - before.artRasterised);
    }
    ScreenMeter meter(s);
    meter.setHitPoints(kHits);
    double maxScroll = 0;
    for (auto _ : state) {
        input();
        (meter.*Frame)();
        // Shows that the drags really scrolled the list; at 0 the figures would be those of a list
        // at rest.
        maxScroll = std::max(maxScroll, pane->scrollY());
    }
    meter.report(state);
    state.counters["maxScrollY"] = maxScroll;
    // 1 if the level has left stage 3, where measure() put it, which would mean that the frames
    // were not all of the list.
    state.counters["chosen"] = l->level()->iteratie() != 3 ? 1 : 0;
    reportBudgets(state, drawn);
}

void BM_WeddingListFrame(benchmark::State& state) { listFrames<&ScreenMeter::frame>(state, true); }
BENCHMARK(BM_WeddingListFrame)->Unit(benchmark::kMillisecond)->Iterations(330);
void BM_WeddingListFrameCpu(benchmark::State& state) { listFrames<&ScreenMeter::cpuFrame>(state, false); }
BENCHMARK(BM_WeddingListFrameCpu)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// The chalk round the top piece, a point every 6 frames, thrown away by a release short of
// point 0 and started again: the chalk following the finger, the target test and the rubber
// band every frame, a fixed segment at each point.
template <void (ScreenMeter::*Frame)()>
void traceFrames(benchmark::State& state, bool drawn) {
    auto l = enterLevel(state);
    if (!l) return;
    GameScreen& s = *l->screen;
    Pace p{s};
    std::string why;
    if (!measure(*l, p, why) || !chooseMaterial(*l, p, why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    eng::PointerRouter& ptr = s.engine().pointer();
    // From the chalk to point 0, round to point 7, lifted: 9 legs of 6 frames, then 2 at rest.
    std::vector<eng::Point> path{kChalk};
    path.insert(path.end(), kTop.begin(), kTop.end());
    constexpr int kLeg = 6;
    // Nine points make eight legs, so a cycle is 8 × 6 + 3 = 51 frames: press and moves in 0 to
    // 47, the lift at 48, rest at 49 and 50.
    const int cycle = static_cast<int>(path.size() - 1) * kLeg + 3;
    int frame = 0;
    auto input = [&] {
        const int k = frame++ % cycle;
        const int leg = k / kLeg;
        // The press takes the place of the first step, so the first move, at k = 1, is already 2/6
        // of the way to point 0.
        if (k == 0) {
            ptr.press(0, kChalk);
        } else if (leg < static_cast<int>(path.size()) - 1) {
            const eng::Point a = path[static_cast<std::size_t>(leg)], b = path[static_cast<std::size_t>(leg + 1)];
            // Runs from 1/6 to 1 within a leg, so its last frame is exactly on the point: k = 5
            // reaches point 0 and k = 47 reaches point 7.
            const double t = static_cast<double>(k % kLeg + 1) / kLeg;
            ptr.move(0, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        } else if (k == cycle - 3) {
            ptr.release(0, path.back());
        }
    };
    for (int i = 0; i < 2 * cycle; ++i) {
        input();
        s.step();
        s.draw();
    }
    state.counters["firstTouch_max_ms"] = firstTouchMaxMs(s, kHits);
    if (drawn) {
        const eng::RenderStats before = s.canvas().cache().stats();
        // Whole cycles again, so the metered frames also start with a press.
        for (int i = 0; i < 4 * cycle; ++i) {
            input();
            s.step();
            s.draw();
        }
        const eng::RenderStats after = s.canvas().cache().stats();
        state.counters["gameArtRasterised"] = static_cast<double>(after.artRasterised - before.artRasterised);
    }
    ScreenMeter meter(s);
    meter.setHitPoints(kHits);
    int closed = 0;
    for (auto _ : state) {
        input();
        (meter.*Frame)();
        // Stage 4 is the top piece's chalk. A count above 0 means that a round closed the outline
        // and the later frames measured something else.
        closed += l->level()->iteratie() != 4 ? 1 : 0;
    }
    meter.report(state);
    state.counters["traceClosedFrames"] = closed;
    // Both runs stop in the middle of a round with the finger down: 330 is 6 × 51 + 24 and 2000 is
    // 39 × 51 + 11.
    state.counters["started"] = l->level()->traceStarted() ? 1 : 0;
    reportBudgets(state, drawn);
}

void BM_WeddingTraceFrame(benchmark::State& state) { traceFrames<&ScreenMeter::frame>(state, true); }
BENCHMARK(BM_WeddingTraceFrame)->Unit(benchmark::kMillisecond)->Iterations(330);
void BM_WeddingTraceFrameCpu(benchmark::State& state) { traceFrames<&ScreenMeter::cpuFrame>(state, false); }
BENCHMARK(BM_WeddingTraceFrameCpu)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// The top piece's cut line closed: the scissors' run, the pause, the first steam, the fade,
// the sparkle and the second steam, frame by frame until the bottom piece waits.
void BM_WeddingScissorsSteam(benchmark::State& state) {
    auto l = enterLevel(state);
    if (!l) return;
    GameScreen& s = *l->screen;
    Pace p{s};
    std::string why;
    if (!measure(*l, p, why) || !chooseMaterial(*l, p, why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    game::levelWedding* lv = l->level();
    trace(*l, p, kChalk, kTop, 4);
    if (!p.waitFor([&] { return lv->iteratie() == 5 && lv->playEnabled(); }, 3000)) {
        state.SkipWithError("no cut line");
        return;
    }
    // The cut line but its last leg, which the measured frames close.
    eng::PointerRouter& ptr = s.engine().pointer();
    ptr.press(0, kTop.front());
    p.frame();
    // One jump and one frame for each point, ending at the last one. The leg back to point 0 is
    // held back, so the scissors cannot start before the meter does.
    for (std::size_t i = 1; i < kTop.size(); ++i) {
        ptr.move(0, kTop[i]);
        p.frame();
    }
    s.draw();
    ScreenMeter meter(s);
    meter.setHitPoints(kHits);
    meter.setCompareEvery(10);
    int frame = 0, waitingFrame = -1;
    for (auto _ : state) {
        // Frame 0 closes the cut line and frame 1 lifts the finger; all later frames only watch
        // what follows.
        if (frame == 0) ptr.move(0, kTop.front());
        if (frame == 1) ptr.release(0, kTop.front());
        meter.frame();
        // Keeps the first frame at which stage 6 is seen. It stays -1 if the bottom piece does not
        // come within the 420 frames.
        if (waitingFrame < 0 && lv->iteratie() == 6) waitingFrame = frame;
        ++frame;
    }
    meter.report(state);
    state.counters["bottomPieceAtFrame"] = waitingFrame;
    reportBudgets(state, true);
}
BENCHMARK(BM_WeddingScissorsSteam)->Unit(benchmark::kMillisecond)->Iterations(420);

bool finishServe(Level& l, Pace& p, int& adsClosed, std::string& why) {
    GameScreen& s = *l.screen;
    s.engine().random().queue({0.95});  // no bonus
    s.tap(*s.find({"game", "btDone"}));
    return shareAndReturn(s, p, l.root, 8000, adsClosed, why);
}

// Five whole serves in a row: resident memory, elements on the stage and cached pictures
// after the first, the third and the fifth.
void BM_WeddingServeMemory(benchmark::State& state) {
    auto l = enterLevel(state);
    if (!l) return;
    GameScreen& s = *l->screen;
    Pace p{s, 10};
    std::string why;
    int adsClosed = 0, served = 0;
    for (auto _ : state) {
        for (int serve = 1; serve <= 5; ++serve) {
            // enterLevel() has already sent the first customer, so only the later serves send
            // their own.
            if (serve > 1 && !sendCustomer(*l, p, why)) break;
            if (!measure(*l, p, why) || !chooseMaterial(*l, p, why) || !tailor(*l, p, why) ||
                !finishServe(*l, p, adsClosed, why))
                break;
            // Raised only after a complete serve, so the failing one is served + 1: a stop after
            // two good serves is reported as serve 3.
            served = serve;
            p.run(3000);
            if (serve == 1 || serve == 3 || serve == 5) {
                const std::string n = std::to_string(serve);
                state.counters["rss_mib_" + n] = residentMiB();
                state.counters["elements_" + n] = static_cast<double>(elementsUnder(s.stage()));
                state.counters["artEntries_" + n] = static_cast<double>(s.canvas().cache().artEntries());
            }
        }
    }
    // Hands free heap pages back to the system, so this last figure is nearer to what is still
    // held than the untrimmed ones taken between serves.
    malloc_trim(0);
    state.counters["rss_mib_end_trimmed"] = residentMiB();
    if (!why.empty()) state.SkipWithError(("serve " + std::to_string(served + 1) + ": " + why).c_str());
    state.counters["served"] = served;
    state.counters["adsClosed"] = adsClosed;
}
BENCHMARK(BM_WeddingServeMemory)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
