#pragma once
// The station levels' unlock pop-ups. Each reports to the level that opened it with a named
// notification sent on itself (bubbling) and never removes itself.
//   buyItemsClass       `popUpBuy`: unlock for the item's price in coins
//   buyItemsVideoClass  `popVideo`: unlock by a rewarded video watched to its end
#include "engine/event/EventDispatcher.hpp"
#include "engine/library/Clip.hpp"
#include "engine/time/TimeRunner.hpp"

namespace eng {
class Engine;
}

namespace game {

class VarClass;

inline constexpr const char* kBuyItems = "buyItems";
inline constexpr const char* kPopCoins = "popCoins";
inline constexpr const char* kClosePop = "closePop";

class buyItemsClass : public eng::Clip {
public:
    // `item` is the item number (from 1).
    buyItemsClass(eng::Engine& engine, VarClass& vars, int station, int category, int item);

private:
    void onBuy();
    void disarm();

    eng::Engine& engine_;
    VarClass& vars_;
    int _level;
    int _cat;
    int _item;
    eng::ListenerToken buy_;
    eng::ListenerToken close_;
};

// Shows the item like the coin pop-up does: `mc` at the station, its `mc` at the category,
// that clip's first child at the item, whose first child carries the price text.
void showItemPicture(eng::Clip& popMc, const VarClass& vars, int station, int category, int item);

}  // namespace game
