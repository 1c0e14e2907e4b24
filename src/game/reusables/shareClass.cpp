#include "game/reusables/shareClass.hpp"

#include "engine/app/Engine.hpp"
#include "game/reusables/Coins.hpp"
#include "game/reusables/DisplayHelpers.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/reusables/ads/AdsClass.hpp"
#include "game/reusables/buyItemsClass.hpp"
#include "game/specialized/stationTable.hpp"

namespace game {

shareClass::shareClass(eng::Engine& engine, VarClass& vars, int level, int client)
    : eng::Clip("popUpShare", engine.library().definition("popUpShare"), &engine.library()),
      engine_(engine),
      vars_(vars),
      _level(level) {
    setPosition(512, 300);
    gotoAndStop(_level);
    hide(childByName("mcErr"));
    showOutfit(client);
    enable();
}

void shareClass::showOutfit(int client) {
    // Each station puts its own outfit record on its own model.
    if (const StationRow* row = stationByShareCode(_level); row != nullptr && row->showOutfit != nullptr)
        row->showOutfit(*this, vars_, client);
}

void shareClass::enable() {
    buttons_.arm("bt_cont", [this] { dispatch(kClosePop, true); });
    buttons_.arm("btWatch", [this] { onWatch(); }, vars_._videoBol && vars_.adsEv != nullptr);
}

void shareClass::onWatch() {
    if (vars_.adsEv == nullptr) {
        enable();
        return;
    }
    buttons_.watchVideo(*vars_.adsEv, [this] { finishVideo(); }, [this] { enable(); });
}

void shareClass::finishVideo() {
    addCoins(vars_, kVideoBonus);
    enable();
}

}  // namespace game
