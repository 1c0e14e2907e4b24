// Building the lobby, its controls and the task-button pulse.
#include "game/specialized/DressupGame.hpp"

#include <algorithm>

#include "engine/app/Engine.hpp"
#include "engine/display/TextField.hpp"
#include "engine/library/Clip.hpp"
#include "engine/store/Record.hpp"
#include "game/reusables/ButtonClass.hpp"
#include "game/reusables/Coins.hpp"
#include "game/reusables/DisplayHelpers.hpp"
#include "game/reusables/HallStyle.hpp"
#include "game/reusables/SaveRecord.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/reusables/ads/AdsClass.hpp"
#include "game/reusables/lifeClass.hpp"
#include "game/reusables/suffleArrayClass.hpp"
#include "game/specialized/DressupGameRules.hpp"
#include "game/specialized/stationTable.hpp"

namespace game {

namespace {

constexpr std::array<const char*, 5> kFixedNames{"receptie", "scaune", "usa", "podea", "pereti"};
constexpr std::array<std::pair<const char*, int>, 3> kSlots{{{"f_", 24}, {"s_", 7}, {"t_", 12}}};
constexpr eng::Point kSoundButtonLobby{995, 88};

}  // namespace

DressupGame::DressupGame(eng::Engine& engine, VarClass& vars)
    : eng::DisplayObject("DressupGame"),
      engine_(engine),
      vars_(vars),
      action_(engine, vars),
      client_(engine, vars) {
    // The module root is the stage child "game"; the controller is added to it right after it
    // is made, so the hall is built at once and is complete when Play's tap returns. A root
    // found nowhere else is taken as the parent it hangs on by the next frame.
    if (auto* root = engine_.stage().child<eng::Clip>("game")) {
        build(root);
    } else {
        buildTask_ = engine_.time().delay(0, [this] {
            build(dynamic_cast<eng::Clip*>(parent()));
        });
    }
}

DressupGame::~DressupGame() {
    // The add-ons first, while the lobby they plug into is whole.
    addOns_.clear();
    // A wait screen this lobby put up over the root goes with it.
    if (rootAlive() && waitFer_ != nullptr) engine_.stage().removeAndDispose(*waitFer_);
}

eng::Clip* DressupGame::rootClip(std::string_view name) const {
    return rootAlive() ? root_->child<eng::Clip>(name) : nullptr;
}

eng::Clip* DressupGame::hallClip(std::string_view name) const {
    return hallAlive() ? view_->child<eng::Clip>(name) : nullptr;
}

TutorialState DressupGame::tutorial() const { return TutorialState(vars_.saveDataObject); }

int DressupGame::nrTask() const {
    return vars_.saveDataObject != nullptr ? readInt(*vars_.saveDataObject, "nrTask") : 0;
}

void DressupGame::build(eng::Clip* root) {
    root_ = root;
    if (root_ == nullptr || vars_.saveDataObject == nullptr || built_) return;
    built_ = true;
    eng::Record& rec = *vars_.saveDataObject;
    const bool returning = vars_._finLevel;
    for (auto& addOn : makeLobbyAddOns(LobbyContext{engine_, vars_, *root_, [this] { minigameTaskStep(); }, this}))
        addOns_.plugIn(std::move(addOn));

    // Back from a station level.
    if (returning) returnFromLevel();
    vars_._modul = "main";
    if (!vars_._nameLog.empty()) setText(root_.get(), "txtNume", vars_._nameLog);
    // A new order of looks for this display.
    suffleArray(vars_._arrOrdineClienti, engine_.random());
    for (auto& kind : vars_._arrElemente1Lobby) kind.clear();
    vars_._mcTask = rootClip("mcTask");
    vars_._mcTaskComplet = rootClip("mcTaskComplet");
    hide(vars_._mcTask.get());
    view_ = root_->childByName("lobbyMc");
    hideHelpers();
    collectHall();
    // Hearts and progress are complete before the hearts and the bar are shown.
    fillSaveRecordHeartsAndProgress(rec);
    showLifes(*root_, readLifes(rec));
    showXpBar(rec);
    // The rest of the record.
    fillSaveRecordRest(rec, engine_.clock().utcDayOfMonth());
    showFixedDecorations(rec);
    showStations(rec);
    restoreSeats();
    if (go_ != nullptr) {
        go_->setVisible(false);
        go_->setAlpha(1);
    }
    if (venit_ != nullptr) venit_->setAlpha(0);
    showSlots(rec);
    // Stations being built show their bars and builders, from real time when fresh from the
    // cover (the shop's add-on also fills in the price tables then).
    startConstructions();
    vars_._mcPunctaj = rootClip("mcPunctaj");
    showCoins(vars_);
    if (auto* timp = rootClip("mcTimp"); timp != nullptr && readLifes(rec) < kMaxLifes)
        timp->setVisible(true);

    if (returning) {
        // The lobby stays disabled until the reward's XP display has settled.
        returnSequence();
    } else {
        enterFromCover(rec);
    }
    if (nrTask() > 0 && tutorial().live(TutorialState::Control::Tasks)) startPulse();
    // The hall's touch masks are made off the frame, not by the first tap on each picture.
    if (hallAlive()) engine_.prepareMasksAhead(*view_);
}

void DressupGame::returnFromLevel() {
    if (vars_.levelGame != nullptr) {
        // Disposal waits for the frame's end; the level is over now.
        engine_.stage().removeAndDispose(*vars_.levelGame);
        vars_.levelGame.reset();
    }
    if (auto* sound = rootClip("btSound")) sound->setPosition(kSoundButtonLobby.x, kSoundButtonLobby.y);
    root_->gotoAndStop(2);
}

void DressupGame::hideHelpers() {
    for (const char* name : {"mcPlaca", "popDelete", "mcSag", "mcTimp"}) hide(rootClip(name));
    for (const char* name : {"mcSageata", "bulaTask", "pesteMore"}) hide(hallClip(name));
    if (auto* sag = rootClip("mcSag")) sag->gotoAndStop(1);
    if (auto* sag = hallClip("mcSageata")) sag->gotoAndStop(1);
    if (view_ != nullptr) view_->setChildrenTouchEnabled(true);
}

void DressupGame::collectHall() {
    for (int i = 0; i < kStations; ++i) places_[i] = hallClip("loc_" + std::to_string(i));
    for (int i = 0; i < kSeats; ++i) {
        seats_[i] = hallClip("clientS_" + std::to_string(i));
        if (seats_[i] != nullptr) seatPlaces_[i] = {seats_[i]->x(), seats_[i]->y()};
    }
    venit_ = hallClip("clientVenit");
    go_ = hallClip("clientGo");
    // The art marks the door and the place at the desk on the customers' path; without the
    // marks she starts where the art put her and stops at the reception.
    if (auto* door = view_ != nullptr ? view_->childByName("punctUsa") : nullptr) door_ = {door->x(), door->y()};
    else if (venit_ != nullptr) door_ = {venit_->x(), venit_->y()};
    if (auto* desk = view_ != nullptr ? view_->childByName("punctReceptie") : nullptr) desk_ = {desk->x(), desk->y()};
    else if (auto* rec = hallClip("receptie")) desk_ = {rec->x(), rec->y()};
    else desk_ = door_;
}

void DressupGame::showXpBar(const eng::Record& rec) {
    auto* bar = rootClip("mcBar");
    if (bar == nullptr) return;
    const int xp = readInt(rec, "xp");
    // The bar has a state for every XP from 0 to 100.
    bar->gotoAndStop(std::clamp(xp, 0, lobby::kXpPerLevel) + 1);
    setText(bar, "txtProcent", std::to_string(xp) + " / 100");
    setText(bar, "txtLevel", std::to_string(readInt(rec, "level")));
}

void DressupGame::showFixedDecorations(const eng::Record& rec) {
    vars_._arrElemente2Lobby.clear();
    const std::vector<int> looks = readIntList(rec, "arrValElem2");
    for (std::size_t k = 0; k < kFixedNames.size(); ++k) {
        eng::Clip* e = hallClip(kFixedNames[k]);
        vars_._arrElemente2Lobby.push_back(e);
        if (k < looks.size()) showHallStyle(e, looks[k]);
    }
}

void DressupGame::showStations(const eng::Record& rec) {
    vars_._arrStatiiLobby.clear();
    unlocked_.clear();
    const std::vector<int> levels = readIntList(rec, "levelStation");
    const std::vector<int> block = readIntList(rec, "blockS");
    for (int i = 0; i < kStations; ++i) {
        eng::Clip* st = hallClip(stationRow(i).hallName);
        vars_._arrStatiiLobby.push_back(st);
        if (st == nullptr) continue;
        const auto at = static_cast<std::size_t>(i);
        // The construction state of a station being built is shown by constructions
        // (startConstructions).
        if (at >= block.size() || block[at] == 0) hide(st->childByName("mcBaraUpgrade"));
        st->gotoAndStop((at < levels.size() ? std::clamp(levels[at], 0, 5) : 0) + 1);
        st->setTouchEnabled(false);
        st->setChildrenTouchEnabled(false);
        if (st->currentFrame() > 1) unlocked_.push_back(i + 1);
    }
}

void DressupGame::showSlots(const eng::Record& rec) {
    const nlohmann::json* all = findSaved(rec, "arrValElem");
    for (std::size_t kind = 0; kind < kSlots.size(); ++kind) {
        const auto& [prefix, count] = kSlots[kind];
        for (int i = 0; i < count; ++i) {
            eng::Clip* slot = hallClip(prefix + std::to_string(i));
            if (slot == nullptr) continue;
            int value = 1;
            if (all != nullptr && all->is_array() && kind < all->size()) {
                const nlohmann::json& list = (*all)[kind];
                if (list.is_array() && static_cast<std::size_t>(i) < list.size())
                    value = asInt(list[static_cast<std::size_t>(i)]).value_or(1);
            }
            // A state the art does not have (a hand-edited or damaged record) shows nothing.
            if (value < 1 || value > slot->totalFrames()) value = 1;
            slot->gotoAndStop(value);
            slot->setAlpha(value > 1 ? 1.0 : 0.0);
            vars_._arrElemente1Lobby[kind].push_back(slot);
        }
    }
}

void DressupGame::enterFromCover(eng::Record& rec) {
    if (readLifes(rec) < kMaxLifes) restoreLifeTimer(engine_, vars_, *root_);
    // The tutorial's guidance is an add-on's; its first step schedules its customer (quickly,
    // as the tutorial wants).
    if (tutorial().startsHere()) {
        loadTutorial();
    } else {
        tutorial().abandon();
        if (readInt(rec, "nrTask") <= 0) {
            hide(hallClip("bulaTask"));
            rec.set("taskBol", false);
        } else {
            setTask();
        }
        goClient();
    }
    // The decoration slots are enabled by the decoration controls.
    enableLobby();
}

void DressupGame::enableLobby() {
    if (!rootAlive() || view_ == nullptr || !viewTokens_.empty()) return;
    viewTokens_.push_back(view_->on(eng::events::MouseDown, [this](eng::Event& e) { onViewPress(e); }));
    viewTokens_.push_back(view_->on(eng::events::MouseUp, [this](eng::Event&) { onViewRelease(); }));
    viewTokens_.push_back(
        view_->on(eng::events::ReleaseOutside, [this](eng::Event&) { onViewRelease(); }));
    const bool live = tutorial().live(TutorialState::Control::Hud);
    if (live) enableControls();
    // In the tutorial the games and more-games buttons do nothing, and the shop only once a
    // step hands it to the player (the tutorial brightens it then): they look it.
    showLive(rootClip("btGames"), live);
    showLive(hallClip("btMore"), live);
    if (live) showLive(rootClip("btShop"), true);
    addOns_.enable(hud());
}

LobbyHud DressupGame::hud() const { return {rootClip("btShop"), rootClip("btGames"), rootClip("btTask")}; }

void DressupGame::enableControls() {
    // The shop and the minigame menu are add-ons; the buttons sound here whether or not one
    // takes the press.
    if (eng::Clip* bt = rootClip("btShop"))
        hudButtons_.emplace_back(*bt, [this] { soundButton(); goShop(); }, true, true, this);
    if (eng::Clip* bt = rootClip("btGames"))
        hudButtons_.emplace_back(*bt, [this] { soundButton(); openGames(); }, true, true, this);
    if (auto* task = rootClip("btTask"); task != nullptr && nrTask() > 0) {
        task->buttonMode = true;
        controlTokens_.push_back(task->on(eng::events::MouseUp, [this](eng::Event&) {
            // The last released task done meanwhile: the button stands still and silent.
            if (nrTask() <= 0) return;
            soundButton();
            loadTaskBar();
        }));
        startPulse();
    }
    for (int i = 0; i < kStations; ++i) {
        if (places_[i] == nullptr) continue;
        controlTokens_.push_back(
            places_[i]->on(eng::events::MouseUp, [this, i](eng::Event&) { onPlaceRelease(i); }));
    }
    if (auto* more = hallClip("btMore")) {
        more->buttonMode = true;
        controlTokens_.push_back(more->on(eng::events::MouseUp, [this](eng::Event&) { onMoreRelease(); }));
    }
    armVieti();
}

void DressupGame::disableLobby() {
    viewTokens_.clear();
    controlTokens_.clear();
    vieti_.reset();
    hudButtons_.clear();
    stopPulse();
    addOns_.disable();
}

void DressupGame::startPulse() {
    auto* task = rootClip("btTask");
    if (task == nullptr || pulse_.active()) return;
    eng::Tween up;
    up.durationS = 0.5;
    up.to = {{eng::TweenProp::ScaleX, 1.2}, {eng::TweenProp::ScaleY, 1.2}};
    up.onComplete = [this, task] {
        eng::Tween down;
        down.durationS = 0.5;
        down.to = {{eng::TweenProp::ScaleX, 1.0}, {eng::TweenProp::ScaleY, 1.0}};
        down.onComplete = [this] {
            pulse_.reset();
            startPulse();
        };
        pulse_ = engine_.time().animate(*task, std::move(down));
    };
    pulse_ = engine_.time().animate(*task, std::move(up));
}

void DressupGame::stopPulse() {
    pulse_.reset();
    if (auto* task = rootClip("btTask")) task->setScale(1);
}

void DressupGame::openMoreGames() {
    soundButton();
    // A module that failed to load has nothing to show and would never say it closed.
    if (vars_._moreGames.empty() || moreOpen_ || !rootAlive()) return;
    moreOpen_ = true;
    if (vars_.adsEv != nullptr) vars_.adsEv->hideBanner();
    vars_._moreGames.showOn(*root_);
    moreDA_ = root_->on("DA", [this](eng::Event&) {
        moreDA_.reset();
        vars_._moreGames.takeBack();
        moreOpen_ = false;
        if (vars_.adsEv != nullptr) vars_.adsEv->showBanner();
    });
}

}  // namespace game
