#pragma once
// The shop's bookkeeping after a good was bought: what it counts for the tasks. Every purchase
// goes through here, so the bookkeeping has one entry point whatever screen sold the good.
namespace game {

class VarClass;

enum class ShopKind : int { Decoration = 0, Station = 1, StationItem = 2 };

// `station` is the decoration kind or the station; `index` the good within its page.
void verifyElemShop(VarClass& vars, ShopKind kind, int station, int index);

}  // namespace game
