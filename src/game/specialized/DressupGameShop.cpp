// The shop panel from the lobby's side: opened from btShop or for one station, slid in and out,
// and closed with or without a chosen good.
#include "game/specialized/DressupGameShop.hpp"

#include "engine/app/Engine.hpp"
#include "engine/library/Clip.hpp"
#include "engine/store/Record.hpp"
#include "game/reusables/DisplayHelpers.hpp"
#include "game/reusables/SaveRead.hpp"
#include "game/reusables/TutorialState.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/reusables/shopClass.hpp"
#include "game/specialized/DressupGame.hpp"

namespace game {

ShopHall::ShopHall(const LobbyContext& context, DressupGame& lobby)
    : engine_(context.engine), vars_(context.vars), lobby_(lobby), root_(&context.root), sound_(context.engine, context.vars) {}

ShopHall::~ShopHall() {
    // The builders outlive the hall they stand in: they wait in the shared state for the next
    // lobby, however this one ends.
    for (auto& builder : vars_._arrAnimConstructor) builder.takeBack();
    // Freed here and now, not through the stage: the lobby also goes when the whole stage is
    // torn down at exit. Nothing of them is running: a lobby is freed after the frame.
    plateButtons_.reset();
    videoButtons_.reset();
    speedButtons_.reset();
    deleteButtons_.reset();
    for (eng::DisplayObject* gone : {static_cast<eng::DisplayObject*>(shop_.get()), static_cast<eng::DisplayObject*>(popSpeed_.get()),
                                     static_cast<eng::DisplayObject*>(popVideo_.get())})
        if (gone != nullptr) (void)gone->removeFromParent();
}

eng::Clip* ShopHall::rootClip(std::string_view name) const {
    return root_ != nullptr ? root_->child<eng::Clip>(name) : nullptr;
}

eng::Clip* ShopHall::hallClip(std::string_view name) const {
    eng::Clip* view = rootClip("lobbyMc");
    return view != nullptr ? view->child<eng::Clip>(name) : nullptr;
}

eng::Clip* ShopHall::panel() const { return rootClip("mcShop"); }

bool ShopHall::tutorial() const { return TutorialState(vars_.saveDataObject).running(); }

void ShopHall::moveView(double x, double y) {
    if (auto* view = rootClip("lobbyMc")) view->setPosition(x, y);
}

void ShopHall::enable(const LobbyHud& /*hud*/) {
    // The hall's drag alone while slots blink: the rest of the lobby waits for the pick.
    if (!_bolAnimElem) enableElem();
}

void ShopHall::disable() { disableElem(); }

void ShopHall::afterReturn() {
    enableElem();
    // A decoration just bought: the shop comes back once the XP display has settled.
    if (_bolElem) {
        _bolElem = false;
        backToShop();
    }
}

bool ShopHall::take(LobbyStep step, int station) {
    // Art without the panel has no shop: its steps are left to whoever else takes them.
    const bool hasShop = panel() != nullptr;
    switch (step) {
        case LobbyStep::GoShop:
            if (hasShop) goShop();
            return hasShop;
        case LobbyStep::CumparaStatie:
            if (hasShop) cumparaStatie(station);
            return hasShop;
        case LobbyStep::CloseShop:
            if (hasShop) closeForCustomer();
            return hasShop;
        case LobbyStep::StartConstructions: startConstructions(); return true;
        default: return false;
    }
}

void ShopHall::goShop() {
    if (choiceOpen_) return;
    vars_._statieBol = false;
    if (tutorial()) hide(rootClip("mcSag"));
    open(!tutorial());
}

void ShopHall::cumparaStatie(int station) {
    if (choiceOpen_ || vars_.saveDataObject == nullptr || station < 0 || station >= kStationCount) return;
    // A station being built has nothing to sell until it is done.
    if (readIntAt(*vars_.saveDataObject, "blockS", {static_cast<std::size_t>(station)}, 0) == 1) return;
    vars_._statieBol = true;
    vars_._statie = station;
    if (auto* arrow = hallClip("mcSageata")) {
        arrow->setVisible(false);
        arrow->gotoAndStop(1);
    }
    // The choosing pop-up waits for the shop; closing the shop shows and arms it again.
    if (lobby_._bolPopChoose) lobby_.holdChoose();
    // This opening hears no owned style chosen again.
    open(false);
}

void ShopHall::open(bool listenTask) {
    eng::Clip* root = root_.get();
    eng::Clip* p = panel();
    if (root == nullptr || p == nullptr) return;
    // One shop at a time: a station tapped while one is open, or a locked station picked in the
    // choosing pop-up over it, replaces it.
    removeShop();
    _openShop = true;
    hide(rootClip("btShop"));
    auto made = std::make_unique<shopClass>(engine_, vars_, *root);
    shop_ = made.get();
    root->addChild(std::move(made));
    shop_->enableShop();
    closeShop_ = shop_->on(shopClass::CloseShop, [this](eng::Event&) { onCloseShop(); });
    if (listenTask) verificaTask_ = shop_->on(shopClass::VerificaTask, [this](eng::Event&) { onVerificaTask(); });
    slideIn();
}

void ShopHall::removeShop() {
    closeShop_.reset();
    verificaTask_.reset();
    if (shop_ != nullptr) engine_.stage().removeAndDispose(*shop_);
    shop_.reset();
}

void ShopHall::slide(double y) {
    eng::Clip* p = panel();
    if (p == nullptr) return;
    eng::Tween t;
    t.durationS = kSlideS;
    t.to = {{eng::TweenProp::Y, y}};
    slide_ = engine_.time().animate(*p, std::move(t));
}

void ShopHall::slideIn() {
    eng::Clip* p = panel();
    eng::Clip* root = root_.get();
    if (p == nullptr || root == nullptr) return;
    _openShop = true;
    root->setChildIndex(*p, root->numChildren() - 1);
    if (shop_ != nullptr) shop_->holdPage(false);
    slide(shopClass::kPanelIn);
}

void ShopHall::backToShop() {
    if (shop_ == nullptr) return;
    hide(rootClip("btShop"));
    slideIn();
}

void ShopHall::onCloseShop() {
    _openShop = false;
    slide(shopClass::kPanelOut);
    if (vars_._bolShop) {
        startChoice();
        return;
    }
    removeShop();
    show(rootClip("btShop"));
    if (lobby_._bolPopChoose) lobby_.armChoose();
}

void ShopHall::onVerificaTask() { lobby_.verifyCompletTask(); }

void ShopHall::closeForCustomer() {
    if (shop_ == nullptr || choiceOpen_) return;
    _openShop = false;
    slide(shopClass::kPanelOut);
    removeShop();
    show(rootClip("btShop"));
}

}  // namespace game
