#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/TextStyle.hpp"

namespace eng {

struct LineSegment {
    Point from;
    Point to;
    double width = 1;
    Colour colour;
};

// What display elements draw on. The tree walk hands every element the transform from its
// local space to screen pixels, so art can be rasterised at the real screen scale.
class Canvas {
public:
    virtual ~Canvas() = default;

    // The SVG `file` covers `local` (in the element's space) under `toScreen`.
    virtual void drawArt(const std::filesystem::path& file, const Rect& local,
                         const Affine& toScreen, double alpha) = 0;
    virtual void drawText(const TextStyle& style, const std::string& text, const Rect& box,
                          bool multiline, const Affine& toScreen, double alpha) = 0;
    virtual void drawLines(const std::vector<LineSegment>& lines, const Affine& toScreen,
                           double alpha) = 0;
    virtual void fillRect(const Rect& local, Colour colour, const Affine& toScreen,
                          double alpha) = 0;
    // A decoded picture stretched over `local`. The renderer keeps its upload for `owner`
    // (the drawing element's lifetime) until `version` changes, and frees it once the owner
    // is gone.
    virtual void drawImage(const Image& image, const std::weak_ptr<char>& owner,
                           std::uint64_t version, const Rect& local, const Affine& toScreen,
                           double alpha) = 0;

    // Clipping to a screen rectangle (scroll panes); nested clips intersect.
    virtual void pushClip(const Rect& screen) = 0;
    virtual void popClip() = 0;

    // Drawing into an offscreen layer the size of the screen, then copying back only the
    // given screen cells: how a pixel dissolve shows part of a screen.
    virtual void beginLayer() = 0;
    virtual void endLayer(const std::vector<Rect>& visibleCells, double alpha) = 0;

    // Screen pixels per stage point.
    [[nodiscard]] virtual double pixelScale() const = 0;
};

}  // namespace eng
