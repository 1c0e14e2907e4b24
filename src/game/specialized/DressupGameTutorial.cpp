#include "game/specialized/DressupGameTutorial.hpp"

#include "engine/app/Engine.hpp"
#include "engine/library/Clip.hpp"
#include "engine/store/Record.hpp"
#include "game/reusables/DisplayHelpers.hpp"
#include "game/reusables/SaveRead.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/specialized/DressupGame.hpp"
#include "game/specialized/taskRules.hpp"

namespace game {

namespace {

constexpr eng::Point kStationView{585, 655};
constexpr eng::Point kStationArrow{-35, -370};
constexpr eng::Point kTaskView{1050, 550};
constexpr double kTaskArrowY = 260;
constexpr eng::Point kShopArrow{965, 440};
constexpr int kShoes = 1;

}  // namespace

TutorialHall::TutorialHall(const LobbyContext& context, DressupGame& lobby)
    : engine_(context.engine), vars_(context.vars), root_(context.root), lobby_(lobby) {}

bool TutorialHall::take(LobbyStep step, int /*station*/) {
    if (step != LobbyStep::LoadTutorial) return false;
    loadTutorial();
    return true;
}

eng::Clip* TutorialHall::rootClip(const char* name) const { return root_.child<eng::Clip>(name); }

void TutorialHall::view(double x, double y) {
    if (lobby_.view_ == nullptr) return;
    lobby_.view_->setScale(1);
    lobby_.view_->setPosition(x, y);
}

void TutorialHall::loadTutorial() {
    tokens_.clear();
    const TutorialState tut = lobby_.tutorial();
    if (!tut.running()) return;
    switch (tut.step()) {
        case 0:
        case 2: lobby_.goClient(); break;
        case 1: stepStation(); break;
        case 3: stepTask(); break;
        case 4: stepEnd(); break;
        default:
            // A step the tutorial never had: the player is let into the game as it is.
            lobby_.tutorial().abandon();
            lobby_.disableLobby();
            lobby_.enableLobby();
            lobby_.goClient();
            break;
    }
}

void TutorialHall::stepStation() {
    view(kStationView.x, kStationView.y);
    if (eng::Clip* arrow = lobby_.hallClip("mcSageata")) {
        arrow->setPosition(kStationArrow.x, kStationArrow.y);
        arrow->setVisible(true);
        arrow->gotoAndPlay(1);
    }
    eng::Clip* place = lobby_.hallClip("loc_1");
    if (place == nullptr) {
        // Nowhere to tap: the station is opened for the player.
        vars_._statie = kShoes;
        lobby_.cumparaStatie(kShoes);
        return;
    }
    place->buttonMode = true;
    tokens_.push_back(place->on(eng::events::MouseUp, [this](eng::Event&) {
        tokens_.clear();
        hide(lobby_.hallClip("mcSageata"));
        lobby_.soundButton();
        vars_._statie = kShoes;
        lobby_.cumparaStatie(kShoes);
    }));
}

void TutorialHall::stepTask() {
    view(kTaskView.x, kTaskView.y);
    lobby_.soundActiune("click_task");
    lobby_.setTask();
    eng::Clip* task = rootClip("btTask");
    if (eng::Clip* arrow = rootClip("mcSag"); arrow != nullptr && task != nullptr) {
        arrow->setPosition(task->x(), kTaskArrowY);
        arrow->setScale(1);
        arrow->setScaleY(-1);
        arrow->setVisible(true);
        arrow->gotoAndPlay(1);
    }
    if (task == nullptr) {
        onTaskButton();
        return;
    }
    task->buttonMode = true;
    tokens_.push_back(task->on(eng::events::MouseUp, [this](eng::Event&) { onTaskButton(); }));
}

void TutorialHall::onTaskButton() {
    tokens_.clear();
    lobby_.soundButton();
    if (eng::Clip* task = rootClip("btTask")) task->buttonMode = false;
    // From the task to the shop, where the task's flower is bought.
    if (eng::Clip* arrow = rootClip("mcSag")) {
        arrow->setScale(1);
        arrow->setPosition(kShopArrow.x, kShopArrow.y);
        arrow->setVisible(true);
        arrow->gotoAndPlay(1);
    }
    eng::Clip* shop = rootClip("btShop");
    if (shop == nullptr) {
        onShopButton();
        return;
    }
    shop->buttonMode = true;
    tokens_.push_back(shop->on(eng::events::MouseUp, [this](eng::Event&) { onShopButton(); }));
}

void TutorialHall::onShopButton() {
    tokens_.clear();
    lobby_.soundButton();
    hide(rootClip("mcSag"));
    lobby_.goShop();
}

void TutorialHall::stepEnd() {
    if (eng::Clip* shop = rootClip("btShop")) shop->buttonMode = false;
    hide(rootClip("mcSag"));
    eng::Record* rec = vars_.saveDataObject;
    const auto task = rec != nullptr ? tasks::taskAt(*rec, 0) : std::nullopt;
    const bool done = rec != nullptr && task && readBool(*rec, "taskBol") &&
                      tasks::reached(readInt(*rec, "nrTaskComplete"), task->target);
    if (done) {
        // Its completion ends the tutorial.
        lobby_.verifyCompletTask();
        return;
    }
    // The first task is not there to complete (a damaged record): the tutorial ends here.
    lobby_.tutorial().abandon();
    lobby_.disableLobby();
    lobby_.enableLobby();
    lobby_.goClient();
}

}  // namespace game
