#pragma once
// A CPU-side picture: what the rasterisers produce and the renderer uploads.
#include <cstdint>
#include <vector>

#include "engine/core/Geometry.hpp"

namespace eng {

// Straight (non-premultiplied) RGBA8, rows top to bottom, tightly packed: byte order R,G,B,A.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    // A fully transparent image; non-positive sizes give an empty image.
    [[nodiscard]] static Image blank(int w, int h);

    [[nodiscard]] bool empty() const;
    // 0 outside the image, so hit tests can probe past the edges freely.
    [[nodiscard]] std::uint8_t alphaAt(int x, int y) const;
    // Transparent black outside the image.
    [[nodiscard]] Colour pixelAt(int x, int y) const;

    // Composites `src` over this image with its top-left at (x, y), clipped to this image.
    void blendOver(const Image& src, int x, int y);
};

}  // namespace eng
