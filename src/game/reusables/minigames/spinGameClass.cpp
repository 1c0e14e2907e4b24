/*
 * Plays each spin as a chain of timed steps: dragging the lever down moves it state by state, the
 * full pull spends a spin, the lever springs back, the reel turns, and after a pause the win
 * pop-up opens. Each step is started by the end of the one before and keeps its timer in a token
 * member, which stopAll resets to break the chain. Input is off from the full pull until the
 * pop-up closes, so two spins cannot overlap.
 */
#include "game/reusables/minigames/spinGameClass.hpp"

#include "engine/app/Engine.hpp"
#include "engine/ui/ScrollPane.hpp"
#include "game/reusables/DisplayHelpers.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/reusables/minigames/spinGameRules.hpp"

namespace game {

spinGameClass::spinGameClass(eng::Engine& engine, VarClass& vars, eng::DisplayObject& root)
    : minigameClass(engine, vars, root, "spinGameClass") {}

eng::Clip* spinGameClass::part(std::string_view name) const {
    return screen_ != nullptr ? screen_->child<eng::Clip>(name) : nullptr;
}

// Null when the screen, its window or the strip in it is absent, so callers test the result.
eng::Clip* spinGameClass::strip() const {
    auto* window = part("mcPrize");
    return window != nullptr ? window->child<eng::Clip>("mc") : nullptr;
}

void spinGameClass::startGame() {
    // A second call while the screen is up must not create another one over it.
    if (screen_ != nullptr || over()) return;
    auto screen = engine_.library().create("spinMc", "spinMc");
    screen_ = screen.get();
    addChild(std::move(screen));
    // The prize list is the art's to show; the player may scroll it, the game never does.
    if (auto* holder = screen_->childByName("mcScrollPrize"))
        if (auto* pane = eng::ScrollPane::replace(*holder, kPaneW, kPaneH)) {
            (void)pane->setSource(engine_.library(), "SpinPrizeList");
            pane->setDragScrolling(true);
        }
    // The reel shows through its window only.
    if (auto* window = part("mcPrize"))
        if (auto* area = window->childByName("mcWin")) window->setClip(area->bounds(window));
    if (auto* s = strip()) s->setY(spin::kStripRest);
    showSpins();
    if (vars_._bolBonus) hide(part("btX"));
    takeInput();
}

void spinGameClass::showSpins() { setText(screen_.get(), "txtT", "Spins: " + std::to_string(saved("spin"))); }

void spinGameClass::stopAll() {
    minigameClass::stopAll();
    stopInput();
    back_.reset();
    reel_.reset();
    tickFrame_.reset();
    prize_.reset();
}

void spinGameClass::takeInput() {
    // Old listeners go first, so calling this again after a prize or a half pull does not double
    // them.
    input_.clear();
    if (screen_ == nullptr) return;
    if (auto* bt = part("btX"); bt != nullptr && !vars_._bolBonus) {
        bt->buttonMode = true;
        input_.push_back(bt->on(eng::events::MouseDown, [this](eng::Event&) { onClose(); }));
    }
    if (auto* lever = part("maneta")) {
        lever->buttonMode = true;
        input_.push_back(lever->on(eng::events::MouseDown, [this](eng::Event&) { onLeverPress(); }));
    }
    // Any release ends a pull, wherever the finger left the screen.
    input_.push_back(engine_.stage().on(eng::events::MouseUp, [this](eng::Event&) { onRelease(); }));
}

void spinGameClass::stopInput() {
    input_.clear();
    dragFrame_.reset();
    dragging_ = false;
}

void spinGameClass::onLeverPress() {
    // With no spins left the press is ignored and the lever does not move.
    if (dragging_ || saved("spin") <= 0) return;
    dragging_ = true;
    rememberedY_ = engine_.pointer().position(0).y;
    dragFrame_ = engine_.time().eachFrame([this] { leverFrame(); });
}

void spinGameClass::leverFrame() {
    auto* lever = part("maneta");
    if (!dragging_ || lever == nullptr) return;
    const double y = engine_.pointer().position(0).y;
    // The lever moves at most one state a frame, however far the pointer went. Pressed at y 200,
    // it advances at 206, and the next state then needs a y above 211.
    if (!spin::leverAdvances(rememberedY_, y)) return;
    (void)effects_.play("tragi_maneta");
    rememberedY_ = y;
    lever->gotoAndStop(lever->currentFrame() + 1);
    if (lever->currentFrame() < spin::kLeverStates) return;
    stopInput();
    // The spin is spent at the last state, before the reel is drawn. A lever let go earlier costs
    // nothing and onRelease turns input on again.
    save("spin", std::max(saved("spin") - 1, 0));
    used_ = true;
    showSpins();
    leverBack([this] { runReel(); });
}

void spinGameClass::onRelease() {
    if (!dragging_) return;
    stopInput();
    leverBack([this] { takeInput(); });
}

// Steps the lever back one state per delay by calling itself, then runs the callback; from state 9
// that is eight steps. The callback is moved into the next call before back_ is assigned anew, so
// it does not depend on the old timer's closure.
void spinGameClass::leverBack(std::function<void()> then) {
    auto* lever = part("maneta");
    if (lever == nullptr || lever->currentFrame() <= 1) {
        if (then) then();
        return;
    }
    back_ = engine_.time().delay(spin::kLeverBackMs, [this, then = std::move(then)]() mutable {
        if (auto* l = part("maneta")) l->gotoAndStop(l->currentFrame() - 1);
        leverBack(std::move(then));
    });
}

void spinGameClass::runReel() {
    // Both draws are made before anything moves, so the animation only shows a result already
    // fixed in cell_.
    turns_ = spin::turns(engine_.random().next());
    cell_ = spin::cell(engine_.random().next());
    done_ = 0;
    firstStep_ = true;
    tickFrame_ = engine_.time().eachFrame([this] { checkTick(); });
    turn();
}

// Runs one full pass per call until turns_ are done, then a shorter stretch to the drawn cell. For
// cell 3 that stretch ends at y -610 after 0.3 seconds. Without a strip the prize is still given.
void spinGameClass::turn() {
    auto* s = strip();
    if (s == nullptr) {
        prizeWon();
        return;
    }
    s->setY(spin::kStripRest);
    // This goes back together with the strip; left at the old pass's end, it would hold back the
    // ticks of the new pass.
    lastTickY_ = spin::kStripRest;
    if (!rolling_) {
        rolling_ = true;
        (void)sounds_.playThen("curg_castiguri", [this] { rolling_ = false; });
    }
    eng::Tween t;
    if (done_ < turns_) {
        ++done_;
        t.durationS = 1;
        t.to = {{eng::TweenProp::Y, spin::kStripTurn}};
        t.onComplete = [this] {
            // The end of the pass is checked here because turn puts the strip back to rest at
            // once.
            checkTick();
            turn();
        };
    } else {
        t.durationS = spin::stretchSeconds(cell_);
        t.to = {{eng::TweenProp::Y, spin::stripY(cell_)}};
        t.onComplete = [this] {
            checkTick();
            prizeWon();
        };
    }
    reel_ = engine_.time().animate(*s, std::move(t));
}

void spinGameClass::checkTick() {
    auto* s = strip();
    if (s == nullptr) return;
    // Only a spin's first check uses the short distance. From rest at -805, a first check at -790
    // ticks, and the next tick needs a y above -725.
    if (!spin::ticks(firstStep_, lastTickY_, s->y())) {
        firstStep_ = false;
        return;
    }
    firstStep_ = false;
    lastTickY_ = s->y();
    if (auto* arrow = part("sageata")) arrow->gotoAndPlay(2);
}

void spinGameClass::prizeWon() {
    tickFrame_.reset();
    effects_.stop();
    // The roll was cut short: the next spin starts it again.
    sounds_.reset();
    // Left true, this would keep turn from starting the roll on the next spin.
    rolling_ = false;
    const spin::Prize p = spin::prize(cell_);
    if (!p.scratchCards) startRain();
    prize_ = engine_.time().delay(spin::kPrizeDelayMs, [this, p] {
        openWin(!p.scratchCards, p.amount, "arata_castig", [this] { closePrize(); });
    });
}

void spinGameClass::closePrize() {
    removeRain();
    // The bonus pull ends the game here, so input is not taken again; a normal spin resets the
    // reel for another pull.
    if (vars_._bolBonus) {
        vars_._bolBonus = false;
        sendFinalGame();
        return;
    }
    if (auto* s = strip()) s->setY(spin::kStripRest);
    takeInput();
}

void spinGameClass::onClose() {
    stopInput();
    (void)effects_.play("butoane");
    if (screen_ != nullptr) engine_.stage().removeAndDispose(*screen_);
    screen_.reset();
    sendCloseGame();
}

}  // namespace game
