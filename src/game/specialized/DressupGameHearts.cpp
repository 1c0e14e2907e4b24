// The hearts pop-up opened from the lobby: from the hearts display, or by a customer picked
// with no heart left.
#include "engine/app/Engine.hpp"
#include "engine/library/Clip.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/reusables/lifeClass.hpp"
#include "game/specialized/DressupGame.hpp"

namespace game {

bool DressupGame::popLifeOpen() const { return popLife_ != nullptr; }

void DressupGame::armVieti() {
    auto* vieti = rootClip("mcVieti");
    if (vieti == nullptr || popLifeOpen()) return;
    vieti->buttonMode = true;
    vieti_ = vieti->on(eng::events::Click, [this](eng::Event&) { popUpVieti(); });
}

void DressupGame::popUpVieti() {
    if (popLifeOpen() || !rootAlive()) return;
    vieti_.reset();
    if (auto* vieti = rootClip("mcVieti")) vieti->buttonMode = false;
    auto pop = std::make_unique<lifeClass>(engine_, vars_, *root_);
    popLife_ = pop.get();
    root_->addChild(std::move(pop));
    // Other pop-ups say closePop too; only this one's matters here.
    lifeClose_ = popLife_->on(lifeClass::ClosePop, [this](eng::Event&) { closePopLife(); });
    soundButton();
}

void DressupGame::closePopLife() {
    soundButton();
    lifeClose_.reset();
    if (popLifeOpen()) engine_.stage().removeAndDispose(*popLife_);
    popLife_.reset();
    // mcVieti reacts again, if the lobby's controls are on at all.
    if (enabled() && tutorial().live(TutorialState::Control::Hearts)) armVieti();
}

}  // namespace game
