// The lobby built on the way back from a station level: the interstitial on every second served
// customer, the reward by her mood, the count for the current task, the XP display and the
// level-up with what it releases.
#include <algorithm>
#include <string>

#include "engine/app/Engine.hpp"
#include "engine/display/TextField.hpp"
#include "engine/library/Clip.hpp"
#include "engine/store/Record.hpp"
#include "game/interstitialaAs.hpp"
#include "game/reusables/Coins.hpp"
#include "game/reusables/DisplayHelpers.hpp"
#include "game/reusables/SaveRead.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/reusables/ads/AdsClass.hpp"
#include "game/reusables/lifeClass.hpp"
#include "game/reusables/rateApp/RateAppClass.hpp"
#include "game/specialized/DressupGame.hpp"
#include "game/specialized/DressupGameRules.hpp"
#include "game/specialized/stationTable.hpp"

namespace game {

namespace {

constexpr eng::Point kAnimXPAt{251, 230};
constexpr eng::Point kAnimLevelUpAt{400, 225};
constexpr int kTasksPerLevel = 3;
constexpr int kRatingLevel = 3;
constexpr int kPromoLevel = 2;

std::string procentText(int xp) {
    return std::to_string(std::min(xp, lobby::kXpPerLevel)) + " / 100";
}

}  // namespace

void DressupGame::returnSequence() {
    vars_._bolTask = true;
    ++vars_._nrCliente;
    if (tutorial().forcesInterstitial()) {
        interstitialStep();
        vars_._nrCliente = 0;
    } else if (vars_._nrCliente % 2 == 0) {
        interstitialStep();
    } else {
        payReward();
        showTaskOrHideBubble();
    }
}

void DressupGame::interstitialStep() {
    if (!rootAlive()) return;
    auto wait = engine_.library().create("wait_fer", "wait_fer");
    waitFer_ = wait.get();
    root_->addChild(std::move(wait));
    if (vars_.adsEv == nullptr) {
        // Nothing to show an advert with: the reward is never held back.
        closeInterstitial();
        return;
    }
    interClose_ = vars_.adsEv->on(AdsClass::CloseInterstitial, [this](eng::Event&) { closeInterstitial(); });
    vars_.adsEv->showInterstitial();
}

void DressupGame::closeInterstitial() {
    interClose_.reset();
    payReward();
    showTaskOrHideBubble();
    if (waitFer_ != nullptr) engine_.stage().removeAndDispose(*waitFer_);
    waitFer_.reset();
}

void DressupGame::showTaskOrHideBubble() {
    if (nrTask() > 0 && tutorial().live(TutorialState::Control::Tasks)) setTask();
    else if (auto* bula = hallClip("bulaTask")) bula->setVisible(false);
}

void DressupGame::payReward() {
    if (!hallAlive() || vars_.saveDataObject == nullptr) return;
    eng::Record& rec = *vars_.saveDataObject;
    const int s = std::clamp(vars_._statie, 0, kStations - 1);
    const auto at = static_cast<std::size_t>(s);
    const eng::Point view = lobby::viewKeeping(lobby::stationHallPoint(s), 1);
    view_->setScale(1);
    view_->setPosition(view.x, view.y);
    // At the station element, or where its view looks when the art has no such station.
    eng::Point spot = lobby::stationHallPoint(s);
    if (at < vars_._arrStatiiLobby.size() && vars_._arrStatiiLobby[at] != nullptr)
        spot = {vars_._arrStatiiLobby[at]->x(), vars_._arrStatiiLobby[at]->y()};
    if (iconFete_ != nullptr) engine_.stage().removeAndDispose(*iconFete_);
    auto icon = engine_.library().create("iconFete", "iconFete");
    icon->setPosition(spot.x, spot.y);
    icon->gotoAndStop(1);
    iconFete_ = icon.get();
    view_->addChild(std::move(icon));
    const int stationLevel = std::max(1, readIntAt(rec, "levelStation", {at}));
    const StationRewards& pay = *stationRow(s).rewards;
    int coins = 0;
    int xp = 0;
    bool spendsHeart = false;
    if (const TutorialState tut = tutorial(); tut.paysFixedReward()) {
        if (tut.firstCustomer()) {
            coins = lobby::rewardCoins(pay, 1, lobby::Mood::Happy);
            xp = lobby::rewardXp(pay, lobby::Mood::Happy);
            iconFete_->gotoAndStop(static_cast<int>(lobby::Mood::Happy));
            soundActiune("happy_face");
        } else {
            coins = lobby::rewardCoins(pay, stationLevel, lobby::Mood::Meh);
            xp = lobby::rewardXp(pay, lobby::Mood::Meh);
            soundActiune("meh_face");
        }
    } else {
        lobby::Mood mood = lobby::Mood::Meh;
        if (stationRow(s).graded) {
            // A grade the level left unreadable pays as the middle mood: no reason to favour
            // or punish the player for it.
            const auto grade = vars_._arrNote.size() > 2 ? lobby::gradeOf(vars_._arrNote[2]) : std::nullopt;
            if (grade) mood = lobby::moodFromGrade(*grade);
        } else {
            mood = lobby::moodFromDraw(engine_.random().next());
        }
        coins = lobby::rewardCoins(pay, stationLevel, mood);
        xp = lobby::rewardXp(pay, mood);
        iconFete_->gotoAndStop(static_cast<int>(mood));
        soundActiune(mood == lobby::Mood::Happy ? "happy_face" : mood == lobby::Mood::Meh ? "meh_face" : "sad_face");
        spendsHeart = mood != lobby::Mood::Happy;
    }
    addCoins(vars_, coins);
    rec.set("xp", readInt(rec, "xp") + xp);
    _bani = coins;
    _valXP = xp;
    if (spendsHeart && rootAlive()) spendLife(engine_, vars_, *root_);
    addOns_.afterReward({s, coins, xp});
    reiaGame();
    if (tutorial().hallCarriesOn() && hallAlive()) seatNewCustomers();
}

void DressupGame::seatNewCustomers() {
    if (_clientRamas >= 2) return;
    const int n = lobby::roundHalfUp(engine_.random().next()) + 1;
    int seated = 0;
    for (int i = 0; i < kSeats && seated < n; ++i) {
        const auto at = static_cast<std::size_t>(i);
        eng::Clip* seat = seats_[at];
        if (seat == nullptr) continue;
        seat->setAlpha(1);
        if (vars_._arrLocuriScaune[at] != 0) continue;
        vars_._arrLocuriScaune[at] = 1;
        seat->setVisible(true);
        const int wish = drawWish(false);
        // This seat counts among the shown ones, with the look it showed before.
        const int look = lobby::chooseLook(vars_._arrOrdineClienti, shownLooks(), engine_.random());
        seat->gotoAndStop(look);
        vars_._arrOrdineClientiScaun[at] = look;
        vars_._arrOrdineActiune[at] = wish;
        if (auto* bula = seat->child<eng::Clip>("bula")) bula->gotoAndStop(wish);
        ++_clientRamas;
        ++seated;
    }
}

void DressupGame::reiaGame() {
    // The decoration slots are enabled by the decoration controls.
    eng::Record& rec = *vars_.saveDataObject;
    if (tutorial().takesTaskStep()) {
        tutorial().advance();
        animXPPuncte();
        loadTutorial();
        return;
    }
    const bool taskOn = readBool(rec, "taskBol");
    const std::string tip = readText(rec, "tipTask");
    if (taskOn && vars_._bolTask) {
        vars_._bolTask = false;
        if (lobby::taskCountsStation(tip, vars_._statie))
            rec.set("nrTaskComplete", readInt(rec, "nrTaskComplete") + 1);
    }
    if (taskOn && tip == "Earn") rec.set("nrTaskComplete", readInt(rec, "nrTaskComplete") + _bani);
    verifyCompletTask();
}

void DressupGame::setTask() { addOns_.take(LobbyStep::SetTask); }

void DressupGame::verifyCompletTask(bool decoration) {
    // The task list marks a completed task; the XP display follows either way.
    const bool taken = addOns_.take(LobbyStep::VerifyCompletTask, decoration ? kAfterDecoration : -1);
    // With no task list to complete anything, a decoration grants its own 5 XP.
    if (decoration && !taken && vars_.saveDataObject != nullptr) {
        constexpr int kDecorationXp = 5;
        vars_.saveDataObject->set("xp", readInt(*vars_.saveDataObject, "xp") + kDecorationXp);
        _valXP = kDecorationXp;
    }
    if (_valXP > 0) animXPPuncte();
    else reenableAfterXp();
}

void DressupGame::animXPPuncte() {
    if (!rootAlive()) return;
    if (animXP_ != nullptr) engine_.stage().removeAndDispose(*animXP_);
    soundActiune("primesti_xp");
    if (!engine_.library().has("animXP")) {
        // Without its art the grant still settles, on the next frame.
        missingArt_ = engine_.time().delay(0, [this] { finalAnimPunctaj(); });
        return;
    }
    auto anim = engine_.library().create("animXP", "animXP");
    anim->setPosition(kAnimXPAt.x, kAnimXPAt.y);
    animXP_ = anim.get();
    xpDone_ = animXP_->on("finalAnimPunctaj", [this](eng::Event&) { finalAnimPunctaj(); });
    root_->addChild(std::move(anim));
    animXP_->gotoAndPlay(1);
}

void DressupGame::finalAnimPunctaj() {
    xpDone_.reset();
    missingArt_.reset();
    if (vars_.saveDataObject == nullptr) return;
    const eng::Record& rec = *vars_.saveDataObject;
    // Removed once its own notification is over.
    if (animXP_ != nullptr) engine_.stage().removeAndDispose(*animXP_);
    animXP_.reset();
    if (vars_._finLevel) {
        if (iconFete_ != nullptr) engine_.stage().removeAndDispose(*iconFete_);
        iconFete_.reset();
        if (tutorial().hallCarriesOn()) {
            backHome();
            goClient();
        }
    }
    const int xp = readInt(rec, "xp");
    if (auto* bar = rootClip("mcBar")) {
        setText(bar, "txtProcent", procentText(xp));
        if (_valXP > 1) {
            barFill_ = engine_.time().eachFrame([this] { verifFrameBar(); });
        } else {
            bar->gotoAndStop(bar->currentFrame() + _valXP);
        }
    }
    _valXP = 0;
    vars_._finLevel = false;
    if (xp < lobby::kXpPerLevel) reenableAfterXp();
    else levelUP();
}

void DressupGame::verifFrameBar() {
    auto* bar = rootClip("mcBar");
    if (bar == nullptr || vars_.saveDataObject == nullptr) {
        barFill_.reset();
        return;
    }
    // The bar shows state xp + 1; at or past a full bar it runs to its last state.
    const int target = readInt(*vars_.saveDataObject, "xp") + 1;
    const int before = bar->currentFrame();
    if (before >= target) {
        barFill_.reset();
        return;
    }
    bar->gotoAndStop(before + 1);
    if (bar->currentFrame() >= target || bar->currentFrame() == before) barFill_.reset();
}

void DressupGame::reenableAfterXp() {
    enableLobby();
    // The decoration slots and the shop panel's slide are add-ons'.
    addOns_.afterReturn();
}

void DressupGame::levelUP() {
    if (!rootAlive() || vars_.saveDataObject == nullptr) return;
    const int level = readInt(*vars_.saveDataObject, "level");
    if (vars_._mcTask != nullptr) vars_._mcTask->setVisible(false);
    levelUpTokens_.clear();
    soundActiune("level_up");
    if (!engine_.library().has("animLevelUp")) {
        missingArt_ = engine_.time().delay(0, [this] { finalAnimLevelUp(); });
        return;
    }
    auto anim = engine_.library().create("animLevelUp", "animLevelUp");
    anim->setPosition(kAnimLevelUpAt.x, kAnimLevelUpAt.y);
    animLevelUp_ = anim.get();
    root_->addChild(std::move(anim));
    animLevelUp_->gotoAndPlay(1);
    if (auto* txt = animLevelUp_->child<eng::TextField>("txtLevel")) {
        txt->setText(std::to_string(level));
        txt->setVisible(false);
    }
    levelUpTokens_.push_back(animLevelUp_->on("level1", [this](eng::Event&) { animLevel1Up(); }));
    levelUpTokens_.push_back(animLevelUp_->on("level2", [this](eng::Event&) { animLevel2Up(); }));
    levelUpTokens_.push_back(animLevelUp_->on("finalAnim", [this](eng::Event&) { finalAnimLevelUp(); }));
}

void DressupGame::animLevel1Up() {
    if (animLevelUp_ == nullptr || vars_.saveDataObject == nullptr) return;
    if (auto* txt = animLevelUp_->child<eng::TextField>("txtLevel")) {
        txt->setText(std::to_string(readInt(*vars_.saveDataObject, "level")));
        txt->setVisible(true);
    }
}

void DressupGame::animLevel2Up() {
    if (animLevelUp_ == nullptr || vars_.saveDataObject == nullptr) return;
    if (auto* txt = animLevelUp_->child<eng::TextField>("txtLevel")) {
        txt->setText(std::to_string(readInt(*vars_.saveDataObject, "level") + 1));
        txt->setVisible(true);
    }
}

void DressupGame::finalAnimLevelUp() {
    if (vars_.saveDataObject == nullptr) return;
    eng::Record& rec = *vars_.saveDataObject;
    missingArt_.reset();
    // The clip is taken away after its notification is over.
    levelUpTokens_.clear();
    if (animLevelUp_ != nullptr) engine_.stage().removeAndDispose(*animLevelUp_);
    animLevelUp_.reset();
    // The level and its three tasks are stored together, so leaving mid-animation
    // releases nothing twice.
    const int level = readInt(rec, "level") + 1;
    rec.set("level", level);
    rec.set("xp", 0);
    rec.set("nrTask", nrTask() + kTasksPerLevel);
    barFill_.reset();
    if (auto* bar = rootClip("mcBar")) {
        setText(bar, "txtLevel", std::to_string(level));
        setText(bar, "txtProcent", procentText(0));
        bar->gotoAndStop(1);
    }
    showCoins(vars_);
    if (level == kRatingLevel && vars_.rateAppVar != nullptr) vars_.rateAppVar->showRatingDialog();
    soundActiune("click_task");
    // The new level's generated tasks are in the list before the current one is shown: a list
    // that had run dry shows (and counts for) the first of them at once.
    adaugaTaskuri();
    setTask();
    reenableAfterXp();
    if (nrTask() > 0 && tutorial().live(TutorialState::Control::Tasks)) startPulse();
    if (level == kPromoLevel) openPromo();
}

void DressupGame::openPromo() {
    if (!rootAlive() || promo_ != nullptr) return;
    auto promo = std::make_unique<interstitialaAs>(engine_, vars_._appID);
    promo_ = promo.get();
    promoTokens_.clear();
    // EXIT first: a promotion for another game stays, listening for EXIT alone.
    promoTokens_.push_back(promo_->on("EXIT", [this](eng::Event&) { closePromo(); }));
    promoTokens_.push_back(promo_->on("FALSE", [this](eng::Event&) { closePromo(); }));
    promoTokens_.push_back(promo_->on("TRUE", [this](eng::Event&) {
        promoTokens_.resize(1);
        if (promo_ != nullptr && !promo_->verifyAppID(vars_._appID)) closePromo();
    }));
    root_->addChild(std::move(promo));
    promo_->start();
}

void DressupGame::closePromo() {
    promoTokens_.clear();
    if (promo_ != nullptr) engine_.stage().removeAndDispose(*promo_);
    promo_.reset();
}

}  // namespace game
