#include "game/reusables/Coins.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/library/Clip.hpp"
#include "engine/store/Record.hpp"
#include "game/reusables/DisplayHelpers.hpp"
#include "game/reusables/SaveRead.hpp"
#include "game/reusables/VarClass.hpp"

namespace game {

void addCoins(VarClass& vars, int delta) {
    if (vars.saveDataObject == nullptr) return;
    // A record may hold the largest count already (a hostile or hand-edited value is read
    // clamped): a prize on top of it saturates instead of wrapping round to a debt.
    const std::int64_t sum = std::int64_t{readInt(*vars.saveDataObject, "punctaj")} + delta;
    vars.saveDataObject->set("punctaj", static_cast<int>(std::clamp<std::int64_t>(
                                            sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    showCoins(vars);
}

void showCoins(VarClass& vars) {
    if (vars.saveDataObject == nullptr) return;
    setText(vars._mcPunctaj.get(), "txtPunctaj", std::to_string(readInt(*vars.saveDataObject, "punctaj")));
}

}  // namespace game
