#pragma once
#include <memory>
#include <vector>

#include <SDL.h>

namespace eng {

// A GL window whose back buffer is never swapped, so it keeps the frame drawn into it:
// each frame draws only its changed rectangles there and copies just those to the window
// (GLX_MESA_copy_sub_buffer, which leaves the back buffer as it was). That spares the kept
// frame's texture, its copy of the whole output into the back buffer before every swap, and
// the swap's own copy of the whole window, which on a CPU rasteriser cost more than the
// pulse that changed. Only where the renderer's context is a GLX one that has the copy;
// anywhere else the canvas keeps its frame in a texture.
class KeptBackBuffer {
public:
    // Needs the renderer's context current (it is once the renderer has drawn or flushed).
    static std::unique_ptr<KeptBackBuffer> find(SDL_Renderer* renderer);

    // Sends these rectangles of the back buffer (output pixels, top-left origin) to the
    // window, after everything drawn so far; false when the renderer's context is not
    // current (nothing was sent).
    [[nodiscard]] bool show(SDL_Renderer* renderer, const std::vector<SDL_Rect>& rects, int outputHeight) const;

private:
    using Display = void;
    using CopySubBuffer = void (*)(Display*, unsigned long, int, int, int, int);
    using CurrentDisplay = Display* (*)();
    using CurrentDrawable = unsigned long (*)();

    CopySubBuffer copy_ = nullptr;
    CurrentDisplay display_ = nullptr;
    CurrentDrawable drawable_ = nullptr;
};

}  // namespace eng
