#include "game/reusables/Coins.hpp"

#include <string>

#include "engine/library/Clip.hpp"
#include "engine/store/Record.hpp"
#include "game/reusables/DisplayHelpers.hpp"
#include "game/reusables/SaveRead.hpp"
#include "game/reusables/VarClass.hpp"

namespace game {

void addCoins(VarClass& vars, int delta) {
    if (vars.saveDataObject == nullptr) return;
    vars.saveDataObject->set("punctaj", readInt(*vars.saveDataObject, "punctaj") + delta);
    showCoins(vars);
}

void showCoins(VarClass& vars) {
    if (vars.saveDataObject == nullptr) return;
    setText(vars._mcPunctaj.get(), "txtPunctaj", std::to_string(readInt(*vars.saveDataObject, "punctaj")));
}

}  // namespace game
