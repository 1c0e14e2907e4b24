/*
 * Registers a factory under each module name, so that a module is built only when its factory is
 * called.
 */
#include "game/GameModules.hpp"

#include "engine/app/Engine.hpp"
#include "game/StartDressupGame.hpp"
#include "game/moregamesVornAs.hpp"
#include "game/specialized/introClass.hpp"

namespace game {

void registerGameModules(eng::Engine& engine, VarClass& vars) {
    // The factories keep these pointers after this call returns, so the engine and the shared
    // state must outlive every later use of them.
    eng::Engine* e = &engine;
    VarClass* v = &vars;
    engine.modules().registerModule("DressupGame", [e, v] { return std::make_unique<StartDressupGame>(*e, *v); });
    engine.modules().registerModule("intro", [e] {
        return std::make_unique<introClass>(*e, e->mediaRoot() / "video" / "Intro.mp4");
    });
    engine.modules().registerModule("moreGames", [e] {
        auto module = std::make_unique<moregamesVornAs>(*e);
        module->setName("moreGames");
        module->start();
        return module;
    });
}

}  // namespace game
