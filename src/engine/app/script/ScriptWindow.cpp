/*
 * Draws each frame of a scripted run into an SDL window that is made on first use. afterFrame
 * builds whatever is still absent, hands the waiting SDL events to the frame drawer, then draws
 * the engine's stage. reset drops the canvas and the frame drawer but keeps the window, so the
 * next frame builds a new canvas in it.
 */
#include "engine/app/script/ScriptWindow.hpp"

#include <iostream>

#include "engine/app/Engine.hpp"

namespace eng::script {

// The window is destroyed here by hand because members are destroyed only after this body, which
// would be after SDL's video had been shut down.
ScriptWindow::~ScriptWindow() {
    reset();
    window_.reset();
    if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void ScriptWindow::reset() {
    if (canvas_) {
        // Said so that a measured run shows what the window drew and what it had to make.
        const ComposeStats& st = canvas_->composeStats();
        const RenderStats& rs = canvas_->cache().stats();
        std::cerr << "in a window: " << st.frames << " frames, " << st.partial << " drawn from their changes, "
                  << st.presented << " presented; " << rs.artRasterised << " pictures and " << rs.textRasterised
                  << " texts rasterised\n";
    }
    // The frame drawer was built on the canvas, so it goes first.
    frames_.reset();
    canvas_.reset();
}

bool ScriptWindow::ensureCanvas(Engine& e) {
    if (canvas_) return true;
    if (!videoUp_) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        videoUp_ = true;
    }
    if (!window_)
        window_.reset(SDL_CreateWindow("Boutique Hall", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       static_cast<int>(Stage::kWidth), static_cast<int>(Stage::kHeight),
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) return false;
    preferNativeFramebuffer();
    RendererPtr renderer(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!renderer) renderer.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    canvas_ = SdlCanvas::forRenderer(std::move(renderer));
    if (!canvas_) return false;
    // The cache is handed addresses inside the engine, hence reset() must run before that engine
    // is destroyed.
    canvas_->cache().setPrepared(&e.preparedArt());
    canvas_->cache().setDiskCache(&e.rasterDisk());
    frames_ = std::make_unique<WindowFrames>(*canvas_);
    return true;
}

std::optional<std::string> ScriptWindow::afterFrame(Engine& e) {
    if (!ensureCanvas(e)) return "expected a window to draw in, found " + std::string(SDL_GetError());
    SDL_Event ev;
    while (SDL_PollEvent(&ev) != 0) frames_->handle(ev, e.stage());
    frames_->draw(e.stage());
    return std::nullopt;
}

}  // namespace eng::script
