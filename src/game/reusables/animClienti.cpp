/*
 * Zooms the hall view onto the chosen station and, when the movement ends, compares that station
 * with the wished one and announces the result. The constructor starts everything; arrived() runs
 * once the tween completes.
 */
#include "game/reusables/animClienti.hpp"

#include "engine/app/Engine.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/specialized/DressupGameRules.hpp"

namespace game {

animClienti::animClienti(eng::Engine& engine, VarClass& vars, eng::DisplayObject& customer,
                         eng::DisplayObject& view, int chosenStation, int wishedStation)
    : eng::DisplayObject("animClienti"),
      vars_(vars),
      customer_(&customer),
      chosen_(chosenStation),
      wished_(wishedStation) {
    const eng::Point to = lobby::viewKeeping(lobby::stationHallPoint(chosen_), lobby::kZoomScale);
    eng::Tween t;
    t.durationS = lobby::kZoomSeconds;
    t.to = {{eng::TweenProp::X, to.x},
            {eng::TweenProp::Y, to.y},
            {eng::TweenProp::ScaleX, lobby::kZoomScale},
            {eng::TweenProp::ScaleY, lobby::kZoomScale}};
    t.easing = eng::Easing::Linear;
    t.onComplete = [this] { arrived(); };
    // The callback captures this, so the token is kept as a member to tie the tween to this
    // component's life.
    tween_ = engine.time().animate(view, std::move(t));
    // The pictures the zoom ends on are made while it runs, not in its last frames.
    engine.prepareAheadAt(view, to, lobby::kZoomScale, /*onStageOnly=*/true);
}

void animClienti::arrived() {
    // The customer may have left during the zoom; then _statie stays unchanged and no outcome is
    // sent.
    if (customer_ == nullptr) return;
    const int look = customer_->visualState();
    // Written before the dispatch, so listeners already find it. With station 2 chosen and 4
    // wished, it becomes 2 and gresitStatie is sent.
    vars_._statie = chosen_;
    StatieEvent e(chosen_ == wished_ ? CorectStatie : GresitStatie, chosen_, look);
    dispatch(e);
}

}  // namespace game
