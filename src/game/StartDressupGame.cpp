#include "game/StartDressupGame.hpp"

#include "engine/app/Engine.hpp"
#include "engine/library/Clip.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/reusables/ads/AdsClass.hpp"
#include "game/reusables/rateApp/RateAppClass.hpp"
#include "game/specialized/DressupGame.hpp"

namespace game {

StartDressupGame::StartDressupGame(eng::Engine& engine, VarClass& vars)
    : eng::Clip("game", engine.library().definition("StartDressupGame"), &engine.library()),
      engine_(engine),
      vars_(vars),
      soundButton_(engine, vars) {
    start();
}

StartDressupGame::~StartDressupGame() = default;

void StartDressupGame::start() {
    // The exit pop-up; from now on the back key offers to leave.
    vars_._mcExit.reset(engine_.library().create("popExit"));
    vars_._bolExit = true;
    // The store-rating wrapper, asked to show its prompt when the player reaches level 3.
    rateApp_ = std::make_unique<RateAppClass>(&engine_.rating());
    vars_.rateAppVar = rateApp_.get();
    // The advertising wrapper: it preloads an interstitial and a video and asks for consent.
    ads_ = std::make_unique<AdsClass>(engine_.ads(), engine_.time(), vars_._videoBol);
    vars_.adsEv = ads_.get();
    // The loading window is not needed any more.
    if (auto* loading = childByName("fer_loading")) engine_.stage().removeAndDispose(*loading);
    // Banner and music as soon as the root allows sound.
    soundCheck_ = engine_.time().eachFrame([this] { checkSound(); });
    checkSound();
    // The cover's buttons.
    if (auto* play = child<eng::Clip>("bt_play")) {
        play->buttonMode = true;
        play->listen(eng::events::Click, [this](eng::Event&) { onPlay(); }, this);
    }
    if (auto* more = child<eng::Clip>("bt_more")) {
        more->buttonMode = true;
        more->listen(eng::events::Click, [this](eng::Event&) { onMoreGames(); }, this);
    }
}

void StartDressupGame::checkSound() {
    if (!vars_._bolSound || music_) return;
    soundCheck_.reset();
    vars_.adsEv->showBanner();
    if (auto* button = child<eng::Clip>("btSound"))
        music_ = std::make_unique<playSoundB>(engine_, vars_, "fundal", *button);
}

void StartDressupGame::onMoreGames() {
    soundButton_.play("butoane");
    // A module that failed to load has nothing to show and would never say it closed.
    if (vars_._moreGames.empty() || moreGamesOpen_) return;
    moreGamesOpen_ = true;
    vars_.adsEv->hideBanner();
    // The consent question is the cover's: it waits under the list and comes back with the cover.
    vars_.adsEv->withdrawConsent();
    vars_._moreGames.showOn(*this);
    listen("DA", [this](eng::Event&) {
        off("DA", this);
        vars_._moreGames.takeBack();
        moreGamesOpen_ = false;
        vars_.adsEv->showBanner();
        vars_.adsEv->askConsent();
    }, this);
}

void StartDressupGame::onPlay() {
    auto* play = child<eng::Clip>("bt_play");
    auto* more = child<eng::Clip>("bt_more");
    if (play != nullptr) play->off(eng::events::Click, this);
    if (more != nullptr) more->off(eng::events::Click, this);
    soundButton_.play("butoane");
    vars_._idLog = "GuestDressup";
    vars_._nameLog = "GuestDressup";
    vars_.saveDataObject = &engine_.store().open(*vars_._idLog);
    // The hall is complete once Play's tap has been handled.
    ScreenChange change;
    change.owner = lifetime();
    change.tearDown = [this] {
        if (vars_.adsEv != nullptr) vars_.adsEv->withdrawConsent();
        if (auto* cover = childByName("mcCover")) engine_.stage().removeAndDispose(*cover);
    };
    change.build = [this] {
        gotoAndStop(2);
        addChild(std::make_unique<DressupGame>(engine_, vars_));
    };
    vars_.screens.request(engine_, std::move(change));
}

}  // namespace game
