/*
 * Plays a list of script commands, or a stream of random events, against one in-process game and
 * turns the outcome into an exit code. `run()` starts the game at the first command that needs it
 * and hands each command body to the `on` overload for its type; handlers feed input to the
 * pointer or the stage, and game frames are stepped in `frame()`. `runMonkey()` makes its lines as
 * it goes, parses each one and runs it through the same handlers. A failed expectation travels as
 * a thrown `Failure` and a signal as `Stopped`; the engine is torn down in `shutDown()`. The seed,
 * real time, unused draws and network rules are kept in the runner, so they carry over a restart.
 */
#include "engine/app/script/ScriptRunner.hpp"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <set>
#include <thread>

#include "engine/app/Engine.hpp"
#include "engine/app/StopSignal.hpp"
#include "engine/app/script/FrameCheck.hpp"
#include "engine/app/script/Monkey.hpp"
#include "engine/app/script/NodeQuery.hpp"
#include "engine/app/script/ScriptParser.hpp"
#include "engine/app/script/ScriptWindow.hpp"
#include "engine/audio/HeadlessSoundService.hpp"
#include "engine/net/HeadlessWebLoader.hpp"
#include "engine/render/PngWriter.hpp"
#include "engine/render/SdlCanvas.hpp"
#include "engine/store/RecordFile.hpp"

namespace eng::script {

namespace {

// The promotion server's base address that `promo:` stands for in scripts.
constexpr const char* kPromoBase = BOUTIQUE_PROMO_BASE;

// Thrown by a handler when an expectation does not hold or a command cannot act. `run()` puts the
// command's position in front of the message and ends with exit code 1.
struct Failure {
    std::string message;
};

// SIGTERM or SIGINT arrived: the run ends as at a normal exit, records written.
struct Stopped {
    int signal = 0;
};

// Call it after `finish()`, since the message says the records are written. The code is 128 plus
// the signal: SIGINT (2) gives 130, SIGTERM (15) gives 143.
int stoppedExit(const Stopped& s) {
    std::cerr << "boutique: stopped by signal " << s.signal << "; every record written\n";
    return 128 + s.signal;
}

// One network rule, kept by the runner because every start makes a new web loader that has to be
// given the rules again. `delayPolls` is looked at first; only when it is negative does `serve`
// choose between serving from `dir` and failing the load.
struct NetRule {
    std::string prefix;
    std::string dir;
    bool serve = false;
    int delayPolls = -1;  // a delay rule when 0 or more
};

// Holds the game for one run. `engine_` is null before the start and again after an exit, and
// `started_` and `exited_` tell the two apart. A handler that makes sense without a game tests
// `engine_` itself; the others go through `engine()`, which throws.
class Runner {
public:
    // `rootFactory_` keeps a reference, so the factory must outlive the runner. Without a seed in
    // the options the run uses 1, not a random one.
    Runner(const Options& options, const RootFactory& root, const AppPaths& paths,
           std::filesystem::path dataDir, std::filesystem::path scriptDir)
        : rootFactory_(root),
          assetDir_(paths.assetDir),
          soundRoot_(paths.soundRoot),
          dataDir_(std::move(dataDir)),
          scriptDir_(std::move(scriptDir)),
          seed_(options.seed.value_or(1)) {
        if (options.checkFrames) frameCheck_ = std::make_unique<FrameCheck>();
        if (options.inWindow) window_ = std::make_unique<ScriptWindow>();
    }

    // Does nothing when `finish()` has already run; it covers a path that leaves the runner
    // without it.
    ~Runner() { shutDown(); }

    // Runs every command; a failed one ends the run with its message.
    int run(const std::vector<Command>& commands) {
        for (const Command& c : commands) {
            try {
                // Many commands run no frame, so the signal is looked for before each command as
                // well as in `frame()`.
                checkStop();
                if (exited_ && !allowedAfterExit(c.body))
                    throw Failure{"expected the game to be running, found it has exited"};
                // `start` is dealt with here and its handler is empty. `started_` is not reset by
                // an exit or a restart, so a second `start` in one script fails.
                if (std::holds_alternative<Start>(c.body)) {
                    if (started_) throw Failure{"expected one start, found the game already started"};
                    startGame();
                    continue;
                }
                // The first command that cannot come before the start launches the game. `quit` is
                // left out, so a script that only prepares records ends without a game ever having
                // run.
                if (!c.beforeStart() && !std::holds_alternative<Quit>(c.body) && !started_) startGame();
                if (std::holds_alternative<Quit>(c.body)) return finish(0);
                execute(c.body);
                // A tap can end the game (its exit pop-up) without another frame running.
                if (engine_ && engine_->platform().exitRequested()) {
                    // When the exit came inside a frame, `frame()` has already done this and
                    // `engine_` is null here.
                    shutDown();
                    exited_ = true;
                }
            } catch (const Failure& f) {
                // The shutdown still follows, so records are written after a failed command too.
                std::cerr << c.where() << ": " << f.message << "\n";
                finish(1);
                return 1;
            } catch (const Stopped& s) {
                // The code `finish()` returns is dropped; the signal decides the exit status.
                finish(0);
                return stoppedExit(s);
            }
        }
        return finish(0);
    }

    // The random-event run; see runMonkey.
    int runMonkey(std::uint64_t events, std::uint64_t seed, const std::filesystem::path& replay) {
        // Exit codes of this run: 2 when its files cannot be written, 1 for a failed event or a
        // broken rule, 3 for a hang, 128 plus the signal for a stop, 0 otherwise.
        std::ofstream out(replay, std::ios::trunc);
        if (!out) {
            std::cerr << "monkey: cannot write the replay " << replay << "\n";
            return 2;
        }
        // The promotion server's answers the run picks from, beside the replay.
        const std::string answers = replay.filename().string() + ".answers";
        // `scriptDir_` is the replay's own directory here, and it is also what a `serve` rule's
        // directory is resolved against.
        if (!writeMonkeyAnswers(scriptDir_ / answers, kPromoBase)) {
            std::cerr << "monkey: cannot write the server's answers into " << (scriptDir_ / answers) << "\n";
            return 2;
        }
        // Must be set before `startGame()`, which passes it to the web loader; set later, the
        // loads of the first game would go unwatched.
        watchMarker_ = kHostileMarker;
        int lineNo = 0;
        // Each line is on the disk before it runs, so a crash still leaves its replay.
        const auto emit = [&](const std::string& line) -> std::optional<Command> {
            out << line << "\n";
            out.flush();
            ++lineNo;
            ParseResult r = parseScript(line, replay.string());
            // Exactly one command is wanted: a blank or comment line parses without error but
            // gives none, and counts as malformed here. The parser sees a single line, so its
            // checks that span a script, such as the order of commands and the summed clock, do
            // not reach across events.
            if (!r.ok() || r.commands.size() != 1) {
                std::cerr << "monkey: made a malformed line " << line << "\n";
                return std::nullopt;
            }
            Command c = std::move(r.commands.front());
            c.line = lineNo;
            return c;
        };
        // Set before the closing report and shutdown, during which no beat comes. On an early
        // return the thread's destructor asks it to stop and waits for it, which takes at most
        // about one 200 ms sleep.
        std::atomic<bool> over{false};
        std::jthread watchdog([&](const std::stop_token& stop) {
            // The watchdog compares the beat counter every 200 ms. Any change restarts the 60 s,
            // so a run of slow frames is not taken for a hang, only a stretch without a single
            // beat.
            std::uint64_t seen = beats_.load();
            auto last = std::chrono::steady_clock::now();
            while (!stop.stop_requested() && !over.load()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                const std::uint64_t now = beats_.load();
                if (now != seen) {
                    seen = now;
                    last = std::chrono::steady_clock::now();
                } else if (std::chrono::steady_clock::now() - last > std::chrono::seconds(60)) {
                    std::cerr << "monkey: 60 s of wall time without a frame, at line " << lineNo
                              << " of " << replay.string() << ": a hang\n";
                    // The game's thread is stuck, so an ordinary shutdown could not run: the
                    // process ends at once, without destructors and without writing records. The
                    // replay is already flushed.
                    std::_Exit(3);
                }
            }
        });
        MonkeyEvents gen(seed, answers);
        try {
            // These lines run before the game starts, because `set record` refuses a running one.
            // They go straight to `execute()`, which unlike `run()` does not start the game by
            // itself.
            for (const std::string& line : gen.profile(seed, realTimeMs_))
                if (auto c = emit(line)) execute(c->body);
        } catch (const Failure& f) {
            std::cerr << "monkey: the record profile failed: " << f.message << "\n";
            return finish(1);
        }
        // Emitted so that the replay holds the command too; the game is started by hand, as the
        // handler of `start` is empty.
        if (auto c = emit("start")) {
            (void)c;
            startGame();
        }
        try {
            for (const std::string& line : gen.opening(seed))
                if (auto c = emit(line)) execute(c->body);
        } catch (const Failure& f) {
            std::cerr << "monkey: the opening failed: " << f.message << "\n";
            return finish(1);
        }
        // The measured wall time leaves out the profile, the start and the opening.
        monkeyStart_ = std::chrono::steady_clock::now();
        // A progress line for each tenth of the events: 1000 events give one every 100. With fewer
        // than 10 the division gives 0, and the floor of 1 keeps the remainder below from dividing
        // by zero.
        const std::uint64_t every = std::max<std::uint64_t>(1, events / 10);
        for (std::uint64_t i = 0; i < events; ++i) {
            MonkeyView view;
            view.exited = exited_;
            if (engine_) view.stage = engine_->stage().stageRect();
            // The stage is walked for buttons only when the generator is about to use them, as the
            // walk visits the whole shown tree.
            if (!exited_ && gen.wantsButtons()) {
                view.buttons = shownButtons();
                if (gen.wantsGuide()) view.guided = guidedButtons();
            }
            const auto c = emit(gen.next(view));
            if (!c) return finish(1);
            try {
                checkStop();
                const bool restart = std::holds_alternative<Restart>(c->body);
                execute(c->body);
                // What the exit wrote is what the next start reads, record by record.
                if (restart && engine_)
                    for (const auto& [name, data] : exitRecords_)
                        if (engine_->store().peek(name).value_or(nlohmann::json::object()) != data) {
                            std::cerr << c->where() << ": after the restart, record " << name
                                      << " is not what the exit wrote\n";
                            return finish(1);
                        }
                exitRecords_.clear();
                if (engine_ && engine_->platform().exitRequested()) {
                    shutDown();
                    exited_ = true;
                }
            } catch (const Failure& f) {
                // The game may exit by itself half-way through an event (its exit pop-up);
                // the rest of that event then has nothing to act on.
                if (!exited_) {
                    std::cerr << c->where() << ": " << f.message << "\n";
                    return finish(1);
                }
            } catch (const Stopped& s) {
                // Order matters: the watchdog is silenced, then the report is made while the root
                // program still exists, then the game is shut down. The interrupted event is not
                // counted, hence `i`.
                over = true;
                report(i, seed);
                finish(0);
                return stoppedExit(s);
            }
            // Many events run no frame, so each finished event counts as a beat of its own.
            ++beats_;
            // After an exit there is neither a stage nor a root program to question, so the rules
            // are checked only while a game runs.
            if (root_ && engine_) {
                if (auto broken = brokenAfterEvent()) {
                    std::cerr << c->where() << ": after this event, " << *broken << "\n";
                    return finish(1);
                }
                for (auto& screen : root_->screensShown()) screensReached_.insert(std::move(screen));
            }
            if ((i + 1) % every == 0) progress(i + 1);
        }
        over = true;
        report(events, seed);
        return finish(0);
    }

private:
    // What no event may lead to, whatever the game: a hostile answer's link opened or its
    // addresses loaded; then the game's own rules.
    std::optional<std::string> brokenAfterEvent() {
        // The caller makes sure that `engine_` and `root_` exist. `watchMarker_` must not be empty
        // here, as an empty text is found in every link.
        if (const auto& opened = engine_->platform().opened(); opened && opened->find(watchMarker_) != std::string::npos)
            return "the game opened a link only a hostile answer names: " + *opened;
        if (web_ != nullptr && web_->watchedLoads() > 0)
            return "the game asked for an address only a hostile answer names";
        return root_->brokenInvariant();
    }

    // `gameMsTotal_` covers the games already shut down, and the running one's clock is added to
    // it. `shutDown()` adds that clock and drops the engine together, so nothing is counted twice.
    // 5,400,000 ms give 1.5 h.
    double gameHours() const {
        return (gameMsTotal_ + (engine_ ? static_cast<double>(engine_->clock().nowMs()) : 0.0)) / 3'600'000.0;
    }

    // One line of the memory curve.
    void progress(std::uint64_t done) const {
        // `VmRSS` is the memory held now and `VmHWM` its highest point so far. Both come in kB and
        // are cut to whole MiB: 2047 kB prints as 1.
        const double wallS = std::chrono::duration<double>(std::chrono::steady_clock::now() - monkeyStart_).count();
        std::cout << "monkey: at " << done << " events, " << wallS << " s, " << gameHours()
                  << " h of game time, RSS " << rssKb("VmRSS:") / 1024 << " MiB, peak "
                  << rssKb("VmHWM:") / 1024 << " MiB, " << screensReached_.size() << " screens reached\n";
        // Flushed at once so that the curve can be followed during a long run and survives a
        // crash.
        std::cout.flush();
    }

    // Call it before `finish()`: the list of screens not reached comes from the root program. If
    // the game has exited by then, that list prints empty.
    void report(std::uint64_t done, std::uint64_t seed) const {
        const double wallS = std::chrono::duration<double>(std::chrono::steady_clock::now() - monkeyStart_).count();
        std::cout << "monkey: " << done << " events, seed " << seed << ", " << wallS << " s of wall time, "
                  << gameHours() << " h of game time, peak RSS " << rssKb("VmHWM:") / 1024 << " MiB\n";
        std::cout << "monkey: screens reached:";
        for (const auto& name : screensReached_) std::cout << " [" << name << "]";
        std::cout << "\nmonkey: screens not reached:";
        if (root_)
            for (const auto& name : root_->screenList())
                if (!screensReached_.contains(name)) std::cout << " [" << name << "]";
        std::cout << "\n";
    }

    // Centres of the buttons a finger could press now, back-most first.
    std::vector<Point> shownButtons() {
        std::vector<Point> out;
        addButtons(engine().stage(), out);
        return out;
    }

    // Centres of the buttons of the first group of the program's guided taps that has any. An
    // element with no button in it is itself the place to tap (a hit area the view behind it
    // answers for).
    std::vector<Point> guidedButtons() {
        std::vector<Point> out;
        if (!root_) return out;
        // Groups are tried in order and the first that yields a point wins; later ones are not
        // looked at.
        for (const auto& group : root_->guidedTaps()) {
            for (const DisplayObject* e : group) {
                if (e == nullptr) continue;
                // The size before and after tells whether the element had a usable button below
                // it. If not, the element itself is tried, as `addButtons()` looks only at what
                // lies below the node it is given.
                const std::size_t before = out.size();
                addButtons(*e, out, true);
                if (out.size() == before) addTouchable(*e, out, true);
            }
            if (!out.empty()) break;
        }
        return out;
    }

    // The shown, touchable buttons below `node`, by their centres on the stage; with
    // `landing`, only those a tap on their centre would reach (nothing touchable over them).
    void addButtons(const DisplayObject& node, std::vector<Point>& out, bool landing = false) {
        const auto add = [&](const DisplayObject& e) {
            // A button, or anything that answers a finger (a seated customer's hit area).
            if (e.buttonMode || e.hasListener(events::Click) || e.hasListener(events::MouseDown) ||
                e.hasListener(events::MouseUp))
                addTouchable(e, out, landing);
        };
        // A `std::function`, because the lambda has to call itself. A hidden child cuts off its
        // whole branch. A parent is added before its children, so a button inside another button
        // gives two points.
        const std::function<void(const DisplayObject&)> walk = [&](const DisplayObject& parent) {
            for (std::size_t i = 0; i < parent.numChildren(); ++i) {
                const DisplayObject* child = parent.childAt(i);
                if (child == nullptr || !child->visible()) continue;
                add(*child);
                walk(*child);
            }
        };
        walk(node);
    }

    // The element's centre, when a finger could press it there.
    void addTouchable(const DisplayObject& e, std::vector<Point>& out, bool landing = false) {
        // Only the centre is considered: an element partly on the stage but centred outside it is
        // left out, as is one whose touchable property cannot be read.
        Stage& stage = engine().stage();
        const auto touchable = nodeProperty(&e, NodeProp::Touchable, stage);
        const Point p = stageCentre(e);
        if (!touchable || !touchable->get<bool>() || !stage.stageRect().contains(p)) return;
        // `shownButtons()` does not ask for this, so its list can hold buttons that something else
        // covers.
        if (landing) {
            const DisplayObject* hit = stage.touchTargetAt(p);
            // The element, a part of it, or a holder that takes the finger for it (a scroll
            // pane); anything else is drawn over it.
            if (hit == nullptr || (!e.contains(hit) && !hit->contains(&e))) return;
        }
        out.push_back(p);
    }

    // Finds the line that starts with `field`, colon included, and reads the number after it:
    // `VmRSS:   2048 kB` gives 2048, as `atol` skips the blanks and stops at the unit. Gives 0
    // where the file or the field is missing.
    static long rssKb(std::string_view field) {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with(field)) return std::atol(line.c_str() + field.size());
        return 0;
    }

    // After the game has exited by itself a script may restart or quit; it may also still
    // read what the exit left behind (the stored records, the exit itself), which drives
    // nothing.
    static bool allowedAfterExit(const CommandBody& body) {
        if (std::holds_alternative<Restart>(body) || std::holds_alternative<Quit>(body) ||
            std::holds_alternative<ExpectSave>(body) || std::holds_alternative<ExpectRecord>(body) ||
            std::holds_alternative<DumpSave>(body))
            return true;
        // Of the platform fields only this one is kept by the runner; the others are read from the
        // engine, which is gone by then.
        const auto* p = std::get_if<ExpectPlatform>(&body);
        return p != nullptr && p->what == PlatformField::Exited;
    }

    // --- life of the game ---------------------------------------------------------------
    void startGame() {
        // Builds a new engine from what the runner has kept. Everything the root program could ask
        // for while starting has to be in place before `root_->start()`, the last step.
        Engine::Services services;
        auto sound = std::make_unique<HeadlessSoundService>(soundRoot_);
        // A borrowed pointer, taken before the service is moved into the engine and valid until
        // `shutDown()` drops the engine. `web_` is held in the same way.
        sound_ = sound.get();
        auto web = std::make_unique<HeadlessWebLoader>();
        web_ = web.get();
        web_->setAlias("promo:", kPromoBase);
        // Gives the new loader the rules set before the start and those of earlier games, in the
        // order they were made.
        for (const auto& rule : netRules_) {
            if (rule.delayPolls >= 0)
                web_->delay(rule.prefix, rule.delayPolls);
            else if (rule.serve)
                web_->serve(rule.prefix, scriptDir_ / rule.dir);
            else
                web_->fail(rule.prefix);
        }
        if (!watchMarker_.empty()) web_->watch(watchMarker_);
        services.sound = std::move(sound);
        services.web = std::move(web);
        // Nobody sits at a headless run to close an interstitial.
        services.ads.selfClosingInterstitial = true;
        services.headless = true;
        services.mediaRoot = soundRoot_;
        services.ads.seed = seed_;
        // `services` is moved from here, so its fields must be filled in above. Every start, a
        // restart included, begins again from the same `seed_`.
        engine_ = std::make_unique<Engine>(assetDir_, dataDir_, std::move(services), seed_);
        engine_->clock().setRealTime(realTimeMs_);
        // Draws given before the start, or left unused by the previous game. They are cleared
        // afterwards so that the next start does not queue them a second time.
        engine_->random().queue(pendingDraws_);
        pendingDraws_.clear();
        root_ = rootFactory_();
        started_ = true;
        exited_ = false;
        root_->start(*engine_);
    }

    // Exits as the game would: screens go, records are written.
    void shutDown() {
        // The early return lets `finish()`, the destructor and a restart after an exit all call
        // this without asking whether a game still runs.
        if (!engine_) return;
        // Kept so that the next start goes on from the time this game had reached, jumps included.
        realTimeMs_ = engine_->clock().realTimeMs();
        gameMsTotal_ += engine_->clock().nowMs();
        if (frameCheck_) frameCheck_->reset();
        if (window_) window_->reset();
        // Draws the game did not use go back to the runner, for the next start to queue.
        pendingDraws_ = engine_->random().takeQueue();
        // Screens go before the root program whose shared state they point into.
        engine_->clearStage();
        root_.reset();
        // Taken after the screens and the root program are gone, so that anything they put into
        // the store while closing is included, and before the engine that owns the store goes.
        exitRecords_ = engine_->store().persistentData();
        // The borrowed pointers die with the engine and are cleared right after; handlers test
        // them for null.
        engine_.reset();
        sound_ = nullptr;
        web_ = nullptr;
    }

    int finish(int code) {
        shutDown();
        return code;
    }

    // Throwing lets a stop leave from deep inside a long `wait`; a signal value of 0 means that
    // none has come.
    static void checkStop() {
        if (const int sig = stopSignal()) throw Stopped{sig};
    }

    // Needs a running engine, and may leave none behind: a caller must test `engine_` again before
    // it touches the game or runs another frame.
    void frame() {
        checkStop();
        engine_->step(Stage::kFrameMs);
        ++beats_;
        if (frameCheck_)
            if (auto failed = frameCheck_->afterFrame(*engine_)) throw Failure{*failed};
        if (window_)
            if (auto failed = window_->afterFrame(*engine_)) throw Failure{*failed};
        if (!frameCheck_ && !window_ && ++undrawnFrames_ % RasterCache::kKeepFrames == 0) {
            // Nothing draws these frames, so nothing will take the pictures made ahead for a
            // screen: they go at once (a window's raster cache takes them or lets them go
            // after 5 s undrawn; held that long here, a run whose frames come faster than a
            // window's kept several screens' worth at once).
            engine_->preparedArt().sweep(std::chrono::seconds(0));
        }
        // Comes last, because the shutdown destroys the engine that the steps above use.
        if (engine_->platform().exitRequested()) {
            shutDown();
            exited_ = true;
        }
    }

    // Turns milliseconds into whole frames and carries the rest over to the next call. Were a
    // frame 20 ms, two calls of 30 would run one frame (10 left) and then two (0 left). The tiny
    // tolerance keeps a sum that rounding left just under a frame from losing it.
    void runFor(double ms) {
        pendingMs_ += ms;
        while (pendingMs_ + 1e-9 >= Stage::kFrameMs && engine_) {
            pendingMs_ -= Stage::kFrameMs;
            frame();
        }
    }

    Engine& engine() {
        if (!engine_) throw Failure{"expected the game to be running, found it has exited"};
        return *engine_;
    }

    // --- finding things ------------------------------------------------------------------
    DisplayObject* find(const PathPattern& p) { return findPath(engine().stage(), p); }

    // A missing element and a hidden one fail with different messages. Use the reference before
    // the next frame, as the game may change its tree there.
    DisplayObject& findShown(const PathPattern& p) {
        DisplayObject* node = find(p);
        if (node == nullptr) throw Failure{"expected " + p.text + " to exist, found no such element"};
        if (!nodeProperty(node, NodeProp::Shown, engine().stage())->get<bool>())
            throw Failure{"expected " + p.text + " to be shown, found it hidden"};
        return *node;
    }

    // A bare point is taken as it is, even off the stage; a PATH has to lead to a shown element.
    Point aim(const Aim& a) {
        if (const auto* pt = std::get_if<Point>(&a)) return *pt;
        return stageCentre(findShown(std::get<PathPattern>(a)));
    }

    void checkOnStage(Point p, const std::string& what) {
        if (!engine().stage().stageRect().contains(p))
            throw Failure{"expected " + what + " on the stage, found its centre at (" +
                          std::to_string(p.x) + ", " + std::to_string(p.y) + ")"};
    }

    // --- records -------------------------------------------------------------------------
    nlohmann::json recordData(const std::string& name) {
        // Looks first at the record the running game has open, which can hold changes not yet
        // written, then at the stored one. Without a game a temporary store reads the same
        // directory. A record found nowhere reads as an empty object, so the check on its key
        // decides the outcome.
        if (engine_) {
            if (const Record* r = engine_->store().find(name)) return r->data();
            if (auto stored = engine_->store().peek(name)) return *stored;
            return nlohmann::json::object();
        }
        RecordStore store(dataDir_);
        if (auto stored = store.peek(name)) return *stored;
        return nlohmann::json::object();
    }

    void expectJson(const std::string& what, const nlohmann::json& root, const KeyPath& key,
                    const JsonCheck& check) {
        // A pointer, so that a key that is not there can be told from one that holds a JSON null.
        const nlohmann::json* found = resolve(root, key);
        if (!holds(check, found))
            throw Failure{"expected " + what + " " + key.toString() + " " + describe(check) +
                          ", found " + describe(found)};
    }

    // A missing element is an answer here and not a failure, which lets `waitfor` wait for
    // something that has yet to appear. `found` is filled on both paths, ready for the caller's
    // message.
    bool nodeHolds(const NodeCheck& check, std::string* found) {
        DisplayObject* node = find(check.path);
        const auto value = nodeProperty(node, check.prop, engine().stage());
        if (!value) {
            *found = node == nullptr ? "no such element" : "no " + std::string(toString(check.prop));
            return false;
        }
        *found = describe(*value);
        return compare(*value, check.op, check.expected);
    }

    static std::string opText(Op op) { return std::string(toString(op)); }

    std::string nodeExpected(const NodeCheck& check) {
        return check.path.text + " " + std::string(toString(check.prop)) + " " + opText(check.op) +
               " " + describe(check.expected);
    }

    std::optional<nlohmann::json> platformValue(PlatformField what) {
        // Answered before `engine()` is called, which would throw after an exit, just when this
        // field matters most.
        if (what == PlatformField::Exited) return exited_;
        Engine& e = engine();
        switch (what) {
            case PlatformField::Banner: {
                // False as well when the stage has no `ads` child or that has no `banner`.
                const DisplayObject* banner = e.stage().child("ads") != nullptr
                                                  ? e.stage().child("ads")->childByName("banner")
                                                  : nullptr;
                return banner != nullptr && banner->shownInTree();
            }
            case PlatformField::Opened:
                // JSON null when no link has been opened, so a script can compare against `null`.
                return e.platform().opened() ? nlohmann::json(*e.platform().opened()) : nlohmann::json(nullptr);
            case PlatformField::Volume: return e.sound().globalVolume();
            case PlatformField::KeepAwake: return e.platform().keepAwake();
            case PlatformField::Pointer: return e.platform().pointerShown();
            case PlatformField::Quality: return e.platform().quality();
            case PlatformField::Exited: return exited_;
        }
        return std::nullopt;
    }

    // --- input ---------------------------------------------------------------------------
    // The lowest pointer id no script finger holds.
    int freePointer() const {
        // With 0 and 1 held, both are found taken and 2 is returned. The `break` leaves before the
        // loop's `++id`, which would otherwise step past the free number.
        int id = 0;
        for (bool taken = true; taken; ++id) {
            taken = false;
            for (const auto& [k, v] : touchIds_)
                if (v == id) taken = true;
            if (!taken) break;
        }
        return id;
    }

    // Maps a script's finger number to a pointer id. Finger 7 down first gets 0, finger 3 then
    // gets 1; once 7 is lifted, the next finger down gets 0 again. A repeated `down` keeps the id
    // it has, and -1 means that the finger is not down.
    int touchPointer(int scriptId, bool down) {
        auto it = touchIds_.find(scriptId);
        if (it != touchIds_.end()) return it->second;
        if (!down) return -1;
        // The first finger on the glass is the primary pointer, as on a phone.
        const int id = freePointer();
        touchIds_[scriptId] = id;
        return id;
    }

    // The press is held for 50 ms of game time, together with any remainder from earlier waits.
    // The game may exit during those frames, hence the test before the release.
    void tapAt(Point p) {
        engine().pointer().press(0, p);
        runFor(50);
        if (engine_) engine_->pointer().release(0, p);
    }

    // --- commands ------------------------------------------------------------------------
    // One handler per command, chosen by the command's type: adding a command to the
    // language is one more overload here and one row in the parser's table.
    void execute(const CommandBody& body) {
        // The lambda picks the overload by the command's type at compile time, so a command type
        // without a handler does not compile.
        std::visit([this](const auto& command) { on(command); }, body);
    }

    void on(const SetRecord& c) {
        if (engine_) throw Failure{"expected set record before start, found the game running"};
        // Written through a store of its own, which the game reads from disk when it starts;
        // beside a running game there would be two stores over the same files.
        RecordStore store(dataDir_);
        Record& r = store.open(c.record);
        // Edited as a copy, so that a failed `assign` leaves the record as it was.
        nlohmann::json data = r.data();
        if (!assign(data, c.key, c.value))
            throw Failure{"expected " + c.key.toString() + " to be writable, found no such entry"};
        r.mutableData() = std::move(data);
        store.flush();
    }

    // Takes effect at the next `startGame()`; a running engine keeps the seed it was built with.
    void on(const Seed& c) { seed_ = c.seed; }
    void on(const ClockSet& c) { realTimeMs_ = c.ms; }
    // `start` and `quit` are handled by the loops that run the commands; these two exist because
    // `std::visit` needs an overload for every type.
    void on(const Start&) {}
    void on(const Quit&) {}
    void on(const Wait& c) { runFor(static_cast<double>(c.ms)); }

    // Runs exactly this many frames unless the game exits, and leaves the remainder that
    // `runFor()` carries alone.
    void on(const Frames& c) {
        for (std::int64_t i = 0; i < c.count && engine_; ++i) frame();
    }

    void on(const WaitFor& c) {
        std::string found;
        double waited = 0;
        // The check comes before the first frame, so a condition that already holds costs no time.
        // Time counts in whole frames: with a 40 ms frame and a limit of 100, it checks at 0, 40,
        // 80 and 120, then fails. A limit of 0 checks once.
        while (!nodeHolds(c.check, &found)) {
            if (waited >= static_cast<double>(c.ms))
                throw Failure{"expected " + nodeExpected(c.check) + " within " +
                              std::to_string(c.ms) + " ms, found " + found};
            frame();
            waited += Stage::kFrameMs;
            // Tested before the next check, which would otherwise fail with the general message
            // and not name what was being waited for.
            if (!engine_) throw Failure{"expected " + nodeExpected(c.check) + ", found the game exited"};
        }
    }

    // The press goes to the point, not to the element: if something else lies over the centre,
    // that gets the tap.
    void on(const Tap& c) {
        const Point p = stageCentre(findShown(c.path));
        checkOnStage(p, c.path.text);
        tapAt(p);
    }

    void on(const TapXY& c) {
        checkOnStage(c.at, "the point");
        tapAt(c.at);
    }

    // Runs no frame, so a press and a release in a row happen at the same game time unless the
    // script waits between them. Uses pointer 0, as `tap` and `drag` do.
    void on(const Pointer& c) {
        const Point p = aim(c.aim);
        switch (c.phase) {
            case PointerPhase::Press: engine().pointer().press(0, p); break;
            case PointerPhase::Move: engine().pointer().move(0, p); break;
            case PointerPhase::Release: engine().pointer().release(0, p); break;
        }
    }

    void on(const Touch& c) {
        int id = touchPointer(c.id, c.phase == TouchPhase::Down);
        if (id < 0) {
            // A move or up of a finger that is not down goes to the input as it stands, on a
            // pointer no finger holds, as a broken touch screen would send it; the input
            // layer is what must ignore it.
            id = freePointer();
            while (engine().pointer().isDown(id)) ++id;  // nor a `press` holds
            if (c.phase == TouchPhase::Move) engine().pointer().move(id, c.at);
            else engine().pointer().release(id, c.at);
            return;
        }
        switch (c.phase) {
            case TouchPhase::Down: engine().pointer().press(id, c.at); break;
            case TouchPhase::Move: engine().pointer().move(id, c.at); break;
            case TouchPhase::Up:
                engine().pointer().release(id, c.at);
                // Gives the pointer id back for the next finger, so it comes after the release
                // that still needs it.
                touchIds_.erase(c.id);
                break;
        }
    }

    void on(const Drag& c) {
        // One move per frame, rounded to the nearest count: with a 20 ms frame, 110 ms make 6
        // steps. The floor of 1 lets a drag of 0 ms still reach its end.
        const int steps = std::max<int>(1, static_cast<int>(std::lround(static_cast<double>(c.ms) / Stage::kFrameMs)));
        engine().pointer().press(0, c.from);
        for (int i = 1; i <= steps && engine_; ++i) {
            // Runs from `1/steps` to exactly 1, so the last move lands on the target: four steps
            // from x 100 to 300 go to 150, 200, 250 and 300. The frame after each move lets the
            // game see every position.
            const double t = static_cast<double>(i) / steps;
            engine_->pointer().move(0, {c.from.x + (c.to.x - c.from.x) * t,
                                        c.from.y + (c.to.y - c.from.y) * t});
            frame();
        }
        if (engine_) engine_->pointer().release(0, c.to);
    }

    void on(const KeyBack&) { engine().stage().dispatch(events::BackKey, false); }

    void on(const App& c) {
        engine().stage().dispatch(c.foreground ? events::Activate : events::Deactivate, false);
    }

    void on(const Accel& c) {
        // An implausible reading is dropped without failing the script.
        if (!plausibleAcceleration(c.x, c.y, c.z)) return;
        Event e(events::Accelerometer, false);
        e.accelX = c.x;
        e.accelY = c.y;
        e.accelZ = c.z;
        engine().stage().dispatch(e);
    }

    // Before the start the draws are collected in script order, and `startGame()` queues them.
    void on(const Rng& c) {
        if (engine_)
            engine_->random().queue(c.draws);
        else
            pendingDraws_.insert(pendingDraws_.end(), c.draws.begin(), c.draws.end());
    }

    // While a game runs its own clock is the one that counts, and `shutDown()` copies it back;
    // otherwise the jump goes into the time the next start will use.
    void on(const ClockJump& c) {
        if (engine_)
            engine_->clock().jumpRealTime(c.ms);
        else
            realTimeMs_ += c.ms;
    }

    // Also works after the game has exited by itself: the shutdown then does nothing.
    void on(const Restart&) {
        shutDown();
        startGame();
    }

    void on(const AdsVideo& c) { engine().houseAds().setVideoFill(c.ready); }
    void on(const AdsInterstitial& c) { engine().houseAds().setInterstitialFill(c.ready); }

    void on(const AdsNext& c) {
        engine().houseAds().setNextVideoEnd(c.end == VideoEnd::Complete ? HouseAdService::VideoEnd::Complete
                                            : c.end == VideoEnd::Close  ? HouseAdService::VideoEnd::Close
                                                                        : HouseAdService::VideoEnd::Error);
    }

    // A rule replaces an earlier one of its kind for the same prefix, which it would shadow
    // anyway: a long run's rules stay few.
    void addNetRule(NetRule rule) {
        // Serve and fail are one kind, delay is the other. After serve, delay and fail for one
        // prefix, the delay and the fail remain.
        std::erase_if(netRules_, [&](const NetRule& r) {
            return r.prefix == rule.prefix && (r.delayPolls >= 0) == (rule.delayPolls >= 0);
        });
        netRules_.push_back(std::move(rule));
    }

    void on(const NetServe& c) {
        // Kept for later starts, and also given to the running game's loader when there is one.
        addNetRule({c.prefix, c.dir, true});
        if (web_) web_->serve(c.prefix, scriptDir_ / c.dir);
    }

    void on(const NetFail& c) {
        addNetRule({c.prefix, {}, false});
        if (web_) web_->fail(c.prefix);
    }

    void on(const NetDelay& c) {
        // Answers are handed over at polls, one a frame.
        const auto polls = static_cast<int>(std::min<double>(
            std::ceil(static_cast<double>(c.ms) / Stage::kFrameMs), std::numeric_limits<int>::max()));
        // The count above is rounded up, so an answer does not come early: with a 20 ms frame, 50
        // ms make 3 polls. The limit is applied while the value is still a double, because
        // converting one too large for an int is undefined. A delay of 0 is still a delay rule.
        addNetRule({c.prefix, {}, false, polls});
        if (web_) web_->delay(c.prefix, polls);
    }

    // Cuts the stored file short, as a crash in the middle of an old-style write would.
    void on(const DamageRecord& c) {
        if (engine_) throw Failure{"expected damage record before start, found the game running"};
        // Checked before the name becomes part of a path.
        if (!RecordStore::validName(c.record))
            throw Failure{"expected a record name, found " + c.record};
        const auto paths = RecordPaths::of(dataDir_, c.record);
        std::error_code ec;
        const auto size = std::filesystem::file_size(paths.main, ec);
        if (ec) throw Failure{"expected a stored record " + c.record + " to damage, found none"};
        // Half the size, rounded down: 101 bytes become 50, and a file of one byte becomes empty.
        std::filesystem::resize_file(paths.main, size / 2, ec);
        if (ec) throw Failure{"expected to damage record " + c.record + ", found " + ec.message()};
    }

    // The save is the record `GuestDressup`, read in the same way as any other.
    void on(const ExpectSave& c) { expectJson("save", recordData("GuestDressup"), c.key, c.check); }

    void on(const ExpectRecord& c) {
        expectJson("record " + c.record, recordData(c.record), c.key, c.check);
    }

    void on(const ExpectVar& c) {
        const auto value = root_ ? root_->var(c.name.name) : std::nullopt;
        // The value is wrapped in an object under its own name so that the same path lookup serves
        // variables and records. An unknown variable leaves the object empty.
        nlohmann::json holder = nlohmann::json::object();
        if (value) holder[c.name.name] = *value;
        expectJson("var", holder, c.name, c.check);
    }

    void on(const ExpectNode& c) {
        std::string found;
        if (!nodeHolds(c.check, &found))
            throw Failure{"expected " + nodeExpected(c.check) + ", found " + found};
    }

    void on(const ExpectSoundPlayed& c) {
        if (!sound_) throw Failure{"expected the game to be running, found it has exited"};
        const bool played = sound_->startedSinceMark(c.sound);
        // The mark moves before the comparison, so each check covers the starts since the previous
        // check of that sound, whether or not it held. A sound played once satisfies `played`
        // once; the same line straight after fails.
        sound_->mark(c.sound);
        if (played != c.played)
            throw Failure{"expected sound " + c.sound + (c.played ? " played" : " not played") +
                          ", found it " + (played ? "played" : "not played")};
    }

    void on(const ExpectSoundVolume& c) {
        if (!sound_) throw Failure{"expected the game to be running, found it has exited"};
        // Looks at the latest start only and does not move the mark, so it can stand before or
        // after a `played` check.
        const auto last = sound_->lastStart(c.sound);
        if (!last) throw Failure{"expected sound " + c.sound + " volume " + opText(c.op) + " " +
                                 describe(nlohmann::json(c.volume)) + ", found it never played"};
        if (!compare(last->volume, c.op, c.volume))
            throw Failure{"expected sound " + c.sound + " volume " + opText(c.op) + " " +
                          describe(nlohmann::json(c.volume)) + ", found " + describe(nlohmann::json(last->volume))};
    }

    void on(const ExpectPlatform& c) {
        const auto value = platformValue(c.what);
        if (!value || !compare(*value, c.op, c.expected))
            throw Failure{"expected platform " + std::string(toString(c.what)) + " " + opText(c.op) +
                          " " + describe(c.expected) + ", found " + (value ? describe(*value) : "nothing")};
    }

    void on(const Screenshot& c) { screenshot(c.file); }
    void on(const DumpSave&) { std::cout << recordData("GuestDressup").dump(2) << "\n"; }

    void on(const DumpTree& c) {
        // Without a PATH the whole stage is dumped. Its address is not null, so the failure below
        // is reached only when there is a PATH to name.
        const DisplayObject* node = c.path ? find(*c.path) : &engine().stage();
        if (node == nullptr) throw Failure{"expected " + c.path->text + " to exist, found no such element"};
        std::cout << dumpTree(*node).dump(2) << "\n";
    }

    void on(const DumpSounds&) {
        if (sound_) std::cout << sound_->dump().dump(2) << "\n";
    }

    void screenshot(const std::string& file) {
        Engine& e = engine();
        // Checked again here because input since the last frame may have changed the stage that is
        // about to be drawn.
        if (frameCheck_)
            if (auto failed = frameCheck_->check(e)) throw Failure{*failed};
        // Made at the first screenshot and kept for later ones, so a script without any needs no
        // renderer for this.
        if (!canvas_) canvas_ = SdlCanvas::offscreen(static_cast<int>(Stage::kWidth), static_cast<int>(Stage::kHeight));
        if (!canvas_) throw Failure{"expected a screenshot, found no renderer: " + std::string(SDL_GetError())};
        // Set at every screenshot: both belong to the present engine, while the canvas outlives a
        // restart.
        canvas_->cache().setPrepared(&e.preparedArt());
        canvas_->cache().setDiskCache(&e.rasterDisk());
        // A picture drawn from a stand-in size is drawn again until it is sharp.
        for (int pass = 0; pass <= RasterCache::kSettleFrames; ++pass) {
            // Each pass starts from opaque black, so passes do not pile up. After the last one the
            // picture is written even if a redraw is still wanted.
            canvas_->beginFrame(Colour{0, 0, 0, 255});
            e.stage().draw(*canvas_, canvas_->stageToScreen(Stage::kWidth, Stage::kHeight), 1.0);
            if (!canvas_->wantsRedraw()) break;
        }
        std::string err;
        if (!writePng(canvas_->readPixels(), file, &err))
            throw Failure{"expected to write " + file + ", found " + err};
    }

    const RootFactory& rootFactory_;
    std::filesystem::path assetDir_, soundRoot_, dataDir_, scriptDir_;
    std::uint64_t seed_;
    std::int64_t realTimeMs_ = kDefaultRealTimeMs;  // unless the script sets it
    // Draws waiting for an engine: given before the start, or left over from the last game.
    std::vector<double> pendingDraws_;
    std::vector<NetRule> netRules_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<RootProgram> root_;
    HeadlessSoundService* sound_ = nullptr;
    HeadlessWebLoader* web_ = nullptr;
    std::unique_ptr<SdlCanvas> canvas_;
    std::unique_ptr<FrameCheck> frameCheck_;
    std::unique_ptr<ScriptWindow> window_;
    // Script finger number to pointer id, for the fingers now down.
    std::map<int, int> touchIds_;
    // Game time asked for but not yet enough for a whole frame.
    double pendingMs_ = 0;
    std::uint64_t undrawnFrames_ = 0;
    // Set when the game ends by itself, not by `restart` or `quit`; a new start clears it.
    bool exited_ = false;
    bool started_ = false;
    // For the random-event run.
    std::atomic<std::uint64_t> beats_{0};
    double gameMsTotal_ = 0;
    std::set<std::string> screensReached_;
    std::string watchMarker_;  // an address with this in it is never to be loaded or opened
    std::chrono::steady_clock::time_point monkeyStart_;
    std::map<std::string, nlohmann::json> exitRecords_;  // held by the game when it exited
};

}  // namespace

// Needs `options.script` to be set. The parse comes before the runner exists, so a malformed
// script returns 2 with the data directory untouched.
int runScriptFile(const Options& options, const RootFactory& root, const AppPaths& paths,
                  const std::filesystem::path& dataDir) {
    const auto parsed = parseScriptFile(*options.script);
    if (!parsed.ok()) {
        std::cerr << parsed.error->format() << "\n";
        return 2;
    }
    Runner runner(options, root, paths, dataDir, options.script->parent_path());
    return runner.run(parsed.commands);
}

int runMonkey(const Options& options, const RootFactory& root, const AppPaths& paths,
              const std::filesystem::path& dataDir) {
    const std::filesystem::path replay = options.script.value_or("monkey-replay.script");
    // Made absolute first, because the parent of a bare file name is empty; the answers then go
    // beside the replay in the working directory.
    Runner runner(options, root, paths, dataDir, std::filesystem::absolute(replay).parent_path());
    // Needs `options.monkey`, the number of events. Without a seed in the options, the generator
    // gets 1, the same value the runner falls back to for the game.
    return runner.runMonkey(*options.monkey, options.seed.value_or(1), replay);
}

}  // namespace eng::script
