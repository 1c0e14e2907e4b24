// Panning the hall and the tap rule for the places in it.
#include "engine/app/Engine.hpp"
#include "engine/library/Clip.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/specialized/DressupGame.hpp"
#include "game/specialized/DressupGameRules.hpp"

namespace game {

void DressupGame::onViewPress(eng::Event& e) {
    auto* target = dynamic_cast<eng::DisplayObject*>(e.target);
    if (target != nullptr && target->name() == "hit") {
        for (int i = 0; i < kSeats; ++i)
            if (seats_[i] != nullptr && seats_[i]->contains(target)) pickCustomer(i);
        return;
    }
    if (_dragBol) startViewDrag();
    pressMs_ = engine_.clock().nowMs();
}

void DressupGame::onViewRelease() { stopViewDrag(); }

bool DressupGame::releaseIsTap() const {
    return lobby::isTap(pressMs_, engine_.clock().nowMs(), tutorial().everyReleaseTaps());
}

// Heard before the view's own release (it bubbles up to the view), so the rule sees the drag
// as it was.
void DressupGame::onPlaceRelease(int station) {
    if (!releaseIsTap()) {
        stopViewDrag();
        return;
    }
    vars_._statie = station;
    // The shop on that station's page (a station being built answers through constructions).
    cumparaStatie(station);
}

void DressupGame::onMoreRelease() {
    if (releaseIsTap()) openMoreGames();
}

void DressupGame::startViewDrag() {
    if (view_ == nullptr) return;
    // Displayed size: the bounds as the view's parent sees them, so a zoomed view counts larger.
    const eng::Rect b = view_->bounds(view_->parent());
    _dragBol = false;
    engine_.pointer().startDrag(*view_, false, lobby::panBounds(b.w, b.h));
}

void DressupGame::stopViewDrag() {
    if (!_dragBol) engine_.pointer().stopDrag();
    _dragBol = true;
}

}  // namespace game
