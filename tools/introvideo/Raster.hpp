#pragma once
// SVG text to pixels with librsvg and cairo.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace introvideo {

struct Picture {
    int width = 0, height = 0;
    int stride = 0;
    std::vector<std::uint8_t> bgra;  // cairo's ARGB32 in memory order; opaque scenes only
};

// nullopt, with a message on stderr, when the document does not render.
std::optional<Picture> rasterise(const std::string& svg, int width, int height);

}  // namespace introvideo
