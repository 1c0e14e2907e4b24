#pragma once
// Hide-and-seek (`hideGame`): a ball is hidden under the left cup, the cups are swapped, and
// the player picks the cup that hides it. Three right picks in a row clear a level; a wrong one
// costs a life and starts the streak again.
#include <array>
#include <vector>

#include "game/reusables/minigames/hideAndseekGameRules.hpp"
#include "game/reusables/minigames/levelGameClass.hpp"

namespace game {

class hideAndseekGameClass : public levelGameClass {
public:
    hideAndseekGameClass(eng::Engine& engine, VarClass& vars, eng::DisplayObject& root);

    // What tests look at.
    [[nodiscard]] int ball() const { return ball_; }
    [[nodiscard]] int correct() const { return correct_; }
    [[nodiscard]] int swapsDone() const { return swapsDone_; }
    [[nodiscard]] bool picking() const { return picking_; }

private:
    void startLevel(int level) override;
    void stopControls() override;
    void deal();
    void hidden();
    void runSwap();
    void swapped();
    void showPicks();
    void onPick(int k);
    [[nodiscard]] eng::Clip* stageClip() const { return part("animatieAN"); }
    [[nodiscard]] eng::Clip* cup(const char* prefix, int k) const;

    std::array<int, hide::kCups> order_{0, 1, 2};
    int ball_ = 0;
    int correct_ = 0;
    int swapsDone_ = 0;
    bool picking_ = false;
    eng::ListenerToken wait_;  // gataBila, then the first cup's gataBol of each swap
    std::vector<eng::ListenerToken> picks_;
};

}  // namespace game
