#pragma once
#include <memory>
#include <optional>

#include "engine/display/DisplayObject.hpp"
#include "engine/time/TimeRunner.hpp"
#include "game/reusables/playSoundB.hpp"

namespace eng {
class Clip;
class Engine;
}

namespace game {

class VarClass;
class AdsClass;

// The game module's root: its layout shows the cover (state 1), the lobby (state 2) and a
// station level (the state labelled "level"). It starts the services of the run and the
// music, and hands over to the lobby on Play.
class StartDressupGame : public eng::DisplayObject {
public:
    StartDressupGame(eng::Engine& engine, VarClass& vars);
    ~StartDressupGame() override;

    [[nodiscard]] eng::Clip& layout() { return *layout_; }
    [[nodiscard]] int visualState() const override;

private:
    void start();
    void checkSound();
    void onMoreGames();
    void onPlay();

    eng::Engine& engine_;
    VarClass& vars_;
    eng::Clip* layout_ = nullptr;
    EffectChannel soundButton_;
    eng::TaskToken soundCheck_;
    std::unique_ptr<playSoundB> music_;
    // The advertising wrapper lives as long as the game module; the shared state points to it.
    std::unique_ptr<AdsClass> ads_;
    bool moreGamesOpen_ = false;
};

}  // namespace game
