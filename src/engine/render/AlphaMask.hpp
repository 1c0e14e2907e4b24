#pragma once
// Only what a point test needs of a picture: its coverage, a byte a pixel (a quarter of the
// picture itself, and kept for as long as the art may be touched).
#include <cstdint>
#include <vector>

#include "engine/render/Image.hpp"

namespace eng {

struct AlphaMask {
    int width = 0, height = 0;
    std::vector<std::uint8_t> alpha;

    static AlphaMask of(const Image& img) {
        AlphaMask m;
        m.width = img.width;
        m.height = img.height;
        m.alpha.resize(static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height));
        for (std::size_t i = 0; i < m.alpha.size(); ++i) m.alpha[i] = img.rgba[i * 4 + 3];
        return m;
    }
    // 0 outside the picture, so hit tests can probe past the edges freely.
    [[nodiscard]] std::uint8_t at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
};

}  // namespace eng
