/*
 * Runs the catch game on top of levelGameClass, which supplies lives, level and the end of the
 * game. startLevel shuffles the goods and starts two timers: a chain of drop() calls, and the
 * level clock that wins the level through levelTime. Two per-frame tasks do the rest: stepCart
 * steers, and stepFalls moves the falling items and has them judged. An item's state lies both in
 * falls_ and in its alpha, and the two must be changed together.
 */
#include "game/reusables/minigames/catchGameClass.hpp"

#include <cmath>

#include "engine/app/Engine.hpp"
#include "game/reusables/suffleArrayClass.hpp"

namespace game {

namespace cg = catchgame;

catchGameClass::catchGameClass(eng::Engine& engine, VarClass& vars, eng::DisplayObject& root)
    : levelGameClass(engine, vars, root, "catchGameClass",
                     Rules{"catchGame", {30, 60, 110, 180}, false, "catchPierdeOb", false}) {}

eng::Clip* catchGameClass::item(int k) const { return part("pica_" + std::to_string(k)); }

bool catchGameClass::falling(int k) const { return k >= 0 && k < cg::kItems && falls_[static_cast<std::size_t>(k)].on; }

void catchGameClass::startLevel(int index) {
    // Once per game: the resting places must be read before any item has moved, and the listeners
    // and frame tasks serve the later levels too.
    if (!restTaken_) {
        restTaken_ = true;
        for (int k = 0; k < cg::kItems; ++k)
            if (auto* it = item(k)) {
                rest_[static_cast<std::size_t>(k)] = {it->x(), it->y()};
                it->setAlpha(0);
                it->setTouchEnabled(false);
                it->setChildrenTouchEnabled(false);
            }
        // Readings are taken for the whole game; the cart moves on them only while a level runs.
        accel_ = engine_.stage().on(eng::events::Accelerometer, [this](eng::Event& e) {
            // A reading that is not a number is dropped, so the cart keeps to the last good one.
            if (!std::isfinite(e.accelX)) return;
            ax_ = e.accelX;
            reading_ = true;
        });
        // The hand's way to steer: a press anywhere on the screen but the close button.
        if (auto* screen = gameClip()) {
            steer_ = screen->on(eng::events::MouseDown, [this](eng::Event& e) {
                auto* bt = part("btX");
                auto* target = dynamic_cast<eng::DisplayObject*>(e.target);
                if (bt != nullptr && target != nullptr && bt->contains(target)) return;
                steering_ = true;
            });
            if (auto* hint = screen->childByName("txtSteer")) hint->setVisible(!engine_.platform().tiltSensor());
        }
        // Five items show the five categories while the frame makes every picture ahead.
        for (int c = 1; c <= cg::kCategories; ++c)
            if (auto* it = item(c - 1)) it->gotoAndStop(c);
        cart_ = engine_.time().eachFrame([this] { stepCart(); });
        fallsTask_ = engine_.time().eachFrame([this] { stepFalls(); });
    }
    // Both lists are shuffled in place from the previous level's order, using the game's own
    // random draws.
    suffleArray(order_, engine_.random());
    suffleArray(categories_, engine_.random());
    if (auto* car = part("mcCar"))
        if (auto* elem = car->child<eng::Clip>("mcElem")) elem->gotoAndStop(cg::cartCategory(engine_.random().next()));
    next_ = 0;
    cartOn_ = true;
    // The close button goes live together with the first drop, half a second into the level.
    first_ = engine_.time().delay(cg::kFirstDropMs, [this] {
        setCloseLive(true);
        drop();
    });
    // The clock includes the wait before the first drop. At level 0 drops come at 500, 2500 and
    // 4500 ms, and the 6000 ms end comes before a fourth.
    levelTimer_ = engine_.time().delay(cg::level(index).durationMs, [this] { levelTime(); });
}

// Ends the controls for good: startLevel makes the listeners and frame tasks only on its first
// call, so a level started after this would have neither steering nor falls.
void catchGameClass::stopControls() {
    cartOn_ = false;
    accel_.reset();
    steer_.reset();
    steering_ = false;
    cart_.reset();
    fallsTask_.reset();
    first_.reset();
    dropTimer_.reset();
    levelTimer_.reset();
    for (Fall& f : falls_) f.on = false;
}

void catchGameClass::drop() {
    if (ending()) return;
    const int k = order_[static_cast<std::size_t>(next_)];
    const int category = categories_[static_cast<std::size_t>(next_)];
    if (auto* it = item(k)) {
        // An item still falling from before starts again from its rest: its old fall is over.
        const eng::Point home = rest_[static_cast<std::size_t>(k)];
        it->setPosition(home.x, home.y);
        it->gotoAndStop(category);
        it->setAlpha(1);
        // Every drop takes exactly one draw here, even if the item or its picture clip is missing,
        // so the draws that follow don't depend on the art.
        if (auto* mc = it->child<eng::Clip>("mc")) mc->gotoAndStop(cg::picture(category, engine_.random().next()));
        else (void)engine_.random().next();
        falls_[static_cast<std::size_t>(k)] = {true, engine_.time().clock().nowMs(), cg::level(level()).fallS * 1000};
    } else {
        (void)engine_.random().next();
    }
    // After ten drops only the categories are shuffled again; the items repeat in the same order.
    // An item's turn thus returns after ten drop intervals, 7.5 s at the fastest level, long after
    // its 1 s fall.
    if (++next_ >= cg::kItems) {
        next_ = 0;
        suffleArray(categories_, engine_.random());
    }
    dropTimer_ = engine_.time().delay(cg::level(level()).dropMs, [this] { drop(); });
}

// Stops the cart and further drops but leaves falls_ and its frame task alone, so goods already in
// the air go on falling.
void catchGameClass::levelTime() {
    levelTimer_.reset();
    cartOn_ = false;
    first_.reset();
    dropTimer_.reset();
    levelWon();
}

void catchGameClass::stepCart() {
    // The release is noticed by asking the pointer each frame, so letting go counts wherever the
    // finger is by then.
    if (steering_ && !engine_.pointer().isDown(0)) steering_ = false;
    if (!cartOn_ || ending()) return;
    auto* car = part("mcCar");
    if (car == nullptr) return;
    // A held press leads; the tilt takes over again when it is let go.
    if (steering_ && car->parent() != nullptr) {
        // The pointer is in stage space and the cart's x in its parent's, so the point is
        // converted first.
        car->setX(cg::cartFollow(car->x(), car->parent()->globalToLocal(engine_.pointer().position(0)).x));
        return;
    }
    if (reading_) car->setX(cg::cartStep(car->x(), ax_));
}

void catchGameClass::stepFalls() {
    const double now = engine_.time().clock().nowMs();
    for (const int k : order_) {
        // Checked before each item, because judge() inside this loop can take the last life.
        if (lost() || over()) return;
        Fall& f = falls_[static_cast<std::size_t>(k)];
        if (!f.on) continue;
        auto* it = item(k);
        if (it == nullptr) {
            f.on = false;
            continue;
        }
        const double t = f.durationMs > 0 ? (now - f.startMs) / f.durationMs : 1.0;
        it->setY(cg::fallY(rest_[static_cast<std::size_t>(k)].y, t));
        // Judged before the fall is ended, so an item that arrives in this frame is still seen at
        // the floor line.
        judge();
        // judge() may have caught this very item and ended its fall already, hence the second look
        // at f.on.
        if (f.on && t >= 1) endFall(k);
    }
}

// Hides the item and puts it back at its rest, ready for its next turn.
void catchGameClass::endFall(int k) {
    Fall& f = falls_[static_cast<std::size_t>(k)];
    f.on = false;
    if (auto* it = item(k)) {
        it->setAlpha(0);
        const eng::Point home = rest_[static_cast<std::size_t>(k)];
        it->setPosition(home.x, home.y);
    }
}

void catchGameClass::judge() {
    auto* car = part("mcCar");
    auto* cartHit = car != nullptr ? car->childByName("mcHit") : nullptr;
    auto* floor = part("mcHit2");
    // Without both hit areas nothing can be caught or missed in this frame.
    if (cartHit == nullptr || floor == nullptr) return;
    std::vector<cg::Seen> seen;
    seen.reserve(cg::kItems);
    for (const int k : order_) {
        auto* it = item(k);
        if (it == nullptr) continue;
        auto* hit = it->childByName("mcHit");
        // Alpha exactly 1 marks an item not yet judged; bounds without a target space are in stage
        // space, so items, cart and floor can be compared.
        seen.push_back({k, it->alpha() == 1.0 && falls_[static_cast<std::size_t>(k)].on,
                        (hit != nullptr ? hit : it)->bounds(nullptr)});
    }
    for (const cg::Call& call : cg::judge(seen, cartHit->bounds(nullptr), floor->bounds(nullptr), lives())) {
        if (call.verdict == cg::Verdict::Caught) {
            endFall(call.item);
            (void)effects_.play("catchPrindeOb");
            continue;
        }
        // The slightly lower alpha takes a missed item out of later judging. It goes on falling in
        // view but can't cost a second life.
        if (auto* it = item(call.item)) it->setAlpha(0.9);
        loseLife();
        // The last life's miss sound is the frame's: it ends the game when it completes.
        if (!lost()) (void)effects_.play("catchPierdeOb");
    }
}

}  // namespace game
