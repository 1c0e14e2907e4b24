/*
 * Draws an item with its price or ownership mark in an unlock pop-up, and carries out the purchase
 * for coins. The shared base shows the picture on construction; the coin pop-up then arms its
 * buttons, and onBuy reads the save record afresh before it charges anything. The result leaves as
 * a bubbling notification.
 */
#include "game/reusables/buyItemsClass.hpp"

#include "engine/app/Engine.hpp"
#include "engine/store/Record.hpp"
#include "game/reusables/Coins.hpp"
#include "game/reusables/DisplayHelpers.hpp"
#include "game/reusables/ItemPrices.hpp"
#include "game/reusables/SaveRead.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/reusables/verifyElemShopClass.hpp"

namespace game {

void showItemPicture(eng::Clip& popMc, const VarClass& vars, int station, int category, int item) {
    auto* stationMc = popMc.child<eng::Clip>("mc");
    if (stationMc == nullptr) return;
    // Station and category count from 0 but clip frames from 1, so station 0 is frame 1. The item
    // already counts from 1 and is used as it is.
    stationMc->gotoAndStop(station + 1);
    auto* categoryMc = stationMc->child<eng::Clip>("mc");
    if (categoryMc == nullptr) return;
    categoryMc->gotoAndStop(category + 1);
    if (categoryMc->numChildren() == 0) return;
    auto* picture = dynamic_cast<eng::Clip*>(categoryMc->childAt(0));
    if (picture == nullptr) return;
    picture->gotoAndStop(item);
    if (picture->numChildren() == 0 || vars.saveDataObject == nullptr) return;
    auto* tag = dynamic_cast<eng::Clip*>(picture->childAt(0));
    if (tag == nullptr) return;
    // The save record's item index counts from 0: item 3 on screen is entry 2.
    const ItemEntry entry = readItemEntry(*vars.saveDataObject, station, category, item - 1);
    // Frame 1 carries the price text, 2 marks an owned item, and 4 stands for an entry that is
    // neither.
    tag->gotoAndStop(entry.kind == ItemEntry::Kind::Price ? 1 : entry.owned() ? 2 : 4);
    if (entry.kind == ItemEntry::Kind::Price) setText(tag, "txtPret", entry.text());
}

itemUnlockPop::itemUnlockPop(eng::Engine& engine, VarClass& vars, const char* symbol, int station, int category,
                             int item)
    : eng::Clip(symbol, engine.library().definition(symbol), &engine.library()),
      engine_(engine),
      vars_(vars),
      _level(station),
      _cat(category),
      _item(item) {
    setPosition(512, 300);
    showItemPicture(*this, vars_, _level, _cat, _item);
}

buyItemsClass::buyItemsClass(eng::Engine& engine, VarClass& vars, int station, int category, int item)
    : itemUnlockPop(engine, vars, "popUpBuy", station, category, item) {
    buttons_.arm("bt_0", [this] { onBuy(); });
    buttons_.arm("bt_1", [this] { dispatch(kClosePop, true); });
}

void buyItemsClass::onBuy() {
    if (vars_.saveDataObject == nullptr) {
        dispatch(kPopCoins, true);
        return;
    }
    eng::Record& rec = *vars_.saveDataObject;
    const ItemEntry entry = readItemEntry(rec, _level, _cat, _item - 1);
    // A balance equal to the price is enough: 50 coins buy an item at 50 and leave 0, while 49 are
    // refused.
    const int coins = readInt(rec, "punctaj");
    // Only a price can be paid: an item that turned out owned or video-only is not sold twice.
    if (entry.kind != ItemEntry::Kind::Price || coins < entry.price) {
        dispatch(kPopCoins, true);
        return;
    }
    // Payment and ownership are both recorded before kBuyItems goes out, so a listener that reads
    // the record finds the purchase complete.
    addCoins(vars_, -entry.price);
    setItemOwned(rec, _level, _cat, _item - 1);
    verifyElemShop(vars_, ShopKind::StationItem, _level, _item - 1);
    dispatch(kBuyItems, true);
}

}  // namespace game
