#include "game/specialized/DressupGameMinigames.hpp"

#include <string>

#include "engine/app/Engine.hpp"
#include "engine/library/Clip.hpp"
#include "game/reusables/Coins.hpp"
#include "game/reusables/DisplayHelpers.hpp"
#include "game/reusables/SaveRead.hpp"
#include "game/reusables/TutorialState.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/reusables/buyItemsClass.hpp"
#include "game/reusables/minigames/gamesClass.hpp"
#include "game/reusables/minigames/minigameClass.hpp"
#include "game/reusables/minigames/minigameRules.hpp"
#include "game/reusables/minigames/minigameTable.hpp"
#include "game/specialized/DressupGame.hpp"

namespace game {

DressupGameMinigames::DressupGameMinigames(const LobbyContext& context)
    : engine_(context.engine), vars_(context.vars), root_(&context.root), taskStep_(context.taskStep),
      effects_(context.engine, context.vars) {}

DressupGameMinigames::~DressupGameMinigames() {
    // The lobby goes: whatever the hand-off put up on the root goes with it.
    tokens_.clear();
    if (menu_ != nullptr) engine_.stage().removeAndDispose(*menu_);
    if (cost_ != nullptr) engine_.stage().removeAndDispose(*cost_);
    if (phase_ != Phase::Idle) dropGame();
    handBack();
}

void DressupGameMinigames::enable(const LobbyHud& hud) {
    games_ = hud.games;
    // The lobby arms its HUD again whenever it comes back on; a hand-off under way keeps
    // btGames off until it is over.
    if (phase_ != Phase::Idle) detach();
}

bool DressupGameMinigames::take(LobbyStep step, int /*station*/) {
    if (step != LobbyStep::OpenGames) return false;
    if (phase_ == Phase::Idle && !TutorialState(vars_.saveDataObject).running()) openMenu();
    return true;
}

void DressupGameMinigames::detach() {
    if (games_ == nullptr) return;
    games_->setTouchEnabled(false);
    games_->buttonMode = false;
}

void DressupGameMinigames::handBack() {
    if (games_ == nullptr) return;
    games_->setTouchEnabled(true);
    games_->buttonMode = true;
}

// --- the menu ------------------------------------------------------------------------------------

void DressupGameMinigames::openMenu() {
    if (root_ == nullptr) return;
    phase_ = Phase::Menu;
    detach();
    auto menu = std::make_unique<gamesClass>(engine_, vars_, *root_);
    menu_ = menu.get();
    tokens_.clear();
    tokens_.push_back(menu->on(kClosePop, [this](eng::Event&) {
        closeMenu();
        phase_ = Phase::Idle;
        handBack();
    }));
    tokens_.push_back(menu->on(kSelectGames, [this](eng::Event&) { onSelect(); }));
    root_->addChild(std::move(menu));
}

void DressupGameMinigames::closeMenu() {
    tokens_.clear();
    (void)effects_.play("butoane");
    if (menu_ != nullptr) engine_.stage().removeAndDispose(*menu_);
    menu_.reset();
}

void DressupGameMinigames::onSelect() {
    closeMenu();
    if (vars_._gameSelect.empty()) {
        phase_ = Phase::Idle;
        handBack();
        return;
    }
    if (vars_._bolCost) openCost();
    else startGame();
}

// --- the entry fee ---------------------------------------------------------------------------

void DressupGameMinigames::openCost() {
    if (root_ == nullptr) return;
    phase_ = Phase::Cost;
    auto pop = engine_.library().create("popCostGames", "popCostGames");
    for (std::size_t i = 0; i < 4; ++i)
        setText(pop.get(), "txtL" + std::to_string(i + 1),
                i < vars_._arrBani.size() ? std::to_string(vars_._arrBani[i]) : std::string("0"));
    // The price is on the play button; the title says which game it buys.
    if (const auto* game = vars_._gameSelect.get())
        if (const std::string_view title = menuTitle(game->name()); !title.empty())
            setText(pop.get(), "txtTitle", "Play " + std::string(title) + "?");
    cost_ = pop.get();
    tokens_.clear();
    for (const char* name : {"btX", "btPlay"})
        if (auto* bt = pop->childByName(name)) {
            bt->buttonMode = true;
            const bool play = std::string_view(name) == "btPlay";
            tokens_.push_back(bt->on(eng::events::MouseDown, [this, play](eng::Event&) {
                if (play) onCostPlay();
                else onCostClose();
            }));
        }
    root_->addChild(std::move(pop));
}

void DressupGameMinigames::onCostClose() {
    tokens_.clear();
    (void)effects_.play("butoane");
    if (cost_ != nullptr) engine_.stage().removeAndDispose(*cost_);
    cost_.reset();
    // The game was made for this choice only: a later choice makes a new one.
    dropGame();
    phase_ = Phase::Idle;
    handBack();
}

void DressupGameMinigames::onCostPlay() {
    tokens_.clear();
    if (cost_ != nullptr) engine_.stage().removeAndDispose(*cost_);
    cost_.reset();
    const int coins = vars_.saveDataObject != nullptr ? readInt(*vars_.saveDataObject, "punctaj") : 0;
    if (!minigames::canPayFee(coins)) {
        dropGame();
        phase_ = Phase::Idle;
        handBack();
        return;
    }
    addCoins(vars_, -minigames::kEntryFee);
    startGame();
}

// --- the game ------------------------------------------------------------------------------------

void DressupGameMinigames::startGame() {
    if (root_ == nullptr || !vars_._gameSelect.showOn(*root_)) {
        phase_ = Phase::Idle;
        handBack();
        return;
    }
    phase_ = Phase::Playing;
    tokens_.clear();
    tokens_.push_back(root_->on(kCloseGame, [this](eng::Event&) { onCloseGame(); }));
    tokens_.push_back(root_->on(kFinalGame, [this](eng::Event&) { onFinalGame(); }));
    // A double tap on the button that opened the game would land its second tap inside it,
    // on whatever lies under the button: the game's screen takes presses itself, and passes
    // none to its controls, until a double tap is over.
    if (eng::DisplayObject* shown = vars_._gameSelect.get()) {
        shown->setChildrenTouchEnabled(false);
        settle_ = engine_.time().delay(kSettleMs, [g = eng::WeakRef<eng::DisplayObject>(shown)] {
            if (g != nullptr) g->setChildrenTouchEnabled(true);
        });
    }
    if (auto* game = dynamic_cast<minigameClass*>(vars_._gameSelect.get())) game->startGame();
}

void DressupGameMinigames::dropGame() {
    // It may be the sender of the notification under way: it goes after the frame.
    if (auto game = vars_._gameSelect.release()) engine_.stage().dispose(std::move(game));
}

void DressupGameMinigames::onCloseGame() {
    if (phase_ != Phase::Playing) return;
    tokens_.clear();
    (void)effects_.play("butoane");
    dropGame();
    phase_ = Phase::Idle;
    handBack();
}

void DressupGameMinigames::onFinalGame() {
    if (phase_ != Phase::Playing) return;
    tokens_.clear();
    dropGame();
    phase_ = Phase::Idle;
    handBack();
    // The game has paid already: the counter only shows it and bounces.
    showCoins(vars_);
    minigameClass::bounceCounter(engine_, vars_, 1.7, 1.5);
    // The task step once the counter has bounced and settled.
    afterBounce_ = engine_.time().delay(kBounceMs, [this] {
        if (taskStep_) taskStep_();
    });
}

// --- the lobby's task step -------------------------------------------------------------------

void DressupGame::minigameTaskStep() {
    // A customer still pending for a task, and the last reward's coins for "Earn", were
    // counted when that customer was paid: a minigame's prize counts for neither.
    if (tutorial().takesTaskStep()) return;
    verifyCompletTask();
}

}  // namespace game
