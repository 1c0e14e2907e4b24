/*
 * Fills one table of SDL_ttf function pointers on the first call and gives later callers the same
 * answer; callers arriving during that attempt wait in call_once, and a failed load is not tried
 * again.
 */
#include "engine/render/TtfApi.hpp"

#include <iostream>
#include <mutex>

#include "engine/core/SharedLibrary.hpp"

namespace eng {

const TtfApi* ttfApi() {
    static std::once_flag once;
    static TtfApi api{};
    static const TtfApi* loaded = nullptr;
    std::call_once(once, [] {
        void* lib = openFirstLibrary({"libSDL2_ttf-2.0.so.0", "libSDL2_ttf.so"});
        // `loaded` is set only after all the symbols bind, so a library lacking one gives null
        // rather than a half-filled table.
        if (lib != nullptr && bindSymbol(lib, "TTF_Init", api.init) && bindSymbol(lib, "TTF_Quit", api.quit) &&
            bindSymbol(lib, "TTF_OpenFont", api.openFont) && bindSymbol(lib, "TTF_CloseFont", api.closeFont) &&
            bindSymbol(lib, "TTF_SetFontStyle", api.setFontStyle) && bindSymbol(lib, "TTF_SizeUTF8", api.sizeUtf8) &&
            bindSymbol(lib, "TTF_FontLineSkip", api.fontLineSkip) &&
            bindSymbol(lib, "TTF_RenderUTF8_Blended", api.renderUtf8Blended))
            loaded = &api;
        else
            std::cerr << "text: SDL_ttf cannot be loaded; texts will not be drawn\n";
    });
    return loaded;
}

}  // namespace eng
