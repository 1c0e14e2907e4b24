#include "game/specialized/DressupGameTutorial.hpp"

#include "engine/app/Engine.hpp"
#include "engine/library/Clip.hpp"
#include "engine/store/Record.hpp"
#include "game/reusables/DisplayHelpers.hpp"
#include "game/reusables/SaveRead.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/reusables/taskBarClass.hpp"
#include "game/specialized/DressupGame.hpp"
#include "game/specialized/DressupGameRules.hpp"
#include "game/specialized/taskRules.hpp"

namespace game {

namespace {

constexpr eng::Point kStationView{585, 655};
constexpr eng::Point kStationArrow{-35, -370};
constexpr eng::Point kTaskView{1050, 550};
constexpr double kTaskArrowY = 260;
constexpr eng::Point kShopArrow{965, 440};
constexpr int kShoes = 1;
// Where the line of guidance stands. At the home view a seated customer's wish bubble and the
// arrow beside her take the top centre, so the line goes left of them, on the back wall under
// the coins' plate and right of the task button. Every other step's view has room at the top:
// the line stands in the gap between the HUD's two corner plates, under the promotion banner.
constexpr eng::Point kHintBySeats{304, 160};
constexpr eng::Point kHintAtTop{506, 90};
constexpr double kHintGap = 12;

constexpr const char* kSayCustomer = "Tap your first customer when she sits";
constexpr const char* kSayStation = "Open the Shoes station: tap its place";
// Once its place is tapped the shop and then the placing plate take over: one line for both.
constexpr const char* kSayBuyStation = "Buy the Shoes station and place it";
constexpr const char* kSayShoes = "Now serve your Shoes customer";
constexpr const char* kSayTasks = "Tap the Tasks button to see your tasks";
constexpr const char* kSayFlower = "Buy a flower in the shop and place it";

}  // namespace

TutorialHall::TutorialHall(const LobbyContext& context, DressupGame& lobby)
    : engine_(context.engine), vars_(context.vars), root_(context.root), lobby_(lobby) {}

TutorialHall::~TutorialHall() {
    // The hint belongs to this lobby's step: the next screen never shows it.
    if (hint_ != nullptr) (void)hint_->removeFromParent();
}

void TutorialHall::say(const std::string& text, eng::Point at) {
    if (text.empty()) {
        if (hint_ != nullptr) (void)hint_->removeFromParent();
        hint_ = nullptr;
        return;
    }
    if (hint_ == nullptr) {
        (void)engine_.library().loadLater(taskBarClass::kArt);
        auto made = engine_.library().create("TutText", "mcTextTut");
        made->setTouchEnabled(false);
        made->setChildrenTouchEnabled(false);
        hint_ = made.get();
        root_.addChild(std::move(made));
    }
    hint_->setPosition(at.x, at.y);
    hint_->setVisible(true);
    setText(hint_.get(), "txtTut", text);
    // Wherever the HUD puts the task button, the line stays clear of it: beside it, on the
    // side with room.
    const eng::Clip* task = rootClip("btTask");
    if (task == nullptr || !task->visible()) return;
    const eng::Rect box = hint_->bounds(&root_);
    const eng::Rect bt = task->bounds(&root_);
    const bool overlaps = box.x < bt.x + bt.w + kHintGap && bt.x < box.x + box.w + kHintGap &&
                          box.y < bt.y + bt.h && bt.y < box.y + box.h;
    if (!overlaps) return;
    const double half = box.w / 2;
    const double left = bt.x - kHintGap - half;
    const double right = bt.x + bt.w + kHintGap + half;
    if (left - half >= 0) {
        hint_->setX(left);
    } else if (right + half <= lobby::kStageW) {
        hint_->setX(right);
    } else {
        // No room beside it: under it.
        hint_->setY(bt.y + bt.h + kHintGap + box.h / 2);
    }
}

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
    // The shop is the player's only where a step hands it over (onTaskButton).
    showLive(rootClip("btShop"), false);
    switch (tut.step()) {
        case 0:
        case 2:
            say(tut.step() == 0 ? kSayCustomer : kSayShoes, kHintBySeats);
            lobby_.goClient();
            break;
        case 1: stepStation(); break;
        case 3: stepTask(); break;
        case 4: stepEnd(); break;
        default:
            // A step the tutorial never had: the player is let into the game as it is.
            say("");
            lobby_.tutorial().abandon();
            lobby_.disableLobby();
            lobby_.enableLobby();
            lobby_.goClient();
            break;
    }
}

void TutorialHall::stepStation() {
    view(kStationView.x, kStationView.y);
    say(kSayStation, kHintAtTop);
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
        say(kSayBuyStation, kHintAtTop);
        lobby_.soundButton();
        vars_._statie = kShoes;
        lobby_.cumparaStatie(kShoes);
    }));
}

void TutorialHall::stepTask() {
    view(kTaskView.x, kTaskView.y);
    lobby_.soundActiune("click_task");
    lobby_.setTask();
    say(kSayTasks, kHintAtTop);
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
    if (eng::Clip* arrow = rootClip("mcSag")) {
        arrow->setVisible(false);
        arrow->gotoAndStop(1);
    }
    // The shop answers from now on; the list over it keeps it out of reach until it closes.
    if (eng::Clip* shop = rootClip("btShop")) {
        showLive(shop, true);
        tokens_.push_back(shop->on(eng::events::MouseUp, [this](eng::Event&) { onShopButton(); }));
    }
    if (!lobby_.loadTaskBar()) {
        // No list to show (its art is missing): straight on to the shop.
        showShopArrow();
        return;
    }
    // The list says it all and nothing stands over it.
    say("");
    tokens_.push_back(root_.on(taskBarClass::CloseTask, [this](eng::Event&) { onListClosed(); }));
}

void TutorialHall::onListClosed() {
    if (!_firstBolTask) return;
    _firstBolTask = false;
    showShopArrow();
}

void TutorialHall::showShopArrow() {
    say(kSayFlower, kHintAtTop);
    if (eng::Clip* arrow = rootClip("mcSag")) {
        arrow->setScale(1);
        arrow->setPosition(kShopArrow.x, kShopArrow.y);
        arrow->setVisible(true);
        arrow->gotoAndPlay(1);
    }
    if (rootClip("btShop") == nullptr) onShopButton();
}

void TutorialHall::onShopButton() {
    tokens_.clear();
    lobby_.soundButton();
    hide(rootClip("mcSag"));
    lobby_.goShop();
}

void TutorialHall::stepEnd() {
    say("");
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
