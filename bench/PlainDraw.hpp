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
#include "engine/render/SdlHandles.hpp"

namespace bench {

// One step of the plain program. Copy is SDL_RenderCopyF of a whole texture; Quad is the
// same texture over a turned or sheared quadrilateral (what SDL_RenderCopyExF cannot do when
// x and y stretch apart); Clip sets SDL's clip rectangle (none when `clipOff`); Layer and
// Cells draw into a screen-sized target texture and copy back only some rectangles of it,
// as a hand-written pixel dissolve would.
struct PlainCopy {
    enum class Kind { Copy, Quad, Clip, Layer, Cells };
    Kind kind = Kind::Copy;
    SDL_Texture* texture = nullptr;
    SDL_FRect dst{};
    Uint8 alpha = 255;
    SDL_Vertex quad[4]{};
    SDL_Rect clip{};
    bool clipOff = true;
    std::vector<SDL_Rect> cells;
};

struct PlainList {
    std::vector<PlainCopy> copies;
    // Why the list could not stand for the tree's drawing (an element kind it does not know,
    // art not yet in the cache); empty when it can.
    std::vector<std::string> problems;
    // The texture copies and cell copy-backs it makes: the tree's draw calls, counted alike.
    [[nodiscard]] std::size_t drawCalls() const;
    // How many of them are turned quads and dissolve layers (context for the figures).
    [[nodiscard]] std::size_t count(PlainCopy::Kind kind) const;
};

// Walks the tree on its own (transforms, alpha, visibility, clips and dissolves from the
// elements, art frames from the library) and takes each texture from the cache, which a
// warm-up draw has filled.
PlainList plainListOf(const eng::Stage& stage, eng::Library& library, eng::RasterCache& cache,
                      const eng::Affine& stageToScreen);

// The target textures a dissolve's layer is drawn into, made once per renderer, as a
// hand-written program would keep them.
class PlainLayers {
public:
    explicit PlainLayers(SDL_Renderer* renderer) : renderer_(renderer) {}
    SDL_Texture* take(std::size_t depth);

private:
    SDL_Renderer* renderer_;
    std::vector<eng::TexturePtr> textures_;
};

// The whole frame: clear, every copy with its alpha, and wait for the pixels.
void drawPlain(SDL_Renderer* renderer, const PlainList& list);
void drawPlain(SDL_Renderer* renderer, const PlainList& list, PlainLayers& layers);

}  // namespace bench
