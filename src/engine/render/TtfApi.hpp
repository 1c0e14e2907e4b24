#pragma once
// SDL_ttf, loaded when a text must first be rasterised or measured rather than with the
// program: a returning player's first screen takes its texts from the picture cache.
#include <SDL_ttf.h>

namespace eng {

struct TtfApi {
    decltype(&TTF_Init) init;
    decltype(&TTF_Quit) quit;
    decltype(&TTF_OpenFont) openFont;
    decltype(&TTF_CloseFont) closeFont;
    decltype(&TTF_SetFontStyle) setFontStyle;
    decltype(&TTF_SizeUTF8) sizeUtf8;
    decltype(&TTF_FontLineSkip) fontLineSkip;
    decltype(&TTF_RenderUTF8_Blended) renderUtf8Blended;
};

// Loaded once (any thread); null when SDL_ttf cannot be loaded (said once on standard error):
// texts then are not drawn.
[[nodiscard]] const TtfApi* ttfApi();

}  // namespace eng
