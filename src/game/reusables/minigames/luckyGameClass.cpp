/*
 * Plays one round as a chain of tween and sound callbacks: opening() leads to openingDone(), which
 * arms the backs; pick() turns the chosen card, reveal() turns the others one by one, and pay()
 * credits the prize and ends the game. order_ is shuffled once and ties each card to its prize.
 * picking_ is true only from the end of the opening to the first pick. Missing art mostly shortens
 * the chain, since the next step is then called directly.
 */
#include "game/reusables/minigames/luckyGameClass.hpp"

#include "engine/app/Engine.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/reusables/minigames/minigameRules.hpp"
#include "game/reusables/suffleArrayClass.hpp"

namespace game {

luckyGameClass::luckyGameClass(eng::Engine& engine, VarClass& vars, eng::DisplayObject& root)
    : minigameClass(engine, vars, root, "luckyGameClass") {
    auto screen = engine_.library().create("luckyGame", "luckyGame");
    screen_ = screen.get();
    addChild(std::move(screen));
    vars_._baniG = 0;
    suffleArray(order_, engine_.random());
    for (int k = 1; k <= kCards; ++k) {
        if (auto* f = face(k)) {
            // The same number picks the face's frame here and the prize in pick(), so the card
            // shown and the coins paid agree.
            f->gotoAndStop(order_[static_cast<std::size_t>(k - 1)]);
            // Edge-on until picked or revealed: no prize shows through the fading backs.
            f->setScaleX(0);
            if (auto* mark = f->child<eng::Clip>("mc")) mark->gotoAndStop(1);
        }
        if (auto* b = back(k)) b->setAlpha(0);
    }
    opening();
}

eng::Clip* luckyGameClass::part(std::string_view name) const {
    return screen_ != nullptr ? screen_->child<eng::Clip>(name) : nullptr;
}

// The intro spins in for 1 s and the background fades in for 1 s. Then the intro drops for 2 s
// while backs 1 to 3 and then 4 to 6 fade in, 1 s a row, which makes 4 s in all.
void luckyGameClass::opening() {
    auto* intro = part("mcIntro");
    if (intro == nullptr) {
        openingDone();
        return;
    }
    eng::Tween spinIn;
    spinIn.durationS = 1;
    spinIn.easing = eng::Easing::BounceOut;
    spinIn.to = {{eng::TweenProp::Alpha, 1}, {eng::TweenProp::ScaleX, 1}, {eng::TweenProp::ScaleY, 1},
                 {eng::TweenProp::Rotation, 1080}};
    spinIn.onComplete = [this] {
        auto fadeBacks = [this](int from, std::function<void()> then) {
            for (int k = from; k < from + 3; ++k)
                if (auto* b = back(k)) {
                    eng::Tween in;
                    in.durationS = 1;
                    in.easing = eng::Easing::QuadOut;
                    in.to = {{eng::TweenProp::Alpha, 1}};
                    // The three fades of a row run together, so one callback, on the last back, is
                    // enough to start the next row.
                    if (k == from + 2) in.onComplete = then;
                    tween(*b, std::move(in));
                }
        };
        eng::Tween bg;
        bg.durationS = 1;
        bg.easing = eng::Easing::QuadOut;
        bg.to = {{eng::TweenProp::Alpha, 1}};
        bg.onComplete = [this, fadeBacks] {
            auto* i = part("mcIntro");
            if (i == nullptr) {
                openingDone();
                return;
            }
            eng::Tween down;
            down.durationS = 2;
            down.easing = eng::Easing::BackIn;
            down.to = {{eng::TweenProp::Y, 700}};
            down.onComplete = [this] { openingDone(); };
            tween(*i, std::move(down));
            fadeBacks(1, [fadeBacks] { fadeBacks(4, {}); });
        };
        // With no background to fade, its follow-up runs at once and the opening goes on.
        if (auto* b = part("mcBg")) tween(*b, std::move(bg));
        else bg.onComplete();
    };
    tween(*intro, std::move(spinIn));
}

void luckyGameClass::openingDone() {
    for (int k = 1; k <= kCards; ++k)
        if (auto* f = face(k)) {
            // The faces become opaque while still at zero width, so nothing shows until turn()
            // widens them.
            f->setAlpha(1);
            f->setScaleX(0);
        }
    if (auto* intro = part("mcIntro")) engine_.stage().removeAndDispose(*intro);
    picking_ = true;
    for (int k = 1; k <= kCards; ++k)
        if (auto* b = back(k)) {
            b->buttonMode = true;
            listen(*b, eng::events::MouseDown, [this, k](eng::Event&) { pick(k); });
        }
}

void luckyGameClass::pick(int card) {
    if (!picking_) return;
    // The press listeners stay attached; this flag is what turns later presses away.
    picking_ = false;
    for (int k = 1; k <= kCards; ++k)
        if (auto* b = back(k)) b->buttonMode = false;
    (void)effects_.play("clickValizaCarte");
    picked_ = card;
    turn(card, true, [this, card] {
        // Set once the card is face up. If card 3 was picked and order_ holds 5 at index 2, the
        // prize is luckyPrize(5).
        vars_._baniG = minigames::luckyPrize(order_[static_cast<std::size_t>(card - 1)]);
        (void)sounds_.playThen("corectBeep", [this] { reveal(1); });
    });
}

// Narrows the back to nothing, then widens the face from nothing, 0.15 s each. mark moves the
// face's inner clip to its second frame, which only the picked card gets. If either clip is
// missing, then still runs, so the chain does not stop.
void luckyGameClass::turn(int card, bool mark, std::function<void()> then) {
    auto* b = back(card);
    if (b == nullptr) {
        if (then) then();
        return;
    }
    eng::Tween edge;
    edge.durationS = kTurnS;
    edge.easing = eng::Easing::QuadOut;
    edge.to = {{eng::TweenProp::ScaleX, 0}};
    edge.onComplete = [this, card, mark, then = std::move(then)] {
        auto* f = face(card);
        if (f == nullptr) {
            if (then) then();
            return;
        }
        f->setScaleX(0);
        if (mark)
            if (auto* m = f->child<eng::Clip>("mc")) m->gotoAndStop(2);
        eng::Tween up;
        up.durationS = kTurnS;
        up.to = {{eng::TweenProp::ScaleX, 1}};
        // Copied rather than moved, because a capture is const inside a lambda that is not
        // mutable.
        up.onComplete = then;
        tween(*f, std::move(up));
    };
    tween(*b, std::move(edge));
}

// Each turn's end calls this for the next card, skipping the picked one. After picking 3 the order
// is 1, 2, 4, 5, 6; after picking 6 the skip gives 7, which goes straight to pay().
void luckyGameClass::reveal(int next) {
    if (next == picked_) ++next;
    if (next > kCards) {
        pay();
        return;
    }
    turn(next, false, [this, next] { reveal(next + 1); });
}

void luckyGameClass::pay() {
    // The prize is credited before the sound; the screen goes and the end is reported only when
    // the sound has finished.
    credit(vars_._baniG);
    bounceCounter(engine_, vars_, 1.3, 1.3);
    (void)sounds_.playThen("iei_ban", [this] {
        if (screen_ != nullptr) engine_.stage().removeAndDispose(*screen_);
        screen_.reset();
        sendFinalGame();
    });
}

}  // namespace game
