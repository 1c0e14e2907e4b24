#include "game/reusables/buyItemsVideoClass.hpp"

#include "engine/app/Engine.hpp"
#include "game/reusables/ItemPrices.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/reusables/ads/AdsClass.hpp"
#include "game/reusables/buyItemsClass.hpp"

namespace game {

buyItemsVideoClass::buyItemsVideoClass(eng::Engine& engine, VarClass& vars, int station, int category,
                                       int item)
    : itemUnlockPop(engine, vars, "popVideo", station, category, item) {
    arm();
}

void buyItemsVideoClass::arm() {
    armed_ = true;
    if (auto* b = childByName("btCancel")) {
        b->buttonMode = true;
        cancel_ = b->on(eng::events::Click, [this](eng::Event&) {
            disarm();
            dispatch(kClosePop, true);
        });
    }
    if (auto* b = childByName("btYes")) yes_ = b->on(eng::events::Click, [this](eng::Event&) { onYes(); });
    showYes();
}

void buyItemsVideoClass::showYes() {
    const bool live = armed_ && vars_._videoBol && vars_.adsEv != nullptr;
    if (auto* b = child<eng::Clip>("btYes")) {
        b->gotoAndStop(live ? 1 : 2);
        b->buttonMode = live;
    }
    recheck_.reset();
    if (armed_ && !live)
        recheck_ = engine_.time().delay(kRecheckMs, [this] { showYes(); });
}

void buyItemsVideoClass::disarm() {
    armed_ = false;
    yes_.reset();
    cancel_.reset();
    recheck_.reset();
    for (const char* name : {"btYes", "btCancel"})
        if (auto* b = childByName(name)) b->buttonMode = false;
}

void buyItemsVideoClass::onYes() {
    // A dimmed Watch is inert: nothing is asked of the advertising service without a video.
    if (!vars_._videoBol || vars_.adsEv == nullptr) return;
    disarm();
    video_.start(*vars_.adsEv, [this] { finishVideo(); }, [this] { arm(); });
}

void buyItemsVideoClass::finishVideo() {
    if (vars_.saveDataObject != nullptr) setItemOwned(*vars_.saveDataObject, _level, _cat, _item - 1);
    dispatch(kBuyItems, true);
}

}  // namespace game
