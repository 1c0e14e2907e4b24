#pragma once
#include <SDL.h>

#include <cstdint>

#include "engine/display/Stage.hpp"
#include "engine/render/SdlCanvas.hpp"

namespace eng {

// To be called before a window's renderer is made. A software renderer draws into the
// window's surface; on X11 SDL would otherwise show that surface through a GL texture,
// uploading and compositing the whole window every frame, where X11's own shared-memory
// framebuffer sends only the rectangles a frame changed. A setting in the environment wins.
void preferNativeFramebuffer();

// When a window is drawn, and how much of it. A frame is drawn when the stage changed, and
// drawn whole whenever what the window shows is in doubt: exposed, shown, restored,
// resized, moved to another display, or its renderer's targets or device lost. Nothing is
// drawn while the window is hidden or minimised; the frame it comes back with is whole.
class WindowFrames {
public:
    // Makes the canvas compose its frames (it draws only what changed).
    explicit WindowFrames(SdlCanvas& canvas);

    // Takes the window and render events; others are left to the caller (false).
    bool handle(const SDL_Event& ev, Stage& stage);
    // Draws and presents the stage when it needs it; true when it did.
    bool draw(Stage& stage);
    [[nodiscard]] bool hidden() const { return hidden_; }

private:
    void inDoubt(Stage& stage);

    SdlCanvas& canvas_;
    bool hidden_ = false;
    std::uint64_t screensGone_ = 0;
};

}  // namespace eng
