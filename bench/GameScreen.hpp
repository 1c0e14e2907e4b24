#pragma once
// One of the game's own screens on its real art, as the window loop runs it: a real Engine
// with headless sound and web services and the hand-driven clock, drawn onto SDL's software
// renderer at 1024 × 600. Input goes through the pointer router, at stage points, as a finger's.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "TempDir.hpp"
#include "engine/app/Engine.hpp"
#include "engine/render/SdlCanvas.hpp"

namespace game {
class VarClass;
}

namespace bench {

class GameScreen {
public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 600;
    // A fixed day, so the record's daily reset and the hearts' real time are the same each run.
    static constexpr std::int64_t kRealMs = 1781568000000;

    GameScreen();
    ~GameScreen();
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    // False when the canvas or the engine could not be made (said on stderr).
    [[nodiscard]] bool ok() const { return canvas_ != nullptr && engine_ != nullptr; }
    eng::Engine& engine() { return *engine_; }
    eng::Stage& stage() { return engine_->stage(); }
    eng::SdlCanvas& canvas() { return *canvas_; }
    [[nodiscard]] eng::Affine stageToScreen() const;
    // The shared state the game module works on, made as the root makes it.
    game::VarClass& vars() { return *vars_; }

    // The game module's root on the stage below the ads layer, as the root program puts it.
    void putGame(std::unique_ptr<eng::DisplayObject> game);
    // Loads one of the game's modules ("intro", "DressupGame") as the root does, its art
    // prepared by the load, steps until it is in, and puts it on the stage under `name`.
    eng::DisplayObject* loadModule(const std::string& module, const std::string& name);
    // The game module as a returning player reaches the cover: sound allowed, the module
    // loaded as "game", half a second run. Null with the reason in `why`.
    eng::DisplayObject* openGame(std::string& why);

    void step() { engine_->step(eng::Stage::kFrameMs); }
    void run(double ms);
    // Draws the whole tree onto the software renderer and waits for its pixels.
    void draw();
    // As a finger does it: press on the centre of what is drawn, release 50 ms later.
    void tap(const eng::DisplayObject& o);

    // An element by its path of names from the stage; nullptr when one is missing.
    eng::DisplayObject* find(const std::vector<std::string>& path);

private:
    TempDir data_;
    std::unique_ptr<eng::SdlCanvas> canvas_;
    std::unique_ptr<eng::Engine> engine_;
    std::unique_ptr<game::VarClass> vars_;
};

}  // namespace bench
