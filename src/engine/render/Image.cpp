/*
 * Stores a picture as rows of four-byte RGBA pixels with straight alpha, and reads or composes
 * them. Pixel reads go through one bounds check and yield transparent black, or zero alpha,
 * outside the picture. Blending clips the source to the destination once, then works on the
 * overlap without further checks.
 */
#include "engine/render/Image.hpp"

#include <algorithm>
#include <cstddef>

namespace eng {

namespace {

std::size_t offsetOf(const Image& img, int x, int y) {
    // Widened before multiplying so that large pictures do not overflow int. At width 10, pixel
    // (3, 2) starts at (2 * 10 + 3) * 4 = 92.
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width) +
            static_cast<std::size_t>(x)) * 4;
}

bool inside(const Image& img, int x, int y) {
    // The buffer must also reach the last pixel, so an image whose sizes promise more than rgba
    // holds reads as transparent.
    return x >= 0 && y >= 0 && x < img.width && y < img.height &&
           img.rgba.size() >= offsetOf(img, img.width - 1, img.height - 1) + 4;
}

}  // namespace

Image Image::blank(int w, int h) {
    if (w <= 0 || h <= 0) return {};
    Image img;
    img.width = w;
    img.height = h;
    img.rgba.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
    return img;
}

bool Image::empty() const { return width <= 0 || height <= 0 || rgba.empty(); }

std::uint8_t Image::alphaAt(int x, int y) const {
    return inside(*this, x, y) ? rgba[offsetOf(*this, x, y) + 3] : 0;
}

Colour Image::pixelAt(int x, int y) const {
    if (!inside(*this, x, y)) return {0, 0, 0, 0};
    const std::size_t o = offsetOf(*this, x, y);
    return {rgba[o], rgba[o + 1], rgba[o + 2], rgba[o + 3]};
}

void Image::blendOver(const Image& src, int x, int y) {
    if (empty() || src.empty()) return;
    // With x = -5 drawing starts at column 0, which takes source column 5.
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(width, x + src.width), y1 = std::min(height, y + src.height);
    for (int dy = y0; dy < y1; ++dy) {
        for (int dx = x0; dx < x1; ++dx) {
            const std::uint8_t* s = &src.rgba[offsetOf(src, dx - x, dy - y)];
            std::uint8_t* d = &rgba[offsetOf(*this, dx, dy)];
            const int sa = s[3];
            if (sa == 0) continue;
            if (sa == 255 || d[3] == 0) {
                std::copy(s, s + 4, d);
                continue;
            }
            // Straight alpha "over": weights must be applied before dividing by the result alpha.
            const int da = d[3] * (255 - sa) / 255;
            const int oa = sa + da;
            // oa is at least 1 here, and oa / 2 rounds to nearest. Source 200 at alpha 128 over
            // opaque 100 gives da 127, oa 255 and (25600 + 12700 + 127) / 255 = 150.
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<std::uint8_t>((s[c] * sa + d[c] * da + oa / 2) / oa);
            d[3] = static_cast<std::uint8_t>(oa);
        }
    }
}

}  // namespace eng
