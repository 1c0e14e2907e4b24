/*
 * Runs the game's modules on a real engine, stepped by hand and drawn offscreen. The constructor
 * goes from canvas to engine to the shared state, which is built on the engine's store, and then
 * registers the modules with both. loadModule steps the engine until the content arrives and
 * passes it to putGame; openGame does this for the dress-up module and lets it run a little.
 * Without a canvas the constructor stops early, so check ok() first.
 */
#include "GameScreen.hpp"

#include <iostream>

#include "engine/audio/HeadlessSoundService.hpp"
#include "engine/net/HeadlessWebLoader.hpp"
#include "game/GameModules.hpp"
#include "game/reusables/VarClass.hpp"

namespace bench {

GameScreen::GameScreen() {
    canvas_ = eng::SdlCanvas::offscreen(kWidth, kHeight);
    if (!canvas_) {
        std::cerr << "bench: no software renderer: " << SDL_GetError() << "\n";
        return;
    }
    eng::Engine::Services services;
    services.sound = std::make_unique<eng::HeadlessSoundService>(BENCH_SOUND_ROOT);
    services.web = std::make_unique<eng::HeadlessWebLoader>();
    services.headless = true;
    engine_ = std::make_unique<eng::Engine>(BOUTIQUE_ASSET_DIR, data_.path(), std::move(services), 7);
    engine_->clock().setRealTime(kRealMs);
    // The window loop hands the canvas the art a module load prepared; so does the bench.
    canvas_->cache().setPrepared(&engine_->preparedArt());
    canvas_->cache().setDiskCache(&engine_->rasterDisk());
    vars_ = std::make_unique<game::VarClass>(engine_->store());
    game::registerGameModules(*engine_, *vars_);
}

GameScreen::~GameScreen() {
    // Screens hold tokens of the shared state's countdowns and of the engine's runner.
    if (engine_) engine_->clearStage();
    // The shared state was built on the engine's store, so it goes before the engine does.
    vars_.reset();
    engine_.reset();
}

eng::Affine GameScreen::stageToScreen() const {
    return canvas_->stageToScreen(eng::Stage::kWidth, eng::Stage::kHeight);
}

// The game is appended last, so the ads layer, if there is one, is then moved behind it in the
// child order to be drawn on top.
void GameScreen::putGame(std::unique_ptr<eng::DisplayObject> game) {
    eng::Stage& s = stage();
    s.addChild(std::move(game));
    if (eng::DisplayObject* ads = s.child("ads")) s.setChildIndex(*ads, s.numChildren());
}

eng::DisplayObject* GameScreen::loadModule(const std::string& module, const std::string& name) {
    std::unique_ptr<eng::DisplayObject> content;
    bool failed = false;
    engine_->modules().load(module, {{}, [&](std::unique_ptr<eng::DisplayObject> c) { content = std::move(c); },
                                     [&] { failed = true; }});
    // Steps until one of the two callbacks has run, 2000 steps at most. A load that answers at
    // once costs no step.
    for (int i = 0; i < 2000 && !content && !failed; ++i) step();
    if (!content) {
        std::cerr << "bench: module " << module << " did not load\n";
        return nullptr;
    }
    content->setName(name);
    // Taken before the move, which leaves `content` null; the stage owns the element from then on.
    eng::DisplayObject* shown = content.get();
    putGame(std::move(content));
    return shown;
}

eng::DisplayObject* GameScreen::openGame(std::string& why) {
    if (!ok()) {
        why = "the screen could not be built";
        return nullptr;
    }
    // Set before the load, so the module finds sound allowed from its first step.
    vars()._bolSound = true;
    eng::DisplayObject* root = loadModule("DressupGame", "game");
    if (root == nullptr) {
        why = "the game module did not load";
        return nullptr;
    }
    run(500);
    return root;
}

// Rounds up to whole frames: with 40 ms frames, run(50) would take two steps. Zero or less takes
// none.
void GameScreen::run(double ms) {
    for (double t = 0; t < ms; t += eng::Stage::kFrameMs) step();
}

void GameScreen::draw() {
    canvas_->beginFrame(eng::Colour{0, 0, 0, 255});
    stage().draw(*canvas_, stageToScreen(), 1.0);
    canvas_->endFrame();
    SDL_RenderFlush(canvas_->sdl());
    stage().markDrawn();
}

void GameScreen::tap(const eng::DisplayObject& o) {
    // Worked out once, before the press, so the release lands on the same point even if the
    // element moves or goes away in between. No step follows the release; the caller runs on to
    // see its effect.
    const eng::Point c = o.bounds(nullptr).centre();
    engine_->pointer().press(0, c);
    run(50);
    engine_->pointer().release(0, c);
}

// An empty path gives the stage itself.
eng::DisplayObject* GameScreen::find(const std::vector<std::string>& path) {
    eng::DisplayObject* o = &stage();
    for (const std::string& name : path) {
        o = o->childByName(name);
        if (o == nullptr) return nullptr;
    }
    return o;
}

}  // namespace bench
