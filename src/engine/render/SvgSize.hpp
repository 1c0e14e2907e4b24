#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace eng {

struct SvgSize {
    double width = 0;
    double height = 0;
};

// The size an SVG declares on its root element (width and height in px, or else its
// viewBox), read from the file's opening bytes without parsing the document. nullopt when
// the root does not say it plainly (units, percentages): the caller then asks librsvg.
[[nodiscard]] std::optional<SvgSize> declaredSvgSize(const std::filesystem::path& file);
[[nodiscard]] std::optional<SvgSize> declaredSvgSizeOf(std::string_view head);

}  // namespace eng
