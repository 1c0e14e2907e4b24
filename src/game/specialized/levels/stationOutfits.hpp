#pragma once
// The share pop-up's outfits of the stations whose levels are still to come, read from their
// outfit records in the shared state. Each moves beside its level when that level lands.
namespace eng {
class Clip;
}

namespace game {

class VarClass;

void showShoesOutfit(eng::Clip& pop, const VarClass& vars, int client);
void showWatchesOutfit(eng::Clip& pop, const VarClass& vars, int client);
void showJewelryOutfit(eng::Clip& pop, const VarClass& vars, int client);
void showWeddingOutfit(eng::Clip& pop, const VarClass& vars, int client);

}  // namespace game
