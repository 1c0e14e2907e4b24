#pragma once
// PNG files in and out of Image (snapshots, baked art, test fixtures).
#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/Image.hpp"

struct SDL_Surface;

namespace eng {

// False, with a message naming the file in *error, when the image is empty or the write fails.
bool writePng(const Image& image, const std::filesystem::path& file, std::string* error = nullptr);

// Reads a PNG (nothing else) as straight RGBA.
std::optional<Image> readPng(const std::filesystem::path& file, std::string* error = nullptr);

// Copies any SDL surface into an Image, converting its pixel format to RGBA; the surface stays
// the caller's. Shared with the text rasteriser, whose glyph surfaces come from SDL_ttf.
std::optional<Image> imageFromSurface(SDL_Surface* surface, std::string* error = nullptr);

}  // namespace eng
