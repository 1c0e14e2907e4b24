#pragma once
// What every minigame keeps: it is made with the root its caller shows it on, builds its
// screen inside itself, and ends once, by a bubbling `closeGame` (left, nothing paid) or
// `finalGame` (its winnings already credited). Whatever it starts (timers, tweens, listeners,
// sound steps) is held here, so an ended or destroyed game is never called back. It also holds
// what several games show: crediting coins, the counter's bounce, the flying coin, the win
// pop-up and the coin rain.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.hpp"
#include "engine/display/WeakRef.hpp"
#include "engine/event/EventDispatcher.hpp"
#include "engine/time/TimeRunner.hpp"
#include "game/reusables/SoundSteps.hpp"
#include "game/reusables/playSoundB.hpp"

namespace eng {
class Clip;
class Engine;
}  // namespace eng

namespace game {

class VarClass;
class animWinClass;

// The minigames' art is read when the first of their screens is made, not at start.
void loadMinigameArt(eng::Engine& engine);

inline constexpr const char* kCloseGame = "closeGame";
inline constexpr const char* kFinalGame = "finalGame";

class minigameClass : public eng::DisplayObject {
public:
    ~minigameClass() override;

    // Builds the screen and starts play; the games that run from construction have none.
    virtual void startGame() {}
    // It has sent its end: nothing of it runs any more.
    [[nodiscard]] bool over() const { return over_; }

    // Coins added to the save record's `punctaj` and shown on the counter now on screen; for
    // the flying coin, whose payment outlives the game that sent it.
    static void credit(eng::Engine& engine, VarClass& vars, int coins);
    // The counter's bounce to (sx, sy) and back to 1, each 0.5 s with bounce ease-out. It runs
    // on the counter, whoever asked for it.
    static void bounceCounter(eng::Engine& engine, VarClass& vars, double sx, double sy);

protected:
    minigameClass(eng::Engine& engine, VarClass& vars, eng::DisplayObject& root, std::string name);

    // Ends the game once: stops everything it started, then sends the notification.
    void sendCloseGame();
    void sendFinalGame();
    // Stops everything the game started (its own timers, tweens, listeners, sound steps).
    virtual void stopAll();

    void credit(int coins) { credit(engine_, vars_, coins); }
    [[nodiscard]] int saved(const char* key) const;
    void save(const char* key, int value);

    // Timers and tweens held by the game; they die with it or with stopAll().
    void after(double ms, std::function<void()> fn);
    void tween(eng::DisplayObject& target, eng::Tween t);
    void listen(eng::EventDispatcher& on, std::string type, std::function<void(eng::Event&)> fn);

    // A flying coin from (x, y) of `screen` to the counter's corner, paying `coins` on arrival,
    // even when the coin was taken off the screen or the game is gone by then.
    void flyCoin(eng::DisplayObject& screen, double x, double y, int coins);
    // Takes flying coins off `screen`; their flights still pay.
    void dropFlyingCoins(eng::DisplayObject& screen);

    // The win pop-up at the stage's centre: plays `sound`, shows coins (state 2) or scratch
    // cards (state 1), credits them once and shows "x amount". Its btX runs `closed` once.
    void openWin(bool coins, int amount, const std::string& sound, std::function<void()> closed);
    [[nodiscard]] eng::Clip* winPop() const { return win_.get(); }

    // The coin rain on top of the game; `landed` runs when its last coin is down.
    void startRain(std::function<void()> landed = {});
    void removeRain();

    eng::Engine& engine_;
    VarClass& vars_;
    eng::WeakRef<eng::DisplayObject> _root;
    EffectChannel effects_;
    SoundSteps sounds_;

private:
    void end(const char* notification);

    bool over_ = false;
    std::vector<eng::TaskToken> tasks_;
    std::vector<eng::ListenerToken> listeners_;
    eng::WeakRef<eng::Clip> win_;
    eng::ListenerToken winClose_;
    eng::WeakRef<animWinClass> rain_;
    eng::ListenerToken rainDone_;
};

}  // namespace game
