// Cold start to the first drawn frame of the cover screen, as the app starts: SDL, the
// engine (which loads every manifest of the asset folder), the offscreen canvas, the cover
// element on the stage, one step and one draw, then a clean exit.
//   bench_cold_engine [--phases] [--returning] [ASSET_DIR [SYMBOL]]
// --returning keeps the data folder (and with it the first screen's pictures on disk) in a
// fixed place across runs, as an installed game has it; without it every run starts afresh.
// ASSET_DIR defaults to the game's assets; SYMBOL to the first of the cover symbols the
// library has. Prints one line on what the frame took (with --phases, where the time went,
// on standard error); exits 0 when it drew.
#include <SDL.h>

#include <chrono>
#include <iostream>
#include <string>
#include <string_view>

#include "TempDir.hpp"
#include "engine/app/Engine.hpp"
#include "engine/audio/HeadlessSoundService.hpp"
#include "engine/net/HeadlessWebLoader.hpp"
#include "engine/render/SdlCanvas.hpp"

namespace {

// Milliseconds of each phase since the last mark; silent unless asked for.
class Phases {
public:
    explicit Phases(bool on) : on_(on) {}
    void mark(std::string_view what) {
        const auto now = std::chrono::steady_clock::now();
        if (on_)
            std::cerr << what << ": " << std::chrono::duration<double, std::milli>(now - last_).count()
                      << " ms\n";
        last_ = now;
    }

private:
    bool on_;
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

int firstFrame(const std::filesystem::path& assetDir, std::string symbol, bool returning, Phases& phases) {
    auto canvas = eng::SdlCanvas::offscreen(static_cast<int>(eng::Stage::kWidth),
                                            static_cast<int>(eng::Stage::kHeight));
    if (!canvas) {
        std::cerr << "bench_cold_engine: no software renderer: " << SDL_GetError() << "\n";
        return 1;
    }
    phases.mark("offscreen canvas");
    bench::TempDir fresh;
    const std::filesystem::path data =
        returning ? std::filesystem::temp_directory_path() / "boutique-bench-returning" : fresh.path();
    eng::Engine::Services services;
    services.sound = std::make_unique<eng::HeadlessSoundService>(assetDir);
    services.web = std::make_unique<eng::HeadlessWebLoader>();
    eng::Engine engine(assetDir, data, std::move(services), 1);
    phases.mark("engine (library load)");
    canvas->cache().setPrepared(&engine.preparedArt());
    canvas->cache().setDiskCache(&engine.rasterDisk());
    canvas->beginFrame(eng::Colour{0, 0, 0, 255});
    engine.modules().setScreenScale(canvas->pixelScale());

    if (symbol.empty())
        for (const char* s : {"coverSplash", "StartDressupGame"})
            if (engine.library().has(s)) {
                symbol = s;
                break;
            }
    if (symbol.empty() || !engine.library().has(symbol)) {
        std::cerr << "bench_cold_engine: no cover symbol in " << assetDir.string() << "\n";
        return 1;
    }
    engine.stage().addChild(engine.library().create(symbol, "game"));
    engine.step(eng::Stage::kFrameMs);
    phases.mark("cover element and first step");
    if (!engine.stage().needsRedraw()) {
        std::cerr << "bench_cold_engine: the first frame had nothing to draw\n";
        return 1;
    }
    canvas->beginFrame(eng::Colour{0, 0, 0, 255});
    engine.stage().draw(*canvas, canvas->stageToScreen(eng::Stage::kWidth, eng::Stage::kHeight), 1.0);
    canvas->endFrame();
    SDL_RenderFlush(canvas->sdl());
    engine.stage().markDrawn();
    phases.mark("first draw (rasterising its art and text)");
    const eng::RenderStats& s = canvas->cache().stats();
    std::cout << "first frame of " << symbol << ": " << s.drawCalls << " draw calls, "
              << s.artRasterised << " art and " << s.textRasterised << " text rasterised\n";
    engine.clearStage();
    phases.mark("clearing the stage");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    const bool showPhases = argc > first && std::string_view(argv[first]) == "--phases";
    if (showPhases) ++first;
    const bool returning = argc > first && std::string_view(argv[first]) == "--returning";
    if (returning) ++first;
    const std::filesystem::path assetDir = argc > first ? argv[first] : BOUTIQUE_ASSET_DIR;
    const std::string symbol = argc > first + 1 ? argv[first + 1] : "";
    Phases phases(showPhases);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::cerr << "bench_cold_engine: cannot start SDL: " << SDL_GetError() << "\n";
        return 1;
    }
    phases.mark("SDL_Init");
    const int rc = firstFrame(assetDir, symbol, returning, phases);
    SDL_Quit();
    return rc;
}
