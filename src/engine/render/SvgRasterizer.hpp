#pragma once
// Vector art to pixels. Every call builds and frees its own librsvg/cairo objects and keeps no
// shared state, so art can be rasterised on a background thread.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Image.hpp"

namespace eng {

class RasterGate;

// Sizes in points (one CSS px is one point). originX/originY give the art's own coordinates of
// the document's top-left corner: a viewBox of "-50 -50 100 100" at 100 x 100 has origin
// (-50, -50), so the art's (0, 0) lies at the image's centre. Without a viewBox it is (0, 0).
struct SvgInfo {
    double width, height;
    double originX = 0, originY = 0;
};

// The intrinsic size from the width/height attributes, else from the viewBox.
// nullopt, with a message naming the file in *error, when the file is missing or not an SVG.
std::optional<SvgInfo> svgInfo(const std::filesystem::path& file, std::string* error = nullptr);

// Renders the whole document at `scale` pixels per point into a
// ceil(width * scale) x ceil(height * scale) image with straight alpha. With a `gate` (an art
// thread's), waits until the pictures being rasterised leave room for this one's pixels.
std::optional<Image> rasteriseSvg(const std::filesystem::path& file, double scale,
                                  std::string* error = nullptr, RasterGate* gate = nullptr);

// The same from memory (tests and generated art); errors name the data as "SVG data".
std::optional<Image> rasteriseSvgData(std::string_view svg, double scale,
                                      std::string* error = nullptr);

}  // namespace eng
