// Picking a waiting customer, the choosing pop-up, and sending her to a station.
#include "engine/app/Engine.hpp"
#include "engine/library/Clip.hpp"
#include "engine/store/Record.hpp"
#include "game/reusables/DisplayHelpers.hpp"
#include "game/reusables/SaveRead.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/reusables/animClienti.hpp"
#include "game/reusables/lifeClass.hpp"
#include "game/specialized/DressupGame.hpp"
#include "game/specialized/DressupGameRules.hpp"

namespace game {

namespace {
constexpr eng::Point kPopUpAt{512, 300};
constexpr double kBuildingAlpha = 0.5;
// The tutorial's one line of guidance, a root child while a step shows it.
constexpr const char* kTutorialLine = "mcTextTut";

// Accepts null so that a childByName lookup can be passed straight in. The alpha changes in one
// step, without a tween.
void fadeTo(eng::DisplayObject* e, double a) {
    if (e != nullptr) e->setAlpha(a);
}
}  // namespace

void DressupGame::pickCustomer(int seat) {
    // A pop-up already open lies on top of the lobby: a second one never opens under it.
    if (_bolPopChoose || popLifeOpen() || _bolStatie || vars_.saveDataObject == nullptr) return;
    if (readLifes(*vars_.saveDataObject) == 0) {
        popUpVieti();
        return;
    }
    chosenSeat_ = seat;
    if (auto* arrow = hallClip("mcSageata")) {
        arrow->setVisible(false);
        // It stood on its side beside her; the tutorial's later arrows point down.
        arrow->setRotation(0);
    }
    // The pop-up's own arrow guides now: the tutorial's line would only show dimmed under it.
    hide(rootClip(kTutorialLine));
    for (int i = 0; i < kSeats; ++i)
        if (seats_[i] != nullptr) fadeTo(seats_[i]->childByName("bula"), i == seat ? 1.0 : 0.0);
    for (std::size_t i = 0; i < vars_._arrStatiiLobby.size() && i < stationBubbles_.size(); ++i) {
        const auto& st = vars_._arrStatiiLobby[i];
        eng::DisplayObject* bula = st != nullptr ? st->childByName("bula") : nullptr;
        if (bula == nullptr) continue;
        stationBubbles_[i] = bula->alpha();
        bula->setAlpha(0);
    }
    openChoose();
}

void DressupGame::openChoose() {
    if (!rootAlive()) return;
    const auto at = static_cast<std::size_t>(chosenSeat_);
    // The art names the symbol with a capital; the element keeps the game's own name either way.
    auto& library = engine_.library();
    auto pop = library.create(library.has("popUpChoose") ? "popUpChoose" : "PopUpChoose", "popUpChoose");
    pop->setPosition(kPopUpAt.x, kPopUpAt.y);
    popChoose_ = pop.get();
    root_->addChild(std::move(pop));
    _bolPopChoose = true;
    if (auto* face = popChoose_->child<eng::Clip>("mcFete")) face->gotoAndStop(vars_._arrOrdineClientiScaun[at]);
    if (auto* wish = popChoose_->child<eng::Clip>("mcBula")) wish->gotoAndStop(vars_._arrOrdineActiune[at]);
    armChoose();
}

void DressupGame::showChooseTiles() {
    for (int i = 0; i < kStations; ++i) {
        auto* st = popChoose_->child<eng::Clip>("mcS_" + std::to_string(i));
        if (st == nullptr) continue;
        const auto at = static_cast<std::size_t>(i);
        const eng::Clip* hall = at < vars_._arrStatiiLobby.size() ? vars_._arrStatiiLobby[at].get() : nullptr;
        // A station bought while the pop-up waited is no longer locked, but it takes no one
        // until it is built: it shows open and faded, like an upgrade under way.
        const bool building =
            vars_.saveDataObject != nullptr && readIntAt(*vars_.saveDataObject, "blockS", {at}, 0) == 1;
        st->gotoAndStop((hall != nullptr && hall->currentFrame() > 1) || building ? 2 : 1);
        st->setAlpha(building ? kBuildingAlpha : 1);
    }
}

void DressupGame::holdChoose() {
    disarmChoose();
    // The shop and the placing plate that follow a locked station's tap need the hall in view:
    // the pop-up steps aside until the shop closes.
    if (popChoose_ != nullptr) popChoose_->setVisible(false);
}

void DressupGame::armChoose() {
    chooseTokens_.clear();
    if (popChoose_ == nullptr) return;
    popChoose_->setVisible(true);
    showChooseTiles();
    auto* sag = popChoose_->child<eng::Clip>("mcSag");
    auto* x = popChoose_->childByName("btX");
    // The tutorial's pop-up cannot be closed; a close button that does nothing would mislead.
    if (x != nullptr) x->setVisible(tutorial().mayClose(TutorialState::PopUp::Choose));
    if (const std::optional<int> forced = tutorial().forcedStation()) {
        // Only the station the tutorial teaches responds, and the pop-up stays until it is used.
        const int only = *forced;
        auto* st = popChoose_->child<eng::Clip>("mcS_" + std::to_string(only));
        if (sag != nullptr) {
            if (st != nullptr) sag->setX(st->x());  // the art sets its height above the stations
            sag->setVisible(true);
            sag->play();
        }
        if (st != nullptr)
            chooseTokens_.push_back(st->on(eng::events::MouseDown, [this, only](eng::Event&) { chooseStation(only); }));
        return;
    }
    if (sag != nullptr) sag->setVisible(false);
    for (int i = 0; i < kStations; ++i)
        if (auto* st = popChoose_->childByName("mcS_" + std::to_string(i))) {
            st->buttonMode = true;
            chooseTokens_.push_back(st->on(eng::events::MouseDown, [this, i](eng::Event&) { chooseStation(i); }));
        }
    if (x != nullptr) {
        x->buttonMode = true;
        chooseTokens_.push_back(x->on(eng::events::MouseDown, [this](eng::Event&) { closeChoose(); }));
    }
}

// Dropping the tokens is what ends the listening; the pop-up itself stays on the stage.
void DressupGame::disarmChoose() { chooseTokens_.clear(); }

void DressupGame::closeChoose() {
    soundButton();
    disarmChoose();
    if (popChoose_ != nullptr) engine_.stage().removeAndDispose(*popChoose_);
    popChoose_.reset();
    _bolPopChoose = false;
    if (auto* line = rootClip(kTutorialLine)) line->setVisible(true);
    // The picked customer stays on her seat: she and everyone else show their wishes again, or
    // after one closed pop-up no one in the hall could be read.
    restoreBubbles();
}

void DressupGame::restoreBubbles() {
    for (int i = 0; i < kSeats; ++i)
        if (seats_[i] != nullptr && vars_._arrLocuriScaune[static_cast<std::size_t>(i)] == 1)
            fadeTo(seats_[i]->childByName("bula"), 1);
    for (std::size_t i = 0; i < vars_._arrStatiiLobby.size() && i < stationBubbles_.size(); ++i)
        if (const auto& st = vars_._arrStatiiLobby[i]; st != nullptr) fadeTo(st->childByName("bula"), stationBubbles_[i]);
}

void DressupGame::chooseStation(int station) {
    if (vars_.saveDataObject == nullptr) return;
    const eng::Record& rec = *vars_.saveDataObject;
    if (readIntAt(rec, "blockS", {static_cast<std::size_t>(station)}) == 1) return;
    soundButton();
    const auto at = static_cast<std::size_t>(station);
    const eng::Clip* hall = at < vars_._arrStatiiLobby.size() ? vars_._arrStatiiLobby[at].get() : nullptr;
    const bool unlocked = hall != nullptr && hall->currentFrame() > 1;
    if (unlocked) {
        disarmChoose();
        sendCustomer(station);
        return;
    }
    // A locked station opens the shop on its page; with no shop the pop-up simply goes on
    // responding, never frozen.
    vars_._statie = station;
    cumparaStatie(station);
}

void DressupGame::sendCustomer(int station) {
    if (popChoose_ != nullptr) engine_.stage().removeAndDispose(*popChoose_);
    popChoose_.reset();
    _bolPopChoose = false;
    disableLobby();
    _bolStatie = true;
    _timpClient.reset();
    chosenStation_ = station;
    for (const auto& st : vars_._arrStatiiLobby)
        if (st != nullptr && st->currentFrame() > 1) fadeTo(st->childByName("bula"), 0);
    const auto seat = static_cast<std::size_t>(chosenSeat_);
    const int look = vars_._arrOrdineClientiScaun[seat];
    const int wished = vars_._arrOrdineActiune[seat] - 1;
    if (seats_[seat] != nullptr) {
        seats_[seat]->setVisible(false);
        fadeTo(seats_[seat]->childByName("bula"), 0);
    }
    if (go_ != nullptr) {
        go_->setPosition(seatPlaces_[seat].x, seatPlaces_[seat].y);
        go_->gotoAndStop(look);
        go_->setAlpha(1);
        go_->setVisible(true);
    }
    closeShop();
    if (station <= 1)
        if (auto* peste = hallClip("pesteMore")) peste->setVisible(true);
    stopViewDrag();
    vars_._arrLocuriScaune[seat] = 0;
    --_clientRamas;
    if (!hallAlive() || go_ == nullptr) return;
    if (anim_ != nullptr) {
        if (auto gone = anim_->removeFromParent()) engine_.stage().dispose(std::move(gone));
    }
    auto anim = std::make_unique<animClienti>(engine_, vars_, *go_, *view_, station, wished);
    anim_ = anim.get();
    // The component has no children, so what it hears under these names it sent itself, always
    // as a StatieEvent.
    corect_ = anim_->on(animClienti::CorectStatie,
                        [this](eng::Event& e) { onCorectStatie(static_cast<StatieEvent&>(e)); });
    gresit_ = anim_->on(animClienti::GresitStatie,
                        [this](eng::Event& e) { onGresitStatie(static_cast<StatieEvent&>(e)); });
    addChild(std::move(anim));
}

void DressupGame::onGresitStatie(StatieEvent& e) {
    disableLobby();
    client_.stop();
    stopViewDrag();
    _bolStatie = false;
    const auto at = static_cast<std::size_t>(e.statie);
    eng::Clip* st = at < vars_._arrStatiiLobby.size() ? vars_._arrStatiiLobby[at].get() : nullptr;
    if (st != nullptr) fadeTo(st->childByName("gresit"), 1);
    if (rootAlive()) spendLife(engine_, vars_, *root_);
    wrongTimer_ = engine_.time().delay(lobby::kWrongStationMs, [this, st] {
        if (!hallAlive()) return;
        if (go_ != nullptr) go_->setVisible(false);
        if (st != nullptr) fadeTo(st->childByName("gresit"), 0);
        if (auto* peste = hallClip("pesteMore")) peste->setVisible(false);
        restoreBubbles();
        backHome();
        enableLobby();
        goClient();
    });
}

// Undoes both zoom and panning.
void DressupGame::backHome() {
    if (view_ == nullptr) return;
    view_->setScale(1);
    view_->setPosition(lobby::kHomeView.x, lobby::kHomeView.y);
}

}  // namespace game
