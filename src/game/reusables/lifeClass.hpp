#pragma once
#include "engine/display/WeakRef.hpp"
// Hearts: spending one, the shared 1000 ms countdown that brings them back, the set-up from real
// time when the lobby is entered from the cover, and the hearts pop-up `popVieti`.
#include <memory>
#include <optional>
#include <string>

#include "engine/event/EventDispatcher.hpp"
#include "engine/library/Clip.hpp"
#include "engine/time/TimeRunner.hpp"
#include "game/reusables/PopUpButtons.hpp"

namespace eng {
class DisplayObject;
class Engine;
class Record;
}  // namespace eng

namespace game {

class VarClass;

inline constexpr int kMaxLifes = 5;

// --- pure rules -------------------------------------------------------------------------------

// A countdown in the game's counter form: seconds run 60 down to 1, and (m, 60) is exactly m
// minutes.
struct LifeCountdown {
    double minutes = 0;
    double seconds = 0;
    friend bool operator==(const LifeCountdown&, const LifeCountdown&) = default;
};
[[nodiscard]] LifeCountdown countdownFromSeconds(int remaining);

// mm:ss as the hearts display writes it.
[[nodiscard]] std::string lifeMinutesText(double minutes);
[[nodiscard]] std::string lifeSecondsText(double seconds);

// What a fresh lobby set-up makes of a stored countdown start, `elapsedSec` after it.
struct LifeRestore {
    int lifes = kMaxLifes;
    double startSec = 0;                     // the (possibly moved on) `_timpLifeSec`
    std::optional<LifeCountdown> countdown;  // none: hearts are full
};
[[nodiscard]] LifeRestore restoreLifes(int lifes, double startSec, double elapsedSec,
                                       int minutesPerHeart);

// --- the shared countdown, acting on whatever lobby the game root shows now -------------------

// `lifes` as stored, held within 0-5.
[[nodiscard]] int readLifes(const eng::Record& rec);
// The hearts text and the countdown display under the game root (missing children are skipped).
void showLifes(eng::DisplayObject& gameRoot, int lifes);
void showLifeTime(eng::DisplayObject& gameRoot, const VarClass& vars);

// A heart spent: the count goes down and, when none ran, a countdown of `_timpLife` minutes
// starts now.
void spendLife(eng::Engine& engine, VarClass& vars, eng::DisplayObject& gameRoot);
// The one 1000 ms timer in the shared state; its handler outlives any lobby controller and
// touches displays only while `_modul` is "main".
void startLifeTimer(eng::Engine& engine, VarClass& vars, eng::DisplayObject& gameRoot);
void verificaTimerLifes(eng::Engine& engine, VarClass& vars, eng::DisplayObject* gameRoot);
// Set-up from the stored start when the lobby is entered from the cover with `lifes` below 5.
void restoreLifeTimer(eng::Engine& engine, VarClass& vars, eng::DisplayObject& gameRoot);
// All hearts back at once (a watched video): the countdown stops and hides.
void refillLifes(VarClass& vars, eng::DisplayObject& gameRoot);

// --- the hearts pop-up ------------------------------------------------------------------------

// `popVieti`: btX closes, btWatch (with mcRefill) refills every heart for a watched rewarded
// video. It says `closePop` (bubbling) on itself when it closes; its opener removes it.
class lifeClass : public eng::Clip {
public:
    static constexpr const char* ClosePop = "closePop";
    static constexpr double kRecheckMs = 10000;

    lifeClass(eng::Engine& engine, VarClass& vars, eng::DisplayObject& gameRoot);
    ~lifeClass() override;

    [[nodiscard]] bool waitingForVideo() const { return buttons_.waitingForVideo(); }

private:
    void checkVideo();
    void armButtons();
    void watch();
    void finishVideo();
    void failVideo();
    void close();

    eng::Engine& engine_;
    VarClass& vars_;
    eng::WeakRef<eng::DisplayObject> gameRoot_;
    eng::TaskToken recheck_;
    PopUpButtons buttons_{*this, PopUpButtons::Look::Faded};
    bool closed_ = false;
};

}  // namespace game
