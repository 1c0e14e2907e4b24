#pragma once
#include <memory>
#include <optional>

#include "engine/library/Clip.hpp"
#include "engine/time/TimeRunner.hpp"
#include "game/reusables/playSoundB.hpp"

namespace eng {
class Clip;
class Engine;
}

namespace game {

class VarClass;
class AdsClass;
class RateAppClass;

// The game module's root, the stage child "game": its states are the cover (1), the lobby
// (2) and a station level (the state labelled "level"), and its named children are the
// screens' shared elements. It starts the services of the run and the music, and hands over
// to the lobby on Play.
class StartDressupGame : public eng::Clip {
public:
    StartDressupGame(eng::Engine& engine, VarClass& vars);
    ~StartDressupGame() override;

private:
    void start();
    void checkSound();
    void onMoreGames();
    void onPlay();

    eng::Engine& engine_;
    VarClass& vars_;
    EffectChannel soundButton_;
    eng::TaskToken soundCheck_;
    std::unique_ptr<playSoundB> music_;
    // The advertising wrapper lives as long as the game module; the shared state points to it.
    std::unique_ptr<AdsClass> ads_;
    std::unique_ptr<RateAppClass> rateApp_;
    bool moreGamesOpen_ = false;
};

}  // namespace game
