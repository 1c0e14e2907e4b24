/*
 * Runs the shoe level on top of stationLevel: a selection panel for type and form, then a design
 * for each of three parts, then notes and a final view. panel_ decides what the selection panel
 * shows and when play starts; its handlers change panel_ and then redraw from it through
 * showPanel. startPlayView turns the chosen type and form into clip frames and empties parts_,
 * which applyOutfitRules fills until Done may show. Going back to the panel stops play, and the
 * next start needs all three parts again. finishOutfit completes the record that showShoesOutfit
 * reads.
 */
#include "game/specialized/levels/levelShoes.hpp"

#include <array>
#include <string>

#include "engine/app/Engine.hpp"
#include "game/reusables/DisplayHelpers.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/specialized/levels/sharePopParts.hpp"

namespace game {

namespace {

using namespace shoes;

const stationLevel::Kind kShoesKind = [] {
    stationLevel::Kind k;
    k.station = 1;
    k.layout = "level_shoes";
    k.wishDialog = true;
    k.scroll = "scrollShoes";
    k.art = {"levelstations", "levelshoes"};
    k.listMarks = true;
    return k;
}();

// Worded as a task, so a part named "Back" is never taken for the Back button.
constexpr std::array<std::array<const char*, kParts>, kTypes> kPartNames{{
    {"Choose the upper", "Choose the trims", "Choose the sole"},
    {"Choose the shaft", "Choose the foot", "Choose the sole"},
    {"Choose the front", "Choose the back", "Choose the heel"}}};
// Used by both prepareFinalView and arrangeFinalView, so the matrix prepared ahead is the one the
// shoe ends up with.
constexpr eng::Point kFinalShoe{195, 350};
constexpr double kFinalScale = 0.7;

}  // namespace

levelShoes::levelShoes(eng::Engine& engine, VarClass& vars, eng::Clip& mcRoot, int client)
    : stationLevel(engine, vars, mcRoot, client, kShoesKind) {
    // Themes are 0 to 9, while the frames of the dialog and the theme card count from 1.
    _tema = drawTheme(engine_.random().next());
    if (auto* dialog = layoutClip("mcDialogBox")) {
        dialog->setVisible(true);
        dialog->setAlpha(1);
        if (auto* face = dialog->child<eng::Clip>("mcFete")) face->gotoAndStop(_client);
        if (auto* wish = dialog->child<eng::Clip>("mcDialog")) wish->gotoAndStop(_tema + 1);
    }
    if (auto* card = layoutClip("mcTema")) card->gotoAndStop(_tema + 1);
    for (const char* name : {"mcFinal", "mcTema", "mcSelect", "mcShopLevel", "mcShoes", "btBackCat", "btModify"})
        hide(layoutClip(name));
    if (auto* panel = select()) hide(panel->childByName("btBack"));
    for (int p = 0; p < kParts; ++p) hide(partButton(p));
    hide(_root->childByName("txtCat"));
    // Comes last, once the opening view is set and the base is built, so virtual calls reach this
    // class's overrides.
    begin();
}

eng::Clip* levelShoes::select() const { return layoutClip("mcSelect"); }
eng::Clip* levelShoes::shoe() const { return layoutClip("mcShoes"); }

// The shoe clip's frame is the type and this inner clip's frame is the form; the three part clips
// sit inside it.
eng::Clip* levelShoes::form() const {
    auto* s = shoe();
    return s != nullptr ? s->child<eng::Clip>("mc") : nullptr;
}

eng::Clip* levelShoes::partButton(int part) const { return layoutClip("bt_" + std::to_string(part)); }

// --- the selection panel -----------------------------------------------------------------------

void levelShoes::startPlay() {
    hide(layoutClip("btBackCat"));
    hide(layoutClip("btModify"));
    _tmpB = 0;
    showPanel();
}

// Draws the panel wholly from panel_, so a change to panel_ takes effect on screen only after this
// call.
void levelShoes::showPanel() {
    auto* panel = select();
    if (panel == nullptr) return;
    panel->gotoAndStop(panel_.state);
    show(panel);
    show(panel->childByName("btBack"), panel_.backShown);
    show(panel->childByName("btDone"), panel_.doneShown);
    if (panel_.state == 2)
        for (int k = 0; k < kForms; ++k)
            if (auto* bt = panel->child<eng::Clip>("btM_" + std::to_string(k))) {
                bt->gotoAndStop(panel_.type + 1);
                hide(bt->childByName("mcLacat"));
                // Ticks the form chosen last; while form is still -1 none matches.
                show(bt->childByName("mcV"), k == panel_.form);
            }
    // Has to follow the show and hide calls, because armPanel skips buttons that are not visible.
    armPanel();
}

// Old handlers are dropped before new ones are added, so a redraw never leaves a button with two
// of them. A hidden Back or Done gets none, which keeps Done dead until panel_.doneShown is set.
void levelShoes::armPanel() {
    panelTokens_.clear();
    auto* panel = select();
    if (panel == nullptr) return;
    auto arm = [&](eng::DisplayObject* bt, auto action) {
        if (bt == nullptr || !bt->visible()) return;
        bt->buttonMode = true;
        panelTokens_.push_back(bt->on(eng::events::Click, [action](eng::Event&) { action(); }));
    };
    if (panel_.state == 1) {
        for (int t = 0; t < kTypes; ++t) arm(panel->childByName("bt_" + std::to_string(t)), [this, t] { chooseType(t); });
    } else {
        for (int k = 0; k < kForms; ++k) arm(panel->childByName("btM_" + std::to_string(k)), [this, k] { chooseForm(k); });
        arm(panel->childByName("btBack"), [this] { panelBack(); });
    }
    arm(panel->childByName("btDone"), [this] { startPlayView(); });
}

void levelShoes::chooseType(int type) {
    panel_.chooseType(type);
    // Slots 0 and 1 of the record hold type and form counted from 0, unlike the frames in slots 2
    // to 4.
    vars_._arrElemShoes[0] = type;
    showPanel();
}

// The first form of the level goes straight to play; a later one only redraws the panel, now with
// its Done button.
void levelShoes::chooseForm(int f) {
    const Panel::Next next = panel_.chooseForm(f);
    vars_._arrElemShoes[1] = f;
    if (next == Panel::Next::Play) {
        startPlayView();
        return;
    }
    showPanel();
}

void levelShoes::panelBack() {
    panel_.goBack();
    showPanel();
}

void levelShoes::reopenPanel() {
    // Play stops while the panel is up: a design tapped under it, or Done, would otherwise
    // dress and grade a shoe the player is about to change.
    disablePlay();
    panel_.reopen();
    hide(layoutClip("btBackCat"));
    hide(layoutClip("btModify"));
    showDone(false);
    showPanel();
}

// --- play --------------------------------------------------------------------------------------

void levelShoes::startPlayView() {
    panelTokens_.clear();
    // Designs from an earlier round no longer count, even if type and form are confirmed
    // unchanged.
    parts_.clear();
    hide(select());
    show(layoutClip("mcTema"));
    // Works from the outside in: type frame, then form frame, then the part clips, so each lookup
    // sees the children of the frame just set. Boots (type 1) with form 3 put the shoe at frame 2
    // and its `mc` at frame 4.
    if (auto* s = shoe()) {
        s->gotoAndStop(panel_.type + 1);
        show(s);
    }
    if (auto* f = form()) {
        f->gotoAndStop(panel_.form + 1);
        for (int p = 0; p < kParts; ++p) hide(itemClip(p));
    }
    for (int p = 0; p < kParts; ++p)
        if (auto* bt = partButton(p)) {
            bt->gotoAndStop(panel_.type + 1);
            hide(bt->childByName("mcV"));
            show(bt);
        }
    show(layoutClip("mcShopLevel"));
    show(_root->childByName("txtCat"));
    show(layoutClip("btBackCat"));
    hide(layoutClip("btModify"));
    showDone(false);
    armItems();
    choosePart(0);
}

void levelShoes::choosePart(int part) {
    // The type is -1 until one is chosen, hence the clamp. `part` is not clamped and must be 0 to
    // kParts - 1.
    const int t = std::clamp(panel_.type, 0, kTypes - 1);
    setText(_root.get(), "txtCat", kPartNames[static_cast<std::size_t>(t)][static_cast<std::size_t>(part)]);
    buildList(part);
}

// Unlike the jewel level, the part buttons are all live from the start, so the parts can be
// dressed in any order.
void levelShoes::armOwnControls(std::vector<eng::ListenerToken>& tokens) {
    for (int p = 0; p < kParts; ++p)
        if (auto* bt = partButton(p)) {
            bt->buttonMode = true;
            tokens.push_back(bt->on(eng::events::MouseUp, [this, p](eng::Event& e) {
                if (releaseIsTap(e, false)) choosePart(p);
            }));
        }
    for (const char* name : {"btBackCat", "btModify"})
        if (auto* bt = layoutClip(name)) {
            bt->buttonMode = true;
            tokens.push_back(bt->on(eng::events::Click, [this, bt](eng::Event&) {
                // Both buttons are armed even when hidden, and applyOutfitRules swaps them later,
                // so the click checks which one is showing.
                if (bt->visible()) reopenPanel();
            }));
        }
}

int levelShoes::itemCount(int /*part*/) const { return kDesigns; }

// Form 3 lists the five entries from 15 to 19. An unset type or form (-1) is read as 0.
stationLevel::ListEntries levelShoes::listEntries(int /*part*/) const {
    // A part's list is the type's price list: one entry covers a design on all three parts.
    return {firstEntry(std::max(panel_.form, 0)), kDesigns, 0, std::max(panel_.type, 0)};
}

std::string levelShoes::listSymbol(int part) const { return shoes::listSymbol(std::max(panel_.type, 0), part); }

// Parts count from 0 but their clips from 1: part 0 is "mc_p1". Gives null for a part out of range
// or while the shoe or its form is missing.
eng::Clip* levelShoes::itemClip(int part) const {
    auto* f = form();
    return f != nullptr && part >= 0 && part < kParts ? f->child<eng::Clip>("mc_p" + std::to_string(part + 1)) : nullptr;
}

eng::DisplayObject* levelShoes::placeSparkle(int /*part*/, eng::Clip& effect) {
    if (auto* s = shoe()) effect.setPosition(s->x(), s->y());
    effect.setRotation(0);
    return _root.get();
}

// Choosing another design for a part already set changes nothing in parts_; the third different
// part is what brings up Done and swaps back-to-category for modify.
void levelShoes::applyOutfitRules(int part, int /*item*/) {
    if (auto* bt = partButton(part)) show(bt->childByName("mcV"));
    parts_.put(part);
    if (!parts_.complete()) return;
    showDone(true);
    show(layoutClip("btModify"));
    hide(layoutClip("btBackCat"));
}

void levelShoes::finishOutfit() {
    hide(layoutClip("mcTema"));
    hide(layoutClip("btBackCat"));
    for (int p = 0; p < kParts; ++p) {
        eng::Clip* clip = itemClip(p);
        // Slots 2 to 4 take the designs' frames, from 1; a missing clip is recorded as frame 1.
        vars_._arrElemShoes[static_cast<std::size_t>(p) + 2] = clip != nullptr ? clip->currentFrame() : 1;
    }
    // The draws in their order: note 0's r only for a pair the theme does not take, then note 1's.
    const double r0 = noteZeroDraws(_tema, panel_.type, panel_.form) ? engine_.random().next() : 0;
    const double r1 = engine_.random().next();
    const Notes notes = computeNotes(_tema, panel_.type, panel_.form, r0, r1);
    vars_._arrNote.clear();
    // A full match is stored as a number, while the other notes are stored as text, so readers of
    // _arrNote have to handle both.
    if (notes.note0Number) vars_._arrNote.emplace_back(5);
    else vars_._arrNote.emplace_back(notes.text[0]);
    vars_._arrNote.emplace_back(notes.text[1]);
    vars_._arrNote.emplace_back(notes.text[2]);
}

void levelShoes::prepareFinalView() {
    if (auto* final = layoutClip("mcFinal")) engine_.prepareAhead(*final, final->concatenatedMatrix(), true);
    // The shoe has not moved yet, so its coming place is worked out from the root's matrix and the
    // final position and scale.
    if (auto* s = shoe())
        engine_.prepareAhead(*s, _root->concatenatedMatrix() *
                                     eng::Affine::fromTransform(kFinalShoe.x, kFinalShoe.y, kFinalScale, kFinalScale, 0));
}

void levelShoes::arrangeFinalView() {
    hide(layoutClip("btModify"));
    hide(layoutClip("mcShopLevel"));
    hide(_root->childByName("txtCat"));
    for (int p = 0; p < kParts; ++p) hide(partButton(p));
    show(layoutClip("mcFinal"));
    if (auto* s = shoe()) {
        s->setScale(kFinalScale);
        s->setPosition(kFinalShoe.x, kFinalShoe.y);
    }
}

// Type and form are stored from 0 and need + 1 to become frames; the designs are frames already. A
// record of {1, 3, 2, 5, 1} puts mcShoes at frame 2, its `mc` at 4 and the three parts at 2, 5 and
// 1.
void showShoesOutfit(eng::Clip& pop, const VarClass& vars, int /*client*/) {
    const auto& e = vars._arrElemShoes;
    auto* shoes = pop.child<eng::Clip>("mcShoes");
    share::showPart(&pop, "mcShoes", true, share::at(e, 0) + 1);
    auto* form = shoes != nullptr ? shoes->childByName("mc") : nullptr;
    share::showPart(shoes, "mc", true, share::at(e, 1) + 1);
    for (std::size_t p = 0; p < 3; ++p) share::showPart(form, "mc_p" + std::to_string(p + 1), true, share::at(e, p + 2));
}

}  // namespace game
