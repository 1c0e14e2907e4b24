#include "game/specialized/levels/stationOutfits.hpp"

#include "game/reusables/VarClass.hpp"
#include "game/specialized/levels/sharePopParts.hpp"

namespace game {

using share::at;
using share::showPart;

void showWeddingOutfit(eng::Clip& pop, const VarClass& vars, int client) {
    auto* pers = pop.childByName("mcPers");
    showPart(pers, "mcCap", true, client);
    showPart(pers, "mcRochie", true, vars._rochieWedding);
    // The customer stands in her own skin, arms down.
    auto* corp = pers != nullptr ? pers->childByName("mcCorp") : nullptr;
    showPart(corp, "mcSkin", true, client);
}

}  // namespace game
