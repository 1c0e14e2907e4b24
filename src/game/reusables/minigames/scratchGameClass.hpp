#pragma once
// The scratch card (`scratchMc`): twelve covered fields rubbed off with a coin that follows the
// finger; three equal symbols pay that symbol's prize. A card uses a free card from `scratch`
// when it is finished; one left unfinished is kept. In bonus mode there is no close button and
// the one card ends the game.
#include <array>

#include "engine/display/WeakRef.hpp"
#include "engine/library/Clip.hpp"
#include "game/reusables/minigames/minigameClass.hpp"
#include "game/reusables/minigames/scratchGameRules.hpp"

namespace game {

class scratchGameClass : public minigameClass {
public:
    scratchGameClass(eng::Engine& engine, VarClass& vars, eng::DisplayObject& root);
    ~scratchGameClass() override;
    void startGame() override;

    // What tests look at.
    [[nodiscard]] const scratch::Card& card() const { return card_; }
    [[nodiscard]] bool scratching() const { return scratching_; }
    [[nodiscard]] bool fresh() const { return fresh_; }

private:
    void stopAll() override;
    void deal();
    void armButtons();
    void startScratching();
    void endScratching();
    void followPointer();
    void testFields();
    void cardWon();
    void cardLost();
    void takeCard();
    void afterCard();
    void onPlay();
    void onClose();
    void showCount();
    void showPointer(bool shown);
    [[nodiscard]] eng::Clip* part(std::string_view name) const;
    [[nodiscard]] eng::Clip* field(int k) const;

    eng::WeakRef<eng::Clip> screen_;
    scratch::Card card_;
    std::array<bool, scratch::kFields> uncovered_{};
    std::array<bool, 3> found_{};
    bool fresh_ = false;
    bool scratching_ = false;
    bool down_ = false;
    bool pointerHidden_ = false;
    std::vector<eng::ListenerToken> buttons_;
    std::vector<eng::ListenerToken> scratchInput_;
    eng::TaskToken follow_;
};

}  // namespace game
