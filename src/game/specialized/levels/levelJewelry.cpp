/*
 * Runs the jewel level on top of stationLevel: a type panel, then item lists for the parts, then a
 * record of the finished jewel. typeSelection wipes what was set, chooseType opens play for one
 * type, and applyOutfitRules handles an item put on, fits the decoration to the model and shows
 * Done once parts_ allows it. The clips' own frames and visibility are the only store of what is
 * worn, so finishOutfit has to read them before anything resets them. showJewelryOutfit rebuilds
 * the jewel from that record.
 */
#include "game/specialized/levels/levelJewelry.hpp"

#include <string>

#include "engine/app/Engine.hpp"
#include "game/reusables/DisplayHelpers.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/specialized/levels/sharePopParts.hpp"

namespace game {

namespace {

using namespace jewelry;

const stationLevel::Kind kJewelryKind = [] {
    stationLevel::Kind k;
    k.station = 3;
    k.layout = "level_jewelry";
    k.wishDialog = true;
    k.scroll = "scrollShoes";
    k.art = {"levelstations", "leveljewelry"};
    return k;
}();

// Indexed by jewelry::Part, so the order has to stay accessory, decoration, model.
constexpr std::array<const char*, kParts> kPartNames{"Charms", "Jewel", "Model"};

}  // namespace

levelJewelry::levelJewelry(eng::Engine& engine, VarClass& vars, eng::Clip& mcRoot, int client)
    : stationLevel(engine, vars, mcRoot, client, kJewelryKind) {
    // The wish is 0 or 1, while the dialog's frames count from 1. It is only shown; no rule here
    // compares it with the type picked.
    _catAles = drawWish(engine_.random().next());
    if (auto* dialog = layoutClip("mcDialogBox")) {
        dialog->setVisible(true);
        dialog->setAlpha(1);
        if (auto* face = dialog->child<eng::Clip>("mcFete")) face->gotoAndStop(_client);
        if (auto* wish = dialog->child<eng::Clip>("mcDialog")) wish->gotoAndStop(_catAles + 1);
    }
    for (const char* name : {"mcSelect", "btBackCat", "mcShopLevel", "btBack", "btModify"}) hide(layoutClip(name));
    hide(_root->childByName("txtCat"));
    for (int p = 0; p < kParts; ++p) {
        hide(partButton(p));
        hide(partClip(p));
    }
    // Called from here and not from the base constructor, because virtual calls reach this class's
    // overrides only once the base is built.
    begin();
}

eng::Clip* levelJewelry::jewel() const { return layoutClip("mcBijuterie"); }

eng::Clip* levelJewelry::partClip(int part) const {
    auto* j = jewel();
    return j != nullptr && part >= 0 && part < kParts ? j->child<eng::Clip>(kPartClip[static_cast<std::size_t>(part)])
                                                      : nullptr;
}

eng::Clip* levelJewelry::partButton(int part) const { return layoutClip("bt_" + std::to_string(part)); }

// Row 0 holds item frames, row 1 worn flags and row 2 the type + 1. With row 1 all zero,
// showJewelryOutfit treats no part as worn.
void levelJewelry::dissolvedIn() { vars_._arrElemJewelry = {{{0, 0, 0}, {0, 0, 0}, {0, 0}}}; }

void levelJewelry::startPlay() { typeSelection(); }

void levelJewelry::typeSelection() {
    disablePlay();
    // This also drops modelChosen, so the next arming leaves only the model's button live.
    parts_.clear();
    hide(layoutClip("btModify"));
    hide(layoutClip("btBackCat"));
    showDone(false);
    for (int p = 0; p < kParts; ++p) {
        hide(partClip(p));
        hide(partButton(p));
        // A part's mark goes back to unset.
        if (auto* bt = partButton(p); bt != nullptr && bt->numChildren() > 0)
            if (auto* mark = dynamic_cast<eng::Clip*>(bt->childAt(0))) mark->gotoAndStop(1);
    }
    // What the list and the caption showed belongs to the type being left.
    hide(layoutClip("mcShopLevel"));
    hide(_root->childByName("txtCat"));
    auto* panel = layoutClip("mcSelect");
    show(panel);
    selectTokens_.clear();
    if (panel == nullptr) return;
    for (const auto& choice : {std::pair{"btB", TypeB}, std::pair{"btR", TypeR}})
        if (auto* bt = panel->childByName(choice.first)) {
            bt->buttonMode = true;
            const int type = choice.second;
            selectTokens_.push_back(bt->on(eng::events::Click, [this, type](eng::Event&) { chooseType(type); }));
        }
}

void levelJewelry::chooseType(int type) {
    // Both buttons go quiet at the first click.
    selectTokens_.clear();
    // Despite its name, _part holds the chosen type (TypeB or TypeR), not a part; the list and
    // state rules below take it as their type argument.
    _part = type;
    hide(layoutClip("mcSelect"));
    // A part's holder clip shows the type, frame 1 for B and 2 for R; the item is a frame of the
    // `mc` inside it.
    for (int p = 0; p < kParts; ++p)
        if (auto* clip = partClip(p)) clip->gotoAndStop(type + 1);
    if (auto* caption = _root->childByName("txtCat")) {
        caption->setAlpha(1);
        caption->setVisible(true);
    }
    show(layoutClip("btBackCat"));
    for (int p = 0; p < kParts; ++p)
        if (auto* bt = partButton(p)) {
            bt->gotoAndStop(type + 1);
            show(bt);
        }
    show(layoutClip("mcShopLevel"));
    armItems();
    // Play opens on the model because the other part buttons stay dead until one is chosen.
    choosePart(Model);
}

// `part` indexes kPartNames unchecked, so it must be 0 to kParts - 1.
void levelJewelry::choosePart(int part) {
    setText(_root.get(), "txtCat", kPartNames[static_cast<std::size_t>(part)]);
    buildList(part);
}

void levelJewelry::armOwnControls(std::vector<eng::ListenerToken>& tokens) {
    for (int p = 0; p < kParts; ++p) {
        auto* bt = partButton(p);
        if (bt == nullptr) continue;
        // Whether a button is live is settled when it is armed, not when it is tapped. A button
        // skipped here gets no handler, so it wakes only when this runs again after a model is
        // set.
        const bool live = partLive(p, parts_.modelChosen);
        bt->setAlpha(live ? 1 : 0.5);
        bt->buttonMode = live;
        if (!live) continue;
        // A part button takes only a quick release, however still the pointer was held.
        tokens.push_back(bt->on(eng::events::MouseUp, [this, p](eng::Event& e) {
            if (releaseIsTap(e, true)) choosePart(p);
        }));
    }
    for (const char* name : {"btBackCat", "btModify"})
        if (auto* bt = layoutClip(name)) {
            bt->buttonMode = true;
            tokens.push_back(bt->on(eng::events::Click, [this, bt](eng::Event&) {
                // Both buttons are armed even while hidden, since applyOutfitRules swaps them
                // during play; visibility is therefore tested at the click.
                if (bt->visible()) typeSelection();
            }));
        }
}

int levelJewelry::itemCount(int part) const { return jewelry::itemCount(_part, part); }

// Type R's items follow type B's in the price list: its accessories are 25 entries starting at 20,
// while type B's are 20 starting at 0.
stationLevel::ListEntries levelJewelry::listEntries(int part) const {
    const int offset = entryOffset(_part, part);
    return {offset, jewelry::itemCount(_part, part), offset};
}

std::string levelJewelry::listSymbol(int part) const { return jewelry::listSymbol(_part, part); }

eng::Clip* levelJewelry::itemClip(int part) const {
    auto* clip = partClip(part);
    return clip != nullptr ? clip->child<eng::Clip>("mc") : nullptr;
}

// `item` counts from 0. A hidden holder shows no item, whatever frame its `mc` stands on. With
// type R and the model at frame 12, decoration 2 counts as shown at frame 13, not 3.
bool levelJewelry::showsItem(int part, int item) const {
    const eng::Clip* clip = itemClip(part);
    const eng::Clip* holder = partClip(part);
    if (clip == nullptr || holder == nullptr || !holder->visible()) return false;
    const eng::Clip* model = itemClip(Model);
    return clip->currentFrame() == itemState(_part, part, item, model != nullptr ? model->currentFrame() : 1);
}

eng::DisplayObject* levelJewelry::placeSparkle(int /*part*/, eng::Clip& effect) {
    if (auto* j = jewel()) effect.setPosition(j->x(), j->y());
    effect.setRotation(0);
    return _root.get();
}

// `item` counts from 1 here, hence the item - 1 passed to the rules, which count from 0. Type R
// decoration item 3 with the model at frame 12 goes to frame 13. If model item 4 is then put on,
// the decoration returns to frame 3.
void levelJewelry::applyOutfitRules(int part, int item) {
    show(partClip(part));
    eng::Clip* model = itemClip(Model);
    const int modelState = model != nullptr ? model->currentFrame() : 1;
    if (part == Decoration) {
        if (auto* clip = itemClip(Decoration)) clip->gotoAndStop(itemState(_part, Decoration, item - 1, modelState));
    } else if (part == Model) {
        if (auto* clip = itemClip(Decoration)) clip->gotoAndStop(decorationAfterModel(_part, item - 1, clip->currentFrame()));
    }
    parts_.put(part);
    // The button's first child is its mark: frame 2 means set, and typeSelection puts it back to
    // 1.
    if (auto* bt = partButton(part); bt != nullptr && bt->numChildren() > 0)
        if (auto* mark = dynamic_cast<eng::Clip*>(bt->childAt(0))) mark->gotoAndStop(2);
    if (!parts_.done()) return;
    showDone(true);
    show(layoutClip("btModify"));
    hide(layoutClip("btBackCat"));
}

void levelJewelry::finishOutfit() {
    hide(layoutClip("btModify"));
    hide(layoutClip("btBackCat"));
    auto& record = vars_._arrElemJewelry;
    // A type R jewel with model 12, decoration 13 and no accessory gives row 1 {0, 1, 1} and row 2
    // {2, 0}. Row 0 still holds the hidden accessory's frame, so readers must check row 1 first.
    record = {{{0, 0, 0}, {0, 0, 0}, {_part + 1, 0}}};
    for (int p = 0; p < kParts; ++p) {
        const auto at = static_cast<std::size_t>(p);
        eng::Clip* clip = itemClip(p);
        eng::Clip* holder = partClip(p);
        record[0][at] = clip != nullptr ? clip->currentFrame() : 1;
        record[1][at] = holder != nullptr && holder->visible() ? 1 : 0;
    }
}

void showJewelryOutfit(eng::Clip& pop, const VarClass& vars, int /*client*/) {
    auto* mc = pop.childByName("mc1");
    static constexpr std::array<const char*, 3> kParts{"mcAcc", "mcDecor", "mcModel"};
    const auto& j = vars._arrElemJewelry;
    for (std::size_t p = 0; p < kParts.size(); ++p) {
        const bool worn = share::at(j[1], p) == 1;
        // Row 2 already holds type + 1, the state the part clips show.
        share::showPart(mc, kParts[p], worn, worn ? share::at(j[2], 0) : 0);
        // The holder has taken the type's frame above; now its inner `mc` takes the item's.
        if (worn) {
            auto* part = mc != nullptr ? mc->childByName(kParts[p]) : nullptr;
            share::showPart(part, "mc", true, share::at(j[0], p));
        }
    }
}

}  // namespace game
