#pragma once
// Text to pixels with SDL_ttf: line breaking, alignment within a box, any pixel scale.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/Image.hpp"
// TextAlign and TextStyle (an empty fontFile means the game's own face, BOUTIQUE_FONT).
#include "engine/render/TextStyle.hpp"

namespace eng {

// `width`/`height` are the layout size in points. With a box the layout is the box's width
// (wider only when one word cannot be broken to fit) and lines are aligned inside it, so the
// image is meant to be drawn at the box's top-left. The image may run a few pixels below
// `height` when the face's glyphs are taller than its line spacing.
struct TextImage {
    Image image;
    double width = 0, height = 0;
};

// Line breaks are decided at one point per pixel whatever the render scale, so measure() and
// render() at every scale agree on the lines. Owns the fonts it opens (one per face, pixel size
// and weight) and its share of SDL_ttf. SDL_ttf shares one FreeType library between all fonts,
// so use text rasterisers from one thread at a time.
class TextRasterizer {
public:
    TextRasterizer();
    ~TextRasterizer();
    TextRasterizer(TextRasterizer&&) noexcept;
    TextRasterizer& operator=(TextRasterizer&&) noexcept;
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // boxWidth 0 = unbounded: one line per '\n'-separated paragraph. `multiline` wraps words at
    // boxWidth; `scale` = pixels per point. Empty text gives an empty image, width 0 and the
    // height of one line. nullopt when the font cannot be opened (said once on stderr).
    std::optional<TextImage> render(const TextStyle& style, std::string_view utf8,
                                    double boxWidth, bool multiline, double scale);

    // The layout size in points without rendering; {0, 0} when the font cannot be opened.
    std::pair<double, double> measure(const TextStyle& style, std::string_view utf8,
                                      double boxWidth, bool multiline);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
