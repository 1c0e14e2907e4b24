#include "game/specialized/levels/stationOutfits.hpp"

#include <array>
#include <string>

#include "game/reusables/VarClass.hpp"
#include "game/specialized/levels/sharePopParts.hpp"

namespace game {

using share::at;
using share::showPart;

void showShoesOutfit(eng::Clip& pop, const VarClass& vars, int /*client*/) {
    const auto& e = vars._arrElemShoes;
    auto* shoes = pop.child<eng::Clip>("mcShoes");
    showPart(&pop, "mcShoes", true, at(e, 0) + 1);
    auto* form = shoes != nullptr ? shoes->childByName("mc") : nullptr;
    showPart(shoes, "mc", true, at(e, 1) + 1);
    for (std::size_t p = 0; p < 3; ++p) showPart(form, "mc_p" + std::to_string(p + 1), true, at(e, p + 2));
}

void showWatchesOutfit(eng::Clip& pop, const VarClass& vars, int /*client*/) {
    auto* mc = pop.childByName("mc");
    static constexpr std::array<const char*, 4> kParts{"mcLimba", "mcCurea", "mcCadran", "mcRama"};
    for (std::size_t p = 0; p < kParts.size(); ++p) showPart(mc, kParts[p], true, at(vars._arrElemWatches, p));
}

void showJewelryOutfit(eng::Clip& pop, const VarClass& vars, int /*client*/) {
    auto* mc = pop.childByName("mc1");
    static constexpr std::array<const char*, 3> kParts{"mcAcc", "mcDecor", "mcModel"};
    const auto& j = vars._arrElemJewelry;
    for (std::size_t p = 0; p < kParts.size(); ++p) {
        const bool worn = at(j[1], p) == 1;
        showPart(mc, kParts[p], worn, worn ? at(j[2], 0) + 1 : 0);
        if (worn) {
            auto* part = mc != nullptr ? mc->childByName(kParts[p]) : nullptr;
            showPart(part, "mc", true, at(j[0], p));
        }
    }
}

void showWeddingOutfit(eng::Clip& pop, const VarClass& vars, int client) {
    auto* pers = pop.childByName("mcPers");
    showPart(pers, "mcCap", true, client);
    showPart(pers, "mcRochie", true, vars._rochieWedding);
}

}  // namespace game
