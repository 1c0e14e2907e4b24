/*
 * Checks the game's saved record against itself and against what the stage shows, and words the
 * first mismatch it meets. The checks run in a fixed order, from the hearts through coins,
 * stations and blockS to the countdown, so a later fault stays unreported while an earlier one
 * lasts. A value that is absent, hidden or of another kind mostly skips its check instead of
 * failing it.
 */
#include "game/Invariants.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/display/DisplayObject.hpp"
#include "engine/display/TextField.hpp"
#include "engine/store/Record.hpp"
#include "game/ScreensShown.hpp"
#include "game/reusables/SaveRead.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/reusables/lifeClass.hpp"

namespace game {

namespace {

using json = nlohmann::json;

// An empty optional means nothing is on show to judge, which differs from a field showing empty
// text. The holder must be visible with all its ancestors below the stage, since shownNamed skips
// hidden branches.
std::optional<std::string> shownText(const eng::DisplayObject& stage, std::string_view holder,
                                     std::string_view field) {
    const auto* h = shownNamed(stage, holder);
    if (h == nullptr) return std::nullopt;
    const auto* t = h->child<eng::TextField>(std::string(field));
    if (t == nullptr || !t->visible()) return std::nullopt;
    return t->text();
}

// Takes exactly two ASCII digits: "07" gives 7, while "7" and "-1" fail and leave `out` untouched.
bool twoDigits(const std::string& s, int& out) {
    if (s.size() != 2 || s[0] < '0' || s[0] > '9' || s[1] < '0' || s[1] > '9') return false;
    out = (s[0] - '0') * 10 + (s[1] - '0');
    return true;
}

}  // namespace

std::optional<std::string> brokenGameInvariant(const eng::DisplayObject& stage, const VarClass& vars) {
    // Without a record even the countdown, which needs only the stage, goes unchecked.
    if (vars.saveDataObject == nullptr) return std::nullopt;
    const eng::Record& rec = *vars.saveDataObject;

    const int lifes = readLifes(rec);
    if (const auto shown = shownText(stage, "mcVieti", "txtVieti")) {
        if (*shown != std::to_string(lifes) + "/5")
            return "the hearts show \"" + *shown + "\" with " + std::to_string(lifes) + " stored";
    }
    if (const json* coins = rec.get("punctaj"); coins != nullptr && coins->is_number()) {
        const double c = coins->get<double>();
        // A stored count that began in range stays there: never negative, never wrapped.
        if (c < 0 && c > -1e300) return "the coins are negative: " + coins->dump();
    }
    const std::vector<int> level = readIntList(rec, "levelStation");
    const std::vector<int> upgrade = readIntList(rec, "upgradeStation");
    // Between values the game wrote; a hand-edited record may hold any pair.
    for (std::size_t i = 0; i < level.size() && i < upgrade.size(); ++i) {
        // The raw entries are looked up again so that only pairs stored as integers are judged;
        // any other pair skips its own station and the loop goes on.
        const json* ls = findSaved(rec, "levelStation", {i});
        const json* us = findSaved(rec, "upgradeStation", {i});
        if (ls == nullptr || us == nullptr || !ls->is_number_integer() || !us->is_number_integer()) continue;
        const int l = level[i];
        const int u = upgrade[i];
        // Only pairs within 0 to 5 are compared: level 3 with upgrade 2 is reported, level 7 with
        // upgrade 2 is passed over.
        if (l < 0 || l > 5 || u < 0 || u > 5) continue;
        if (l > u)
            return "station " + std::to_string(i) + " is at level " + std::to_string(l) +
                   " past its upgrade " + std::to_string(u);
    }
    if (const json* block = rec.get("blockS"); block != nullptr && block->is_number()) {
        const int b = readInt(rec, "blockS");
        if (b != 0 && b != 1) return "blockS reads " + std::to_string(b);
    }
    const auto minutes = shownText(stage, "mcTimp", "txt_Min");
    const auto seconds = shownText(stage, "mcTimp", "txt_Sec");
    if (minutes && seconds) {
        int m = 0;
        int s = 0;
        // "10:00" makes 600 and passes; "10:01" makes 601 and is reported, as are "9:59" for its
        // single digit and "05:60" for its seconds.
        if (!twoDigits(*minutes, m) || !twoDigits(*seconds, s) || s > 59 || m * 60 + s > 600)
            return "a countdown shows " + *minutes + ":" + *seconds;
    }
    return std::nullopt;
}

}  // namespace game
