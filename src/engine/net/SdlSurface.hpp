#pragma once
// Ownership of an SDL surface, so a decoded picture is freed however its holder goes away.
#include <memory>

#include <SDL_surface.h>

namespace eng {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace eng
