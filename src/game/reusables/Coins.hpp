#pragma once
// The player's coins (`punctaj` in the save record) as every screen changes and shows them: the
// sum is written to the record and shown on the counter now on screen (`_mcPunctaj`), whichever
// screen that counter belongs to. Without a save record nothing changes.
namespace game {

class VarClass;

// `delta` coins more (fewer, when negative), shown at once.
void addCoins(VarClass& vars, int delta);
// The stored sum on the counter now on screen: for a counter just put up.
void showCoins(VarClass& vars);

}  // namespace game
