#pragma once
// The pawn game (`pawnGame`): five numbered pawns on a ring of five places around a hub, one
// place always empty; a pressed pawn slides into the empty place it is joined to, until ring
// place k shows pawn k + 1. Four deals of growing disorder within one minute.
#include <array>
#include <vector>

#include "engine/core/Geometry.hpp"
#include "game/reusables/minigames/levelGameClass.hpp"
#include "game/reusables/minigames/pawnGameRules.hpp"

namespace game {

class pawnGameAs : public levelGameClass {
public:
    pawnGameAs(eng::Engine& engine, VarClass& vars, eng::DisplayObject& root);

    // What tests look at: every place's number (its visual state) and whether it holds a pawn.
    [[nodiscard]] std::array<int, pawns::kPlaces> numbers() const;
    [[nodiscard]] std::array<bool, pawns::kPlaces> occupied() const;
    [[nodiscard]] bool moving() const { return moving_; }

private:
    void startLevel(int level) override;
    void stopControls() override;
    void startPawnGame();
    void setLive(bool live);
    void onPlace(int t);
    void arrive(int from, int to);
    [[nodiscard]] eng::Clip* place(int k) const;

    std::array<eng::Point, pawns::kPlaces> rest_{};
    bool restTaken_ = false;
    std::vector<eng::ListenerToken> places_;
    bool live_ = false;
    bool moving_ = false;
};

}  // namespace game
