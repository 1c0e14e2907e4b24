/*
 * Runs a series of quick reaction events, one after another, starting from construction. Each
 * event picks a kind, then either launches balloons one by one on a timer or shows a pair of touch
 * targets. Success and completion are separate: a success pays by a flying coin, while an event
 * ends only when its balloons have all finished, hit or missed, or its targets are won or time
 * out. The next event starts from a zero-delay timer, and the last one ends the game. Balloon
 * callbacks hold references into the balloon list, so that list is emptied only when a new event
 * starts.
 */
#include "game/reusables/minigames/quickTimeEventClass.hpp"

#include <algorithm>

#include "engine/app/Engine.hpp"
#include "game/reusables/DisplayHelpers.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/reusables/suffleArrayClass.hpp"

namespace game {

namespace {
constexpr double kPopS = 0.5;
constexpr double kPopScale = 1.2;
constexpr double kTargetFadeS = 0.2;
// Measured in the coordinates of the box that holds the falling clip, not on the stage.
constexpr double kBoxFallTo = 800;
constexpr int kBurstRemoveFrame = 6;

// Accepts a null parent, so lookups can be chained without testing each step.
eng::Clip* clipIn(eng::DisplayObject* parent, std::string_view name) {
    return parent != nullptr ? parent->child<eng::Clip>(name) : nullptr;
}
}  // namespace

quickTimeEventClass::quickTimeEventClass(eng::Engine& engine, VarClass& vars, eng::DisplayObject& root)
    : minigameClass(engine, vars, root, "quickTimeEventClass") {
    auto screen = engine_.library().create("mcQuickTime", "mcQuickTime");
    screen_ = screen.get();
    addChild(std::move(screen));
    // The hints are the art's; the game never shows them.
    for (const char* hint : {"mcSageata", "animSwipe"})
        if (auto* h = screen_->child<eng::Clip>(hint)) {
            h->gotoAndStop(1);
            h->setVisible(false);
            h->setTouchEnabled(false);
            h->setChildrenTouchEnabled(false);
        }
    // The first four events take their kinds from this shuffled list in order; later ones are
    // drawn one at a time.
    suffleArray(kinds_, engine_.random());
    startEvent();
}

// Balloons join the list only when launched, so one still waiting reports 0 taps, as does a
// negative index.
int quickTimeEventClass::taps(int balloon) const {
    return balloon >= 0 && balloon < static_cast<int>(balloons_.size()) ? balloons_[static_cast<std::size_t>(balloon)]->taps : 0;
}

// Adds the tokens this class keeps outside the base's lists. The balloons themselves stay, because
// the game can end inside a handler that still holds a reference to one.
void quickTimeEventClass::stopAll() {
    minigameClass::stopAll();
    for (auto& b : balloons_) {
        b->rise.reset();
        b->deflate.reset();
        b->press.reset();
        b->burstDone.reset();
    }
    launch_.reset();
    zone_.reset();
    swipeInput_.clear();
    swipeFrame_.reset();
    targets_.clear();
    limit_.reset();
}

// The parent test leaves alone a clip that is already off the display, so two endings of one
// balloon do not dispose of it twice.
void quickTimeEventClass::remove(eng::DisplayObject* e) {
    if (e != nullptr && e->parent() != nullptr) engine_.stage().removeAndDispose(*e);
}

quickTimeEventClass::Balloon* quickTimeEventClass::find(const eng::Clip* clip) {
    for (auto& b : balloons_)
        if (b->clip.get() == clip) return b.get();
    return nullptr;
}

// --- the run of events -------------------------------------------------------------------------

void quickTimeEventClass::startEvent() {
    if (screen_ == nullptr) return;
    // Coins still in flight lose their picture here but pay all the same.
    dropFlyingCoins(*screen_);
    previous_ = kind_;
    if (n_ < 4) kind_ = static_cast<qte::Kind>(kinds_[static_cast<std::size_t>(n_)]);
    else kind_ = qte::nextKind(previous_, engine_.random().next());
    count_ = 1;
    if (kind_ != qte::Kind::MultiTouch) {
        // The draw is made for multi-tap as well, although the count then becomes 3; moving it
        // would change the random numbers that follow. Multi-touch keeps a count of 1 and launches
        // no balloon.
        count_ = qte::balloonCount(engine_.random().next());
        if (kind_ == qte::Kind::MultiTap) count_ = 3;
    }
    launched_ = 0;
    finished_ = 0;
    successes_ = 0;
    eventOver_ = false;
    // Destroying the balloons also drops their tokens, so no callback is left holding a reference
    // to one.
    balloons_.clear();
    held_ = {false, false};
    switch (kind_) {
        case qte::Kind::Tap:
            suffleArray(columns_, engine_.random());
            // Only the tap event needs a test on each frame, to know whether a balloon is inside
            // its circle.
            zone_ = engine_.time().eachFrame([this] { zoneStep(); });
            scheduleLaunch(qte::kFirstLaunchMs, qte::kTapSpacingMs);
            break;
        case qte::Kind::Swipe:
            suffleArray(columns_, engine_.random());
            swipeInput_.push_back(screen_->on(eng::events::MouseDown, [this](eng::Event&) { onSwipePress(); }));
            // Any release ends the press's test, wherever the finger left the screen.
            swipeInput_.push_back(engine_.stage().on(eng::events::MouseUp, [this](eng::Event&) { swipeFrame_.reset(); }));
            scheduleLaunch(qte::kFirstLaunchMs, qte::kSwipeSpacingMs);
            break;
        case qte::Kind::MultiTap:
            suffleArray(columns_, engine_.random());
            scheduleLaunch(qte::kFirstLaunchMs, qte::kSwipeSpacingMs);
            break;
        case qte::Kind::MultiTouch:
            eventMultiTouch();
            break;
    }
}

void quickTimeEventClass::scheduleLaunch(double ms, double spacingMs) {
    // The first wait can differ from the gap between launches, so the gap is remembered for
    // launch() to schedule the next one.
    spacingMs_ = spacingMs;
    launch_ = engine_.time().delay(ms, [this] { launch(); });
}

void quickTimeEventClass::launch() {
    if (screen_ == nullptr || launched_ >= count_) return;
    // The launch number picks the column, so successive balloons take successive entries of the
    // shuffled list. The list must hold at least count_ entries.
    const double x = qte::columnX(columns_[static_cast<std::size_t>(launched_)]);
    ++launched_;
    // Each balloon is allocated on its own so that its address stays put when the vector grows;
    // the callbacks capture it by reference.
    balloons_.push_back(std::make_unique<Balloon>());
    Balloon& b = *balloons_.back();
    switch (kind_) {
        case qte::Kind::Tap: launchTap(b, x); break;
        case qte::Kind::Swipe: launchSwipe(b, x); break;
        case qte::Kind::MultiTap: launchMultiTap(b, x); break;
        case qte::Kind::MultiTouch: break;
    }
    if (launched_ < count_) scheduleLaunch(spacingMs_, spacingMs_);
}

// Pays without finishing the balloon: a cut or popped one still has to play out before it counts
// as done.
void quickTimeEventClass::success(double x, double y) {
    ++successes_;
    if (screen_ != nullptr) flyCoin(*screen_, x, y, qte::kReward);
}

void quickTimeEventClass::finishBalloon(Balloon& b) {
    // Several paths can report the same balloon, so only the first report counts. The total is
    // compared with the planned count and not with the balloons launched so far, so an event of
    // three does not end when the first is done before the second appears.
    if (b.finished || eventOver_) return;
    b.finished = true;
    b.rise.reset();
    b.deflate.reset();
    b.press.reset();
    if (++finished_ >= count_) finishEvent();
}

void quickTimeEventClass::finishEvent() {
    if (eventOver_) return;
    eventOver_ = true;
    swipeInput_.clear();
    swipeFrame_.reset();
    zone_.reset();
    launch_.reset();
    targets_.clear();
    limit_.reset();
    // n_ counts from 0, so the last event has n_ equal to kEvents - 1. Coins of that event still
    // pay after the game has ended, as their timers are not the game's.
    if (n_ + 1 >= qte::kEvents) {
        sendFinalGame();
        return;
    }
    ++n_;
    // Handlers of the event just over may still be on the call stack: the balloons they hold
    // go with the next event's start, which runs once this one has returned.
    after(0, [this] { startEvent(); });
}

// --- tap -----------------------------------------------------------------------------------------

void quickTimeEventClass::launchTap(Balloon& b, double x) {
    const int h = qte::circleStep(engine_.random().next());
    auto circle = engine_.library().create("mcCerc", "mcCerc");
    // The circle shares the balloon's column, so a straight rise passes through it. It is added
    // before the balloon, which is therefore drawn over it.
    circle->setPosition(x, qte::circleY(h));
    circle->setTouchEnabled(false);
    circle->setChildrenTouchEnabled(false);
    circle->gotoAndStop(1);
    b.circle = circle.get();
    screen_->addChild(std::move(circle));
    auto balloon = engine_.library().create("mcBalon", "mcBalon");
    balloon->setPosition(x, qte::kStartY);
    // One balloon picture serves the three balloon events, so each launch hides the parts its own
    // event does not use.
    if (auto* box = clipIn(balloon.get(), "mcCutie")) box->setAlpha(0);
    if (auto* ring = clipIn(balloon.get(), "mcCerc")) ring->setAlpha(0);
    b.clip = balloon.get();
    b.pressable = true;
    b.press = balloon->on(eng::events::MouseDown, [this, &b](eng::Event&) { onTapPress(b); });
    screen_->addChild(std::move(balloon));
    eng::Tween rise;
    rise.durationS = qte::tapRiseSeconds(n_);
    rise.to = {{eng::TweenProp::Y, qte::kEndY}};
    // Reaching the top means there was no successful press: the balloon is finished without pay. A
    // good press cancels this tween before it can complete.
    rise.onComplete = [this, &b] {
        remove(b.clip.get());
        remove(b.circle.get());
        finishBalloon(b);
    };
    b.rise = engine_.time().animate(*b.clip, std::move(rise));
}

void quickTimeEventClass::zoneStep() {
    for (auto& b : balloons_) {
        // A judged balloon is skipped, so its circle keeps the frame it had when pressed.
        if (b->judged || b->clip == nullptr || b->circle == nullptr) continue;
        auto* bh = b->clip->childByName("mcHit");
        auto* ch = b->circle->childByName("mcHit");
        const bool in = bh != nullptr && ch != nullptr && bh->hitTestObject(*ch);
        b->inZone = in;
        b->circle->gotoAndStop(in ? 2 : 1);
    }
}

// A balloon gets one try. A press outside the circle hides the circle and lets the balloon rise
// on, so it finishes through its rise; a press inside stops the rise and finishes through the pop.
void quickTimeEventClass::onTapPress(Balloon& b) {
    if (b.judged || !b.pressable || b.clip == nullptr) return;
    b.judged = true;
    b.pressable = false;
    b.press.reset();
    // Uses the answer of the last frame step, which is also what the circle's frame showed the
    // player; nothing is measured anew at the press.
    if (!b.inZone) {
        hide(b.circle.get());
        return;
    }
    b.rise.reset();
    auto pop = [] {
        eng::Tween t;
        t.durationS = kPopS;
        t.to = {{eng::TweenProp::ScaleX, kPopScale}, {eng::TweenProp::ScaleY, kPopScale}, {eng::TweenProp::Alpha, 0}};
        return t;
    };
    if (b.circle != nullptr) tween(*b.circle, pop());
    eng::Tween balloonPop = pop();
    balloonPop.onComplete = [this, &b] {
        remove(b.clip.get());
        remove(b.circle.get());
        finishBalloon(b);
    };
    // Takes over the slot of the stopped rise, so whatever cancels a balloon's movement also
    // cancels its pop.
    b.rise = engine_.time().animate(*b.clip, std::move(balloonPop));
    (void)effects_.play("tapBalon");
    // The rise has stopped and the clip is removed only when the pop ends, so the coin starts
    // where the balloon was hit.
    success(b.clip->x(), b.clip->y());
}

// --- zig-zag -------------------------------------------------------------------------------------

void quickTimeEventClass::leg(Balloon& b) {
    if (b.clip == nullptr) return;
    // The next point follows from the current position alone; no leg number is kept. Each finished
    // leg asks again from where it stopped, until one is marked last.
    const qte::Leg next = qte::nextLeg(b.clip->x(), b.clip->y());
    // On its last leg a multi-tap balloon takes no more presses. The call stops the deflating of
    // all balloons, not just this one.
    if (next.last && kind_ == qte::Kind::MultiTap) {
        b.pressable = false;
        stopDeflating();
    }
    eng::Tween t;
    t.durationS = qte::legSeconds(n_);
    t.to = {{eng::TweenProp::X, next.x}, {eng::TweenProp::Y, next.y}};
    // At the end of the last leg the balloon finishes whether or not it was paid for, so a swiped
    // balloon counts as done only here.
    t.onComplete = [this, &b, last = next.last] {
        if (!last) {
            leg(b);
            return;
        }
        remove(b.clip.get());
        finishBalloon(b);
    };
    b.rise = engine_.time().animate(*b.clip, std::move(t));
}

// --- swipe ---------------------------------------------------------------------------------------

void quickTimeEventClass::launchSwipe(Balloon& b, double x) {
    auto balloon = engine_.library().create("mcBalon", "mcBalon");
    balloon->setPosition(x, qte::kStartY);
    if (auto* box = clipIn(balloon.get(), "mcCutie")) {
        box->setAlpha(1);
        if (auto* mc = clipIn(box, "mc")) mc->gotoAndStop(1);
    }
    if (auto* ring = clipIn(balloon.get(), "mcCerc")) ring->setAlpha(0);
    b.clip = balloon.get();
    screen_->addChild(std::move(balloon));
    leg(b);
}

void quickTimeEventClass::onSwipePress() {
    if (eventOver_) return;
    // The frame step is registered before the immediate test, since a hit on the press itself
    // clears the registration. The other way round, it would stay active and one press could cut a
    // second box.
    swipeFrame_ = engine_.time().eachFrame([this] { swipeStep(); });
    swipeStep();
}

void quickTimeEventClass::swipeStep() {
    if (!engine_.pointer().isDown(0)) {
        swipeFrame_.reset();
        return;
    }
    const eng::Point p = engine_.pointer().position(0);
    for (auto& b : balloons_) {
        if (b->cut || b->clip == nullptr) continue;
        auto* box = clipIn(b->clip.get(), "mcCutie");
        auto* hit = box != nullptr ? box->childByName("mcHit") : nullptr;
        // Both the box's bounds and the pointer are taken in stage coordinates, so the balloon's
        // movement and scale are already included. The test is on the finger's current point, not
        // on the path since the last frame.
        if (hit == nullptr || !hit->bounds(nullptr).contains(p)) continue;
        // A cut box pays once: a later press tests the boxes still hanging.
        b->cut = true;
        // Ends the test for this press, so each press cuts at most one box; the player must lift
        // and press again for the next.
        swipeFrame_.reset();
        (void)effects_.play("swipeSfoara");
        if (auto* mc = clipIn(box, "mc")) {
            mc->gotoAndStop(2);
            eng::Tween fall;
            fall.durationS = qte::boxFallSeconds(n_);
            fall.to = {{eng::TweenProp::Y, kBoxFallTo}};
            tween(*mc, std::move(fall));
        }
        // The balloon's own position is lowered by kBoxDrop so that the coin starts nearer the box
        // than the balloon. The balloon itself keeps flying.
        success(b->clip->x(), b->clip->y() + qte::kBoxDrop);
        return;
    }
}

// --- multi-tap -----------------------------------------------------------------------------------

void quickTimeEventClass::launchMultiTap(Balloon& b, double x) {
    auto balloon = engine_.library().create("mcBalon", "mcBalon");
    balloon->setPosition(x, qte::kStartY);
    balloon->setVisible(true);
    balloon->setAlpha(1);
    if (auto* box = clipIn(balloon.get(), "mcCutie")) box->setAlpha(0);
    if (auto* burst = clipIn(balloon.get(), "mc")) burst->gotoAndStop(1);
    if (auto* ring = clipIn(balloon.get(), "mcCerc")) {
        ring->setAlpha(1);
        ring->gotoAndStop(2);
    }
    b.clip = balloon.get();
    b.pressable = true;
    b.press = balloon->on(eng::events::MouseDown, [this, &b](eng::Event&) { onMultiTap(b); });
    // A burst balloon has no movement tween left to finish it, so its end comes from this signal.
    b.burstDone = balloon->on("finalBalon", [this, &b](eng::Event&) { onBurstDone(b); });
    screen_->addChild(std::move(balloon));
    leg(b);
}

void quickTimeEventClass::stopDeflating() {
    for (auto& b : balloons_) b->deflate.reset();
}

void quickTimeEventClass::onMultiTap(Balloon& b) {
    if (!b.pressable || b.burst || b.clip == nullptr) return;
    // Stops every balloon's deflating, and only the one just tapped starts again below. A balloon
    // left for another keeps the taps it has until it is tapped again.
    stopDeflating();
    ++b.taps;
    // The size follows the tap count, so 3 taps give scale 1.3, and one tap lost brings it back to
    // 1.2.
    b.clip->setScale(1 + 0.1 * b.taps);
    if (b.taps < qte::kBurstTaps) {
        (void)effects_.play("multitapBalon");
        deflate(b);
        return;
    }
    // Further taps are refused and the flight stops, so the burst plays in place and the reward is
    // paid once.
    b.burst = true;
    b.pressable = false;
    b.rise.reset();
    if (auto* ring = clipIn(b.clip.get(), "mcCerc")) {
        ring->gotoAndStop(1);
        ring->setAlpha(0);
    }
    if (auto* burst = clipIn(b.clip.get(), "mc")) burst->play();
    (void)effects_.play("spargeBalon");
    success(b.clip->x(), b.clip->y());
}

void quickTimeEventClass::deflate(Balloon& b) {
    // Takes off one tap per delay and schedules itself again until none is left. The next tap on a
    // balloon cancels the wait, so quick tapping loses nothing.
    b.deflate = engine_.time().delay(qte::kDeflateMs, [this, &b] {
        if (b.taps <= 0 || b.clip == nullptr) return;
        --b.taps;
        b.clip->setScale(1 + 0.1 * b.taps);
        deflate(b);
    });
}

void quickTimeEventClass::onBurstDone(Balloon& b) {
    b.burstDone.reset();
    // Every balloon far into its burst goes now; each burst finishes its own balloon once,
    // also one whose own signal will never come because it went with another's.
    std::vector<Balloon*> gone;
    // The clips are gathered first and removed after, while the Balloon records stay alive, so
    // their pointers hold through the finishing below.
    for (auto& other : balloons_) {
        auto* burst = clipIn(other->clip.get(), "mc");
        if (burst != nullptr && burst->currentFrame() > kBurstRemoveFrame) gone.push_back(other.get());
    }
    for (Balloon* g : gone) remove(g->clip.get());
    finishBalloon(b);
    // This list may include b, whose second report is ignored. A balloon that is not marked as
    // burst is left to finish by its own route.
    for (Balloon* g : gone)
        if (g->burst) finishBalloon(*g);
}

// --- multi-touch ---------------------------------------------------------------------------------

void quickTimeEventClass::eventMultiTouch() {
    auto flash = engine_.library().create("mcFulgere", "mcFulgere");
    flash->setPosition(qte::kLightningX, qte::kLightningY);
    lightning_ = flash.get();
    (void)effects_.play("aparateFoto");
    // The targets stand at equal distances either side of the centre, and the rotation below turns
    // the whole picture, so they tilt as a pair.
    for (auto [name, x] : {std::pair{"mc1", -qte::kTargetX}, std::pair{"mc2", qte::kTargetX}})
        if (auto* t = clipIn(flash.get(), name)) {
            t->setX(x);
            t->setAlpha(1);
            if (auto* ring = clipIn(t, "mcCerc")) {
                ring->gotoAndStop(1);
                ring->setAlpha(1);
                ring->play();
            }
        }
    if (auto* f = clipIn(flash.get(), "mcF")) {
        f->setScaleX(1);
        f->setVisible(true);
        f->setTouchEnabled(false);
    }
    // Drawn in two statements to fix their order; as two arguments of one call, C++ would leave
    // open which is drawn first.
    const double uAngle = engine_.random().next();
    const double uSide = engine_.random().next();
    flash->setRotation(qte::tilt(uAngle, uSide));
    screen_->addChild(std::move(flash));
    limit_ = engine_.time().delay(qte::multiTouchLimitMs(n_), [this] { multiTouchTimedOut(); });
    targets_.clear();
    for (int i = 0; i < 2; ++i)
        if (auto* t = clipIn(lightning_.get(), i == 0 ? "mc1" : "mc2")) {
            targets_.push_back(t->on(eng::events::TouchBegin, [this, i](eng::Event&) { onTargetTouch(i); }));
            // Lifting a finger clears its flag, so touching one target after the other is not
            // enough: both must be held at the same moment.
            targets_.push_back(t->on(eng::events::TouchEnd, [this, i](eng::Event&) {
                held_[static_cast<std::size_t>(i)] = false;
            }));
        }
}

// The flags are per target, so it makes no difference which one is touched first.
void quickTimeEventClass::onTargetTouch(int target) {
    if (eventOver_ || lightning_ == nullptr) return;
    held_[static_cast<std::size_t>(target)] = true;
    if (held_[0] && held_[1]) multiTouchWon();
}

void quickTimeEventClass::multiTouchWon() {
    // The time limit goes first, so it cannot end the event while the targets are still fading.
    limit_.reset();
    targets_.clear();
    hide(clipIn(lightning_.get(), "mcF"));
    effects_.stop();
    eng::Clip* first = nullptr;
    for (const char* name : {"mc1", "mc2"})
        if (auto* t = clipIn(lightning_.get(), name)) {
            if (first == nullptr) first = t;
            eng::Tween fade;
            fade.durationS = kTargetFadeS;
            fade.to = {{eng::TweenProp::Alpha, 0}};
            // Both fades last equally long, but only the first one found carries the completion,
            // so the picture is removed and the event finished once.
            if (t == first)
                fade.onComplete = [this] {
                    remove(lightning_.get());
                    finishEvent();
                };
            tween(*t, std::move(fade));
        }
    success(qte::kLightningX, qte::kLightningY);
    // With no target there is no fade to wait for, so the event is closed directly.
    if (first == nullptr) {
        remove(lightning_.get());
        finishEvent();
    }
}

// Ends the event without a success, so nothing is paid. It calls finishEvent() directly because
// there is no balloon to count.
void quickTimeEventClass::multiTouchTimedOut() {
    targets_.clear();
    remove(lightning_.get());
    effects_.stop();
    finishEvent();
}

}  // namespace game
