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
        // A word at a time: the compiler turns the fixed inner loop into vector compares, some
        // eight times faster than a pixel at a time (a returning start makes every mask of its
        // screens while the first frame waits).
        const std::uint8_t* alpha = img.rgba.data() + 3;
        const std::size_t words = n / 64;
        for (std::size_t w = 0; w < words; ++w) {
            const std::uint8_t* a = alpha + w * 64 * 4;
            std::uint64_t word = 0;
            for (std::size_t b = 0; b < 64; ++b) word |= static_cast<std::uint64_t>(a[b * 4] != 0) << b;
            m.bits[w] = word;
        }
        for (std::size_t i = words * 64; i < n; ++i)
            if (alpha[i * 4] != 0) m.bits[i / 64] |= std::uint64_t{1} << (i % 64);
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
