#include "game/specialized/introClass.hpp"

#include <utility>

#include "engine/app/Engine.hpp"
#include "engine/event/Event.hpp"
#include "engine/fx/PixelDissolve.hpp"
#include "engine/video/VideoEvents.hpp"
#include "engine/video/VideoView.hpp"

namespace game {

namespace {

// Every transition of the intro is worded the same way: half a second, 50 × 50 cells, linear.
eng::DissolveParams introDissolve(bool in) {
    // `in` chooses the direction: true brings an object into view, as for the close-up, and false
    // takes it away, as for the map.
    eng::DissolveParams def;
    def.in = in;
    def.durationS = 0.5;
    def.cellW = 50;
    def.cellH = 50;
    def.easing = eng::Easing::Linear;
    return def;
}

std::string pointName(int k) { return "p_" + std::to_string(k); }
std::string choiceName(int k) { return "bt_" + std::to_string(k); }

}  // namespace

introClass::introClass(eng::Engine& engine, std::filesystem::path videoFile)
    : eng::Clip("intro", engine.library().definition("introClass"), &engine.library()),
      engine_(engine),
      videoFile_(std::move(videoFile)) {
    mcVideo_ = childByName("mcVideo");
    mcMap_ = childByName("mcMap");
    mcMap2_ = childByName("mcMap2");
    mcCladire_ = mcMap2_ != nullptr ? mcMap2_->child<eng::Clip>("mcCladire") : nullptr;
    mcPop_ = childByName("mcPop");
    btBuild_ = childByName("btBuild");
    mcLoc_ = childByName("mcLoc");
    mcPlaca_ = childByName("mcPlaca");
    mcSageata_ = child<eng::Clip>("mcSageata");
    // This must stay last: start() works on the child pointers set above.
    start();
}

introClass::~introClass() {
    // Unloading the intro silences what it started; the video goes with its view.
    for (const eng::ChannelId c : channels_) engine_.sound().stop(c);
}

void introClass::start() {
    // The build button belongs to the site: shown over the video or the map, it would
    // promise something that cannot be done yet.
    for (eng::DisplayObject* o : {mcMap_, mcMap2_, mcPop_, mcLoc_, mcPlaca_, btBuild_})
        if (o != nullptr) o->setVisible(false);
    hideArrow();
    // A layout without this child gets an empty holder at index 0, so the video still has a parent
    // and lies behind the other children.
    if (mcVideo_ == nullptr) mcVideo_ = &addChildAt(std::make_unique<eng::DisplayObject>("mcVideo"), 0);
    auto view = std::make_unique<eng::VideoView>(engine_.video(), kVideoArea.w, kVideoArea.h, "video");
    view->setPosition(kVideoArea.x, kVideoArea.y);
    video_ = &mcVideo_->add(std::move(view));
    // Only the end of playback moves the intro on; other reports and stream errors don't.
    video_->listen(eng::videoEvents::Stopped, [this](eng::Event&) { onVideoStopped(); }, this);
    // Playback starts only after the listener is in place, so an early stop is heard as well.
    video_->play(videoFile_);
}

void introClass::onVideoStopped() {
    // A repeated report finds the phase already moved on and is ignored, so the video is not taken
    // down twice.
    if (phase_ != Phase::Video) return;
    phase_ = Phase::Map;
    // The report comes from the video area itself: it is freed after this frame, not now.
    if (video_ != nullptr) {
        video_->off(eng::videoEvents::Stopped, this);
        if (auto gone = video_->removeFromParent()) engine_.stage().dispose(std::move(gone));
        video_ = nullptr;
    }
    if (auto* frame = childByName("mcRama"))
        if (auto gone = frame->removeFromParent()) engine_.stage().dispose(std::move(gone));
    if (mcMap_ != nullptr) mcMap_->setVisible(true);
    enablePoints();
}

void introClass::enablePoints() {
    if (mcMap_ == nullptr) return;
    for (int k = 0; k < kPoints; ++k)
        listenClick(mcMap_->childByName(pointName(k)), [this, k] { pickPoint(k); });
}

void introClass::disablePoints() {
    if (mcMap_ == nullptr) return;
    // All points are released, not only the one clicked, so no other point can be chosen while the
    // map zooms.
    for (int k = 0; k < kPoints; ++k) offClick(mcMap_->childByName(pointName(k)));
}

void introClass::pickPoint(int point) {
    if (phase_ != Phase::Map) return;
    disablePoints();
    // The line that says what to do has done its work at the first tap.
    if (mcMap_ != nullptr)
        if (auto* hint = mcMap_->childByName("mcHint")) hint->setVisible(false);
    phase_ = Phase::Zooming;
    const eng::Point target = kZoomTargets.at(static_cast<std::size_t>(point));
    eng::Tween zoom;
    zoom.durationS = 1;
    zoom.to = {{eng::TweenProp::X, target.x},
               {eng::TweenProp::Y, target.y},
               {eng::TweenProp::ScaleX, kZoomScale},
               {eng::TweenProp::ScaleY, kZoomScale}};
    zoom.easing = eng::Easing::QuadOut;
    zoom.onComplete = [this] { onZoomed(); };
    motion_ = engine_.time().animate(*mcMap_, std::move(zoom));
}

void introClass::onZoomed() {
    motion_ = engine_.time().keep(eng::dissolve(*mcMap_, introDissolve(false), engine_.time(),
                                                engine_.visualRandom(), [this] { onMapGone(); }));
}

void introClass::onMapGone() {
    mcMap_->setVisible(false);
    if (mcMap2_ == nullptr) {
        buildScreen();
        return;
    }
    mcMap2_->setVisible(true);
    motion_ = engine_.time().keep(eng::dissolve(*mcMap2_, introDissolve(true), engine_.time(),
                                                engine_.visualRandom(), [this] { buildScreen(); }));
}

void introClass::buildScreen() {
    // This runs on first arrival and again after each refusal, so it must undo what the last round
    // left: the half-faded button, the landed building and the sign.
    phase_ = Phase::Building;
    if (mcPop_ != nullptr) {
        mcPop_->setVisible(false);
        mcPop_->setAlpha(1);
    }
    step_ = 0;
    if (btBuild_ != nullptr) {
        btBuild_->setVisible(true);
        btBuild_->setAlpha(1);
    }
    showArrow(kArrowAtBuild);
    if (mcCladire_ != nullptr) {
        // A tween still running on the building would overwrite the position set below. It then
        // waits, transparent and above the site, for onSite to drop it.
        engine_.time().cancelTweensOf(*mcCladire_);
        mcCladire_->setAlpha(0);
        mcCladire_->setY(kBuildingAbove);
    }
    if (mcPlaca_ != nullptr) mcPlaca_->setVisible(false);
    listenClick(btBuild_, [this] { onBuild(); });
}

void introClass::onBuild() {
    offClick(btBuild_);
    sound("butoane");
    if (mcPop_ != nullptr) mcPop_->setVisible(true);
    hideArrow();
    step_ = 1;
    // The faded button stays on show as already used, its listener gone. buildScreen restores the
    // full alpha if the player refuses.
    if (btBuild_ != nullptr) btBuild_->setAlpha(0.5);
    if (mcPop_ == nullptr) return;
    for (int k = 0; k < kBuildings; ++k)
        listenClick(mcPop_->childByName(choiceName(k)), [this, k] { onChoose(k); });
}

void introClass::onChoose(int building) {
    if (mcPop_ != nullptr)
        for (int k = 0; k < kBuildings; ++k) offClick(mcPop_->childByName(choiceName(k)));
    building_ = building;
    if (mcPop_ != nullptr) mcPop_->setVisible(false);
    showArrow(kArrowAtSite);
    if (mcLoc_ != nullptr) {
        mcLoc_->setAlpha(1);
        mcLoc_->setVisible(true);
    }
    step_ = 2;
    listenClick(mcLoc_, [this] { onSite(); });
}

void introClass::onSite() {
    offClick(mcLoc_);
    hideArrow();
    if (btBuild_ != nullptr) btBuild_->setVisible(false);
    sound("pune_elem");
    if (mcCladire_ == nullptr) {
        onLanded();
        return;
    }
    mcCladire_->gotoAndStop(building_ + 1);
    mcCladire_->setAlpha(1);
    // The lot's outline and flag are drawn in front of the site, so they would stand over the
    // building: they fade while it falls and are gone when it first touches the ground (the
    // bounce's first landing comes at 1 / 2.75 of the drop).
    if (mcLoc_ != nullptr) {
        eng::Tween fade;
        fade.durationS = 0.36;
        fade.to = {{eng::TweenProp::Alpha, 0}};
        fade.easing = eng::Easing::Linear;
        lotGone_ = engine_.time().animate(*mcLoc_, std::move(fade));
    }
    eng::Tween drop;
    drop.durationS = 1;
    drop.to = {{eng::TweenProp::Y, kBuildingLanded}};
    drop.easing = eng::Easing::BounceOut;
    drop.onComplete = [this] { onLanded(); };
    motion_ = engine_.time().animate(*mcCladire_, std::move(drop));
}

void introClass::onLanded() {
    hideLot();
    if (mcPlaca_ != nullptr) mcPlaca_->setVisible(true);
    step_ = 3;
    firstPass_ = false;
    if (mcPlaca_ == nullptr) return;
    listenClick(mcPlaca_->childByName("but_x"), [this] { onRefuse(); });
    listenClick(mcPlaca_->childByName("but_v"), [this] { onAccept(); });
}

void introClass::onRefuse() {
    if (mcPlaca_ != nullptr) {
        offClick(mcPlaca_->childByName("but_x"));
        offClick(mcPlaca_->childByName("but_v"));
    }
    sound("butoane");
    buildScreen();
    // Only the building is lifted: the empty lot it stood on shows again.
    if (mcLoc_ != nullptr) mcLoc_->setVisible(true);
}

void introClass::onAccept() {
    if (mcPlaca_ != nullptr) {
        offClick(mcPlaca_->childByName("but_x"));
        offClick(mcPlaca_->childByName("but_v"));
        mcPlaca_->setVisible(false);
    }
    sound("butoane");
    phase_ = Phase::Closing;
    auto finish = [this] {
        // The root unloads the intro on hearing this: nothing of it may be touched after.
        dispatch(kFinal, true);
    };
    if (mcMap2_ == nullptr) {
        motion_ = engine_.time().delay(0, std::move(finish));
        return;
    }
    motion_ = engine_.time().keep(eng::dissolve(*mcMap2_, introDissolve(false), engine_.time(),
                                                engine_.visualRandom(), std::move(finish)));
}

void introClass::hideLot() {
    if (mcLoc_ == nullptr) return;
    lotGone_ = {};
    mcLoc_->setVisible(false);
    mcLoc_->setAlpha(1);
}

void introClass::showArrow(eng::Point at) {
    if (mcSageata_ == nullptr) return;
    mcSageata_->setPosition(at.x, at.y);
    // The hint belongs to the first pass only; a player who has built once needs no arrow.
    if (!firstPass_) {
        hideArrow();
        return;
    }
    mcSageata_->setVisible(true);
    mcSageata_->gotoAndPlay(1);
}

void introClass::hideArrow() {
    if (mcSageata_ == nullptr) return;
    mcSageata_->setVisible(false);
    // Stopping on frame 1 keeps the hidden arrow from animating unseen.
    mcSageata_->gotoAndStop(1);
}

void introClass::sound(const std::string& name) {
    // The intro plays before the player has any say over sound: always at full volume.
    std::erase_if(channels_, [this](eng::ChannelId c) { return !engine_.sound().playing(c); });
    // Finished channels were dropped just before, so the list does not grow with every click and
    // the destructor has only recent sounds to stop.
    channels_.push_back(engine_.sound().play(name, 0, 0, 1.0));
}

void introClass::listenClick(eng::DisplayObject* control, std::function<void()> action) {
    if (control == nullptr) return;
    control->buttonMode = true;
    // Registered with `this` as owner, the same key that offClick passes to remove it.
    control->listen(eng::events::Click, [act = std::move(action)](eng::Event&) { act(); }, this);
}

void introClass::offClick(eng::DisplayObject* control) {
    if (control == nullptr) return;
    control->buttonMode = false;
    control->off(eng::events::Click, this);
}

}  // namespace game
