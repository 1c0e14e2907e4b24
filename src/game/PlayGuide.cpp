#include "game/PlayGuide.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "engine/display/DisplayObject.hpp"
#include "engine/event/Event.hpp"
#include "engine/library/Clip.hpp"
#include "game/ScreensShown.hpp"
#include "game/reusables/TutorialState.hpp"
#include "game/reusables/VarClass.hpp"

namespace game {

namespace {

using Elements = std::vector<const eng::DisplayObject*>;

// Screens that lie over a level or the lobby and end by a tap on one of their own buttons:
// the games (a bonus game ends its level), the unlock and hearts pop-ups, the shop and the
// lists. Front-most kinds first.
constexpr std::array kOverlays{"luckyGame",      "mcQuickTime",    "spinGameClass", "scratchGameClass",
                               "catchGameClass", "memoGameClass",  "pawnGameAs",    "hideAndseekGameClass",
                               "popUpBuy",       "popVideo",       "popVieti",      "popCostGames",
                               "popGames",       "taskMc",         "mcPlaca",       "mcShop",
                               "interstitialaAs", "moreGames"};

constexpr std::array kLevels{"level_dressup", "level_shoes", "level_watches", "level_jewelry", "level_wedding"};

constexpr int kSeats = 5;

// A level's controls that take the outfit back a step: a guided player goes on instead.
constexpr std::array kBackSteps{"btBack", "btBackCat", "btModify"};

bool answersFinger(const eng::DisplayObject& e) {
    return e.buttonMode || e.hasListener(eng::events::Click) || e.hasListener(eng::events::MouseDown) ||
           e.hasListener(eng::events::MouseUp);
}

// The shown controls of a level's layout that carry its play forward: what answers a finger,
// and the item buttons of its lists, which their list answers for.
void levelControls(const eng::DisplayObject& node, Elements& out) {
    for (std::size_t i = 0; i < node.numChildren(); ++i) {
        const eng::DisplayObject* child = node.childAt(i);
        if (child == nullptr || !child->visible()) continue;
        const std::string_view name = child->name();
        if (std::find(kBackSteps.begin(), kBackSteps.end(), name) != kBackSteps.end()) continue;
        if (answersFinger(*child) || name.starts_with("bt")) out.push_back(child);
        levelControls(*child, out);
    }
}

const eng::DisplayObject* shownChild(const eng::DisplayObject* node, const char* name) {
    return node != nullptr ? shownNamed(*node, name) : nullptr;
}

Elements one(const eng::DisplayObject* e) { return e != nullptr ? Elements{e} : Elements{}; }

// The station the customer in the choosing pop-up asks for: her wish bubble shows it, from 1.
Elements askedStation(const eng::DisplayObject& choose) {
    const auto* wish = dynamic_cast<const eng::Clip*>(shownChild(&choose, "mcBula"));
    if (wish == nullptr) return {};
    return one(shownChild(&choose, ("mcS_" + std::to_string(wish->currentFrame() - 1)).c_str()));
}

// Customers waiting on their seats with a wish, and, while the tutorial runs, the controls
// it points at in turn (it lets only the one of its step answer).
Elements lobbyControls(const eng::DisplayObject& stage, const eng::DisplayObject& lobby, const VarClass& vars) {
    Elements out;
    for (int i = 0; i < kSeats; ++i) {
        const auto* seat = shownNamed(lobby, "clientS_" + std::to_string(i));
        const auto* wish = shownChild(seat, "bula");
        if (wish != nullptr && wish->alpha() > 0)
            if (const auto* hit = shownChild(seat, "hit")) out.push_back(hit);
    }
    if (vars.saveDataObject != nullptr && TutorialState(vars.saveDataObject).running())
        for (const char* name : {"loc_1", "btTask", "btShop"})
            if (const auto* e = shownNamed(stage, name)) out.push_back(e);
    return out;
}

}  // namespace

std::vector<std::vector<const eng::DisplayObject*>> playGuide(const eng::DisplayObject& stage, const VarClass& vars) {
    std::vector<Elements> out;
    const auto add = [&out](Elements group) {
        if (!group.empty()) out.push_back(std::move(group));
    };
    // The exit pop-up's Cancel: a player who plays on does not quit; blind taps still find Yes.
    if (const auto* exit = shownNamed(stage, "popExit")) add(one(shownChild(exit, "btCancel")));
    if (const auto* share = shownNamed(stage, "popUpShare")) add(one(shownChild(share, "bt_cont")));
    // A panel that is put away may stay in the tree, off the stage or untouchable: the run
    // skips a group with nothing to press.
    for (const char* name : kOverlays) add(one(shownNamed(stage, name)));
    // The level's own Done, beside the holder of the level on the game's root (a panel inside
    // a level has a button of that name too).
    if (const auto* holder = shownNamed(stage, "mcL"); holder != nullptr && holder->parent() != nullptr)
        if (const auto* done = holder->parent()->childByName("btDone"); done != nullptr && done->visible())
            add({done});
    if (const auto* choose = shownNamed(stage, "popUpChoose")) add(askedStation(*choose));
    for (const char* name : kLevels)
        if (const auto* level = shownNamed(stage, name)) {
            Elements controls;
            levelControls(*level, controls);
            add(std::move(controls));
        }
    add(one(shownNamed(stage, "bt_play")));
    if (const auto* lobby = shownNamed(stage, "lobbyMc")) add(lobbyControls(stage, *lobby, vars));
    return out;
}

}  // namespace game
