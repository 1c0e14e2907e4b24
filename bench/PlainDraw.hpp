#pragma once
// What a hand-written SDL program would do to show the same screen: one list of texture
// copies, made once, replayed with nothing in between. The yardstick for the display tree.
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/core/Geometry.hpp"
#include "engine/display/Stage.hpp"
#include "engine/library/Library.hpp"
#include "engine/render/RasterCache.hpp"

namespace bench {

struct PlainCopy {
    SDL_Texture* texture = nullptr;
    SDL_FRect dst{};
    Uint8 alpha = 255;
};

struct PlainList {
    std::vector<PlainCopy> copies;
    // Why the list could not stand for the tree's drawing (rotated or clipped elements, art
    // not yet in the cache); empty when it can.
    std::vector<std::string> problems;
};

// Walks the tree on its own (transforms, alpha and visibility from the elements, art frames
// from the library) and takes each texture from the cache, which a warm-up draw has filled.
PlainList plainListOf(const eng::Stage& stage, eng::Library& library, eng::RasterCache& cache,
                      const eng::Affine& stageToScreen);

// The whole frame: clear, every copy with its alpha, and wait for the pixels.
void drawPlain(SDL_Renderer* renderer, const PlainList& list);

}  // namespace bench
