// The Shoes, Jewelry and Watches levels on their real art, reached as a player reaches them
// (Play tapped, a seated customer sent to the station), on SDL's software renderer at
// 1024 × 600: each play view with a finger on the item list and a tapped item's sparkle
// (Jewelry on a large ring), the Shoes grading's two dissolves, and ten serves in a row at
// each station for the process's memory.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cmath>
#include <functional>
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
#include "game/specialized/levels/stationLevel.hpp"

namespace {

using namespace bench;

// The values are indices as well as labels: they pick the slot in the five-entry arrays of the
// saved record and complete the name of the station's button in the choosing pop-up, "mcS_1" for
// Shoes. They also reach the memory benchmark as its Arg, so renumbering them changes what gets
// opened and tapped.
enum Station : int { Shoes = 1, Watches = 2, Jewelry = 3 };

const char* layoutName(int station) {
    return station == Shoes ? "level_shoes" : station == Watches ? "level_watches" : "level_jewelry";
}

// Owns the screen and looks up the station's parts by name on each call instead of keeping
// pointers, because a level's layout comes after a customer is sent and the serves in a row go
// through it again and again. The lookups return null for a part that is not there, and the waits
// below rely on that.
struct Level {
    std::unique_ptr<GameScreen> screen;
    // Not owned: it points into the game that the screen runs, and is null until enterLevel has
    // opened it.
    eng::DisplayObject* root = nullptr;
    int station = Shoes;

    [[nodiscard]] eng::DisplayObject* layout() const { return deep(root, layoutName(station)); }
    [[nodiscard]] eng::DisplayObject* part(const std::string& name) const {
        eng::DisplayObject* l = layout();
        return l != nullptr ? l->childByName(name) : nullptr;
    }
    [[nodiscard]] game::stationLevel* level() const {
        return dynamic_cast<game::stationLevel*>(deep(root, "levelGame"));
    }
    [[nodiscard]] eng::ScrollPane* pane() const { return dynamic_cast<eng::ScrollPane*>(deep(layout(), "scrollShoes")); }
    // Null when there is no pane, no content or no such item, so counting k upwards until null
    // walks the whole list, as itemShowing does.
    [[nodiscard]] eng::Clip* listItem(int k) const {
        eng::ScrollPane* p = pane();
        eng::DisplayObject* c = p != nullptr ? p->content() : nullptr;
        return c != nullptr ? c->child<eng::Clip>("bt_" + std::to_string(k)) : nullptr;
    }
    // The clip the open list dresses: the current shoe part, the ring's model, the watch's frame.
    [[nodiscard]] eng::Clip* dressed() const {
        // For Shoes the clip depends on the part being edited: the clip names count from 1, so
        // tmpB() of 0 gives "mc_p1" and 2 gives "mc_p3".
        game::stationLevel* lv = level();
        if (lv == nullptr) return nullptr;
        if (station == Shoes) return dynamic_cast<eng::Clip*>(deep(part("mcShoes"), "mc_p" + std::to_string(lv->tmpB() + 1)));
        if (station == Jewelry) return dynamic_cast<eng::Clip*>(deep(deep(part("mcBijuterie"), "mcModel"), "mc"));
        return dynamic_cast<eng::Clip*>(deep(part("mcCeas"), "mcRama"));
    }
    [[nodiscard]] bool sparkleOn() const { return part("mcStelute") != nullptr; }
    // Finds the lowest seat whose visible customer wishes for this station, or -1. The wish is
    // stored as the station number plus one, so Jewelry (3) matches an entry of 4. An entry for a
    // seat that is not visible does not count.
    [[nodiscard]] int seatFor() const {
        eng::DisplayObject* hall = root->childByName("lobbyMc");
        if (hall == nullptr) return -1;
        for (int i = 0; i < 5; ++i) {
            const eng::DisplayObject* seat = hall->childByName("clientS_" + std::to_string(i));
            if (seat != nullptr && seat->visible() &&
                screen->vars()._arrOrdineActiune[static_cast<std::size_t>(i)] == station + 1)
                return i;
        }
        return -1;
    }
};

// A returning player's record with Dressup and the measured station open, coins enough for a
// long run, and (for the rings) a large model owned.
void seedRecord(GameScreen& screen, int station) {
    eng::Record& rec = screen.engine().store().open(game::kSaveRecordName);
    rec.set("punctaj", 920);
    rec.set("_firstBol", false);
    rec.set("pasTutorial", 4);
    // Slot 0 is Dressup and stays open; the measured station adds its own slot, so Watches (2)
    // gives {1, 0, 1, 0, 0}. The same array serves as level and as upgrade state.
    std::vector<int> open{1, 0, 0, 0, 0};
    open[static_cast<std::size_t>(station)] = 1;
    rec.set("levelStation", open);
    rec.set("upgradeStation", open);
    rec.set("blockS", std::vector<int>(5, 0));
    rec.set("firstStatie", std::vector<int>(5, 1));
    rec.set("_arrTimp", nlohmann::json::parse("[[0,0],[0,0],[0,0],[0,0],[0,0]]"));
    rec.set("_bolUpgrade", false);
    rec.set("_arrTimpTel", std::vector<int>(5, 0));
    rec.set("_timpUpgrade", 10);
    rec.set("_timpLife", 10);
    rec.set("_timpLifeTel", 0);
    // Builds one price list of n entries, where an index named in owned holds the string "owned"
    // and the others hold the price. list(20, {0, 1, 10, 11}, 200) thus has four owned entries and
    // sixteen at 200.
    auto list = [](int n, std::vector<int> owned, int price) {
        nlohmann::json out = nlohmann::json::array();
        for (int i = 0; i < n; ++i)
            out.push_back(std::find(owned.begin(), owned.end(), i) != owned.end() ? nlohmann::json("owned") : nlohmann::json(price));
        return out;
    };
    // The outer array is indexed by station, so the three filled lists sit in slot 3, Jewelry, and
    // the other four slots stay empty arrays.
    rec.set("_arrPretItems", nlohmann::json::array({nlohmann::json::array(), nlohmann::json::array(), nlohmann::json::array(),
                                                    nlohmann::json::array({list(45, {0, 1, 20, 21}, 100),
                                                                           list(20, {0, 1, 10, 11}, 200),
                                                                           list(33, {0, 1, 18, 19, 30, 31}, 300)}),
                                                    nlohmann::json::array()}));
    screen.engine().store().open(game::kIntroRecordName).set("bolIntro", true);
}

// Goes from the lobby to the station's open level: waits for a fitting customer, taps the seat
// until the pop-up offers the station, then taps that choice. On failure it returns false with the
// reason in why; on success why is left untouched, which the memory benchmark uses to tell the two
// apart.
bool sendCustomer(Level& l, Pace& p, std::string& why) {
    GameScreen& s = *l.screen;
    if (!p.waitFor([&] { return l.seatFor() >= 0; }, 90000)) {
        why = "no seated customer wished for the station";
        return false;
    }
    eng::DisplayObject* choice = nullptr;
    // A tap may not open the pop-up at once, so it is tried up to eight times. The seat is looked
    // up afresh on each try since the customer may have changed, and a try that finds nobody still
    // uses up one of the eight.
    for (int attempt = 0; attempt < 8 && choice == nullptr; ++attempt) {
        p.run(500);
        const int at = l.seatFor();
        if (at < 0) continue;
        const eng::DisplayObject* seat = l.root->childByName("lobbyMc")->childByName("clientS_" + std::to_string(at));
        const eng::DisplayObject* hit = seat->childByName("hit");
        s.tap(hit != nullptr ? *hit : *seat);
        p.run(100);
        choice = s.find({"game", "popUpChoose", "mcS_" + std::to_string(l.station)});
    }
    if (choice == nullptr) {
        why = "the choosing pop-up did not open";
        return false;
    }
    // Shoes: theme 0; Jewelry: the ring wish. Watches draws nothing.
    if (l.station == Shoes) s.engine().random().queue({0.05});
    // The draw has to be queued before the choice is tapped, because the level takes it while it
    // is being set up. Nothing is queued for Watches: an unused value would stay in the queue and
    // go to some later draw.
    if (l.station == Jewelry) s.engine().random().queue({0.6});
    s.tap(*choice);
    if (!p.waitFor([&] { return l.layout() != nullptr; }, 10000)) {
        why = "the level did not come";
        return false;
    }
    return true;
}

// Waits until the element exists and is shown, then taps it. find is a function, not a pointer,
// because the element may not exist yet when the wait starts; it is called again for the tap so
// that the current element is hit. The text in what becomes the error if the wait runs out.
bool tapWhenShown(Level& l, Pace& p, const std::function<eng::DisplayObject*()>& find, double waitMs, std::string& why,
                  const char* what) {
    if (!p.waitFor([&] { return find() != nullptr && find()->shownInTree(); }, waitMs)) {
        why = what;
        return false;
    }
    l.screen->tap(*find());
    p.run(100);
    return true;
}

// The list item showing `state`, or the first one.
eng::Clip* itemShowing(const Level& l, int state) {
    // The loop ends at the first missing index, so the items must be numbered from 0 without gaps.
    // If no item is on the wanted frame the first one is returned, which is null for an empty or
    // closed list; putOnItem reports that case.
    for (int k = 0; eng::Clip* bt = l.listItem(k); ++k)
        if (bt->currentFrame() == state) return bt;
    return l.listItem(0);
}

bool putOnItem(Level& l, Pace& p, eng::Clip* item, std::string& why) {
    if (item == nullptr) {
        why = "the item list did not open";
        return false;
    }
    l.screen->tap(*item);
    p.run(1100);
    return true;
}

// The part buttons share the "bt_" names with the list items but hang directly under the layout,
// so they are reached through part() and not through listItem().
bool partButton(Level& l, Pace& p, int part, std::string& why) {
    return tapWhenShown(l, p, [&] { return l.part("bt_" + std::to_string(part)); }, 3000, why, "no part button");
}

// Every part set, Done shown, and the list the finger works on open: the shoe's first part,
// the ring's models, the watch's frames.
bool dressUp(Level& l, Pace& p, std::string& why) {
    if (l.station == Shoes) {
        auto select = [&](const char* name) { return [&l, name] { return deep(l.part("mcSelect"), name); }; };
        // The type has to be chosen before the form, and the part buttons are awaited after both.
        // The first wait is longer, as it also covers the level's arrival.
        if (!tapWhenShown(l, p, select("bt_0"), 9000, why, "no type buttons") ||
            !tapWhenShown(l, p, select("btM_3"), 3000, why, "no form buttons"))
            return false;
        // The list is read after the part button has been tapped: the || evaluates listItem(0)
        // only once partButton has succeeded, so the item belongs to the part just opened.
        for (int part = 0; part < 3; ++part)
            if (!partButton(l, p, part, why) || !putOnItem(l, p, l.listItem(0), why)) return false;
        // The loop ends on part 2, so the first part is opened again to leave its list under the
        // finger.
        return partButton(l, p, 0, why);
    }
    if (l.station == Jewelry) {
        if (!tapWhenShown(l, p, [&] { return deep(l.part("mcSelect"), "btR"); }, 9000, why, "no type buttons")) return false;
        // model 12, one of the large rings; then a decoration in its large look
        if (!putOnItem(l, p, itemShowing(l, 13), why) || !partButton(l, p, 1, why) ||
            !putOnItem(l, p, l.listItem(0), why))
            return false;
        // Button 1 left the decorations open; button 2 brings the ring models back for the finger.
        return partButton(l, p, 2, why);
    }
    // A watch has no type to choose and its first list is open from the start, so waiting for the
    // last part button is enough before the first item is tapped.
    if (!p.waitFor([&] { return l.part("bt_3") != nullptr && l.part("bt_3")->shownInTree(); }, 3000)) {
        why = "the part buttons did not show";
        return false;
    }
    if (!putOnItem(l, p, l.listItem(0), why)) return false;
    for (int part = 0; part < 3; ++part)
        if (!partButton(l, p, part, why) || !putOnItem(l, p, l.listItem(0), why)) return false;
    // Back from part 2 to the frames, the list that was open first.
    return partButton(l, p, 3, why);
}

// Opens the game on a seeded record, taps Play and sends the first customer, so the caller starts
// inside the level. On failure it has already called SkipWithError and returns null, and the
// caller must then leave without entering its measuring loop.
std::unique_ptr<Level> enterLevel(benchmark::State& state, int station) {
    auto l = std::make_unique<Level>();
    l->station = station;
    l->screen = std::make_unique<GameScreen>();
    GameScreen& s = *l->screen;
    // The record is filled before openGame so that the game starts from it. If the screen is not
    // usable the seeding is skipped and openGame is left to give the reason.
    if (s.ok()) seedRecord(s, station);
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
    // The look order, then the first customer's wish: the station, the second one open.
    s.engine().random().queue({0.5, 0.5, 0.5, 0.5, 0.5, 0.9});
    // The draws are queued before this tap because Play sets off the lobby that uses them; queued
    // later, the first wish could go to Dressup and sendCustomer would wait longer.
    s.tap(*play);
    Pace p{s};
    if (!sendCustomer(*l, p, why)) {
        state.SkipWithError(why.c_str());
        return nullptr;
    }
    return l;
}

// The finger on the list, in cycles of 60 frames as on the Dressup list: a pull up and back
// (as far as the list goes, at most 200 points), a release 15 points past the grip, then a tap
// on an owned item the clip does not show, whose sparkle and sound end before the next tap.
struct Finger {
    static constexpr int kCycle = 60;
    static constexpr int kPull = 50;
    static constexpr int kLift = 54;
    static constexpr int kTapDown = 55;
    static constexpr int kTapUp = 57;
    static constexpr double kPastGrip = 15;

    // The level and the grip must stay the first two members, in this order, because playFrames
    // fills them by position.
    Level& l;
    eng::Point grip{};
    // Half the length of the pull: the finger rises by twice this value at the middle of the pull.
    double amp = 100;
    int frame = 0;
    // How many list items the taps rotate over. With 0 the loop in chooseTap does not run, so no
    // remainder by zero is taken and the cycles contain just the pull.
    int owned = 0;
    int nextItem = 0;
    eng::Point tapAt{};
    bool tapping = false;

    // Picks the next owned item worth tapping, going on from where the last cycle stopped. Items
    // whose centre is scrolled out of the pane are passed over, as is the one whose frame the
    // dressed clip already shows, since tapping it would change nothing. False after one full
    // round without a candidate.
    bool chooseTap() {
        const eng::Rect view = l.pane()->bounds(nullptr);
        const eng::Clip* worn = l.dressed();
        for (int tries = 0; tries < owned; ++tries) {
            const int k = nextItem++ % owned;
            const eng::Clip* bt = l.listItem(k);
            if (bt == nullptr) continue;
            const eng::Point c = bt->bounds(nullptr).centre();
            if (!view.contains(c)) continue;
            if (worn != nullptr && worn->visible() && worn->currentFrame() == bt->currentFrame()) continue;
            tapAt = c;
            return true;
        }
        return false;
    }

    // Sends one frame's pointer event and is called once before each step. In a cycle, frame 0
    // presses, 1 to 50 pull, 51 to 53 slide past the grip, 54 releases, 55 presses an item and 57
    // lets it go; 56, 58 and 59 send nothing.
    void input() {
        eng::PointerRouter& ptr = l.screen->engine().pointer();
        const int k = frame++ % kCycle;
        if (k == 0) {
            ptr.press(0, grip);
        } else if (k <= kPull) {
            // One full cosine wave gives a smooth start, turn and stop. With amp 100 the finger is
            // 200 points above the grip at k = 25 and back on it at k = 50.
            ptr.move(0, {grip.x, grip.y - amp * (1 - std::cos(2 * M_PI * k / kPull))});
        } else if (k < kLift) {
            // Moves down in equal steps of 15 / 4 = 3.75 points: 3.75, 7.5 and 11.25 below the
            // grip, then the release at 15.
            ptr.move(0, {grip.x, grip.y + kPastGrip * (k - kPull) / (kLift - kPull)});
        } else if (k == kLift) {
            ptr.release(0, {grip.x, grip.y + kPastGrip});
        } else if (k == kTapDown) {
            // The outcome is remembered so that frame 57 releases only a press that was really
            // sent, and at the same point even if the list has moved meanwhile.
            tapping = chooseTap();
            if (tapping) ptr.press(0, tapAt);
        } else if (k == kTapUp && tapping) {
            ptr.release(0, tapAt);
            tapping = false;
        }
    }
};

// Measures the play view in stages: dress up, warm the caches, take the touch times, count what
// the game itself rasterises, let a meter settle, then run the timed loop. Frame selects the
// meter's method at compile time, and drawn adds the rasterising counts and is passed on to the
// budgets. One Finger runs through the stages, so its cycle continues from one to the next.
template <void (ScreenMeter::*Frame)()>
void playFrames(benchmark::State& state, int station, bool drawn) {
    auto level = enterLevel(state, station);
    if (!level) return;
    Level& l = *level;
    GameScreen& s = *l.screen;
    Pace p{s};
    std::string why;
    if (!dressUp(l, p, why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    eng::ScrollPane* pane = l.pane();
    if (pane == nullptr || l.level() == nullptr) {
        state.SkipWithError("no item list");
        return;
    }
    const eng::Rect view = pane->bounds(nullptr);
    // The grip is 40 points above the pane's lower edge, which leaves room for the pull upwards.
    Finger f{l, {view.x + view.w / 2, view.y + view.h - 40}};
    // The pull covers twice amp, hence the half: a list that scrolls 120 points gets amp 60 and a
    // pull of 120, while one that scrolls 500 is capped at amp 100 and a pull of 200.
    f.amp = std::min(100.0, pane->maxScrollY() / 2);
    f.owned = static_cast<int>(l.level()->obtinute().size());
    // A cycle tries at least one owned item, so owned + 2 cycles give each of them its turn before
    // anything is measured; four items take 6 × 60 = 360 frames. Whole cycles also mean that the
    // finger is up when the touch times are taken next.
    for (int i = 0; i < Finger::kCycle * (f.owned + 2); ++i) {
        f.input();
        s.step();
        s.draw();
    }
    const eng::DisplayObject* done = s.find({"game", "btDone"});
    const std::vector<eng::Point> hits{f.grip, l.listItem(0)->bounds(nullptr).centre(),
                                       done != nullptr ? done->bounds(nullptr).centre() : eng::Point{545, 545},
                                       l.part("bt_0")->bounds(nullptr).centre(), {300, 330}};
    state.counters["firstTouch_max_ms"] = firstTouchMaxMs(s, hits);
    if (drawn) {
        // The statistics are compared over frames stepped and drawn without a meter, so the
        // difference is the game's own work. The 330 frames match the iteration count of the drawn
        // benchmarks.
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
    // A separate meter runs one cycle first, so that pictures rasterised on a meter's account show
    // up in settledByMeter and not in the measured figures.
    ScreenMeter settle(s);
    settle.setHitPoints(hits);
    for (int i = 0; i < Finger::kCycle; ++i) {
        f.input();
        (settle.*Frame)();
    }
    state.counters["settledByMeter"] = static_cast<double>(settle.rasterised());
    ScreenMeter meter(s);
    meter.setHitPoints(hits);
    double maxScroll = 0;
    int sparkleFrames = 0, changes = 0;
    // Starts from the look worn now, so that the first timed frame does not count as a change.
    int last = l.dressed() != nullptr ? l.dressed()->currentFrame() : 0;
    for (auto _ : state) {
        f.input();
        (meter.*Frame)();
        // The highest scroll position and the number of item changes show in the results whether
        // the finger really moved the list and dressed the clip; without them, a run that missed
        // its targets would look merely fast.
        maxScroll = std::max(maxScroll, pane->scrollY());
        sparkleFrames += l.sparkleOn() ? 1 : 0;
        const int now = l.dressed() != nullptr ? l.dressed()->currentFrame() : 0;
        if (now != last) ++changes;
        last = now;
    }
    meter.report(state);
    state.counters["owned"] = f.owned;
    state.counters["itemChanges"] = changes;
    state.counters["sparkleShare"] = static_cast<double>(sparkleFrames) / static_cast<double>(meter.frames());
    state.counters["maxScrollY"] = maxScroll;
    reportBudgets(state, drawn);
}

void BM_ShoesPlayFrame(benchmark::State& state) { playFrames<&ScreenMeter::frame>(state, Shoes, true); }
// The iteration counts are fixed so that runs cover the same stretch of the finger's cycle: 330
// frames are five and a half cycles, 2000 are a little over 33.
BENCHMARK(BM_ShoesPlayFrame)->Unit(benchmark::kMillisecond)->Iterations(330);
void BM_ShoesPlayFrameCpu(benchmark::State& state) { playFrames<&ScreenMeter::cpuFrame>(state, Shoes, false); }
BENCHMARK(BM_ShoesPlayFrameCpu)->Unit(benchmark::kMicrosecond)->Iterations(2000);
void BM_JewelryPlayFrame(benchmark::State& state) { playFrames<&ScreenMeter::frame>(state, Jewelry, true); }
BENCHMARK(BM_JewelryPlayFrame)->Unit(benchmark::kMillisecond)->Iterations(330);
void BM_JewelryPlayFrameCpu(benchmark::State& state) { playFrames<&ScreenMeter::cpuFrame>(state, Jewelry, false); }
BENCHMARK(BM_JewelryPlayFrameCpu)->Unit(benchmark::kMicrosecond)->Iterations(2000);
void BM_WatchesPlayFrame(benchmark::State& state) { playFrames<&ScreenMeter::frame>(state, Watches, true); }
BENCHMARK(BM_WatchesPlayFrame)->Unit(benchmark::kMillisecond)->Iterations(330);
void BM_WatchesPlayFrameCpu(benchmark::State& state) { playFrames<&ScreenMeter::cpuFrame>(state, Watches, false); }
BENCHMARK(BM_WatchesPlayFrameCpu)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// Done on the finished shoe: the play view dissolves out, the final view in, each phase
// measured on its own.
void BM_ShoesGradingDissolve(benchmark::State& state) {
    auto l = enterLevel(state, Shoes);
    if (!l) return;
    GameScreen& s = *l->screen;
    Pace p{s};
    std::string why;
    if (!dressUp(*l, p, why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    eng::DisplayObject* done = s.find({"game", "btDone"});
    if (done == nullptr || !done->shownInTree()) {
        state.SkipWithError("Done did not show");
        return;
    }
    s.draw();
    // The button's centre is taken once, before the dissolve, so press and release land on the
    // same point whatever happens to the button in between.
    const eng::Point at = done->bounds(nullptr).centre();
    s.engine().random().queue({0.6, 0.95});  // note 1's r, no bonus
    // Looked up before Done is tapped, as its visibility decides which meter gets a frame. If it
    // is missing, the frames all go to the first meter.
    const eng::DisplayObject* final = deep(l->layout(), "mcFinal");
    ScreenMeter out(s), in(s);
    const std::vector<eng::Point> hits{at, {512, 300}, {195, 350}, {860, 300}};
    state.counters["firstTouch_max_ms"] = firstTouchMaxMs(s, hits);
    for (ScreenMeter* m : {&out, &in}) {
        m->setCompareEvery(10);
        m->setHitPoints(hits);
    }
    int frame = 0;
    // The tap is part of the timed loop, pressed on frame 0 and released on frame 2, so the cost
    // of starting the grading is measured too. Visibility is read before a frame runs: the frame
    // that first shows the final view still counts as dissolving out, and the next one as
    // dissolving in.
    for (auto _ : state) {
        if (frame == 0) s.engine().pointer().press(0, at);
        if (frame == 2) s.engine().pointer().release(0, at);
        ++frame;
        (final != nullptr && final->visible() ? in : out).frame();
    }
    // The prefixes keep the two meters' counters apart in the one state.
    out.report(state, "out_");
    in.report(state, "in_");
    reportBudgets(state, true);
}
BENCHMARK(BM_ShoesGradingDissolve)->Unit(benchmark::kMillisecond)->Iterations(62);

// Taps Done on a dressed item and follows the way back to the lobby, ready for the next
// sendCustomer. It needs dressUp to have succeeded first, as Done must be showing. The draws are
// queued before the tap because the grading uses them.
bool finishServe(Level& l, Pace& p, int& adsClosed, std::string& why) {
    GameScreen& s = *l.screen;
    eng::DisplayObject* done = s.find({"game", "btDone"});
    if (done == nullptr || !done->shownInTree()) {
        why = "Done did not show";
        return false;
    }
    s.engine().random().queue({0.6, 0.95});  // Shoes: note 1's r and no bonus; the others: no bonus
    s.tap(*done);
    return shareAndReturn(s, p, l.root, 16000, adsClosed, why);
}

// Ten serves in a row at the station; the resident memory, the elements on the stage and the
// pictures cached after the first, the fifth and the tenth.
void BM_StationServeMemory(benchmark::State& state) {
    const int station = static_cast<int>(state.range(0));
    auto l = enterLevel(state, station);
    if (!l) return;
    GameScreen& s = *l->screen;
    Pace p{s, 10};
    std::string why;
    int adsClosed = 0, served = 0;
    for (auto _ : state) {
        for (int serve = 1; serve <= 10; ++serve) {
            // enterLevel has already sent the first customer, so sending starts with the second
            // serve. A break leaves the serves with why filled in, and that is what marks the run
            // as failed after the loop.
            if (serve > 1 && !sendCustomer(*l, p, why)) break;
            if (!dressUp(*l, p, why) || !finishServe(*l, p, adsClosed, why)) break;
            served = serve;
            // Lets the lobby run on for a while before the figures are read, so they describe the
            // game between serves.
            p.run(3000);
            if (serve == 1 || serve == 5 || serve == 10) {
                const std::string n = std::to_string(serve);
                state.counters["rss_mib_" + n] = residentMiB();
                state.counters["elements_" + n] = static_cast<double>(elementsUnder(s.stage()));
                state.counters["artEntries_" + n] = static_cast<double>(s.canvas().cache().artEntries());
            }
        }
    }
    // Hands freed heap pages back to the system before the last reading. Set against rss_mib_10,
    // it separates memory still in use from memory the allocator was merely holding.
    malloc_trim(0);
    state.counters["rss_mib_end_trimmed"] = residentMiB();
    // served holds the last complete serve, so a failure after three of them is reported as "serve
    // 4".
    if (!why.empty()) state.SkipWithError(("serve " + std::to_string(served + 1) + ": " + why).c_str());
    state.counters["served"] = served;
    state.counters["adsClosed"] = adsClosed;
}
// One iteration holds the whole row of ten serves, since the readings belong to a single game that
// keeps running.
BENCHMARK(BM_StationServeMemory)->Unit(benchmark::kSecond)->Iterations(1)->Arg(Shoes)->Arg(Jewelry)->Arg(Watches);

}  // namespace
