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
    // Above 0, a line too wide for its box is drawn smaller, a point at a time down to
    // `fitMin`, and cut with an ellipsis if even that is too wide; its line keeps its height,
    // the smaller type centred in it. A box of width 0 never shrinks anything.
    double fitMin = 0;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace eng
