#pragma once
// The spin wheel (`spinMc`): a pull of the lever uses a free spin; the prize reel turns R
// times and stops on the drawn cell, which pays coins (with a coin rain) or scratch cards. In
// bonus mode there is no close button and one pull, whose pop-up ends the game.
#include "engine/audio/SoundService.hpp"
#include "engine/display/WeakRef.hpp"
#include "engine/library/Clip.hpp"
#include "game/reusables/minigames/minigameClass.hpp"

namespace game {

class spinGameClass : public minigameClass {
public:
    static constexpr double kPaneW = 250;
    static constexpr double kPaneH = 300;

    spinGameClass(eng::Engine& engine, VarClass& vars, eng::DisplayObject& root);
    void startGame() override;

    // What tests look at.
    [[nodiscard]] bool dragging() const { return dragging_; }
    [[nodiscard]] bool inputOn() const { return !input_.empty(); }
    [[nodiscard]] int turnsDone() const { return done_; }

private:
    void stopAll() override;
    void takeInput();
    void stopInput();
    void onLeverPress();
    void onRelease();
    void leverFrame();
    void leverBack(std::function<void()> then);
    void runReel();
    void turn();
    void checkTick();
    void prizeWon();
    void closePrize();
    void onClose();
    void showSpins();
    [[nodiscard]] eng::Clip* part(std::string_view name) const;
    [[nodiscard]] eng::Clip* strip() const;

    eng::WeakRef<eng::Clip> screen_;
    std::vector<eng::ListenerToken> input_;
    eng::TaskToken dragFrame_;
    eng::TaskToken back_;
    eng::TaskToken reel_;
    eng::TaskToken tickFrame_;
    eng::TaskToken prize_;
    bool dragging_ = false;
    double rememberedY_ = 0;
    bool used_ = false;
    int turns_ = 0;
    int done_ = 0;
    int cell_ = 0;
    double lastTickY_ = 0;
    bool firstStep_ = false;
    bool rolling_ = false;
};

}  // namespace game
