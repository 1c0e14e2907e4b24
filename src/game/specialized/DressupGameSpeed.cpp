// The speed-up pop-up: a rewarded video watched to its end finishes a construction at once.
#include "engine/app/Engine.hpp"
#include "engine/library/Clip.hpp"
#include "game/reusables/DisplayHelpers.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/reusables/ads/AdsClass.hpp"
#include "game/specialized/DressupGame.hpp"
#include "game/specialized/DressupGameShop.hpp"

namespace game {

void ShopHall::maresteVitezaUpgrade(int station) {
    // One at a time: a second speed-up button pressed under the pop-up is not heard.
    if (popSpeed_ != nullptr || speedVideo_.waiting() || root_ == nullptr) return;
    tmpStatieUpgrade = station;
    sound_.play("butoane");
    auto pop = engine_.library().create("popSpeed", "popSpeed");
    pop->setPosition(512, 300);
    popSpeed_ = pop.get();
    root_->addChild(std::move(pop));
    speedButtons_ = std::make_unique<PopUpButtons>(*popSpeed_, PopUpButtons::Look::Faded);
    speedButtons_->arm("btX", [this] { closePopSpeed(); });
    // Without a video to be had the watch button is dimmed and inert.
    speedButtons_->arm("btWatch", [this] { cumparaTimp(); }, vars_._videoBol && vars_.adsEv != nullptr);
}

void ShopHall::closePopSpeed() {
    speedButtons_.reset();
    if (popSpeed_ != nullptr) engine_.stage().removeAndDispose(*popSpeed_);
    popSpeed_.reset();
}

void ShopHall::cumparaTimp() {
    const int station = tmpStatieUpgrade;
    closePopSpeed();
    if (vars_.adsEv == nullptr) return;
    speedVideo_.start(*vars_.adsEv, [this, station] { finalConstructieStatie(vars_, station); }, [] {});
}

}  // namespace game
