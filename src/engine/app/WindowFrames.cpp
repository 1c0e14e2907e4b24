#include "engine/app/WindowFrames.hpp"

#include <cstring>

namespace eng {

void preferNativeFramebuffer() {
    // Only where a native framebuffer is sure to exist: without one, SDL could not give a
    // software renderer any window surface at all.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && std::strcmp(driver, "x11") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

WindowFrames::WindowFrames(SdlCanvas& canvas) : canvas_(canvas) { canvas_.setComposing(true); }

void WindowFrames::inDoubt(Stage& stage) {
    canvas_.invalidate();
    stage.markDirty();
}

bool WindowFrames::handle(const SDL_Event& ev, Stage& stage) {
    switch (ev.type) {
        case SDL_WINDOWEVENT:
            switch (ev.window.event) {
                case SDL_WINDOWEVENT_HIDDEN:
                case SDL_WINDOWEVENT_MINIMIZED: hidden_ = true; return true;
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_EXPOSED:
                    hidden_ = false;
                    inDoubt(stage);
                    return true;
                case SDL_WINDOWEVENT_RESIZED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_DISPLAY_CHANGED: inDoubt(stage); return true;
                default: return false;
            }
        case SDL_RENDER_TARGETS_RESET: inDoubt(stage); return true;
        case SDL_RENDER_DEVICE_RESET:
            canvas_.resetDevice();
            inDoubt(stage);
            return true;
        default: return false;
    }
}

bool WindowFrames::draw(Stage& stage) {
    if (hidden_ || !stage.needsRedraw()) return false;
    if (stage.screensGone() != screensGone_) {
        screensGone_ = stage.screensGone();
        canvas_.cache().screenChanged();
    }
    canvas_.beginFrame(Colour{0, 0, 0, 255});
    stage.draw(canvas_, canvas_.stageToScreen(Stage::kWidth, Stage::kHeight), 1.0);
    canvas_.endFrame();
    stage.markDrawn();
    // A picture drawn from a stand-in size is drawn again once its own is made.
    if (canvas_.wantsRedraw()) stage.markDirty();
    return true;
}

}  // namespace eng
