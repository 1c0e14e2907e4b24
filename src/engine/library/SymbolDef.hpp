#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/TextStyle.hpp"

namespace eng {

// Where a child stands in one frame; `to` is where it ends when the frame spans several
// frames of a timeline (values in between are linear).
struct Placement {
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    friend bool operator==(const Placement&, const Placement&) = default;
};

struct TextDef {
    std::string text;
    TextStyle style;
    double width = 100, height = 30;
    bool multiline = false;
};

struct ChildDef {
    std::string name;
    std::string symbol;               // a library symbol, or empty for a text field / container
    std::optional<TextDef> text;     // a text field
    Placement at;
    std::optional<Placement> to;      // animated across the frame's span
    int state = 1;                    // the child's own visual state
    bool touchEnabled = true;
};

struct FrameDef {
    std::string label;
    std::filesystem::path art;        // empty: no picture in this frame
    std::filesystem::path artFile;    // the art's file, made once when the library loads
    double artX = 0, artY = 0;        // where the art's top-left corner sits, in local space
    double artWidth = 0, artHeight = 0;  // filled from the SVG when the library loads
    std::vector<ChildDef> children;
    std::string signal;               // a bubbling notification sent on entering the frame
    bool stop = false;                // a playing timeline stops on entering it
    int spanIndex = 0, spanLength = 1;  // place within an animated span
};

struct SymbolDef {
    std::string name;
    std::vector<FrameDef> frames;    // frame n is frames[n - 1]
    bool autoplay = false;
    bool loop = true;
    std::filesystem::path manifest;   // where it was described, for messages
};

}  // namespace eng
