/*
 * Drives the shop panel: page_ says what is shown, getMovieCat rebuilds the content from it, and a
 * tap opens a deeper page or picks a good. A pick is noted in VarClass (_cat, _subCat, _tmpElem,
 * _tmpOb, _pretOb), and CloseShop goes out with _bolShop true; the good is not owned yet.
 * Afterwards puneValoriShop writes it to the save as owned, or resetValoriShop brings the earlier
 * look back. Both read those same fields, so nothing may overwrite them in between. The coin
 * balance is compared here, not reduced.
 */
#include "game/reusables/shopClass.hpp"

#include <algorithm>

#include "engine/app/Engine.hpp"
#include "engine/display/TextField.hpp"
#include "engine/library/Clip.hpp"
#include "engine/store/Record.hpp"
#include "engine/ui/ScrollPane.hpp"
#include "game/reusables/Coins.hpp"
#include "game/reusables/DisplayHelpers.hpp"
#include "game/reusables/HallStyle.hpp"
#include "game/reusables/ItemPrices.hpp"
#include "game/reusables/SaveDefaults.hpp"
#include "game/reusables/SaveRead.hpp"
#include "game/reusables/SaveRecord.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/reusables/verifyElemShopClass.hpp"
#include "game/specialized/stationTable.hpp"

namespace game {

namespace {

using nlohmann::json;
using shop::Choice;
using shop::PageKind;

constexpr std::array<const char*, 3> kTabs{"bt_dec", "bt_st", "bt_el"};
// How far the tutorial arrow bobs towards its tail as it plays.
constexpr double kArrowBob = 16;

// A missing value reads as 0 and a damaged one is forced into 0 to kLevels, so callers can use the
// result as a level count.
int boughtLevel(const eng::Record& rec, int station) {
    return std::clamp(readIntAt(rec, "upgradeStation", {static_cast<std::size_t>(station)}, 0), 0, shop::kLevels);
}

// The label is more than display: wireButtons, markPrices and chooseLevel read the text back to
// decide what a card does. A changed wording here can change what can be bought.
void setPriceText(eng::Clip* bt, const std::string& text, bool shown = true) {
    if (bt == nullptr) return;
    if (auto* t = bt->child<eng::TextField>("txtPret")) {
        t->setText(text);
        t->setVisible(shown);
    }
}

// A missing card or field gives an empty text, which wireButtons treats like a level that is not
// for sale.
std::string priceText(const eng::Clip* bt) {
    const auto* t = bt != nullptr ? bt->child<eng::TextField>("txtPret") : nullptr;
    return t != nullptr ? t->text() : std::string{};
}

}  // namespace

// Fills the save's price tables and the station price lists first, since the pages read them.
// Without a panel it stops there: panel_ stays null and the methods that need it return early.
shopClass::shopClass(eng::Engine& engine, VarClass& vars, eng::Clip& gameRoot, bool withPanel)
    : eng::DisplayObject("shopClass"), engine_(engine), vars_(vars), root_(&gameRoot), sound_(engine, vars) {
    if (vars_.saveDataObject != nullptr) fillPriceTables(*vars_.saveDataObject);
    for (int s = 0; s < kStationCount; ++s)
        vars_._arrPretStatii[static_cast<std::size_t>(s)] = shop::stationLevelEntries(
            s, vars_.saveDataObject != nullptr ? boughtLevel(*vars_.saveDataObject, s) : 0);
    if (!withPanel) return;
    panel_ = gameRoot.child<eng::Clip>("mcShop");
    opening();
}

shopClass::~shopClass() = default;

// Read from the save at each call, so the shop's behaviour follows the flag as soon as it changes.
bool shopClass::tutorial() const {
    return vars_.saveDataObject != nullptr && readBool(*vars_.saveDataObject, "_firstBol", false);
}

eng::ScrollPane* shopClass::pane() {
    if (panel_ == nullptr) return nullptr;
    if (auto* p = panel_->child<eng::ScrollPane>("scrollMc")) return p;
    // The art holds a placeholder where the pane goes; the first controller puts the pane there
    // and every later one finds it.
    auto* holder = panel_->childByName("scrollMc");
    eng::ScrollPane* p = holder != nullptr ? eng::ScrollPane::replace(*holder, kPaneW, kPaneH) : nullptr;
    if (p != nullptr) p->setDragScrolling(true);
    return p;
}

eng::Clip* shopClass::button(int i) const {
    // Null stands both for an index off the page and for a card the page's art lacks.
    return i >= 0 && static_cast<std::size_t>(i) < _arrButMc.size() ? _arrButMc[static_cast<std::size_t>(i)].get()
                                                                     : nullptr;
}

// Kinds below kPlacedKinds have no clip in the hall's style list and give null; the kind equal to
// kPlacedKinds is element 0.
eng::Clip* shopClass::styleElement(int kind) const {
    const int at = kind - shop::kPlacedKinds;
    if (at < 0 || static_cast<std::size_t>(at) >= vars_._arrElemente2Lobby.size()) return nullptr;
    return vars_._arrElemente2Lobby[static_cast<std::size_t>(at)].get();
}

// Puts the panel in its starting state and shows the first page. The goods are wired here through
// getMovieCat, but the tabs, the other controls and the press timer wait for enableShop.
void shopClass::opening() {
    if (panel_ == nullptr) return;
    for (const char* tab : kTabs)
        if (auto* t = panel_->child<eng::Clip>(tab)) t->gotoAndStop(1);
    auto* arrow = panel_->child<eng::Clip>("mcSageata");
    if (arrow != nullptr) {
        arrow->setVisible(false);
        arrow->gotoAndStop(1);
    }
    const eng::Record* rec = vars_.saveDataObject;
    // The tutorial step and the station the player came from can both decide the first page.
    page_ = shop::firstPage(tutorial(), rec != nullptr ? readInt(*rec, "pasTutorial") : 0, vars_._statieBol, vars_._statie);
    hide(panel_->childByName("bt_back"));
    hide(panel_->childByName("sliderMc"));
    if (auto* t = panel_->child<eng::Clip>(kTabs[static_cast<std::size_t>(page_.cat)])) t->gotoAndStop(2);
    if (arrow != nullptr) {
        // The arrow must be visible before getMovieCat runs below, because pointArrow leaves a
        // hidden arrow where it is.
        if (tutorial()) {
            arrow->setVisible(true);
            arrow->play();
        }
        // Moved to the top of the child order so that the pane and the tabs do not cover it.
        panel_->setChildIndex(*arrow, panel_->numChildren() - 1);
    }
    getMovieCat();
}

void shopClass::enableShop() {
    if (panel_ == nullptr) return;
    // Clearing first makes repeated calls harmless: each control ends up with one handler.
    disableShop();
    // During the tutorial the tabs, back and close stay dead, so the player can only go forward
    // through the goods.
    if (!tutorial()) {
        // A page held for the good chosen on it answers nothing until the shop slides back in:
        // on its way out the panel is still under the finger, and a tab would turn the
        // pending choice into one of another category (a statue confirmed as a station level).
        for (int c = 0; c < 3; ++c)
            if (auto* t = panel_->child<eng::Clip>(kTabs[static_cast<std::size_t>(c)]))
                // The tabs' states say which is selected, so hovering changes none.
                controls_.emplace_back(*t, [this, c] { if (!held_) chooseCategory(c); }, false, true, this);
        if (auto* b = panel_->child<eng::Clip>("bt_back"))
            controls_.emplace_back(*b, [this] { if (!held_) back(); }, false, true, this);
        if (auto* b = panel_->child<eng::Clip>("bt_close"))
            controls_.emplace_back(*b, [this] { if (!held_) close(); }, false, true, this);
    }
    // Notes when the finger went down. onButton compares it with the time of the click, to tell a
    // tap on a good from a drag that scrolls the list.
    press_ = panel_->on(eng::events::MouseDown, [this](eng::Event&) { _timpD = engine_.clock().nowMs(); });
}

void shopClass::disableShop() {
    controls_.clear();
    press_.reset();
}

void shopClass::showPage(shop::Page p) {
    page_ = p;
    getMovieCat();
}

// Rebuilds the pane for page_. Listeners and card references of the old page are dropped before
// setSource brings in the new content. If the pane or the symbol is missing, the page is left with
// no cards.
void shopClass::getMovieCat() {
    buttonTokens_.clear();
    _arrButMc.clear();
    vars_._cat = page_.cat;
    eng::ScrollPane* p = pane();
    const std::string_view symbol = shop::pageSymbol(page_);
    if (p == nullptr || symbol.empty()) return;
    eng::Clip& content = p->setSource(engine_.library(), symbol);
    const int n = shop::pageCount(page_);
    // A card that is not found still takes its place as an empty reference, so an index in
    // _arrButMc stays the number of the good.
    for (int i = 0; i < n; ++i) _arrButMc.emplace_back(content.child<eng::Clip>("bt_" + std::to_string(i)));

    const eng::Record* rec = vars_.saveDataObject;
    const PageKind kind = shop::pageKind(page_);
    // Every good's card shows its own picture: the group's picture symbol in the good's state.
    if (kind == PageKind::Decorations || kind == PageKind::Items || kind == PageKind::WeddingItems)
        for (int i = 0; i < n; ++i)
            if (eng::Clip* bt = button(i))
                if (auto* pic = bt->child<eng::Clip>("pic")) pic->gotoAndStop(i + 1);
    // A card's picture may be a level's item card, with its own price tag and tick: the shop's
    // card shows a good's price itself, and a page of stations or item groups sells nothing, so
    // neither shows there.
    for (int i = 0; i < n; ++i)
        if (eng::Clip* bt = button(i))
            if (auto* pic = bt->child<eng::Clip>("pic")) {
                hide(pic->childByName("mc"));
                hide(pic->childByName("mcV"));
            }
    switch (kind) {
        case PageKind::Decorations:
            for (int i = 0; i < n; ++i)
                setPriceText(button(i), rec != nullptr ? readDecEntry(*rec, page_.elem, i).text() : "");
            break;
        case PageKind::StationLevels: showLevelButtons(page_.elem); break;
        case PageKind::WeddingItems:
        case PageKind::Items: {
            // On item pages subCat is the station and the group comes from itemGroupOf, which
            // covers both the wedding page and the ordinary ones.
            const int station = page_.subCat;
            const int group = shop::itemGroupOf(page_);
            for (int i = 0; i < n; ++i) {
                eng::Clip* bt = button(i);
                if (bt == nullptr || rec == nullptr) continue;
                const shop::ItemButton look = shop::itemButton(readItemEntry(*rec, station, group, i), vars_._videoBol);
                setPriceText(bt, look.priceText, look.priceShown);
                auto* watch = bt->child<eng::Clip>("btWatch");
                if (watch == nullptr) continue;
                // The video button's state, its picture and the price are all set from one look,
                // so a card kept from an earlier visit carries nothing over.
                watch->setVisible(look.videoShown);
                watch->gotoAndStop(look.videoState);
                if (eng::DisplayObject* picture = watch->childAt(0)) picture->setAlpha(look.pictureShown ? 1 : 0);
                setText(watch, "txtWatch", "");
            }
            break;
        }
        case PageKind::Category:
        case PageKind::ItemGroups: break;
    }
    // The order matters: markPrices and wireButtons read the labels written above.
    markPrices();
    wireButtons();
    pointArrow();
    // The pictures of the page are made now, off the frame, for where the panel rests when it
    // is in, not by the first frame that shows it.
    eng::Affine at = content.concatenatedMatrix();
    // The panel may be off its place while this runs. If it stands 500 points above kPanelIn, 500
    // is added to the vertical offset.
    if (panel_ != nullptr) at.ty += kPanelIn - panel_->y();
    engine_.prepareAhead(content, at);
}

void shopClass::pointArrow() {
    auto* arrow = panel_ != nullptr ? panel_->child<eng::Clip>("mcSageata") : nullptr;
    eng::Clip* first = button(0);
    // The arrow is visible only when opening found the tutorial running, so an ordinary visit ends
    // here.
    if (arrow == nullptr || first == nullptr || !arrow->visible()) return;
    // The tutorial's arrow points down at the page's first good, wherever the page puts it.
    const eng::Rect b = first->bounds(panel_.get());
    arrow->setRotation(0);
    // The arrow is set 12 points inside the card's top edge: a card starting at y 100 puts it at
    // 112.
    arrow->setPosition(b.x + b.w / 2, b.y + 12);
    // A page whose goods start right under the category tabs leaves no room above its first
    // one: the arrow would lie over a tab's name. There it points up at the good from below.
    double tabsBottom = -1e9;
    // If no tab is found, the bottom stays at -1e9 and the arrow is not turned.
    for (const char* tab : kTabs)
        if (auto* t = panel_->childByName(tab)) tabsBottom = std::max(tabsBottom, t->bounds(panel_.get()).bottom());
    // The bob is taken off because the playing arrow rises above its resting bounds. With tabs
    // ending at 60 and the arrow's top at 70, 54 is less than 60 and it is turned.
    if (arrow->bounds(panel_.get()).y - kArrowBob < tabsBottom) {
        arrow->setRotation(180);
        arrow->setPosition(b.x + b.w / 2, b.bottom() - 12);
    }
}

// Depends on both the saved level and _arrPretStatii, so a purchase must update the two before
// calling it.
void shopClass::showLevelButtons(int station) {
    const int bought = vars_.saveDataObject != nullptr ? boughtLevel(*vars_.saveDataObject, station) : 0;
    const auto& entries = vars_._arrPretStatii[static_cast<std::size_t>(std::clamp(station, 0, kStationCount - 1))];
    for (int l = 0; l < shop::kLevels; ++l) {
        eng::Clip* bt = button(l);
        if (bt == nullptr) continue;
        // A list shorter than the page gives a null entry for the levels it lacks, instead of
        // reading past its end.
        const json entry = static_cast<std::size_t>(l) < entries.size() ? entries[static_cast<std::size_t>(l)] : json();
        const shop::LevelButton look = shop::levelButton(l, bought, entry);
        bt->setAlpha(look.alpha);
        setPriceText(bt, look.text);
    }
}

// sendClose sets the hold by itself, and this is the one place that lifts it. The prices are
// marked again on release, as the balance may have changed while the page was held.
void shopClass::holdPage(bool held) {
    held_ = held;
    if (!held) markPrices();
}

// Derives each label's and coin's look from its current text and the balance, so it has to run
// after either one changes.
void shopClass::markPrices() {
    const int punctaj = vars_.saveDataObject != nullptr ? readInt(*vars_.saveDataObject, "punctaj") : 0;
    for (const auto& ref : _arrButMc) {
        eng::Clip* bt = ref.get();
        auto* t = bt != nullptr ? bt->child<eng::TextField>("txtPret") : nullptr;
        if (t == nullptr) continue;
        const shop::PriceLook look = shop::priceLook(t->text(), t->visible(), punctaj);
        t->setAlpha(look.alpha);
        if (eng::DisplayObject* coin = bt->childByName("mcCoin")) {
            coin->setVisible(look.coinShown);
            coin->setAlpha(look.alpha);
        }
    }
}

void shopClass::wireButtons() {
    buttonTokens_.clear();
    // On a level page, a card with no price text or marked as owned gets no listener. Other pages
    // wire every card and leave the answer to the choose methods.
    const bool levels = shop::pageKind(page_) == PageKind::StationLevels;
    for (int i = 0; i < static_cast<int>(_arrButMc.size()); ++i) {
        eng::Clip* bt = button(i);
        if (bt == nullptr) continue;
        // The tutorial leaves only the first good tappable, the one its arrow points at.
        if (tutorial() && i > 0) break;
        if (levels) {
            const std::string t = priceText(bt);
            if (t.empty() || t == kOwned) continue;
        }
        bt->buttonMode = true;
        // The token is kept with its index so that puneValoriShop can unhook one bought good and
        // leave the others live.
        buttonTokens_.emplace_back(i, bt->on(eng::events::Click, [this, i](eng::Event&) { onButton(i); }));
    }
}

void shopClass::onButton(int i) {
    // Held pages and presses that do not count as a tap are dropped before the click sound, so
    // they give no sign of being accepted.
    if (held_ || !shop::countsAsTap(_timpD, engine_.clock().nowMs())) return;
    sound_.play("butoane");
    switch (shop::pageKind(page_)) {
        case PageKind::Category:
            // Category 2 keeps the tapped station in subCat, leaving elem for the group; the other
            // categories keep the choice in elem. Station 3 and then group 1 goes from {2, 1, 0,
            // 3} to {2, 2, 1, 3}, and a tap there calls chooseItem(3, 1, i).
            if (page_.cat == 2) showPage({2, 1, 0, i});
            else showPage({page_.cat, 1, i, 0});
            show(panel_ != nullptr ? panel_->childByName("bt_back") : nullptr);
            return;
        case PageKind::ItemGroups:
            showPage({2, 2, i, page_.subCat});
            show(panel_ != nullptr ? panel_->childByName("bt_back") : nullptr);
            return;
        case PageKind::WeddingItems:
            // This page has no step for choosing a group, so its goods are picked as group 0.
            page_.elem = 0;
            chooseItem(page_.subCat, 0, i);
            return;
        case PageKind::Items: chooseItem(page_.subCat, page_.elem, i); return;
        case PageKind::Decorations: chooseDecoration(i); return;
        case PageKind::StationLevels: chooseLevel(i); return;
    }
}

void shopClass::chooseCategory(int cat) {
    if (panel_ == nullptr) return;
    hide(panel_->childByName("bt_back"));
    for (const char* tab : kTabs)
        if (auto* t = panel_->child<eng::Clip>(tab)) t->gotoAndStop(1);
    if (auto* t = panel_->child<eng::Clip>(kTabs[static_cast<std::size_t>(cat)])) t->gotoAndStop(2);
    showPage({cat, 0, 0, 0});
    sound_.play("butoane");
}

void shopClass::back() {
    sound_.play("butoane");
    // From an item list, back goes up one level to the station's groups and bt_back stays, as
    // there is still a level above. From the other pages it goes to the category's top and the
    // button is hidden.
    if (shop::pageKind(page_) == PageKind::Items) {
        showPage({2, 1, page_.elem, page_.subCat});
        return;
    }
    hide(panel_ != nullptr ? panel_->childByName("bt_back") : nullptr);
    showPage({page_.cat, 0, page_.elem, page_.subCat});
}

void shopClass::close() {
    sound_.play("butoane");
    disableShop();
    // Leaving and choosing send the same event. False here means that nothing was picked;
    // sendClose sets true for a pick that awaits its outcome.
    vars_._bolShop = false;
    dispatch(CloseShop, true);
}

void shopClass::sendClose() {
    vars_._bolShop = true;
    // Set before the event goes out, so the page already ignores taps while the listeners run.
    held_ = true;
    dispatch(CloseShop, true);
}

void shopClass::chooseItem(int station, int group, int i) {
    if (vars_.saveDataObject == nullptr) return;
    eng::Record& rec = *vars_.saveDataObject;
    // These are written before the verdict, so a refused good also leaves its indexes here, but
    // without CloseShop.
    vars_._cat = 2;
    vars_._subCat = station;
    vars_._tmpElem = group;
    vars_._tmpOb = i;
    const ItemEntry entry = readItemEntry(rec, station, group, i);
    const shop::ChoiceResult r = shop::chooseItem(entry, readInt(rec, "punctaj"), vars_._videoBol);
    // Set from the kind of entry first; a pick paid by video then replaces it below and has a
    // price of 0.
    if (entry.kind == ItemEntry::Kind::Price) vars_._tipOb = "bani";
    if (r.what == Choice::ChosenVideo) {
        vars_._tipOb = "video";
        vars_._pretOb = 0;
        sendClose();
    } else if (r.what == Choice::Chosen) {
        vars_._pretOb = r.price;
        sendClose();
    }
    showCoins(vars_);
}

// Picks a decoration of the kind in page_.elem. An unowned one is sent out as a pending pick,
// while an owned hall style is applied and saved on the spot without closing the shop.
void shopClass::chooseDecoration(int i) {
    if (vars_.saveDataObject == nullptr) return;
    eng::Record& rec = *vars_.saveDataObject;
    const int kind = page_.elem;
    vars_._cat = 0;
    vars_._tmpElem = kind;
    vars_._tmpOb = i;
    eng::Clip* element = styleElement(kind);
    // The style now showing comes from the hall's clip if there is one, else from the save, else
    // it is 1. The rules need it to judge a tap on an owned style.
    const int shown = element != nullptr ? element->currentFrame()
                      : kind >= shop::kPlacedKinds
                          ? readIntAt(rec, "arrValElem2", {static_cast<std::size_t>(kind - shop::kPlacedKinds)}, 1)
                          : 1;
    const shop::ChoiceResult r = shop::chooseDecoration(kind, i, readDecEntry(rec, kind, i), readInt(rec, "punctaj"), shown);
    if (r.what == Choice::Chosen) {
        vars_._pretOb = r.price;
        if (kind >= shop::kPlacedKinds) {
            // The old frame is kept before the new style is previewed, since resetValoriShop
            // restores it if the purchase falls through. Frames count from 1, so good 0 is frame
            // 1.
            vars_._frameAnt = shown;
            showHallStyle(element, i + 1);
        }
        sendClose();
    } else if (r.what == Choice::SwitchStyle) {
        // An owned style is the player's already: it changes at once, free, and counts for a
        // change task.
        showHallStyle(element, i + 1);
        // A missing or malformed list is replaced by the default and then padded with 1 up to the
        // needed place. Writing index 3 into a list of two first adds two entries.
        json looks = findSaved(rec, "arrValElem2") != nullptr && findSaved(rec, "arrValElem2")->is_array()
                         ? *findSaved(rec, "arrValElem2")
                         : *saveDefault("arrValElem2");
        const auto at = static_cast<std::size_t>(kind - shop::kPlacedKinds);
        while (looks.size() <= at) looks.push_back(1);
        looks[at] = i + 1;
        rec.set("arrValElem2", std::move(looks));
        if (readBool(rec, "taskBol") && readText(rec, "tipTask") == shop::styleTaskType(kind)) {
            // The count is raised before the event, so a listener that checks the task reads the
            // new value.
            rec.set("nrTaskComplete", readInt(rec, "nrTaskComplete") + 1);
            dispatch(VerificaTask, true);
        }
    }
    showCoins(vars_);
}

// Picks a station level using its price entry, the card's label, the station's block value and the
// balance.
void shopClass::chooseLevel(int i) {
    if (vars_.saveDataObject == nullptr) return;
    eng::Record& rec = *vars_.saveDataObject;
    const int station = std::clamp(page_.elem, 0, kStationCount - 1);
    const auto& entries = vars_._arrPretStatii[static_cast<std::size_t>(station)];
    const json entry = static_cast<std::size_t>(i) < entries.size() ? entries[static_cast<std::size_t>(i)] : json();
    const int blockS = readIntAt(rec, "blockS", {static_cast<std::size_t>(station)}, 0);
    const shop::ChoiceResult r = shop::chooseLevel(entry, priceText(button(i)), blockS, readInt(rec, "punctaj"));
    // A refused level returns before any field is written, so the previous choice stays in
    // VarClass.
    if (r.what != Choice::Chosen) return;
    vars_._cat = 1;
    vars_._tmpElem = station;
    vars_._tmpOb = i;
    vars_._pretOb = r.price;
    const auto& st = vars_._arrStatiiLobby;
    eng::Clip* clip = static_cast<std::size_t>(station) < st.size() ? st[static_cast<std::size_t>(station)].get() : nullptr;
    // Remembers the frame to return to. Without a clip it is worked out from the saved level,
    // where level 0 is frame 1 and level 2 is frame 3.
    vars_._frameAnt = clip != nullptr ? clip->currentFrame()
                                      : std::clamp(readIntAt(rec, "levelStation", {static_cast<std::size_t>(station)}, 0), 0, 5) + 1;
    sendClose();
}

// Makes the pending pick the player's, writing it to the save and updating its card. It trusts the
// fields left by the choose methods, so it must run for the same pick and before another one is
// made.
void shopClass::puneValoriShop() {
    if (vars_.saveDataObject == nullptr) return;
    eng::Record& rec = *vars_.saveDataObject;
    const int cat = vars_._cat;
    const int i = vars_._tmpOb;
    // Drops the good's click listener and its hand cursor, so a bought card can no longer be
    // tapped on this page.
    const auto untap = [this](int at) {
        std::erase_if(buttonTokens_, [at](const auto& t) { return t.first == at; });
        if (eng::Clip* bt = button(at)) bt->buttonMode = false;
    };
    // Only hall styles are recorded as owned here. A placed decoration matches no branch and goes
    // straight on to markPrices and verifyElemShop.
    if (cat == 0 && vars_._tmpElem >= shop::kPlacedKinds && vars_._tmpElem < shop::kDecKinds) {
        untap(i);
        setPriceText(button(i), std::string(kOwned));
        setDecOwned(rec, vars_._tmpElem, i);
        json looks = findSaved(rec, "arrValElem2") != nullptr && findSaved(rec, "arrValElem2")->is_array()
                         ? *findSaved(rec, "arrValElem2")
                         : *saveDefault("arrValElem2");
        const auto at = static_cast<std::size_t>(vars_._tmpElem - shop::kPlacedKinds);
        while (looks.size() <= at) looks.push_back(1);
        looks[at] = i + 1;
        rec.set("arrValElem2", std::move(looks));
    } else if (cat == 1) {
        const int station = std::clamp(vars_._tmpElem, 0, kStationCount - 1);
        // The save holds a count, not an index: buying index 2 stores 3, which marks the levels
        // below it as bought too.
        const int bought = std::clamp(i + 1, 1, shop::kLevels);
        json up = findSaved(rec, "upgradeStation") != nullptr && findSaved(rec, "upgradeStation")->is_array()
                      ? *findSaved(rec, "upgradeStation")
                      : *saveDefault("upgradeStation");
        while (up.size() <= static_cast<std::size_t>(station)) up.push_back(0);
        up[static_cast<std::size_t>(station)] = bought;
        rec.set("upgradeStation", std::move(up));
        // The price list is rebuilt after the save is written and before the cards are redrawn, as
        // showLevelButtons reads both.
        vars_._arrPretStatii[static_cast<std::size_t>(station)] = shop::stationLevelEntries(station, bought);
        // The cards change only if this station's page is still the one shown; otherwise the
        // indexes would hit another page's goods.
        if (shop::pageKind(page_) == PageKind::StationLevels && page_.elem == station) {
            showLevelButtons(station);
            for (int l = 0; l < bought; ++l) untap(l);
        }
    } else if (cat == 2) {
        untap(i);
        if (eng::Clip* bt = button(i)) {
            setPriceText(bt, std::string(kOwned));
            // The watch button is hidden and its picture made clear as well, so an owned item no
            // longer offers a video.
            if (auto* watch = bt->child<eng::Clip>("btWatch"))
                if (eng::DisplayObject* picture = watch->childAt(0)) picture->setAlpha(0);
            hide(bt->childByName("btWatch"));
        }
        setItemOwned(rec, vars_._subCat, vars_._tmpElem, i);
    }
    markPrices();
    // Items are reported by station, the other categories by their kind or station in _tmpElem.
    // The category is clamped so that the cast gets a value from 0 to 2.
    const int index = cat == 2 ? vars_._subCat : vars_._tmpElem;
    verifyElemShop(vars_, static_cast<ShopKind>(std::clamp(cat, 0, 2)), index, i);
}

// Undoes the look of a pick that was not bought, using the frame saved when it was chosen. Items
// have no branch, since choosing one changes no frame here.
void shopClass::resetValoriShop() {
    if (vars_._cat == 0) {
        showHallStyle(styleElement(vars_._tmpElem), vars_._frameAnt);
    } else if (vars_._cat == 1) {
        const auto& st = vars_._arrStatiiLobby;
        const auto at = static_cast<std::size_t>(std::clamp(vars_._tmpElem, 0, kStationCount - 1));
        if (at < st.size() && st[at] != nullptr) st[at]->gotoAndStop(vars_._frameAnt);
    }
}

}  // namespace game
