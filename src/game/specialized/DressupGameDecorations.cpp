// A chosen good from the lobby's side: placed decorations blink until a slot is picked, the
// rest are previewed; the plate confirms or rejects, a video item runs its video; and a placed
// decoration is removed again through its delete marker.
#include <algorithm>

#include "engine/app/Engine.hpp"
#include "engine/library/Clip.hpp"
#include "engine/store/Record.hpp"
#include "game/reusables/Coins.hpp"
#include "game/reusables/DisplayHelpers.hpp"
#include "game/reusables/SaveDefaults.hpp"
#include "game/reusables/SaveRead.hpp"
#include "game/reusables/TutorialState.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/reusables/ads/AdsClass.hpp"
#include "game/reusables/buyItemsClass.hpp"
#include "game/reusables/shopClass.hpp"
#include "game/reusables/shopRules.hpp"
#include "game/specialized/DressupGame.hpp"
#include "game/specialized/DressupGameShop.hpp"

namespace game {

namespace {

using nlohmann::json;

constexpr std::array<const char*, 3> kSlotPrefix{"f_", "s_", "t_"};
constexpr eng::Point kTutorialFlowerView{1250, 730};
constexpr eng::Point kTutorialHallArrow{-625, -425};
constexpr eng::Point kHomeView{1250, 450};
constexpr int kDecorationXp = 5;

// What the plate asks: a decoration or a station goes in its place; a hall style is tried on
// the hall; a station's item is only bought (nothing is placed).
const char* plateQuestion(int cat, int elem) {
    if (cat == 2) return "Buy this item?";
    if (cat == 0 && elem >= shop::kPlacedKinds) return "Keep this style?";
    return "Place it here?";
}

// Where the view stands so that a chosen good can be seen.
std::optional<eng::Point> previewView(int cat, int elem) {
    if (cat == 0) {
        switch (elem) {
            case 3: return eng::Point{900, 350};
            case 4: return eng::Point{1250, 450};
            case 5: return eng::Point{1250, 150};
            default: return std::nullopt;
        }
    }
    if (cat == 1) {
        static constexpr std::array<eng::Point, 5> kStations{{{140, 855}, {550, 630}, {980, 850}, {-135, 370}, {330, 220}}};
        return kStations[static_cast<std::size_t>(std::clamp(elem, 0, 4))];
    }
    return std::nullopt;
}

void setSlotValue(eng::Record& rec, int kind, int index, int value) {
    const json* stored = findSaved(rec, "arrValElem");
    json all = stored != nullptr && stored->is_array() ? *stored : *saveDefault("arrValElem");
    const json& fresh = *saveDefault("arrValElem");
    while (all.size() <= static_cast<std::size_t>(kind)) all.push_back(fresh[all.size()]);
    json& list = all[static_cast<std::size_t>(kind)];
    if (!list.is_array()) list = fresh[static_cast<std::size_t>(kind)];
    while (list.size() <= static_cast<std::size_t>(index)) list.push_back(1);
    list[static_cast<std::size_t>(index)] = value;
    rec.set("arrValElem", std::move(all));
}

}  // namespace

eng::Clip* ShopHall::slot(int kind, int index) const {
    if (kind < 0 || kind >= 3) return nullptr;
    const auto& slots = vars_._arrElemente1Lobby[static_cast<std::size_t>(kind)];
    return index >= 0 && static_cast<std::size_t>(index) < slots.size() ? slots[static_cast<std::size_t>(index)].get() : nullptr;
}

bool ShopHall::videoChoice() const { return vars_._cat == 2 && vars_._tipOb && *vars_._tipOb == "video"; }

// --- the slots' delete taps -----------------------------------------------------------------

void ShopHall::enableElem() {
    if (tutorial() || choiceOpen_ || elemEnabled_) return;
    elemEnabled_ = true;
    for (int kind = 0; kind < 3; ++kind) {
        const auto& slots = vars_._arrElemente1Lobby[static_cast<std::size_t>(kind)];
        for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
            eng::Clip* s = slots[static_cast<std::size_t>(i)].get();
            if (s == nullptr || s->currentFrame() <= 1) continue;
            deleteTokens_.push_back(s->on(eng::events::MouseUp, [this, kind, i](eng::Event&) { clickDeleteElem(kind, i); }));
        }
    }
}

void ShopHall::disableElem() {
    elemEnabled_ = false;
    deleteTokens_.clear();
}

void ShopHall::clickDeleteElem(int kind, int index) {
    // A longer press was a drag of the hall.
    if (!shop::countsAsTap(lobby_.pressMs_, engine_.clock().nowMs(), kDeleteTapMs)) return;
    hideDeleteMarker();
    eng::Clip* s = slot(kind, index);
    auto* marker = s != nullptr ? s->child<eng::Clip>("mcDel") : nullptr;
    if (marker == nullptr) return;
    _catEl = kind;
    _tmpEl = index;
    marker->setAlpha(1);
    if (auto* bt = marker->child<eng::Clip>("mc")) {
        bt->buttonMode = true;
        deleteButton_ = bt->on(eng::events::Click, [this](eng::Event&) { deleteElem(); });
    }
}

void ShopHall::hideDeleteMarker() {
    deleteButton_.reset();
    for (const auto& kind : vars_._arrElemente1Lobby)
        for (const auto& s : kind)
            if (s != nullptr)
                if (auto* marker = s->child<eng::Clip>("mcDel")) {
                    marker->setAlpha(0);
                    if (auto* bt = marker->childByName("mc")) bt->buttonMode = false;
                }
}

void ShopHall::deleteElem() {
    deleteButton_.reset();
    disableElem();
    lobby_.disableLobby();
    eng::Clip* pop = rootClip("popDelete");
    if (pop == nullptr) {
        noDelete();
        return;
    }
    pop->setVisible(true);
    if (root_ != nullptr) root_->setChildIndex(*pop, root_->numChildren() - 1);
    deleteButtons_ = std::make_unique<PopUpButtons>(*pop, PopUpButtons::Look::Faded);
    deleteButtons_->arm("but_y", [this] { yesDelete(); });
    deleteButtons_->arm("but_n", [this] { noDelete(); });
}

void ShopHall::yesDelete() {
    hideDeleteMarker();
    hide(rootClip("popDelete"));
    if (eng::Clip* s = slot(_catEl, _tmpEl)) {
        s->gotoAndStop(1);
        s->setAlpha(0);
    }
    if (vars_.saveDataObject != nullptr) setSlotValue(*vars_.saveDataObject, _catEl, _tmpEl, 1);
    sound_.play("delete_ob");
    // No coins come back.
    lobby_.enableLobby();
    enableElem();
}

void ShopHall::noDelete() {
    hideDeleteMarker();
    hide(rootClip("popDelete"));
    lobby_.enableLobby();
    enableElem();
}

// --- a good chosen in the shop -----------------------------------------------------------------

void ShopHall::startChoice() {
    disableElem();
    hideDeleteMarker();
    vars_._bolShop = false;
    choiceOpen_ = true;
    // A shop opened from the choosing pop-up (on a locked station) leaves the pop-up open; the
    // good is placed or tried on the hall, which it would cover, so it steps aside until the
    // choice is made and then responds again.
    if (auto* pop = lobby_.popChoose_.get()) pop->setVisible(false);
    if (vars_._cat == 0 && vars_._tmpElem >= 0 && vars_._tmpElem < shop::kPlacedKinds) {
        startBlink(vars_._tmpElem);
        if (tutorial()) {
            moveView(kTutorialFlowerView.x, kTutorialFlowerView.y);
            if (auto* arrow = hallClip("mcSageata")) {
                arrow->setPosition(kTutorialHallArrow.x, kTutorialHallArrow.y);
                arrow->setVisible(true);
                arrow->play();
            }
        }
        return;
    }
    lobby_.disableLobby();
    if (videoChoice()) {
        watchItemVideo();
        return;
    }
    showPlate(!tutorial());
    if (auto at = previewView(vars_._cat, vars_._tmpElem)) {
        // Chairs are seen from home; a station's level hides the screen arrow.
        if (vars_._cat == 1 || vars_._tmpElem != 4) moveView(at->x, at->y);
        if (vars_._cat == 1) {
            if (auto* sag = rootClip("mcSag")) {
                sag->setVisible(false);
                sag->gotoAndStop(1);
            }
        }
    }
}

void ShopHall::endChoice() {
    // The shop comes back after every choice; the choosing pop-up stays aside until it closes,
    // then shows again with the stations as they now stand (armChoose).
    choiceOpen_ = false;
}

void ShopHall::stationsInert(bool inert) {
    for (int i = 0; i < kStationCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (at < vars_._arrStatiiLobby.size())
            if (eng::Clip* st = vars_._arrStatiiLobby[at].get()) st->setAlpha(inert ? kDimmedStation : 1.0);
        if (eng::Clip* place = hallClip("loc_" + std::to_string(i))) place->setTouchEnabled(!inert);
    }
}

void ShopHall::hallDragOnly(bool on) {
    dragTokens_.clear();
    if (!on) return;
    eng::Clip* view = rootClip("lobbyMc");
    if (view == nullptr) return;
    // Only the hall's drag and the slots answer while they blink: no customer is picked and no
    // station or HUD button reacts, so nothing can leave the lobby with the choice open.
    dragTokens_.push_back(view->on(eng::events::MouseDown, [this](eng::Event&) {
        lobby_.pressMs_ = engine_.clock().nowMs();
        if (lobby_._dragBol) lobby_.startViewDrag();
    }));
    dragTokens_.push_back(view->on(eng::events::MouseUp, [this](eng::Event&) { lobby_.stopViewDrag(); }));
    dragTokens_.push_back(view->on(eng::events::ReleaseOutside, [this](eng::Event&) { lobby_.stopViewDrag(); }));
}

void ShopHall::startBlink(int kind) {
    _bolAnimElem = true;
    blinkKind_ = kind;
    lobby_.disableLobby();
    hallDragOnly(true);
    stationsInert(true);
    slotTokens_.clear();
    const auto& slots = vars_._arrElemente1Lobby[static_cast<std::size_t>(kind)];
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        eng::Clip* s = slots[static_cast<std::size_t>(i)].get();
        if (s == nullptr) continue;
        s->setAlpha(1);
        slotTokens_.push_back(s->on(eng::events::Click, [this, kind, i](eng::Event&) { clickElemente(kind, i); }));
    }
    blinkStart_ = engine_.clock().nowMs();
    blink_ = engine_.time().eachFrame([this] { blinkFrame(); });
}

void ShopHall::blinkFrame() {
    if (!_bolAnimElem) return;
    // Down over 0.3 s and up over 0.3 s, again and again.
    const double period = 2 * kBlinkS * 1000;
    const double t = std::fmod(engine_.clock().nowMs() - blinkStart_, period) / (kBlinkS * 1000);
    const double a = t < 1 ? 1 - t : t - 1;
    for (const auto& s : vars_._arrElemente1Lobby[static_cast<std::size_t>(blinkKind_)])
        if (s != nullptr) s->setAlpha(a);
}

void ShopHall::stopBlink() {
    _bolAnimElem = false;
    blink_.reset();
    slotTokens_.clear();
    hallDragOnly(false);
    if (blinkKind_ < 0) return;
    for (const auto& s : vars_._arrElemente1Lobby[static_cast<std::size_t>(blinkKind_)])
        if (s != nullptr) s->setAlpha(s->currentFrame() > 1 ? 1 : 0);
}

void ShopHall::clickElemente(int kind, int index) {
    eng::Clip* s = slot(kind, index);
    if (s == nullptr || !_bolAnimElem) return;
    _tmpEl = index;
    _catEl = kind;
    _currFrame = s->currentFrame();
    stopBlink();
    sound_.play("pune_elem");
    s->gotoAndStop(vars_._tmpOb + 2);
    s->setAlpha(1);
    if (tutorial())
        if (auto* arrow = hallClip("mcSageata")) {
            arrow->setVisible(false);
            arrow->gotoAndStop(1);
        }
    showPlate(!tutorial());
}

void ShopHall::showPlate(bool withReject) {
    eng::Clip* plate = rootClip("mcPlaca");
    if (plate == nullptr) {
        // Without the plate's art the choice is kept rather than lost.
        acceptElem();
        return;
    }
    plate->setVisible(true);
    setText(plate, "txtInfo", plateQuestion(vars_._cat, vars_._tmpElem));
    if (root_ != nullptr) root_->setChildIndex(*plate, root_->numChildren() - 1);
    plateButtons_ = std::make_unique<PopUpButtons>(*plate, PopUpButtons::Look::Faded);
    plateButtons_->arm("but_v", [this] { acceptElem(); });
    show(plate->childByName("but_x"), withReject);
    if (withReject) plateButtons_->arm("but_x", [this] { respingElem(); });
    if (!withReject)
        if (auto* sag = rootClip("mcSag")) {
            // The screen arrow points at the accept button.
            if (auto* v = plate->childByName("but_v")) {
                const eng::Rect b = v->bounds(root_.get());
                sag->setPosition(b.x + b.w / 2, b.y - 4);
            }
            sag->setScaleY(1);
            sag->setVisible(true);
            sag->play();
        }
}

void ShopHall::hidePlate() {
    plateButtons_.reset();
    hide(rootClip("mcPlaca"));
}

void ShopHall::acceptElem() {
    if (vars_.saveDataObject == nullptr) return;
    eng::Record& rec = *vars_.saveDataObject;
    // The choice the plate confirms lives in shared fields (`_cat`, `_tmpElem`, `_tmpOb`): the
    // shop keeps them while it is held, but should anything change them under a standing
    // plate, a station must never be lowered. Only a level above the station's, while it is
    // not building, is for sale; any other confirmation buys nothing.
    if (vars_._cat == 1) {
        const auto station = static_cast<std::size_t>(std::clamp(vars_._tmpElem, 0, kStationCount - 1));
        const int level = std::clamp(vars_._tmpOb + 1, 1, 5);
        if (readIntAt(rec, "blockS", {station}, 0) != 0 || readIntAt(rec, "upgradeStation", {station}, 0) >= level) {
            respingElem();
            return;
        }
    }
    hidePlate();
    sound_.play("cumperi");
    if (auto* sag = rootClip("mcSag")) {
        sag->setVisible(false);
        sag->gotoAndStop(1);
    }
    const int cat = vars_._cat;
    if (cat == 0 && _catEl == vars_._tmpElem && vars_._tmpElem < shop::kPlacedKinds) {
        setSlotValue(rec, _catEl, _tmpEl, vars_._tmpOb + 2);
        stationsInert(false);
    }
    if (cat == 1) startConstruction(vars_._tmpElem);
    if (shop_ != nullptr) shop_->puneValoriShop();
    addCoins(vars_, -vars_._pretOb);
    endChoice();
    carryOn(cat == 0);
}

void ShopHall::carryOn(bool decoration) {
    eng::Record& rec = *vars_.saveDataObject;
    if (decoration && !tutorial()) {
        // The XP display settles first; the shop comes back after it (afterReturn).
        _bolElem = true;
        if (readBool(rec, "taskBol")) {
            lobby_.verifyCompletTask(true);
        } else {
            rec.set("xp", readInt(rec, "xp") + kDecorationXp);
            lobby_._valXP = kDecorationXp;
            lobby_.animXPPuncte();
        }
        return;
    }
    if (tutorial()) {
        TutorialState(vars_.saveDataObject).advance();
        moveView(kHomeView.x, kHomeView.y);
        removeShop();
        show(rootClip("btShop"));
        lobby_.enableLobby();
        lobby_.loadTutorial();
        return;
    }
    lobby_.enableLobby();
    enableElem();
    backToShop();
    lobby_.verifyCompletTask();
}

void ShopHall::respingElem() {
    hidePlate();
    sound_.play("butoane");
    if (vars_._cat == 0 && vars_._tmpElem < shop::kPlacedKinds) {
        if (eng::Clip* s = slot(_catEl, _tmpEl)) {
            s->gotoAndStop(_currFrame);
            s->setAlpha(_currFrame > 1 ? 1 : 0);
        }
        stationsInert(false);
    } else if (shop_ != nullptr) {
        shop_->resetValoriShop();
    }
    endChoice();
    lobby_.enableLobby();
    enableElem();
    backToShop();
}

// --- a video item ----------------------------------------------------------------------------

void ShopHall::watchItemVideo() {
    eng::Clip* root = root_.get();
    if (root == nullptr) return;
    removePopVideo();
    auto pop = engine_.library().create("popVideo", "popVideo");
    pop->setPosition(512, 300);
    showItemPicture(*pop, vars_, vars_._subCat, vars_._tmpElem, vars_._tmpOb + 1);
    popVideo_ = pop.get();
    root->addChild(std::move(pop));
    videoButtons_ = std::make_unique<PopUpButtons>(*popVideo_, PopUpButtons::Look::HandOnly);
    videoButtons_->arm("btYes", [this] {
        // Accepting takes the pop-up away and asks for the video; the item waits for it.
        removePopVideo();
        if (vars_.adsEv == nullptr) {
            onFailLoadVideo();
            return;
        }
        itemVideo_.start(*vars_.adsEv, [this] { onAdCompletedVideo(); }, [this] { onFailLoadVideo(); });
    });
    videoButtons_->arm("btCancel", [this] {
        removePopVideo();
        onFailLoadVideo();
    });
}

void ShopHall::removePopVideo() {
    videoButtons_.reset();
    if (popVideo_ != nullptr) engine_.stage().removeAndDispose(*popVideo_);
    popVideo_.reset();
}

void ShopHall::onAdCompletedVideo() {
    if (shop_ != nullptr) shop_->puneValoriShop();
    endChoice();
    lobby_.enableLobby();
    enableElem();
    backToShop();
    lobby_.verifyCompletTask();
}

void ShopHall::onFailLoadVideo() {
    // Closed early or failed: the item stays as it was.
    endChoice();
    lobby_.enableLobby();
    enableElem();
    backToShop();
}

}  // namespace game
