/*
 * Works out which screens are up by looking for the names of their elements among the visible
 * parts of the stage tree. One walk gathers the names, which are then sorted and looked up for
 * each table entry; the tutorial, the task panel and the promotion picture need further conditions
 * and are added after the table. Visibility here is the visible flag alone: an element that is
 * transparent or placed off the stage still counts as shown.
 */
#include "game/ScreensShown.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/display/DisplayObject.hpp"
#include "game/reusables/TutorialState.hpp"
#include "game/reusables/VarClass.hpp"

namespace game {

namespace {

// One row of the table: screenList lists the label whatever the stage holds, screensShown only
// when the element is found.
struct Screen {
    const char* label;    // as a report lists it
    const char* element;  // the element whose being shown means the screen is up
};

// An element of that name is enough: each is made only for its screen.
constexpr std::array kScreens{
    Screen{"cover", "mcCover"},
    Screen{"intro", "intro"},
    Screen{"lobby", "lobbyMc"},
    Screen{"exit pop-up", "popExit"},
    Screen{"hearts pop-up", "popVieti"},
    Screen{"choose pop-up", "popUpChoose"},
    Screen{"video pop-up", "popVideo"},
    Screen{"share pop-up", "popUpShare"},
    Screen{"level-up", "animLevelUp"},
    Screen{"shop", "mcShop"},
    Screen{"construction", "animConstructor"},
    Screen{"task banner", "mcTaskComplet"},
    Screen{"Dressup level", "level_dressup"},
    Screen{"Shoes level", "level_shoes"},
    Screen{"Jewelry level", "level_jewelry"},
    Screen{"Watches level", "level_watches"},
    Screen{"Wedding level", "level_wedding"},
    Screen{"minigame menu", "popGames"},
    Screen{"minigame price pop-up", "popCostGames"},
    Screen{"spin", "spinGameClass"},
    Screen{"scratch", "scratchGameClass"},
    Screen{"lucky", "luckyGame"},
    Screen{"quick time", "mcQuickTime"},
    Screen{"catch", "catchGameClass"},
    Screen{"memory", "memoGameClass"},
    Screen{"pawns", "pawnGameAs"},
    Screen{"hide and seek", "hideAndseekGameClass"},
    Screen{"promo", "interstitialaAs"},
    Screen{"more games", "moreGames"},
    Screen{"rating", "rating"},
    Screen{"ad video", "video"},
    Screen{"ad interstitial", "interstitial"},
};

// Screens that are a state of another rather than an element of their own.
constexpr const char* kTutorial = "tutorial";
constexpr const char* kPromoPicture = "promo picture";
constexpr const char* kTaskPanel = "tasks";

// Gathers names from visible branches only, as a hidden child is skipped with everything below it.
// The entries are views of the elements' own names, so they must be used before the tree changes.
// Nameless elements are left out but their children are still visited.
void collect(const eng::DisplayObject& node, std::vector<std::string_view>& names) {
    for (std::size_t i = 0; i < node.numChildren(); ++i) {
        const eng::DisplayObject* child = node.childAt(i);
        if (child == nullptr || !child->visible()) continue;
        if (!child->name().empty()) names.push_back(child->name());
        collect(*child, names);
    }
}

}  // namespace

// `node` itself is never tested, neither its name nor its visibility. A child is compared before
// its own subtree, and that subtree before the next sibling, so a match deep in the first child
// wins over the second child itself.
const eng::DisplayObject* shownNamed(const eng::DisplayObject& node, std::string_view name) {
    for (std::size_t i = 0; i < node.numChildren(); ++i) {
        const eng::DisplayObject* child = node.childAt(i);
        if (child == nullptr || !child->visible()) continue;
        if (child->name() == name) return child;
        if (const auto* found = shownNamed(*child, name)) return found;
    }
    return nullptr;
}

const std::vector<std::string>& screenList() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<std::string> list = [] {
        std::vector<std::string> out;
        for (const Screen& s : kScreens) out.emplace_back(s.label);
        // The three extra labels follow the table in the same order in which screensShown adds
        // them, so a label added to one function belongs in the other too.
        out.emplace_back(kTutorial);
        out.emplace_back(kTaskPanel);
        out.emplace_back(kPromoPicture);
        return out;
    }();
    return list;
}

std::vector<std::string> screensShown(const eng::DisplayObject& stage, const VarClass& vars) {
    std::vector<std::string_view> names;
    collect(stage, names);
    // The binary search below needs sorted names; duplicates do no harm, because only presence is
    // asked.
    std::sort(names.begin(), names.end());
    const auto has = [&](std::string_view n) { return std::binary_search(names.begin(), names.end(), n); };
    std::vector<std::string> out;
    for (const Screen& s : kScreens)
        if (has(s.element)) out.emplace_back(s.label);
    const bool lobby = has("lobbyMc");
    // The tutorial state is read only once the lobby is known to be shown; a tutorial running
    // behind another screen is not listed.
    if (lobby && TutorialState(vars.saveDataObject).running()) out.emplace_back(kTutorial);
    // Both names must be visible somewhere on the stage along with the lobby; neither has to lie
    // inside the other.
    if (lobby && has("mcTask") && has("txtTask")) out.emplace_back(kTaskPanel);
    // The promotion with the picture its server sent, not only its waiting frame.
    if (const auto* promo = shownNamed(stage, "interstitialaAs"); promo != nullptr && shownNamed(*promo, "picture"))
        out.emplace_back(kPromoPicture);
    return out;
}

}  // namespace game
