#include "game/reusables/minigames/levelGameClass.hpp"

#include "engine/app/Engine.hpp"
#include "game/reusables/DisplayHelpers.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/reusables/minigames/minigameRules.hpp"

namespace game {

namespace {
constexpr const char* kLevelGamesArt = "levelgames";
}  // namespace

levelGameClass::levelGameClass(eng::Engine& engine, VarClass& vars, eng::DisplayObject& root, std::string name,
                               Rules rules)
    : minigameClass(engine, vars, root, std::move(name)), rules_(rules) {
    vars_._arrBani.assign(rules_.prizes.begin(), rules_.prizes.end());
}

void levelGameClass::stopAll() {
    minigameClass::stopAll();
    countdown_.reset();
    close_.reset();
    stopControls();
}

void levelGameClass::startGame() {
    if (clip_ != nullptr || over()) return;
    // The level games' screens are read when the first of them opens, not at the game's start.
    (void)engine_.library().loadLater(kLevelGamesArt);
    auto clip = engine_.library().create(rules_.clip, rules_.clip);
    clip_ = clip.get();
    addChild(std::move(clip));
    vars_._baniG = 0;
    if (auto* bt = clip_->child<eng::Clip>("btX"))
        close_ = bt->on(eng::events::MouseDown, [this](eng::Event&) {
            if (closeLive()) onClose();
        });
    setCloseLive(rules_.closeAtStart);
    if (rules_.countdown) {
        const auto [min, sec] = minigames::countdownText(0);
        setText(clip_.get(), "txt_Min", min);
        setText(clip_.get(), "txt_Sec", sec);
        // One timer for all four levels: the whole game has a minute.
        countdown_ = engine_.time().repeat(1000, [this](int t) { onTick(t); },
                                                                          minigames::kCountdownTicks);
    } else {
        for (int v = 0; v < kLives; ++v)
            if (auto* mark = clip_->child<eng::Clip>("v_" + std::to_string(v))) mark->gotoAndStop(2);
    }
    level_ = 0;
    startLevel(level_);
    // Every state of the screen's pictures is made off the frame now: a card turned, a pawn's
    // number or a falling item's picture shown for the first time only uploads.
    engine_.prepareAhead(*clip_, eng::Affine{}, true);
}

void levelGameClass::onTick(int t) {
    const auto [min, sec] = minigames::countdownText(t);
    setText(clip_.get(), "txt_Min", min);
    setText(clip_.get(), "txt_Sec", sec);
    if (t >= minigames::kCountdownTicks) {
        countdown_.reset();
        gameLost();
    }
}

void levelGameClass::levelWon() {
    if (lost_ || finishing_ || over()) return;
    const int won = level_;
    if (auto* mark = clip_ != nullptr ? clip_->childByName("l_" + std::to_string(won)) : nullptr) mark->setAlpha(1);
    ++marked_;
    if (won == kLevels - 1) {
        countdown_.reset();
        setCloseLive(false);
        finishing_ = true;
    }
    (void)sounds_.playThen("finalLevelGame", [this, won] {
        // Time ran out (or the last life went) while the sound played: the lost path pays
        // every level marked won, this one too, and no next level starts.
        if (lost_) return;
        vars_._baniG += rules_.prizes[static_cast<std::size_t>(won)];
        if (won < kLevels - 1) {
            level_ = won + 1;
            startLevel(level_);
            return;
        }
        stopControls();
        openLevelWin();
    });
}

void levelGameClass::loseLife() {
    if (lost_ || over() || lives_ <= 0 || winPop() != nullptr) return;
    --lives_;
    if (auto* mark = clip_ != nullptr ? clip_->child<eng::Clip>("v_" + std::to_string(lives_)) : nullptr)
        mark->gotoAndStop(1);
    // The last life during the last level's won sound: that sound's end opens the one pop-up.
    if (lives_ == 0 && !finishing_) gameLost();
}

void levelGameClass::gameLost() {
    if (lost_ || over()) return;
    setCloseLive(false);
    lost_ = true;
    countdown_.reset();
    close_.reset();
    stopControls();
    (void)sounds_.playThen(rules_.lostSound, [this] {
        if (marked_ == 0) {
            removeClip();
            sendCloseGame();
            return;
        }
        openLevelWin();
    });
}

void levelGameClass::openLevelWin() {
    if (winPop() != nullptr) return;
    setCloseLive(false);
    finishing_ = true;
    close_.reset();
    vars_._baniG = minigames::levelWinnings(rules_.prizes, marked_);
    openWin(true, vars_._baniG, "castigaPremiu", [this] {
        removeClip();
        sendFinalGame();
    });
    // Paid for the levels won, but the game itself was lost: the heading says how it ended
    // rather than cheering a win the player did not have.
    if (lost_) setText(winPop(), "txtTitle", rules_.countdown ? "Time's up!" : "Out of lives!");
}

eng::Clip* levelGameClass::part(const std::string& name) const {
    return clip_ != nullptr ? clip_->child<eng::Clip>(name) : nullptr;
}

void levelGameClass::setCloseLive(bool live) {
    closeLive_ = live && !ending();
    if (auto* bt = part("btX")) bt->buttonMode = closeLive_;
}

void levelGameClass::removeClip() {
    if (clip_ != nullptr) engine_.stage().removeAndDispose(*clip_);
    clip_.reset();
}

void levelGameClass::onClose() {
    (void)effects_.play("butoane");
    stopAll();
    removeClip();
    sendCloseGame();
}

}  // namespace game
