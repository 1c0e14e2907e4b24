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

    // Made for every picture a module load prepares, before its screen may show: a
    // full-screen picture is 600,000 pixels, so this is done a word of 64 pixels at a time.
    static AlphaMask of(const Image& img);
    // False outside the picture, so hit tests can probe past the edges freely.
    [[nodiscard]] bool covered(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return false;
        const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
        return ((bits[i / 64] >> (i % 64)) & 1U) != 0;
    }
};

}  // namespace eng
