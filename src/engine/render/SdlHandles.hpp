/*
 * Gives SDL textures, renderers and windows single owners that destroy them on release. SDL frees
 * a renderer's textures along with it, so a TexturePtr must go before its RendererPtr.
 */
#pragma once
#include <memory>

#include <SDL.h>

#include "engine/net/SdlSurface.hpp"

namespace eng {

struct SdlTextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct SdlRendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct SdlWindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, SdlTextureDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlRendererDeleter>;
using WindowPtr = std::unique_ptr<SDL_Window, SdlWindowDeleter>;

}  // namespace eng
