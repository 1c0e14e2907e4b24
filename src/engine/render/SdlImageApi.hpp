#pragma once
// SDL_image, loaded when a PNG is first read or written (screenshots, the promotion's icons)
// rather than with the program: its TIFF, WebP and JPEG decoders then stay off the start.
#include <SDL_image.h>

namespace eng {

struct SdlImageApi {
    decltype(&IMG_LoadTyped_RW) loadTyped;
    decltype(&IMG_SavePNG) savePng;
};

// Loaded once (any thread); null when SDL_image cannot be loaded (said once on standard
// error): PNGs then fail to read or write, with that reason.
[[nodiscard]] const SdlImageApi* sdlImageApi();

}  // namespace eng
