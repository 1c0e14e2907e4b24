/*
 * Keeps the hearts and the countdown that brings them back, on state shared through the save
 * record and VarClass. spendLife lowers the count and, if no countdown runs, stores a start time
 * and begins the one-second timer; verificaTimerLifes is its tick and credits a heart at zero.
 * restoreLifeTimer rebuilds count and countdown from the stored start, through the pure
 * restoreLifes. _bolVieti is true while no countdown runs, so code that stops or starts the timer
 * must set it too. The pop-up at the end leads to refillLifes once a video has been watched.
 */
#include "game/reusables/lifeClass.hpp"

#include <algorithm>
#include <cmath>

#include "engine/app/Engine.hpp"
#include "engine/display/TextField.hpp"
#include "engine/display/WeakRef.hpp"
#include "engine/store/Record.hpp"
#include "game/reusables/Numbers.hpp"
#include "game/reusables/DisplayHelpers.hpp"
#include "game/reusables/SaveRead.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/reusables/ads/AdsClass.hpp"

namespace game {

namespace {

// Real time rather than the time runner's clock, because the start is saved and compared with the
// time of a later set-up.
double nowSeconds(eng::Engine& engine) {
    return static_cast<double>(engine.clock().realTimeMs()) / 1000.0;
}

// At least 1, since restoreLifes divides by the period made from this.
int minutesPerHeart(const eng::Record& rec) { return std::max(1, readInt(rec, "_timpLife", 10)); }

// The same moment goes into both keys, so they must be written together; restoreLifeTimer reads
// only the seconds.
void writeStart(eng::Record& rec, double startSec) {
    rec.set("_timpLifeSec", startSec);
    rec.set("_timpLifeMin", startSec / 60.0);
}

// 0-99 with a leading zero below 10.
std::string twoDigits(int v) {
    std::string out(2, '0');
    out[0] = static_cast<char>('0' + (v / 10) % 10);
    out[1] = static_cast<char>('0' + v % 10);
    return out;
}

}  // namespace

LifeCountdown countdownFromSeconds(int remaining) {
    remaining = std::max(0, remaining);
    const int m = remaining / 60;
    const int s = remaining % 60;
    // A whole minute is written as 60 seconds, never 0, because the tick lowers the minutes on
    // reaching 59. So 300 becomes (5, 60), the next tick gives (4, 59), and 299 converts to the
    // same (4, 59).
    if (s == 0) return {static_cast<double>(m), 60};
    return {static_cast<double>(m), static_cast<double>(s)};
}

std::string lifeMinutesText(double minutes) {
    const int m = toInt(minutes);
    if (m > 9) return std::to_string(m);
    return twoDigits(std::max(0, m));
}

std::string lifeSecondsText(double seconds) {
    const int s = toInt(seconds);
    // The counter's 60 stands for a full minute and reads "00", so (10, 60) shows as 10:00.
    if (s <= 0 || s >= 60) return "00";
    return twoDigits(s);
}

// Whole periods since the start each give one heart, up to the maximum, and the remainder becomes
// the running countdown. With 2 hearts, 10 minutes per heart and 1500 s gone, n is 2: the result
// is 4 hearts, a start moved on by 1200 s and 300 s left, written (5, 60). The caller rules out
// full hearts first, because with no whole period gone a countdown is returned whatever the count.
LifeRestore restoreLifes(int lifes, double startSec, double elapsedSec, int minutesPerHeart) {
    const int period = minutesPerHeart * 60;
    // A clock set back (or a start in the future) counts as no time at all; a start that is
    // not a number counts as the epoch, so an old record gets its hearts back.
    double e = std::isfinite(elapsedSec) ? std::floor(elapsedSec) : 1e12;
    if (e < 0) e = 0;
    const double n = std::floor(e / period);
    LifeRestore out;
    out.lifes = std::clamp(lifes, 0, kMaxLifes);
    out.startSec = startSec;
    if (n == 0) {
        out.countdown = countdownFromSeconds(period - static_cast<int>(e));
        return out;
    }
    // The minimum is taken while both are doubles, as n can be far too large for an int when the
    // stored start is very old.
    const double gained = std::min(n, static_cast<double>(kMaxLifes - out.lifes));
    out.lifes += static_cast<int>(gained);
    // At full hearts the countdown stays empty, which tells restoreLifeTimer to stop the timer and
    // hide the display.
    if (out.lifes < kMaxLifes) {
        out.startSec = startSec + n * period;
        out.countdown = countdownFromSeconds(period - static_cast<int>(std::fmod(e, period)));
    }
    return out;
}

int readLifes(const eng::Record& rec) { return std::clamp(readInt(rec, "lifes"), 0, kMaxLifes); }

void showLifes(eng::DisplayObject& gameRoot, int lifes) {
    // The 5 is written out here and in the pop-up's constructor, so both must change along with
    // kMaxLifes.
    const std::string text = std::to_string(lifes) + "/5";
    setText(gameRoot.childByName("mcVieti"), "txtVieti", text);
    // An open hearts pop-up shows the count as well, and a heart can come back while it is open.
    setText(gameRoot.childByName("popVieti"), "txtVieti", text);
}

void showLifeTime(eng::DisplayObject& gameRoot, const VarClass& vars) {
    auto* timp = gameRoot.childByName("mcTimp");
    if (timp == nullptr) return;
    setText(timp, "txt_Min", lifeMinutesText(vars._minLifes));
    setText(timp, "txt_Sec", lifeSecondsText(vars._secLifes));
    // Both counters reach zero only when no countdown is left: while one runs, the tick turns 0
    // seconds back into 60 before it shows the time.
    if (toInt(vars._secLifes) == 0 && toInt(vars._minLifes) == 0) timp->setVisible(false);
}

void startLifeTimer(eng::Engine& engine, VarClass& vars, eng::DisplayObject& gameRoot) {
    eng::Engine* eng = &engine;
    VarClass* v = &vars;
    // The engine and the shared state are held as plain pointers and must outlive the timer. The
    // root is held weakly, and the tick accepts null for it.
    vars._timpLifes = engine.time().repeat(1000, [eng, v, root = eng::WeakRef<eng::DisplayObject>(&gameRoot)](int) {
        verificaTimerLifes(*eng, *v, root.get());
    });
}

void spendLife(eng::Engine& engine, VarClass& vars, eng::DisplayObject& gameRoot) {
    if (vars.saveDataObject == nullptr) return;
    eng::Record& rec = *vars.saveDataObject;
    // Spending at zero hearts leaves the count at zero.
    const int lifes = std::max(0, readLifes(rec) - 1);
    rec.set("lifes", lifes);
    showLifes(gameRoot, lifes);
    if (!vars._bolVieti) return;  // the running countdown brings back the next heart
    if (auto* timp = gameRoot.childByName("mcTimp")) timp->setVisible(true);
    vars._bolVieti = false;
    vars._minLifes = minutesPerHeart(rec);
    vars._secLifes = 60;
    writeStart(rec, nowSeconds(engine));
    startLifeTimer(engine, vars, gameRoot);
    // The tick writes the time only a second from now; "10:00" belongs on screen already.
    showLifeTime(gameRoot, vars);
}

// One second of the countdown. Hearts are credited and saved outside the lobby too; only the
// drawing depends on inLobby. Without a save record the counters stand still.
void verificaTimerLifes(eng::Engine& engine, VarClass& vars, eng::DisplayObject* gameRoot) {
    if (vars.saveDataObject == nullptr) return;
    eng::Record& rec = *vars.saveDataObject;
    const bool inLobby = gameRoot != nullptr && vars._modul == "main";
    vars._secLifes -= 1;
    if (toInt(vars._secLifes) <= 0) {
        if (vars._minLifes > 0) {
            // A minute has run out but others remain: (9, 1) becomes (9, 60), exactly nine
            // minutes, and the next tick makes it (8, 59).
            vars._secLifes = 60;
        } else {
            int lifes = readLifes(rec);
            if (lifes < kMaxLifes) ++lifes;
            rec.set("lifes", lifes);
            if (inLobby) showLifes(*gameRoot, lifes);
            if (lifes < kMaxLifes) {
                // The next heart's period starts now. Leaving the old start in the record would
                // make the next set-up count this heart a second time.
                writeStart(rec, nowSeconds(engine));
                vars._minLifes = minutesPerHeart(rec);
                vars._secLifes = 60;
            } else {
                vars._secLifes = 0;
                // Lets the next spendLife start a fresh countdown; left false, no timer would ever
                // be started there.
                vars._bolVieti = true;
                // Cancelling from inside its own firing is safe: the runner never calls it again.
                vars._timpLifes.reset();
            }
        }
    } else if (toInt(vars._secLifes) == 59) {
        vars._minLifes -= 1;
    }
    if (inLobby) showLifeTime(*gameRoot, vars);
}

void restoreLifeTimer(eng::Engine& engine, VarClass& vars, eng::DisplayObject& gameRoot) {
    if (vars.saveDataObject == nullptr) return;
    eng::Record& rec = *vars.saveDataObject;
    const int lifes = readLifes(rec);
    // At full hearts nothing is read or changed, so a leftover start in the record does no harm.
    if (lifes >= kMaxLifes) return;
    // Without a stored start the value is 0, the epoch, so the elapsed time is long enough to fill
    // the hearts.
    double start = readReal(rec, "_timpLifeSec", 0.0);
    // A start in the future (the clock was set back) would restart a full countdown at every
    // start for as long as it lies ahead: it becomes now, and the countdown runs from here.
    const double now = nowSeconds(engine);
    if (start > now) {
        start = now;
        writeStart(rec, now);
    }
    const LifeRestore r = restoreLifes(lifes, start, now - start, minutesPerHeart(rec));
    if (r.lifes != lifes) {
        rec.set("lifes", r.lifes);
        showLifes(gameRoot, r.lifes);
    }
    auto* timp = gameRoot.childByName("mcTimp");
    if (!r.countdown) {
        vars._bolVieti = true;
        vars._timpLifes.reset();
        if (timp != nullptr) timp->setVisible(false);
        return;
    }
    // Saves the start moved on by the periods already paid out, so a later set-up doesn't pay them
    // again. The part of the period already waited is kept.
    if (r.startSec != start) writeStart(rec, r.startSec);
    vars._minLifes = r.countdown->minutes;
    vars._secLifes = r.countdown->seconds;
    vars._bolVieti = false;
    if (timp != nullptr) timp->setVisible(true);
    startLifeTimer(engine, vars, gameRoot);
    showLifeTime(gameRoot, vars);
}

// Works without a save record too, in which case only the display and the counters change. The
// stored start stays as it is, since spendLife writes a new one before the next countdown.
void refillLifes(VarClass& vars, eng::DisplayObject& gameRoot) {
    vars._bolVieti = true;
    if (vars.saveDataObject != nullptr) vars.saveDataObject->set("lifes", kMaxLifes);
    showLifes(gameRoot, kMaxLifes);
    vars._minLifes = 0;
    vars._secLifes = 0;
    vars._timpLifes.reset();
    if (auto* timp = gameRoot.childByName("mcTimp")) timp->setVisible(false);
}

// --- the pop-up --------------------------------------------------------------------------------

lifeClass::lifeClass(eng::Engine& engine, VarClass& vars, eng::DisplayObject& gameRoot)
    : eng::Clip("popVieti", engine.library().definition("popVieti"), &engine.library()),
      engine_(engine),
      vars_(vars),
      gameRoot_(&gameRoot) {
    // Set directly, because showLifes finds the pop-up as a child of the game root and it can't be
    // one yet during construction.
    if (vars_.saveDataObject != nullptr)
        setText(this, "txtVieti", std::to_string(readLifes(*vars_.saveDataObject)) + "/5");
    checkVideo();
    armButtons();
}

lifeClass::~lifeClass() = default;

// Shows the video button and its label only while a video is ready. Until then it schedules itself
// again every ten seconds; once a video is ready or the pop-up has closed, it stops looking.
void lifeClass::checkVideo() {
    const bool ready = vars_._videoBol;
    for (const char* name : {"btWatch", "mcRefill"})
        if (auto* e = childByName(name)) e->setVisible(ready);
    if (ready || closed_) {
        recheck_.reset();
        return;
    }
    recheck_ = engine_.time().delay(kRecheckMs, [this] { checkVideo(); });
}

// Runs at construction and again after a watch that came to nothing, so that the player can retry
// or close.
void lifeClass::armButtons() {
    buttons_.arm("btX", [this] { close(); }, true, eng::events::MouseDown);
    // Nothing to refill at five hearts.
    const bool full = vars_.saveDataObject != nullptr && readLifes(*vars_.saveDataObject) >= kMaxLifes;
    buttons_.arm("btWatch", [this] { watch(); }, !full, eng::events::MouseDown);
}

void lifeClass::watch() {
    if (vars_.adsEv == nullptr) {
        armButtons();
        return;
    }
    buttons_.watchVideo(*vars_.adsEv, [this] { finishVideo(); }, [this] { failVideo(); });
}

void lifeClass::finishVideo() {
    // The refill comes before close(), whose event lets the opener remove this pop-up.
    if (gameRoot_ != nullptr) refillLifes(vars_, *gameRoot_);
    close();
}

void lifeClass::failVideo() {
    armButtons();
}

void lifeClass::close() {
    // Both the close button and a finished video lead here; the flag lets ClosePop go out only
    // once.
    if (closed_) return;
    closed_ = true;
    buttons_.disarm();
    recheck_.reset();
    dispatch(ClosePop, true);
}

}  // namespace game
