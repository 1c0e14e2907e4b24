#pragma once
// The share pop-up's outfit of the station whose level is still to come, read from their
// outfit records in the shared state. It moves beside its level when that level lands.
namespace eng {
class Clip;
}

namespace game {

class VarClass;

void showWeddingOutfit(eng::Clip& pop, const VarClass& vars, int client);

}  // namespace game
