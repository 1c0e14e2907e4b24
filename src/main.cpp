/*
 * Starts the engine with a factory for the game's main object.
 */
#include "engine/app/App.hpp"
#include "game/Main.hpp"

int main(int argc, char** argv) {
    return eng::runApp(argc, argv, [] { return game::makeMain(); },
                       eng::AppPaths{BOUTIQUE_ASSET_DIR, BOUTIQUE_SOUND_ROOT});
}
