/*
 * Cuts a dotted PATH into the segments that the tree search runs over. Parts are read left to
 * right and the first bad one ends the parse, so a result holds either a pattern or an error text.
 */
#include "engine/app/script/PathQuery.hpp"

#include <charconv>

namespace eng::script {

PathParse parsePath(std::string_view text) {
    auto refuse = [&](std::string why) {
        std::string message = "bad PATH '";
        message.append(text).append("': ").append(why);
        return PathParse{std::nullopt, std::move(message)};
    };
    if (text.empty()) return refuse("empty");
    PathPattern pattern{std::string(text), {}};
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::size_t length = (dot == std::string_view::npos ? text.size() : dot) - start;
        const std::string_view part = text.substr(start, length);
        // A trailing dot is caught here too: for `a.` the second round starts at the end of the
        // text and finds an empty part.
        if (part.empty()) return refuse("empty part between dots");
        if (part == "**") {
            pattern.segments.emplace_back(AnyChain{});
        } else if (part.find('*') != std::string_view::npos) {
            // The whole part `**` was taken above, so what arrives here is a name such as `bt*`.
            return refuse("'*' only stands as a whole part '**'");
        } else if (part.front() == '#') {
            const std::string_view digits = part.substr(1);
            std::size_t index = 0;
            const auto [end, ec] =
                std::from_chars(digits.data(), digits.data() + digits.size(), index);
            // `#1x` stops short of the end and `#-1` fails to convert, as the index is unsigned.
            if (digits.empty() || ec != std::errc{} || end != digits.data() + digits.size())
                return refuse("'#' must be followed by a child index, as in #0");
            pattern.segments.emplace_back(IndexPart{index});
        } else {
            pattern.segments.emplace_back(NamePart{std::string(part)});
        }
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return PathParse{std::move(pattern), {}};
}

} // namespace eng::script
