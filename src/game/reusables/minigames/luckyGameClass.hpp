#pragma once
// The lucky cards (`luckyGame`): six face-down cards over six coin prizes; after a 4 s opening
// the player picks one, wins its prize, and the other five are turned to show what was missed.
// It runs from construction (the bonus launcher makes it while its announcement plays) and
// ends with `finalGame` once the prize is credited.
#include <array>

#include "engine/display/WeakRef.hpp"
#include "engine/library/Clip.hpp"
#include "game/reusables/minigames/minigameClass.hpp"

namespace game {

class luckyGameClass : public minigameClass {
public:
    static constexpr int kCards = 6;
    static constexpr double kTurnS = 0.15;

    luckyGameClass(eng::Engine& engine, VarClass& vars, eng::DisplayObject& root);

    // What tests look at.
    [[nodiscard]] const std::array<int, kCards>& order() const { return order_; }
    [[nodiscard]] bool picking() const { return picking_; }

private:
    void opening();
    void openingDone();
    void pick(int card);
    void turn(int card, bool mark, std::function<void()> then);
    void reveal(int next);
    void pay();
    [[nodiscard]] eng::Clip* part(std::string_view name) const;
    [[nodiscard]] eng::Clip* face(int card) const { return part("mc_" + std::to_string(card)); }
    [[nodiscard]] eng::Clip* back(int card) const { return part("peste_" + std::to_string(card)); }

    eng::WeakRef<eng::Clip> screen_;
    std::array<int, kCards> order_{1, 2, 3, 4, 5, 6};
    int picked_ = 0;
    bool picking_ = false;
};

}  // namespace game
