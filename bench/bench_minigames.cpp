// The minigames on their real art, on SDL's software renderer at 1024 × 600: the busiest of
// their screens by design, the spin wheel's reel turning under a coin rain (a rain is kept
// falling through every pull, turn and prize, where play has one only after a coin prize), and
// the process's memory over twenty games from the menu and twenty bonuses. Of the level games,
// the busiest is catch at level 4, the cart tilted every frame under items falling every 750 ms;
// and memory over twenty level games.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "GameScreen.hpp"
#include "ScreenMeter.hpp"
#include "engine/library/Clip.hpp"
#include "engine/store/Record.hpp"
#include "game/reusables/SaveRecord.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/reusables/minigames/animWinClass.hpp"
#include "game/reusables/minigames/bonusGameClass.hpp"
#include "game/reusables/minigames/catchGameClass.hpp"
#include "game/reusables/minigames/hideAndseekGameClass.hpp"
#include "game/reusables/minigames/gamesClass.hpp"
#include "game/reusables/minigames/spinGameClass.hpp"

namespace {

using bench::GameScreen;
using bench::ScreenMeter;

// Where the finger takes the lever; a pull goes 80 points straight down from here.
constexpr eng::Point kLever{860, 260};

// The second number in statm is the resident size in pages, so with pages of 4096 bytes 25600 of
// them make 100 MiB. If the file cannot be read, both numbers stay 0 and so does the result.
double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Counts everything below `o` but not `o` itself: two children, one of which has a child of its
// own, give 3.
std::size_t elementsUnder(const eng::DisplayObject& o) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < o.numChildren(); ++i) n += 1 + elementsUnder(*o.childAt(i));
    return n;
}

// Follows the names down one child at a time. A null start or a missing step gives null, so a
// result can be passed straight on as the start of another search.
eng::DisplayObject* at(eng::DisplayObject* from, std::initializer_list<const char*> path) {
    for (const char* name : path) {
        if (from == nullptr) return nullptr;
        from = from->childByName(name);
    }
    return from;
}

// The game module's place on the stage with a player's record: many free spins, no coins.
struct Table {
    // The table owns the screen, while `root` is only a pointer to an object handed over to that
    // screen.
    GameScreen screen;
    eng::DisplayObject* root = nullptr;

    Table() {
        // On failure `root` and the record stay unset, so every user tests screen.ok() before
        // touching either.
        if (!screen.ok()) return;
        eng::Record& rec = screen.engine().store().open(game::kSaveRecordName);
        rec.set("punctaj", 0);
        // Far more spins than any run here uses, so the wheel does not stop for want of one.
        rec.set("spin", 1000000);
        rec.set("scratch", 0);
        rec.set("day", 16);
        // The game's variables and record() share this one record, so a value set by a benchmark
        // is the one the game reads.
        screen.vars().saveDataObject = &rec;
        auto r = std::make_unique<eng::DisplayObject>("game");
        // The pointer is taken before ownership moves to the screen in the next line.
        root = r.get();
        screen.putGame(std::move(r));
    }
    eng::Record& record() { return *screen.vars().saveDataObject; }
};

// The lever pulled, the reel left to turn and the prize collected, over and over, with a coin
// rain always falling on top. One input step per frame.
struct Player {
    GameScreen& s;
    eng::DisplayObject& game;
    // Also the state of the pull: 0 is ready, 1 to 8 are steps downwards, 9 is the release, and -1
    // means waiting for the prize pop-up.
    int frame = 0;
    int pulls = 0;
    // Weak, because the rain belongs to the game's display list; once it is gone this reads as
    // null and a new one is made.
    eng::WeakRef<game::animWinClass> rain;

    void keepRaining() {
        // The rain is renewed when 30 of its coins have landed, before it can thin out and make
        // the frames cheaper.
        if (rain != nullptr && rain->landed() < 30) return;
        // The old rain goes before the new one is added, so the two never overlap and the number
        // of elements stays level.
        if (rain != nullptr) s.engine().stage().removeAndDispose(*rain);
        auto r = std::make_unique<game::animWinClass>(s.engine());
        rain = r.get();
        game.addChild(std::move(r));
    }
    void input() {
        keepRaining();
        eng::PointerRouter& ptr = s.engine().pointer();
        // The pop-up is looked for first and ends the turn. Closing it is the only way back from
        // -1 to 0, and so to the next pull.
        if (eng::DisplayObject* bt = at(&game, {"popUpWin", "btX"})) {
            ptr.press(0, bt->bounds(nullptr).centre());
            ptr.release(0, bt->bounds(nullptr).centre());
            frame = 0;
            return;
        }
        auto* lever = dynamic_cast<eng::Clip*>(at(&game, {"spinMc", "maneta"}));
        if (lever == nullptr) return;
        // The lever must be back on its first frame as well; until then the step does nothing and
        // the next frame asks again.
        if (frame == 0 && lever->currentFrame() == 1) {
            // Five turns and a coin cell: the longest turning a pull gives.
            s.engine().random().queue({0.8, 0.5});
            ptr.press(0, kLever);
            frame = 1;
        } else if (frame > 0 && frame <= 8) {
            // Steps 1 to 8 go from 10 to 80 points down, so the release at step 9 is at the place
            // of the last move. A whole pull takes ten frames: one press, eight moves and one
            // release.
            ptr.move(0, {kLever.x, kLever.y + 10.0 * frame});
            ++frame;
        } else if (frame == 9) {
            ptr.release(0, {kLever.x, kLever.y + 80});
            ++pulls;
            frame = -1;  // turning until the pop-up comes
        }
    }
};

template <void (ScreenMeter::*Frame)()>
void spinFrames(benchmark::State& state, bool drawn) {
    Table t;
    if (!t.screen.ok()) {
        state.SkipWithError("no screen");
        return;
    }
    GameScreen& s = t.screen;
    auto made = std::make_unique<game::spinGameClass>(s.engine(), s.vars(), *t.root);
    game::spinGameClass& spin = *made;
    t.root->addChild(std::move(made));
    // Started only once it is on the stage under the table's root.
    spin.startGame();
    Player p{s, spin, 0, 0, {}};
    // Touch points tested in each warm-up frame and again by the meters; the first is the lever.
    const std::vector<eng::Point> hits{kLever, {584, 316}, {976, 104}, {512, 420}};
    // Two whole cycles drawn and touched: every state of the lever, the arrow, the strip and
    // the pop-up, and every touch mask a finger meets there.
    for (int i = 0; i < 2 * 420; ++i) {
        p.input();
        s.step();
        s.draw();
        for (const eng::Point& h : hits) benchmark::DoNotOptimize(s.stage().touchTargetAt(h));
    }
    if (drawn) {
        // Taken after the warm-up, so the differences below count only pictures and texts that are
        // rasterised again in a cycle already seen twice.
        const eng::RenderStats before = s.canvas().cache().stats();
        for (int i = 0; i < 420; ++i) {
            p.input();
            s.step();
            s.draw();
        }
        const eng::RenderStats after = s.canvas().cache().stats();
        state.counters["gameArtRasterised"] = static_cast<double>(after.artRasterised - before.artRasterised);
        state.counters["gameTextRasterised"] = static_cast<double>(after.textRasterised - before.textRasterised);
    }
    // A meter whose results are thrown away: its 60 frames take whatever the first use of a meter
    // costs, so that the real one below does not report it.
    ScreenMeter settle(s);
    settle.setHitPoints(hits);
    for (int i = 0; i < 60; ++i) {
        p.input();
        (settle.*Frame)();
    }
    ScreenMeter meter(s);
    meter.setHitPoints(hits);
    // The player has been pulling since the warm-up, so only the difference belongs to the
    // measured frames.
    const int pullsBefore = p.pulls;
    for (auto _ : state) {
        p.input();
        (meter.*Frame)();
    }
    meter.report(state);
    state.counters["pulls"] = p.pulls - pullsBefore;
    state.counters["elements"] = static_cast<double>(elementsUnder(s.stage()));
    bench::reportBudgets(state, drawn);
}

void BM_SpinUnderRainFrame(benchmark::State& state) { spinFrames<&ScreenMeter::frame>(state, true); }
BENCHMARK(BM_SpinUnderRainFrame)->Unit(benchmark::kMillisecond)->Iterations(420);

void BM_SpinUnderRainFrameCpu(benchmark::State& state) { spinFrames<&ScreenMeter::cpuFrame>(state, false); }
// 2100 frames are five cycles of 420, so each state of the wheel keeps its share in the average.
BENCHMARK(BM_SpinUnderRainFrameCpu)->Unit(benchmark::kMicrosecond)->Iterations(2100);

// --- catch at level 4 ------------------------------------------------------------------------

// Tilts the cart every frame towards the lowest item falling, as a good player does, so the game
// lives to level 4; the reading changes every frame.
void steer(GameScreen& s, eng::DisplayObject& screen) {
    // Without a cart there is nothing to steer, which lets the level-game benchmark call this for
    // whichever game is shown.
    eng::DisplayObject* cart = screen.childByName("mcCar");
    if (cart == nullptr) return;
    // The start value lies below any real position, so the first item found replaces it. With no
    // item falling the cart is steered to x 562.
    double lowest = -1e9, x = 562;
    for (int k = 0; k < 10; ++k) {
        eng::DisplayObject* it = screen.childByName("pica_" + std::to_string(k));
        // y grows downwards, so the greatest y is the item nearest the ground. Items that are not
        // fully opaque are left out.
        if (it != nullptr && it->alpha() == 1.0 && it->y() > lowest) {
            lowest = it->y();
            x = it->x();
        }
    }
    eng::Event e(eng::events::Accelerometer, false);
    // The reading is positive when the cart is to the right of the item. A cart at 600 and an item
    // at 565 give 0.5; from 70 points apart it is held at 1 or -1.
    e.accelX = std::clamp((cart->x() - x) / 70.0, -1.0, 1.0);
    s.engine().stage().dispatch(e);
}

template <void (ScreenMeter::*Frame)()>
void catchFrames(benchmark::State& state, bool drawn) {
    Table t;
    if (!t.screen.ok()) {
        state.SkipWithError("no screen");
        return;
    }
    GameScreen& s = t.screen;
    auto made = std::make_unique<game::catchGameClass>(s.engine(), s.vars(), *t.root);
    game::catchGameClass& game = *made;
    t.root->addChild(std::move(made));
    game.startGame();
    eng::DisplayObject* screen = game.childByName("catchGame");
    // Levels 1 to 3 played out (drawn every tenth frame), then into level 4's drops.
    int n = 0;
    // level() counts from 0, so 3 is level 4. The loop also waits for the cart to move, and it
    // gives up when the game is lost or after 3300 steps.
    while ((game.level() < 3 || !game.cartMoving()) && !game.lost() && n < 60 * 55) {
        steer(s, *screen);
        s.step();
        if (++n % 10 == 0) s.draw();
    }
    if (game.level() < 3 || game.lost()) {
        state.SkipWithError("the catch game did not reach level 4");
        return;
    }
    const std::vector<eng::Point> hits{{976, 104}, {562, 500}, {512, 300}};
    // Drawn on every frame, unlike the way here, so that level 4's pictures are in the cache
    // before anything is counted.
    for (int i = 0; i < 60; ++i) {
        steer(s, *screen);
        s.step();
        s.draw();
    }
    if (drawn) {
        const eng::RenderStats before = s.canvas().cache().stats();
        for (int i = 0; i < 120; ++i) {
            steer(s, *screen);
            s.step();
            s.draw();
        }
        const eng::RenderStats after = s.canvas().cache().stats();
        state.counters["gameArtRasterised"] = static_cast<double>(after.artRasterised - before.artRasterised);
        state.counters["gameTextRasterised"] = static_cast<double>(after.textRasterised - before.textRasterised);
    }
    ScreenMeter meter(s);
    meter.setHitPoints(hits);
    for (auto _ : state) {
        steer(s, *screen);
        (meter.*Frame)();
    }
    meter.report(state);
    // Reported counting from 1, to match the benchmark's name.
    state.counters["level"] = game.level() + 1;
    // Shows whether the steering kept the game alive to the end of the measured frames.
    state.counters["lives"] = game.lives();
    state.counters["elements"] = static_cast<double>(elementsUnder(s.stage()));
    bench::reportBudgets(state, drawn);
}

// 300 frames: within level 4's 17 s after the warm-up, so drops and falls run throughout.
void BM_CatchLevel4Frame(benchmark::State& state) { catchFrames<&ScreenMeter::frame>(state, true); }
BENCHMARK(BM_CatchLevel4Frame)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_CatchLevel4FrameCpu(benchmark::State& state) { catchFrames<&ScreenMeter::cpuFrame>(state, false); }
BENCHMARK(BM_CatchLevel4FrameCpu)->Unit(benchmark::kMicrosecond)->Iterations(600);

// --- memory ----------------------------------------------------------------------------------

// Steps, drawing every tenth frame, until `done` or `ms` of game time.
bool runUntil(GameScreen& s, const std::function<bool()>& done, double ms) {
    // The condition is tested before each step and once more when the time is up, so an end
    // reached on the last step still counts. With a condition that is always false this is a plain
    // wait, as several callers use it.
    int n = 0;
    for (double t = 0; t < ms; t += eng::Stage::kFrameMs) {
        if (done()) return true;
        s.step();
        if (++n % 10 == 0) s.draw();
    }
    return done();
}

// Null is ignored, so the result of at() can be passed in without a test, and a part that a game
// does not have is skipped.
void tapAt(GameScreen& s, eng::DisplayObject* e) {
    if (e != nullptr) s.tap(*e);
}

// Plays the game now shown under `holder` to its end, as a player would, with no prize missed.
bool playOut(GameScreen& s, eng::DisplayObject& holder, const std::function<bool()>& ended) {
    // The last child is the one added last, which is the game just shown; its name decides how it
    // is played.
    const std::string name = holder.numChildren() > 0 ? holder.childAt(holder.numChildren() - 1)->name() : "";
    auto* g = holder.childByName(name);
    if (g == nullptr) return false;
    if (name == "spinGameClass") {
        // Queued before the lever is touched, so the coming turn takes these draws.
        s.engine().random().queue({0.0, 0.5});
        s.engine().pointer().press(0, kLever);
        // The same pull as the Player makes, eight steps of 10 points, but run here in one go with
        // its own steps.
        for (int i = 1; i <= 8; ++i) {
            s.engine().pointer().move(0, {kLever.x, kLever.y + 10.0 * i});
            s.step();
        }
        s.step();
        s.engine().pointer().release(0, {kLever.x, kLever.y + 80});
        if (!runUntil(s, [&] { return at(g, {"popUpWin", "btX"}) != nullptr; }, 10000)) return false;
        tapAt(s, at(g, {"popUpWin", "btX"}));
        // Collecting the prize may already end the game; the wheel's own close button is tapped
        // only if it did not.
        if (ended()) return true;
        tapAt(s, at(g, {"spinMc", "btX"}));
    } else if (name == "scratchGameClass") {
        // Scratches the fields one after another and stops as soon as the game has ended, so no
        // field is tapped after that.
        for (int k = 0; k < 12 && !ended(); ++k) {
            tapAt(s, at(g, {"scratchMc", ("mc_" + std::to_string(k)).c_str(), "p_0"}));
            s.step();
        }
        // A won card rains for 4.4 s before its close button acts again.
        if (!runUntil(s, ended, 5000)) tapAt(s, at(g, {"scratchMc", "btX"}));
    } else if (name == "luckyGameClass") {
        // Plain waiting time before the pick, since the condition never comes true.
        runUntil(s, [] { return false; }, 1500);
        tapAt(s, at(g, {"luckyGame", "peste_1"}));
    }
    // A game with no branch above gets no input and is simply given this time to end by itself.
    return runUntil(s, ended, 120000);
}

void BM_MinigameMemory(benchmark::State& state) {
    Table t;
    if (!t.screen.ok()) {
        state.SkipWithError("no screen");
        return;
    }
    GameScreen& s = t.screen;
    game::VarClass& vars = s.vars();
    // Takes away the table's large stock of spins, so each round plays on what it is given below.
    t.record().set("spin", 0);
    int ends = 0, menuGames = 0, bonuses = 0;
    std::string why;
    // Either event means that a game is over. Both raise one counter, and a round waits for it to
    // pass the value it had before.
    eng::ListenerToken close = t.root->on(game::kCloseGame, [&](eng::Event&) { ++ends; });
    eng::ListenerToken final = t.root->on(game::kFinalGame, [&](eng::Event&) { ++ends; });
    auto figures = [&](const std::string& n) {
        // Trimmed before the reading, so heap memory already freed is not taken for memory still
        // in use.
        malloc_trim(0);
        state.counters["rss_mib_" + n] = residentMiB();
        state.counters["elements_" + n] = static_cast<double>(elementsUnder(s.stage()));
        state.counters["artEntries_" + n] = static_cast<double>(s.canvas().cache().artEntries());
    };
    for (auto _ : state) {
        // Twenty from the menu, spin wheel and scratch card in turn, each with a free play.
        for (int i = 1; i <= 20 && why.empty(); ++i) {
            // Set again in each round, because a play may use them up.
            t.record().set("spin", 1);
            t.record().set("scratch", 1);
            auto menu = std::make_unique<game::gamesClass>(s.engine(), vars, *t.root);
            eng::DisplayObject* shownMenu = menu.get();
            t.root->addChild(std::move(menu));
            s.step();
            // Odd rounds take the first button and even rounds the second, which gives ten games
            // of each.
            tapAt(s, at(shownMenu, {"popGames", i % 2 == 1 ? "bt_0" : "bt_1"}));
            // By now the chosen game is held in _gameSelect, so the menu can go before the game is
            // shown.
            s.engine().stage().removeAndDispose(*shownMenu);
            // Read before the game is shown, so an end reported at any time from here on is
            // noticed.
            const int before = ends;
            if (!vars._gameSelect.showOn(*t.root)) {
                why = "the menu handed over no game";
                break;
            }
            // An identity deal with a losing card, for the scratch card.
            if (i % 2 == 0)
                s.engine().random().queue({0.95, 0.85, 0.75, 0.65, 0.55, 0.45, 0.35, 0.25, 0.15, 0.05, 0.9583, 0.875,
                                       0.7917, 0.7083, 0.625, 0.5417, 0.4583, 0.375, 0.2917, 0.2083, 0.125,
                                       0.0417, 0.9, 0.1, 0.1});
            // Comes after the queueing above, so that the scratch card's deal finds its draws
            // waiting.
            dynamic_cast<game::minigameClass*>(vars._gameSelect.get())->startGame();
            if (!playOut(s, *t.root, [&] { return ends > before; }))
                why = "menu game " + std::to_string(i) + " (" + vars._gameSelect.get()->name() + ") did not end";
            (void)vars._gameSelect.takeBack();
            // The game is taken off the stage and then dropped, so the next figures do not include
            // it.
            vars._gameSelect.reset(nullptr);
            ++menuGames;
            // Lets whatever the game left running finish before memory is read.
            runUntil(s, [] { return false; }, 1000);
            if (i == 1 || i == 10 || i == 20) figures("menu_" + std::to_string(i));
        }
        // Twenty bonuses, the four games in turn, each shown after its announcement.
        const double draws[] = {0.1, 0.3, 0.6, 0.9};
        // (i - 1) % 4 goes through the four draws in order, so round 1 takes 0.1, round 4 takes
        // 0.9, and each game comes five times.
        for (int i = 1; i <= 20 && why.empty(); ++i) {
            auto layout = std::make_unique<eng::DisplayObject>("layout");
            eng::DisplayObject& l = *layout;
            t.root->addChild(std::move(layout));
            s.engine().random().queue({draws[(i - 1) % 4]});
            // The round with the draw 0.9 needs the scratch card's deal as well. It is queued
            // right behind the draw that picks the game, so the order of the two calls matters.
            if ((i - 1) % 4 == 3)
                s.engine().random().queue({0.95, 0.85, 0.75, 0.65, 0.55, 0.45, 0.35, 0.25, 0.15, 0.05, 0.9583, 0.875,
                                           0.7917, 0.7083, 0.625, 0.5417, 0.4583, 0.375, 0.2917, 0.2083, 0.125,
                                           0.0417, 0.9, 0.1, 0.1});
            bool announced = false;
            // Listens before the launcher is made, so the end of the announcement cannot be
            // missed.
            eng::ListenerToken closeBonus = l.on(game::kCloseBonus, [&](eng::Event&) { announced = true; });
            auto launcher = game::makeBonusGame(s.engine(), vars, l);
            eng::DisplayObject* shownLauncher = launcher.get();
            l.addChild(std::move(launcher));
            if (!runUntil(s, [&] { return announced; }, 4000)) {
                why = "a bonus announcement did not end";
                break;
            }
            // The announcement is removed before its game appears, which leaves the game as the
            // last child, where playOut() looks for it.
            s.engine().stage().removeAndDispose(*shownLauncher);
            const int before = ends;
            (void)vars._gameSelect.showOn(l);
            if (!playOut(s, l, [&] { return ends > before; }))
                why = "bonus " + std::to_string(i) + " (" + vars._gameSelect.get()->name() + ") did not end";
            (void)vars._gameSelect.takeBack();
            vars._gameSelect.reset(nullptr);
            // The layout goes last, after the game shown on it has been taken back.
            s.engine().stage().removeAndDispose(l);
            ++bonuses;
            runUntil(s, [] { return false; }, 1000);
            if (i == 1 || i == 10 || i == 20) figures("bonus_" + std::to_string(i));
        }
    }
    if (!why.empty()) state.SkipWithError(why.c_str());
    state.counters["menuGames"] = menuGames;
    state.counters["bonuses"] = bonuses;
    // At least 40 after a full run, since each of the 40 games has to raise it once.
    state.counters["ends"] = ends;
    state.counters["punctaj"] = t.record().get("punctaj")->get<double>();
}
BENCHMARK(BM_MinigameMemory)->Unit(benchmark::kSecond)->Iterations(1);

// Twenty level games from the menu, memory, pawns, catch and hide-and-seek in turn: each played
// a few seconds (cards turned, a pawn slid, the cart tilted, a cup picked) and left by its close
// button. The process's memory after 1, 10 and 20.
void BM_LevelGameMemory(benchmark::State& state) {
    Table t;
    if (!t.screen.ok()) {
        state.SkipWithError("no screen");
        return;
    }
    GameScreen& s = t.screen;
    game::VarClass& vars = s.vars();
    int ends = 0, played = 0;
    std::string why;
    // Only the closing event is counted here, because each game is left by its close button and
    // not played to the end.
    eng::ListenerToken close = t.root->on(game::kCloseGame, [&](eng::Event&) { ++ends; });
    auto figures = [&](const std::string& n) {
        malloc_trim(0);
        state.counters["rss_mib_" + n] = residentMiB();
        state.counters["elements_" + n] = static_cast<double>(elementsUnder(s.stage()));
        state.counters["artEntries_" + n] = static_cast<double>(s.canvas().cache().artEntries());
    };
    const char* buttons[] = {"bt_2", "bt_3", "bt_4", "bt_5"};
    for (auto _ : state) {
        for (int i = 1; i <= 20 && why.empty(); ++i) {
            auto menu = std::make_unique<game::gamesClass>(s.engine(), vars, *t.root);
            eng::DisplayObject* shownMenu = menu.get();
            t.root->addChild(std::move(menu));
            s.step();
            tapAt(s, at(shownMenu, {"popGames", buttons[(i - 1) % 4]}));
            s.engine().stage().removeAndDispose(*shownMenu);
            if (!vars._gameSelect.showOn(*t.root)) {
                why = "the menu handed over no game";
                break;
            }
            auto* g = dynamic_cast<game::minigameClass*>(vars._gameSelect.get());
            g->startGame();
            // Read after the start, so only an end reported from here on counts as the close
            // button's doing.
            const int before = ends;
            eng::DisplayObject* screen = g->numChildren() > 0 ? g->childAt(0) : nullptr;
            runUntil(s, [] { return false; }, 800);
            if (screen != nullptr) {
                // One list of parts serves all four games: those that a game lacks come back null
                // and are not tapped, though the wait after each still runs.
                for (const char* part : {"mcCarti", "p_0", "p_1"}) {
                    eng::DisplayObject* e = at(screen, {part});
                    if (e != nullptr && std::string(part) == "mcCarti") {
                        // Two different cards, so that a pair is turned and compared.
                        tapAt(s, at(e, {"peste_11"}));
                        tapAt(s, at(e, {"peste_21"}));
                    } else {
                        tapAt(s, e);
                    }
                    runUntil(s, [] { return false; }, 700);
                }
                // The cart is tilted only where there is one; the other games just run on for
                // these 110 steps.
                for (int f = 0; f < 110; ++f) {
                    steer(s, *screen);
                    s.step();
                }
            }
            // Only this game has a picking phase. The cup is tapped once picking is possible, and
            // the second wait lets the game come round to the next pick before it is closed.
            if (auto* hide = dynamic_cast<game::hideAndseekGameClass*>(g)) {
                runUntil(s, [&] { return hide->picking(); }, 10000);
                tapAt(s, at(screen, {"animatieAN", "bolR_1"}));
                runUntil(s, [&] { return hide->picking(); }, 10000);
            }
            tapAt(s, at(screen, {"btX"}));
            // The game's name for the message is read here because the game is dropped just below,
            // after which `g` must not be used.
            if (!runUntil(s, [&] { return ends > before; }, 2000))
                why = "level game " + std::to_string(i) + " (" + g->name() + ") did not close";
            (void)vars._gameSelect.takeBack();
            vars._gameSelect.reset(nullptr);
            ++played;
            runUntil(s, [] { return false; }, 1000);
            if (i == 1 || i == 10 || i == 20) figures("level_" + std::to_string(i));
        }
    }
    if (!why.empty()) state.SkipWithError(why.c_str());
    state.counters["levelGames"] = played;
    state.counters["ends"] = ends;
}
BENCHMARK(BM_LevelGameMemory)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
