/*
 * Runs the dress-up play on top of stationLevel: the constructor draws a theme and hides the play
 * controls, startPlay reveals them, and pressing a category button builds that category's list.
 * applyOutfitRules lets the Outfit rules decide what an item changes and then copies their result
 * onto the model's clips. finishOutfit goes the other way, reading the clips back into the shared
 * record and the outfit before grading. showDressupOutfit later rebuilds the same look from that
 * record on another model.
 */
#include "game/specialized/levels/levelDressup.hpp"

#include <string>

#include "engine/app/Engine.hpp"
#include "engine/ui/ScrollPane.hpp"
#include "game/reusables/DisplayHelpers.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/specialized/levels/sharePopParts.hpp"

namespace game {

namespace {

using namespace dressup;

const stationLevel::Kind kDressupKind = [] {
    stationLevel::Kind k;
    k.station = 0;
    k.layout = "level_dressup";
    k.wishDialog = true;
    k.scroll = "scrollDressup";
    return k;
}();

// Place and size of the category buttons once the first choice has moved them into a row; below
// them, the panel's x during play and after it.
constexpr double kRowY = 100;
constexpr double kRowX = 400;
constexpr double kRowStep = 85;
constexpr double kRowScale = 0.8;
constexpr double kPanelInX = 712;
constexpr double kPanelOutX = 1350;
constexpr eng::Point kFinalModel{190, 345};
constexpr double kFinalScale = 0.8;

}  // namespace

// Sets frames and visibility before begin(), so the level starts with only the wish showing.
// Themes count from 0 and frames from 1, hence _tema + 1: theme 0 shows frame 1 and theme 9 frame
// 10. The client number is used as a frame directly, so it must already count from 1.
levelDressup::levelDressup(eng::Engine& engine, VarClass& vars, eng::Clip& mcRoot, int client)
    : stationLevel(engine, vars, mcRoot, client, kDressupKind) {
    hide(layoutClip("mcFinal"));
    hide(layoutClip("mcTema"));
    _tema = drawTheme(engine_.random().next());
    if (auto* dialog = layoutClip("mcDialogBox")) {
        dialog->setVisible(true);
        dialog->setAlpha(1);
        if (auto* face = dialog->child<eng::Clip>("mcFete")) face->gotoAndStop(_client);
        if (auto* wish = dialog->child<eng::Clip>("mcDialog")) wish->gotoAndStop(_tema + 1);
    }
    // The card takes its frame while still hidden; startPlay only has to show it.
    if (auto* card = layoutClip("mcTema")) card->gotoAndStop(_tema + 1);
    if (auto* model = pers()) {
        model->setVisible(false);
        if (auto* cap = model->child<eng::Clip>("mcCap")) cap->gotoAndStop(_client);
        if (auto* corp = model->child<eng::Clip>("mcCorp")) {
            corp->gotoAndStop(1);
            // The body's skin is the customer's; it stays through the body's state changes.
            if (auto* skin = corp->child<eng::Clip>("mcSkin")) skin->gotoAndStop(_client);
        }
        // With no item clip showing, the model agrees with the fresh outfit_, in which nothing is
        // worn.
        for (const char* name : kModelClip) hide(model->childByName(name));
    }
    for (int c = 0; c < kCategories; ++c) hide(categoryButton(c));
    // Called from this constructor's body rather than the base's, so virtual calls made from here
    // reach this class's overrides.
    begin();
}

eng::Clip* levelDressup::pers() const { return layoutClip("mcPers"); }

eng::Clip* levelDressup::categoryButton(int category) const {
    return layoutClip("bt_" + std::to_string(category));
}

// Reveals what the constructor hid, except mcFinal, which waits for arrangeFinalView.
void levelDressup::startPlay() {
    show(layoutClip("mcTema"));
    show(pers());
    for (int c = 0; c < kCategories; ++c) show(categoryButton(c));
    enablePlay();
}

// The listeners live in the caller's token list, not in this class. The category is captured by
// value because the loop variable is gone by the time a button is pressed.
void levelDressup::armOwnControls(std::vector<eng::ListenerToken>& tokens) {
    for (int c = 0; c < kCategories; ++c)
        if (auto* bt = categoryButton(c)) {
            bt->buttonMode = true;
            tokens.push_back(bt->on(eng::events::MouseDown, [this, c](eng::Event&) { chooseCategory(c); }));
        }
}

// The first press and later ones differ: the first also arms the items, shrinks the buttons into a
// row and slides the panel in, while later ones only swap the list. Frame 2 marks the chosen
// button and frame 1 the others.
void levelDressup::chooseCategory(int category) {
    disablePlay();
    for (int c = 0; c < kCategories; ++c)
        if (auto* bt = categoryButton(c)) bt->gotoAndStop(c == category ? 2 : 1);
    if (!firstChoice_) {
        buildList(category);
        return;
    }
    firstChoice_ = false;
    armItems();
    // The list is built now; play waits for the panel's slide.
    buildList(category);
    // Repeated after buildList so that play is off during the slide; the slide's end, or the
    // missing-panel branch, turns it on again.
    disablePlay();
    rowTweens_.clear();
    for (int c = 0; c < kCategories; ++c)
        if (auto* bt = categoryButton(c)) {
            eng::Tween row;
            row.durationS = 0.5;
            // Button 0 comes to rest at x 400, button 1 at 485 and button 6 at 400 + 85 * 6 = 910.
            row.to = {{eng::TweenProp::X, kRowX + kRowStep * c},
                      {eng::TweenProp::Y, kRowY},
                      {eng::TweenProp::ScaleX, kRowScale},
                      {eng::TweenProp::ScaleY, kRowScale}};
            rowTweens_.push_back(engine_.time().animate(*bt, std::move(row)));
        }
    auto* panel = layoutClip("mcShopLevel");
    if (panel == nullptr) {
        enablePlay();
        return;
    }
    eng::Tween slide;
    slide.durationS = 0.7;
    slide.to = {{eng::TweenProp::X, kPanelInX}};
    // The callback uses this level, so its token is held in a member and not left to outlive it.
    slide.onComplete = [this] { enablePlay(); };
    slide_ = engine_.time().animate(*panel, std::move(slide));
}

// An unknown category has no items and, in listSymbol, an empty name; the check comes before the
// cast, which would turn -1 into a huge index.
int levelDressup::itemCount(int category) const {
    return category >= 0 && category < kCategories ? kItemCount[static_cast<std::size_t>(category)] : 0;
}

std::string levelDressup::listSymbol(int category) const {
    return category >= 0 && category < kCategories ? kListSymbol[static_cast<std::size_t>(category)] : "";
}

// Returns null for a missing model, an unknown category or a missing clip, so callers test the
// result.
eng::Clip* levelDressup::itemClip(int category) const {
    auto* model = pers();
    if (model == nullptr || category < 0 || category >= kCategories) return nullptr;
    return model->child<eng::Clip>(kModelClip[static_cast<std::size_t>(category)]);
}

// The item clip's x and y are in the model's coordinates, which is why the model is returned along
// with them. Without an item clip the effect keeps its earlier position.
eng::DisplayObject* levelDressup::placeSparkle(int category, eng::Clip& effect) {
    if (eng::Clip* clip = itemClip(category)) effect.setPosition(clip->x(), clip->y());
    // Only the turn is undone for the other categories; the size stays as it was.
    if (category == Bag || category == Hat) {
        effect.setRotation(90);
        effect.setScale(0.7);
    } else {
        effect.setRotation(0);
    }
    return pers();
}


// The rules run first, even when there is no model, so outfit_ stays current. One item can hide
// others: pants take off a dress, so the visibility of all the categories is refreshed, not just
// the one chosen.
void levelDressup::applyOutfitRules(int category, int item) {
    outfit_.putOn(category, item);
    auto* model = pers();
    if (model == nullptr) return;
    for (int c = 0; c < kCategories; ++c)
        if (auto* clip = itemClip(c)) clip->setVisible(outfit_.worn[static_cast<std::size_t>(c)]);
    if (auto* corp = model->child<eng::Clip>("mcCorp")) corp->gotoAndStop(outfit_.corp);
    showDone(outfit_.done);
    auto toFront = [model](eng::DisplayObject* e) {
        // The clip is already a child, so the last valid index is numChildren() - 1.
        if (e != nullptr) model->setChildIndex(*e, model->numChildren() - 1);
    };
    // Each move puts its clip above the earlier ones, so the last one moved ends on top. The head
    // follows the clothes and the hat follows the head; another order would cover the hat.
    for (int c : outfit_.restackOrder()) toFront(itemClip(c));
    toFront(model->childByName("mcCap"));
    toFront(itemClip(Hat));
}

// Takes the outfit from what the model shows. Row 0 of the record holds worn or not and row 1 the
// clip's frame, which doubles as the item number, so frames and item numbers must stay aligned. A
// missing clip is recorded as not worn with frame 1.
void levelDressup::finishOutfit() {
    hide(layoutClip("mcTema"));
    for (int c = 0; c < kCategories; ++c) {
        const auto at = static_cast<std::size_t>(c);
        eng::Clip* clip = itemClip(c);
        const bool worn = clip != nullptr && clip->visible();
        vars_._arrElemDressup[0][at] = worn ? 1 : 0;
        vars_._arrElemDressup[1][at] = clip != nullptr ? clip->currentFrame() : 1;
        outfit_.worn[at] = worn;
        outfit_.item[at] = vars_._arrElemDressup[1][at];
    }
    // The draws in their order: d0, d1, s, then note 1's r.
    NoteDraws draws;
    // Separate statements fix the order in which the shared random source is consumed; reordering
    // them would change the notes for the same sequence.
    draws.d0 = engine_.random().next();
    draws.d1 = engine_.random().next();
    draws.s = engine_.random().next();
    draws.r = engine_.random().next();
    const Notes notes = computeNotes(fittingCount(_tema, outfit_), draws);
    vars_._arrNote.assign(notes.text.begin(), notes.text.end());
}

// The scroll pane is removed only when the panel has finished moving, so its list stays in place
// during the half second of the slide.
void levelDressup::leavePlayView() {
    auto* panel = layoutClip("mcShopLevel");
    if (panel == nullptr) return;
    eng::Tween away;
    away.durationS = 0.5;
    away.to = {{eng::TweenProp::X, kPanelOutX}};
    away.onComplete = [this] {
        if (auto* pane = scrollPane()) engine_.stage().removeAndDispose(*pane);
    };
    panelOut_ = engine_.time().animate(*panel, std::move(away));
}

// Uses the same model position and scale as arrangeFinalView; if the two differed, the preparation
// would be for a view that is not shown.
void levelDressup::prepareFinalView() {
    if (auto* final = layoutClip("mcFinal")) engine_.prepareAhead(*final, final->concatenatedMatrix(), true);
    if (auto* model = pers()) engine_.prepareAheadAt(*model, kFinalModel, kFinalScale);
}

void levelDressup::arrangeFinalView() {
    for (int c = 0; c < kCategories; ++c) hide(categoryButton(c));
    show(layoutClip("mcFinal"));
    if (auto* model = pers()) {
        model->setScale(kFinalScale);
        model->setPosition(kFinalModel.x, kFinalModel.y);
    }
}

void levelDressup::hideOutfitView() { hide(pers()); }

// The record does not store the body's state, so bodyFor works it out again from the worn flags.
// Parts get their stored frame as well as their visibility.
void showDressupOutfit(eng::Clip& pop, const VarClass& vars, int client) {
    auto* mc = pop.childByName("mc");
    share::showPart(mc, "mcCap", true, client);
    auto* corp = mc != nullptr ? mc->child<eng::Clip>("mcCorp") : nullptr;
    share::showPart(corp, "mcSkin", true, client);
    std::array<bool, kCategories> worn{};
    for (std::size_t c = 0; c < worn.size(); ++c) worn[c] = vars._arrElemDressup[0][c] != 0;
    // The body as the level left it.
    if (corp != nullptr) corp->gotoAndStop(bodyFor(worn));
    for (std::size_t c = 0; c < worn.size(); ++c)
        share::showPart(mc, kModelClip[c], worn[c], vars._arrElemDressup[1][c]);
}

}  // namespace game
