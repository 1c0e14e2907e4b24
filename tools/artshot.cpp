// Draws one library symbol on the 1024 × 600 stage into a PNG, for looking at art:
// artshot ASSET_DIR SYMBOL OUT.png [STATE] [X Y]
#include <SDL.h>

#include <cstdlib>
#include <iostream>

#include "engine/display/Stage.hpp"
#include "engine/library/Library.hpp"
#include "engine/render/PngWriter.hpp"
#include "engine/render/SdlCanvas.hpp"

// Loads the whole library, puts one symbol on a stage, draws a single frame offscreen and saves
// its pixels. Exits 2 on too few arguments and 1 when the canvas or the PNG cannot be made;
// library problems are printed but do not stop the run.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: artshot ASSET_DIR SYMBOL OUT.png [STATE] [X Y]\n";
        return 2;
    }
    eng::Library library(argv[1]);
    for (const auto& p : library.load()) std::cerr << p << "\n";
    // Symbols the game reads only when a screen first needs them must be loaded here, before
    // create() looks one up.
    for (const auto& p : library.loadAllLater()) std::cerr << p << "\n";
    auto canvas = eng::SdlCanvas::offscreen(1024, 600);
    if (!canvas) {
        std::cerr << "no renderer: " << SDL_GetError() << "\n";
        return 1;
    }
    eng::Stage stage;
    auto& clip = stage.add(library.create(argv[2]));
    if (argc > 4) clip.gotoAndStop(std::atoi(argv[4]));
    // X and Y count only as a pair, and only after a STATE: with X alone argc is 6 and the
    // position stays untouched.
    if (argc > 6) clip.setPosition(std::atof(argv[5]), std::atof(argv[6]));
    canvas->beginFrame(eng::Colour{40, 40, 40, 255});
    stage.draw(*canvas, canvas->stageToScreen(1024, 600), 1.0);
    std::string err;
    if (!eng::writePng(canvas->readPixels(), argv[3], &err)) {
        std::cerr << err << "\n";
        return 1;
    }
    return 0;
}
