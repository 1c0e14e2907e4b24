/*
 * Plain values saying how a text is drawn; two styles are equal only when every field matches.
 */
#pragma once
#include <string>

#include "engine/core/Geometry.hpp"

namespace eng {

enum class TextAlign { Left, Centre, Right };

struct TextStyle {
    std::string fontFile;
    double size = 20;
    Colour colour;
    TextAlign align = TextAlign::Left;
    bool bold = false;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace eng
