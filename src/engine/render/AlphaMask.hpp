#pragma once
// Only what a point test needs of a picture: whether each pixel is covered at all, a bit a
// pixel (a thirty-second of the picture itself, and kept for as long as the art may be
// touched).
#include <cstdint>
#include <vector>

#include "engine/render/Image.hpp"

namespace eng {

struct AlphaMask {
    int width = 0, height = 0;
    std::vector<std::uint64_t> bits;

    static AlphaMask of(const Image& img) {
        AlphaMask m;
        m.width = img.width;
        m.height = img.height;
        const std::size_t n = static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height);
        m.bits.assign((n + 63) / 64, 0);
        for (std::size_t i = 0; i < n; ++i)
            if (img.rgba[i * 4 + 3] != 0) m.bits[i / 64] |= std::uint64_t{1} << (i % 64);
        return m;
    }
    // False outside the picture, so hit tests can probe past the edges freely.
    [[nodiscard]] bool covered(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return false;
        const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
        return ((bits[i / 64] >> (i % 64)) & 1U) != 0;
    }
};

}  // namespace eng
