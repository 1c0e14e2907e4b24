/*
 * Deals a table of covered pictures for each level and runs the pair matching. A press goes
 * through onCover(), two flips and faceUp() to compare(), which either keeps the pair or sends it
 * through turnBack() and coversBack(). live_ gates presses, turned_ holds the one or two cards in
 * play, and pending_ counts flips still running on the way back. Tweens may finish after the game
 * has ended, so their callbacks check ending() first.
 */
#include "game/reusables/minigames/memoGameClass.hpp"

#include <algorithm>
#include <numeric>

#include "engine/app/Engine.hpp"
#include "game/reusables/suffleArrayClass.hpp"

namespace game {

memoGameClass::memoGameClass(eng::Engine& engine, VarClass& vars, eng::DisplayObject& root)
    : levelGameClass(engine, vars, root, "memoGameClass", Rules{"memoryGame", {30, 60, 110, 200}, true, "sad_face", false}) {}

std::vector<int> memoGameClass::pictures() const {
    std::vector<int> out;
    out.reserve(cards_.size());
    for (const Card& c : cards_) out.push_back(c.picture);
    return out;
}

void memoGameClass::startLevel(int /*level*/) { startMemoryGame(); }

void memoGameClass::startMemoryGame() {
    // The old listeners go before the cards, since they refer to cards by index.
    covers_.clear();
    cards_.clear();
    turned_.clear();
    pairs_ = 0;
    pending_ = 0;
    const int layout = level() + 1;
    const int count = memo::cardCount(level());
    auto* table = part("mcCarti");
    // Layouts count from 1, so level 0 uses frame 1. The table is moved there before its children
    // are looked up by that layout's names.
    if (table != nullptr) table->gotoAndStop(layout);
    for (int k = 1; k <= count; ++k) {
        Card c;
        if (table != nullptr) {
            c.face = table->child<eng::Clip>(memo::faceName(k, layout));
            c.cover = table->child<eng::Clip>(memo::coverName(k, layout));
        }
        cards_.push_back(std::move(c));
    }
    // Two separate shuffles feed the deal: one of the pictures, one of the card indexes 0 … count
    // - 1.
    suffleArray(pictureOrder_, engine_.random());
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    suffleArray(order, engine_.random());
    const std::vector<int> dealt = memo::deal(pictureOrder_, order);
    for (std::size_t k = 0; k < cards_.size(); ++k) {
        Card& c = cards_[k];
        c.picture = dealt[k];
        if (c.face != nullptr) {
            c.face->gotoAndStop(c.picture);
            c.face->setScaleX(1);
            // The face takes no touches, leaving presses to the cover.
            c.face->setTouchEnabled(false);
        }
        if (c.cover != nullptr) {
            c.cover->setScaleX(1);
            covers_.push_back(c.cover->on(eng::events::MouseDown, [this, k](eng::Event&) { onCover(k); }));
        }
    }
    setLive(true);
}

// The close button follows the cards: both are off while a mismatch is shown and turned back.
void memoGameClass::setLive(bool live) {
    live_ = live && !ending();
    for (const Card& c : cards_)
        if (c.cover != nullptr) c.cover->buttonMode = live_ && !c.matched;
    setCloseLive(live_);
}

void memoGameClass::stopControls() {
    live_ = false;
    covers_.clear();
    for (const Card& c : cards_)
        if (c.cover != nullptr) c.cover->buttonMode = false;
}

// A missing clip counts as already flipped: done runs at once, so the chain and the pending_ count
// still complete.
void memoGameClass::flip(eng::Clip* clip, double to, std::function<void()> done) {
    if (clip == nullptr) {
        if (done) done();
        return;
    }
    eng::Tween t;
    t.durationS = memo::kFlipS;
    t.easing = eng::Easing::QuadOut;
    t.to = {{eng::TweenProp::ScaleX, to}};
    t.onComplete = std::move(done);
    tween(*clip, std::move(t));
}

void memoGameClass::onCover(std::size_t k) {
    // A second card may be pressed while the first is still turning; a third is refused until the
    // two are settled.
    if (!live_ || ending() || k >= cards_.size() || turned_.size() >= 2) return;
    Card& c = cards_[k];
    // Only a cover lying on its face reacts: not one turning, not one of a pair.
    if (c.matched || std::find(turned_.begin(), turned_.end(), k) != turned_.end()) return;
    turned_.push_back(k);
    if (c.cover != nullptr) c.cover->buttonMode = false;
    // The face is narrowed before the cover starts to shrink, so the picture appears only in the
    // second half of the turn.
    if (c.face != nullptr) c.face->setScaleX(0);
    flip(c.cover.get(), 0, [this, k] {
        if (ending() || k >= cards_.size()) return;
        flip(cards_[k].face.get(), 1, [this, k] { faceUp(k); });
    });
}

void memoGameClass::faceUp(std::size_t k) {
    if (ending() || k >= cards_.size()) return;
    cards_[k].up = true;
    // A pair is compared once, when its later face is up.
    if (turned_.size() == 2 && cards_[turned_[0]].up && cards_[turned_[1]].up) compare();
}

void memoGameClass::compare() {
    Card& a = cards_[turned_[0]];
    Card& b = cards_[turned_[1]];
    if (a.picture == b.picture) {
        a.matched = b.matched = true;
        // Emptied at once on a match, so the next card can be pressed without a wait; live_ stays
        // true.
        turned_.clear();
        ++pairs_;
        // With 8 cards, the fourth pair gives 8 >= 8 and wins the level. Controls go off first and
        // come back when the next level is dealt.
        if (pairs_ * 2 >= static_cast<int>(cards_.size())) {
            setLive(false);
            levelWon();
        }
        return;
    }
    setLive(false);
    after(memo::kMismatchMs, [this] { turnBack(); });
}

void memoGameClass::turnBack() {
    if (ending()) return;
    // Set before the first flip, because a missing face calls back immediately. With two cards the
    // first callback leaves 1 and returns; the second reaches 0 and brings the covers back.
    pending_ = static_cast<int>(turned_.size());
    for (const std::size_t k : turned_) {
        cards_[k].up = false;
        flip(cards_[k].face.get(), 0, [this] {
            if (ending() || --pending_ > 0) return;
            coversBack();
        });
    }
}

// turned_ is kept until both covers are closed again, as it still names the cards to cover; only
// then do presses resume.
void memoGameClass::coversBack() {
    pending_ = static_cast<int>(turned_.size());
    for (const std::size_t k : turned_)
        flip(cards_[k].cover.get(), 1, [this] {
            if (ending() || --pending_ > 0) return;
            turned_.clear();
            setLive(true);
        });
}

}  // namespace game
