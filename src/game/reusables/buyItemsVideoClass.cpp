/*
 * Offers an item in exchange for a rewarded video. The Yes button follows the shared _videoBol
 * flag; pressing it hands over to the video watch, which ends either in finishVideo, granting the
 * item, or in arm(), making the offer again.
 */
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

// Runs at construction and again after a failed video, since the buttons act only once per arming.
void buyItemsVideoClass::arm() {
    buttons_.arm("btCancel", [this] {
        recheck_.reset();
        dispatch(kClosePop, true);
    });
    // A dimmed Yes is inert: nothing is asked of the advertising service without a video. Its
    // look follows the video's readiness, looked at again every second.
    buttons_.arm("btYes", [this] { onYes(); }, true, eng::events::Click, [this] { return videoReady(); });
    showYes();
}

bool buyItemsVideoClass::videoReady() const { return vars_._videoBol && vars_.adsEv != nullptr; }

void buyItemsVideoClass::showYes() {
    const bool armed = buttons_.armed();
    const bool live = armed && videoReady();
    if (auto* b = child<eng::Clip>("btYes")) {
        b->gotoAndStop(live ? 1 : 2);
        b->buttonMode = live;
    }
    // At most one check is pending. A new one is scheduled only while the buttons are armed and
    // Yes is dimmed, so the chain ends once Yes lights up.
    recheck_.reset();
    if (armed && !live)
        recheck_ = engine_.time().delay(kRecheckMs, [this] { showYes(); });
}

void buyItemsVideoClass::onYes() {
    recheck_.reset();
    // The pointer needs no test here because videoReady(), the condition given with btYes,
    // includes it.
    buttons_.watchVideo(*vars_.adsEv, [this] { finishVideo(); }, [this] { arm(); });
}

// No coins are taken; ownership is saved before the level is told.
void buyItemsVideoClass::finishVideo() {
    if (vars_.saveDataObject != nullptr) setItemOwned(*vars_.saveDataObject, _level, _cat, _item - 1);
    dispatch(kBuyItems, true);
}

}  // namespace game
