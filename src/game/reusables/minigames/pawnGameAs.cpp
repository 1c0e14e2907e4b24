/*
 * Plays the pawn board on six fixed clips. A clip's frame is the number it shows and its alpha
 * tells whether a pawn stands there, so the display itself is the board's state. A press locks the
 * controls, the rules choose a destination, and the clip slides over; on arrival the number is
 * handed to the destination clip and the slid clip returns home, empty. The board is then either
 * solved, which wins the level, or unlocked for the next press.
 */
#include "game/reusables/minigames/pawnGameAs.hpp"

#include "engine/app/Engine.hpp"
#include "game/reusables/suffleArrayClass.hpp"

namespace game {

pawnGameAs::pawnGameAs(eng::Engine& engine, VarClass& vars, eng::DisplayObject& root)
    : levelGameClass(engine, vars, root, "pawnGameAs", Rules{"pawnGame", {30, 60, 110, 150}, true, "sad_face", false}) {}

eng::Clip* pawnGameAs::place(int k) const { return part("p_" + std::to_string(k)); }

std::array<int, pawns::kPlaces> pawnGameAs::numbers() const {
    std::array<int, pawns::kPlaces> out{};
    for (int k = 0; k < pawns::kPlaces; ++k)
        if (auto* p = place(k)) out[static_cast<std::size_t>(k)] = p->currentFrame();
    return out;
}

std::array<bool, pawns::kPlaces> pawnGameAs::occupied() const {
    std::array<bool, pawns::kPlaces> out{};
    // A missing place counts as taken, so nothing is ever sent to it.
    for (int k = 0; k < pawns::kPlaces; ++k) {
        auto* p = place(k);
        out[static_cast<std::size_t>(k)] = p == nullptr || p->alpha() >= 1;
    }
    return out;
}

void pawnGameAs::startLevel(int /*level*/) { startPawnGame(); }

void pawnGameAs::startPawnGame() {
    // Home positions are read once, before the first slide. Arrivals put each clip back home, so
    // the same reading serves the later levels.
    if (!restTaken_) {
        restTaken_ = true;
        for (int k = 0; k < pawns::kPlaces; ++k)
            if (auto* p = place(k)) rest_[static_cast<std::size_t>(k)] = {p->x(), p->y()};
        places_.clear();
        for (int k = 0; k < pawns::kPlaces; ++k)
            if (auto* p = place(k)) places_.push_back(p->on(eng::events::MouseDown, [this, k](eng::Event&) { onPlace(k); }));
    }
    std::array<int, pawns::kRing> o{0, 1, 2, 3, 4};
    suffleArray(o, engine_.random());
    const auto ring = pawns::deal(level(), o);
    // Only the ring is dealt; the hub keeps its frame and no alpha is changed here.
    for (int k = 0; k < pawns::kRing; ++k)
        if (auto* p = place(k)) p->gotoAndStop(ring[static_cast<std::size_t>(k)]);
    setLive(true);
}

void pawnGameAs::setLive(bool live) {
    // An ending level overrides a request to go live, so a late call cannot wake the board. The
    // close button follows the same state.
    live_ = live && !ending();
    const auto taken = occupied();
    for (int k = 0; k < pawns::kPlaces; ++k)
        if (auto* p = place(k)) p->buttonMode = live_ && taken[static_cast<std::size_t>(k)];
    setCloseLive(live_);
}

void pawnGameAs::stopControls() {
    live_ = false;
    places_.clear();
    for (int k = 0; k < pawns::kPlaces; ++k)
        if (auto* p = place(k)) p->buttonMode = false;
}

void pawnGameAs::onPlace(int t) {
    if (!live_ || moving_ || ending()) return;
    auto* from = place(t);
    if (from == nullptr || from->alpha() < 1) return;  // an empty place is no pawn
    // Locked before the target is looked up; a pawn with no empty place beside it unlocks the
    // board again at once.
    setLive(false);
    const auto to = pawns::target(t, occupied());
    if (!to) {
        setLive(true);
        return;
    }
    moving_ = true;
    (void)effects_.play("mutaPion");
    // The moving pawn passes over the others.
    if (auto* parent = from->parent()) parent->setChildIndex(*from, parent->numChildren() - 1);
    const eng::Point dest = rest_[static_cast<std::size_t>(*to)];
    eng::Tween slide;
    slide.durationS = pawns::kMoveS;
    slide.easing = eng::Easing::QuadOut;
    slide.to = {{eng::TweenProp::X, dest.x}, {eng::TweenProp::Y, dest.y}};
    slide.onComplete = [this, t, target = *to] { arrive(t, target); };
    tween(*from, std::move(slide));
}

void pawnGameAs::arrive(int from, int to) {
    moving_ = false;
    if (ending()) return;
    auto* src = place(from);
    auto* dst = place(to);
    if (src == nullptr || dst == nullptr) return;
    // The number must be copied before the source is reused. All these changes happen in one call,
    // so the pawn seems to stay where it landed while its clip jumps home.
    dst->gotoAndStop(src->currentFrame());
    dst->setAlpha(1);
    src->setAlpha(0);
    const eng::Point home = rest_[static_cast<std::size_t>(from)];
    src->setPosition(home.x, home.y);
    if (pawns::solved(numbers())) {
        setLive(false);
        levelWon();
        return;
    }
    setLive(true);
}

}  // namespace game
