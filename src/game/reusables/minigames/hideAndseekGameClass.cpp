/*
 * Runs a deal as a chain of signals: deal() plays the hiding, hidden() shuffles the cup order,
 * runSwap() and swapped() alternate until the level's swap count is reached, then showPicks() arms
 * the cups and onPick() judges the press. wait_ holds the single signal being waited for, and each
 * stage replaces or drops it. The ball is followed as a number in ball_, not read from the
 * display. Callbacks check ending() first, so a late signal or sound starts nothing once the game
 * is over.
 */
#include "game/reusables/minigames/hideAndseekGameClass.hpp"

#include "engine/app/Engine.hpp"
#include "game/reusables/suffleArrayClass.hpp"

namespace game {

namespace {
constexpr const char* kHidden = "gataBila";
constexpr const char* kMoved = "gataBol";
}  // namespace

hideAndseekGameClass::hideAndseekGameClass(eng::Engine& engine, VarClass& vars, eng::DisplayObject& root)
    : levelGameClass(engine, vars, root, "hideAndseekGameClass",
                     Rules{"hideGame", {30, 60, 110, 250}, false, "gresitBeep", false}) {}

eng::Clip* hideAndseekGameClass::cup(const char* prefix, int k) const {
    auto* s = stageClip();
    return s != nullptr ? s->child<eng::Clip>(prefix + std::to_string(k)) : nullptr;
}

// The argument is not needed: the frame sets level() before this call, and swapped() reads it from
// there.
void hideAndseekGameClass::startLevel(int /*level*/) {
    correct_ = 0;
    deal();
}

void hideAndseekGameClass::stopControls() {
    picking_ = false;
    // Dropping the awaited signal breaks the chain, so no further swap starts.
    wait_.reset();
    picks_.clear();
    for (int k = 0; k < hide::kCups; ++k)
        if (auto* c = cup("bolR_", k)) c->buttonMode = false;
}

void hideAndseekGameClass::deal() {
    if (ending()) return;
    picks_.clear();
    picking_ = false;
    setCloseLive(false);
    ball_ = 0;
    swapsDone_ = 0;
    auto* s = stageClip();
    if (s == nullptr) return;
    // The listener is in place before the clip plays, so the signal cannot come too early to be
    // heard.
    wait_ = s->on(kHidden, [this](eng::Event&) { hidden(); });
    s->gotoAndPlay(hide::kHideFrom);
}

void hideAndseekGameClass::hidden() {
    wait_.reset();
    if (ending()) return;
    suffleArray(order_, engine_.random());
    runSwap();
}

void hideAndseekGameClass::runSwap() {
    // Swaps count from 1 in the rules. With order_ {2, 0, 1}, swap 2 takes positions 1 and 2, so
    // cups 0 and 1: a ball at 0 goes to 1, and the clips go to states 2 and 5.
    const int j = swapsDone_ + 1;
    if (hide::reshuffleBefore(j)) suffleArray(order_, engine_.random());
    const auto at = hide::positions(j);
    const int a = order_[static_cast<std::size_t>(at[0])];
    const int b = order_[static_cast<std::size_t>(at[1])];
    ball_ = hide::ballAfter(ball_, a, b);
    auto* cupA = cup("bol_", a);
    auto* cupB = cup("bol_", b);
    if (cupB != nullptr) cupB->gotoAndStop(hide::moveState(b, a));
    // Without the first cup no signal would come, so the swap counts as done at once.
    if (cupA == nullptr) {
        swapped();
        return;
    }
    // Only the first cup's signal ends the swap; the other's is not waited on.
    wait_ = cupA->on(kMoved, [this](eng::Event&) { swapped(); });
    cupA->gotoAndStop(hide::moveState(a, b));
}

void hideAndseekGameClass::swapped() {
    wait_.reset();
    if (ending()) return;
    ++swapsDone_;
    // The clips go back to rest at their own places; only ball_ remembers what the swap changed.
    for (int k = 0; k < hide::kCups; ++k)
        if (auto* c = cup("bol_", k)) c->gotoAndStop(1);
    // At level 2 with one right pick this gives 7 swaps, with fresh shuffles before the fourth and
    // seventh.
    if (swapsDone_ < hide::swaps(level(), correct_)) {
        runSwap();
        return;
    }
    showPicks();
}

void hideAndseekGameClass::showPicks() {
    auto* s = stageClip();
    if (s != nullptr) s->gotoAndStop(hide::kPickFrame);
    picks_.clear();
    for (int k = 0; k < hide::kCups; ++k)
        if (auto* c = cup("bolR_", k)) {
            c->gotoAndStop(1);
            c->buttonMode = true;
            picks_.push_back(c->on(eng::events::MouseDown, [this, k](eng::Event&) { onPick(k); }));
        }
    picking_ = true;
    setCloseLive(true);
}

void hideAndseekGameClass::onPick(int k) {
    if (!picking_ || ending()) return;
    // Cleared before the sound plays, so a second press during it is ignored.
    picking_ = false;
    setCloseLive(false);
    for (int c = 0; c < hide::kCups; ++c)
        if (auto* r = cup("bolR_", c)) r->buttonMode = false;
    auto* picked = cup("bolR_", k);
    if (k == ball_) {
        if (picked != nullptr) picked->gotoAndStop(3);
        // Raised before the next deal, whose swap count depends on it.
        ++correct_;
        (void)sounds_.playThen("corectBeep", [this] {
            if (ending()) return;
            if (correct_ < hide::kStreak) {
                deal();
                return;
            }
            levelWon();
        });
        return;
    }
    if (picked != nullptr) picked->gotoAndStop(2);
    loseLife();
    if (lost()) return;  // the frame plays the wrong-pick sound and ends the game
    (void)sounds_.playThen("gresitBeep", [this] {
        if (ending()) return;
        correct_ = 0;
        deal();
    });
}

}  // namespace game
