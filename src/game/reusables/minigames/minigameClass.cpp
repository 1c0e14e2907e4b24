/*
 * Gives the minigames their shared lifetime and reward handling. Timers, tweens and listeners
 * started through the helpers here are kept as tokens, so ending a game drops them in one sweep
 * before its single closing notification goes out. Rewards take two routes: the win pop-up books
 * its amount at once, while a flying coin books it on landing, through a timer that belongs to the
 * engine and not to the game. Coins end up in the save record, and a landing coin also makes the
 * counter on screen bounce.
 */
#include "game/reusables/minigames/minigameClass.hpp"

#include <algorithm>

#include "engine/app/Engine.hpp"
#include "engine/display/Stage.hpp"
#include "engine/library/Clip.hpp"
#include "engine/store/Record.hpp"
#include "game/reusables/Coins.hpp"
#include "game/reusables/DisplayHelpers.hpp"
#include "game/reusables/SaveRead.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/reusables/minigames/animWinClass.hpp"
#include "game/reusables/minigames/quickTimeEventRules.hpp"

namespace game {

namespace {
constexpr double kBounceS = 0.5;
// Serves as both the library name and the display name of a coin; the display name is how
// dropFlyingCoins tells coins from the screen's other children.
constexpr const char* kFlyingCoin = "mcAnimBan";
}  // namespace

// The constructor calls this too, so a game made without an earlier request still asks for its
// art.
void loadMinigameArt(eng::Engine& engine) { (void)engine.library().loadLater("minigames"); }

minigameClass::minigameClass(eng::Engine& engine, VarClass& vars, eng::DisplayObject& root, std::string name)
    : eng::DisplayObject(std::move(name)), engine_(engine), vars_(vars), _root(&root), effects_(engine, vars),
      sounds_(engine, effects_) {
    loadMinigameArt(engine_);
}

minigameClass::~minigameClass() = default;

// Cancels callbacks only: the pop-up and the rain stay on display until something removes them. A
// subclass that holds tokens of its own has to extend this, since end() relies on it to silence
// the whole game.
void minigameClass::stopAll() {
    tasks_.clear();
    listeners_.clear();
    winClose_.reset();
    rainDone_.reset();
    sounds_.reset();
}

// The flag is set before the notification goes out, so a second ending asked for by a handler, or
// a later one of the other kind, does nothing.
void minigameClass::end(const char* notification) {
    if (over_) return;
    over_ = true;
    stopAll();
    dispatch(notification, true);
}

void minigameClass::sendCloseGame() { end(kCloseGame); }
void minigameClass::sendFinalGame() { end(kFinalGame); }

// Without a save record this reads 0 and save() writes nothing, so a game can run with no record
// at all.
int minigameClass::saved(const char* key) const {
    return vars_.saveDataObject != nullptr ? readInt(*vars_.saveDataObject, key) : 0;
}

void minigameClass::save(const char* key, int value) {
    if (vars_.saveDataObject != nullptr) vars_.saveDataObject->set(key, value);
}

void minigameClass::credit(eng::Engine& /*engine*/, VarClass& vars, int coins) { addCoins(vars, coins); }

void minigameClass::bounceCounter(eng::Engine& engine, VarClass& vars, double sx, double sy) {
    eng::DisplayObject* counter = vars._mcPunctaj.get();
    if (counter == nullptr) return;
    // An earlier bounce, or its way back, would go on writing the same scale and position and
    // fight the new one.
    engine.time().cancelTweensOf(*counter);
    // The counter sits against the screen's edges: it grows away from the nearer ones, the
    // edge of its own picture there staying put, so none of it leaves the screen. Its place
    // moves with its scale, so the place it rests at is known even mid-bounce.
    const eng::Rect own = counter->bounds(counter);
    const eng::Rect onStage = counter->bounds(nullptr);
    // The pinned edge is taken in the counter's own coordinates, because the scale multiplies
    // those. A counter in the left half of the stage keeps its left edge, one in the right half
    // its right edge; top and bottom work alike.
    const double ax = onStage.centre().x < eng::Stage::kWidth / 2 ? own.x : own.right();
    const double ay = onStage.centre().y < eng::Stage::kHeight / 2 ? own.y : own.bottom();
    // Inverts the formula of `at` below. With the pinned edge at 100 and scale 1.3, the counter
    // stands at rest - 30; taking away 100 * (1 - 1.3) gives rest back. The edge is then at rest -
    // 30 + 130, the same rest + 100 as at scale 1.
    const double restX = counter->x() - ax * (1 - counter->scaleX());
    const double restY = counter->y() - ay * (1 - counter->scaleY());
    const auto at = [=](double s, double rest, double a) { return rest + a * (1 - s); };
    eng::Tween up;
    up.durationS = kBounceS;
    up.easing = eng::Easing::BounceOut;
    up.to = {{eng::TweenProp::ScaleX, sx}, {eng::TweenProp::ScaleY, sy},
             {eng::TweenProp::X, at(sx, restX, ax)}, {eng::TweenProp::Y, at(sy, restY, ay)}};
    // The bounce belongs to the counter, not to the game that asked for it: a game that ends
    // meanwhile leaves it to finish, and a counter that goes takes its tweens with it.
    up.onComplete = [&engine, restX, restY, c = eng::WeakRef<eng::DisplayObject>(counter)] {
        // The counter may have left the screen while it was growing, hence the weak reference and
        // this test before the second half.
        if (c == nullptr) return;
        eng::Tween back;
        back.durationS = kBounceS;
        back.easing = eng::Easing::BounceOut;
        back.to = {{eng::TweenProp::ScaleX, 1}, {eng::TweenProp::ScaleY, 1},
                   {eng::TweenProp::X, restX}, {eng::TweenProp::Y, restY}};
        (void)engine.time().tween(*c, std::move(back));
    };
    (void)engine.time().tween(*counter, std::move(up));
}

void minigameClass::after(double ms, std::function<void()> fn) {
    // Finished tokens are dropped on each new start, so the list does not grow through a long
    // game.
    std::erase_if(tasks_, [](const eng::TaskToken& t) { return !t.active(); });
    tasks_.push_back(engine_.time().delay(ms, std::move(fn)));
}

void minigameClass::tween(eng::DisplayObject& target, eng::Tween t) {
    std::erase_if(tasks_, [](const eng::TaskToken& k) { return !k.active(); });
    tasks_.push_back(engine_.time().animate(target, std::move(t)));
}

void minigameClass::listen(eng::EventDispatcher& on, std::string type, std::function<void(eng::Event&)> fn) {
    std::erase_if(listeners_, [](const eng::ListenerToken& t) { return !t.active(); });
    listeners_.push_back(on.on(std::move(type), std::move(fn)));
}

// The coin's picture and its payment run separately, with equal durations. Neither is held in
// tasks_, so stopAll() leaves both alone and a coin sent just before the end still pays.
void minigameClass::flyCoin(eng::DisplayObject& screen, double x, double y, int coins) {
    auto coin = engine_.library().create(kFlyingCoin, kFlyingCoin);
    coin->setPosition(x, y);
    coin->setTouchEnabled(false);
    coin->setChildrenTouchEnabled(false);
    eng::Tween fly;
    fly.durationS = qte::kCoinFlightS;
    fly.to = {{eng::TweenProp::X, qte::kCoinToX}, {eng::TweenProp::Y, qte::kCoinToY},
              {eng::TweenProp::ScaleX, qte::kCoinToScale}, {eng::TweenProp::ScaleY, qte::kCoinToScale}};
    // The picture's flight dies with the picture; the payment is the run's, so it is a timer
    // of its own that only reaches what lives for the run and the counter then on screen.
    (void)engine_.time().tween(*coin, std::move(fly));
    // Local references let the timer capture the engine and the variables without capturing this,
    // which may be gone on landing. Both must therefore outlive the flight.
    eng::Engine& engine = engine_;
    VarClass& vars = vars_;
    (void)engine_.time().after(qte::kCoinFlightS * 1000, [&engine, &vars, coins, c = eng::WeakRef<eng::DisplayObject>(coin.get())] {
        if (c != nullptr) engine.stage().removeAndDispose(*c);
        credit(engine, vars, coins);
        (void)engine.sound().play("iei_ban", 0, 0, vars._volE, 0);
        // Runs after the credit and finds the counter at that moment, so a counter replaced during
        // the flight is the one that bounces.
        bounceCounter(engine, vars, 1.3, 1.3);
    });
    screen.addChild(std::move(coin));
}

void minigameClass::dropFlyingCoins(eng::DisplayObject& screen) {
    // Counts down because removing a child shifts the ones after it to lower positions; counting
    // up would skip a neighbour.
    for (std::size_t i = screen.numChildren(); i-- > 0;) {
        eng::DisplayObject* c = screen.childAt(i);
        if (c != nullptr && c->name() == kFlyingCoin) engine_.stage().removeAndDispose(*c);
    }
}

void minigameClass::openWin(bool coins, int amount, const std::string& sound, std::function<void()> closed) {
    (void)effects_.play(sound);
    auto pop = engine_.library().create("popUpWin", "popUpWin");
    pop->setPosition(512, 300);
    if (auto* mc = pop->child<eng::Clip>("mc")) mc->gotoAndStop(coins ? 2 : 1);
    // The winnings are booked when the pop-up opens, not when it is closed, so leaving it open
    // loses nothing. Scratch cards are added to the saved count.
    if (coins) credit(amount);
    else save("scratch", saved("scratch") + amount);
    setText(pop.get(), "txtT", "x " + std::to_string(amount));
    win_ = pop.get();
    if (auto* bt = pop->child<eng::Clip>("btX")) {
        bt->buttonMode = true;
        winClose_ = bt->on(eng::events::MouseDown, [this, closed = std::move(closed)](eng::Event&) {
            winClose_.reset();
            (void)effects_.play("butoane");
            if (win_ != nullptr) engine_.stage().removeAndDispose(*win_);
            win_.reset();
            if (closed) closed();
        });
    }
    addChild(std::move(pop));
}

void minigameClass::startRain(std::function<void()> landed) {
    // Only one rain is tracked, so an earlier one goes first; otherwise its picture would stay
    // with nothing pointing to it.
    removeRain();
    auto rain = std::make_unique<animWinClass>(engine_);
    rain_ = rain.get();
    rainDone_ = rain->on(animWinClass::kFinalAnimWin, [this, landed = std::move(landed)](eng::Event&) {
        rainDone_.reset();
        if (landed) landed();
    });
    addChild(std::move(rain));
}

void minigameClass::removeRain() {
    // The listener goes before the picture, so a rain taken away early does not run the landing
    // callback.
    rainDone_.reset();
    if (rain_ != nullptr) engine_.stage().removeAndDispose(*rain_);
    rain_.reset();
}

}  // namespace game
