/*
 * Loads SDL_image at the first call and hands out its two PNG functions; that one try's outcome,
 * good or bad, holds for the rest of the run.
 */
#include "engine/render/SdlImageApi.hpp"

#include <iostream>
#include <mutex>

#include "engine/core/SharedLibrary.hpp"

namespace eng {

const SdlImageApi* sdlImageApi() {
    static std::once_flag once;
    static SdlImageApi api{};
    // Set only once both symbols are bound, so callers never get a half-filled table.
    static const SdlImageApi* loaded = nullptr;
    std::call_once(once, [] {
        void* lib = openFirstLibrary({"libSDL2_image-2.0.so.0", "libSDL2_image.so"});
        if (lib != nullptr && bindSymbol(lib, "IMG_LoadTyped_RW", api.loadTyped) &&
            bindSymbol(lib, "IMG_SavePNG", api.savePng))
            loaded = &api;
        else
            std::cerr << "boutique: SDL_image cannot be loaded; PNG pictures cannot be read or written\n";
    });
    return loaded;
}

}  // namespace eng
