/*
 * Runs a level in which four parts are put on a watch clip, one list at a time. The constructor
 * hides the play controls and the parts and calls begin(); startPlay() brings the controls back
 * and opens the frame's list. A tap on a part button goes through choosePart() to buildList(), and
 * applyOutfitRules() records each placed part in parts_, which decides when Done appears.
 * finishOutfit() stores the four clip states in _arrElemWatches, and showWatchesOutfit() reads
 * them back by the same part order.
 */
#include "game/specialized/levels/levelWatches.hpp"

#include <string>

#include "engine/app/Engine.hpp"
#include "game/reusables/DisplayHelpers.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/specialized/levels/sharePopParts.hpp"

namespace game {

namespace {

using namespace watches;

const stationLevel::Kind kWatchesKind = [] {
    stationLevel::Kind k;
    k.station = 2;
    k.layout = "level_watches";
    k.scroll = "scrollShoes";
    k.art = {"levelstations", "levelwatches"};
    k.listMarks = true;
    return k;
}();

// Indexed by Part, so the order must stay Hands, Strap, Dial, Frame.
constexpr std::array<const char*, kParts> kPartNames{"Hands", "Strap", "Dial", "Frame"};

}  // namespace

levelWatches::levelWatches(eng::Engine& engine, VarClass& vars, eng::Clip& mcRoot, int client)
    : stationLevel(engine, vars, mcRoot, client, kWatchesKind) {
    vars_._arrElemWatches.clear();
    for (int p = 0; p < kParts; ++p) {
        hide(partButton(p));
        // Named, not dispatched: a constructor reaches only this class's own override.
        hide(levelWatches::itemClip(p));
    }
    if (auto* w = watch()) hide(w->childByName("mcGeam"));
    for (const char* name : {"mcShopLevel", "btBack", "btModify"}) hide(layoutClip(name));
    hide(_root->childByName("txtCat"));
    begin();
}

eng::Clip* levelWatches::watch() const { return layoutClip("mcCeas"); }

eng::Clip* levelWatches::partButton(int part) const { return layoutClip("bt_" + std::to_string(part)); }

void levelWatches::startPlay() {
    for (int p = 0; p < kParts; ++p) show(partButton(p));
    show(layoutClip("mcShopLevel"));
    show(_root->childByName("txtCat"));
    armItems();
    choosePart(Frame);
}

// The index into kPartNames is not checked here: part must be 0 to 3, as it is from startPlay()
// and the button loop.
void levelWatches::choosePart(int part) {
    setText(_root.get(), "txtCat", kPartNames[static_cast<std::size_t>(part)]);
    buildList(part);
}

void levelWatches::armOwnControls(std::vector<eng::ListenerToken>& tokens) {
    for (int p = 0; p < kParts; ++p) {
        auto* bt = partButton(p);
        if (bt == nullptr) continue;
        // Until a frame is on, only the frame's button reacts; the others show dimmed.
        const bool live = partLive(p, parts_.frameChosen);
        bt->setAlpha(live ? 1 : 0.5);
        bt->buttonMode = live;
        // A dimmed button gets no listener at all, so choosePart() cannot be reached through it
        // while no frame is on.
        if (!live) continue;
        tokens.push_back(bt->on(eng::events::MouseUp, [this, p](eng::Event& e) {
            if (releaseIsTap(e, false)) choosePart(p);
        }));
    }
}

int levelWatches::itemCount(int part) const { return watches::itemCount(part); }

std::string levelWatches::listSymbol(int part) const {
    return part >= 0 && part < kParts ? kListSymbol[static_cast<std::size_t>(part)] : "";
}

// Null when the watch clip is absent or part lies outside 0 to 3, so callers test the result
// before using it.
eng::Clip* levelWatches::itemClip(int part) const {
    auto* w = watch();
    return w != nullptr && part >= 0 && part < kParts ? w->child<eng::Clip>(kPartClip[static_cast<std::size_t>(part)])
                                                      : nullptr;
}

eng::DisplayObject* levelWatches::placeSparkle(int /*part*/, eng::Clip& effect) {
    if (auto* w = watch()) effect.setPosition(w->x(), w->y());
    effect.setRotation(0);
    return _root.get();
}

void levelWatches::applyOutfitRules(int part, int /*item*/) {
    if (part == Frame)
        if (auto* w = watch()) show(w->childByName("mcGeam"));
    // Recorded before done() is asked, so the call that places the fourth different part is also
    // the one that shows Done.
    parts_.put(part);
    if (auto* bt = partButton(part)) bt->gotoAndStop(2);
    if (parts_.done()) showDone(true);
}

void levelWatches::finishOutfit() {
    for (int p = 0; p < kParts; ++p) hide(partButton(p));
    hide(layoutClip("mcShopLevel"));
    hide(_root->childByName("txtCat"));
    // Emptied first, so the record holds exactly four entries however often this runs. The
    // position in the list is the part number: entry 3 is the frame's state.
    vars_._arrElemWatches.clear();
    for (int p = 0; p < kParts; ++p) {
        eng::Clip* clip = itemClip(p);
        // A missing clip still takes its place with state 1; skipping it would shift the later
        // parts onto the wrong clips.
        vars_._arrElemWatches.push_back(clip != nullptr ? clip->currentFrame() : 1);
    }
}

void levelWatches::hideOutfitView() { hide(watch()); }

void showWatchesOutfit(eng::Clip& pop, const VarClass& vars, int /*client*/) {
    auto* mc = pop.childByName("mc");
    // This local array hides the int kParts of the watches namespace. Its names follow the order
    // in which finishOutfit() pushes the states.
    static constexpr std::array<const char*, 4> kParts{"mcLimba", "mcCurea", "mcCadran", "mcRama"};
    for (std::size_t p = 0; p < kParts.size(); ++p) share::showPart(mc, kParts[p], true, share::at(vars._arrElemWatches, p));
}

}  // namespace game
