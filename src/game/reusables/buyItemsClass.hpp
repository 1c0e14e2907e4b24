#pragma once
// The station levels' unlock pop-ups. Each reports to the level that opened it with a named
// notification sent on itself (bubbling) and never removes itself.
//   buyItemsClass       `popUpBuy`: unlock for the item's price in coins
//   buyItemsVideoClass  `popVideo`: unlock by a rewarded video watched to its end
#include "engine/event/EventDispatcher.hpp"
#include "engine/library/Clip.hpp"
#include "engine/time/TimeRunner.hpp"
#include "game/reusables/PopUpButtons.hpp"

namespace eng {
class Engine;
}

namespace game {

class VarClass;

inline constexpr const char* kBuyItems = "buyItems";
inline constexpr const char* kPopCoins = "popCoins";
inline constexpr const char* kClosePop = "closePop";

// What both unlock pop-ups are: the library element `symbol`, centred on the stage, showing one
// item of one station. `item` is the item number (from 1). Their buttons act once and show
// whether they react by the hand alone.
class itemUnlockPop : public eng::Clip {
protected:
    itemUnlockPop(eng::Engine& engine, VarClass& vars, const char* symbol, int station, int category, int item);

    eng::Engine& engine_;
    VarClass& vars_;
    int _level;
    int _cat;
    int _item;
    PopUpButtons buttons_{*this, PopUpButtons::Look::HandOnly};
};

class buyItemsClass : public itemUnlockPop {
public:
    buyItemsClass(eng::Engine& engine, VarClass& vars, int station, int category, int item);

private:
    void onBuy();
};

// Shows the item like the coin pop-up does: `mc` at the station, its `mc` at the category,
// that clip's first child at the item, whose first child carries the price text.
void showItemPicture(eng::Clip& popMc, const VarClass& vars, int station, int category, int item);

}  // namespace game
