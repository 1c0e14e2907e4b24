#include "engine/app/App.hpp"
#include "game/Main.hpp"

int main(int argc, char** argv) {
    return eng::runApp(argc, argv, [] { return game::makeMain(); }, BOUTIQUE_ASSET_DIR);
}
