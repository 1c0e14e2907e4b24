/*
 * Finds an SVG's size by text search in its first 4096 bytes, without an XML parser.
 * declaredSvgSize reads the bytes; declaredSvgSizeOf cuts out the root tag and tries width and
 * height, turning to the viewBox only if both are absent. A value it can't read plainly gives
 * nullopt rather than a guess.
 */
#include "engine/render/SvgSize.hpp"

#include <charconv>
#include <fstream>
#include <string>

namespace eng {

namespace {

// The value of attribute `name` inside the tag text, or nothing.
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
    std::size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        // Rejects a hit inside a longer name, such as the width in stroke-width; the search then
        // resumes past it.
        const bool wordStart = at == 0 || tag[at - 1] == ' ' || tag[at - 1] == '\n' ||
                               tag[at - 1] == '\t' || tag[at - 1] == '\r';
        std::size_t p = at + name.size();
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (wordStart && p < tag.size() && tag[p] == '=') {
            ++p;
            while (p < tag.size() && tag[p] == ' ') ++p;
            if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) return std::nullopt;
            const char quote = tag[p];
            const std::size_t end = tag.find(quote, p + 1);
            if (end == std::string_view::npos) return std::nullopt;
            return tag.substr(p + 1, end - p - 1);
        }
        at = p;
    }
    return std::nullopt;
}

// A plain number, optionally followed by "px"; anything else (units, %) is not plain.
std::optional<double> plainLength(std::string_view v) {
    double out = 0;
    // from_chars ignores the locale and skips no leading blanks. "100px" gives 100 with "px" left
    // over; "50%" leaves "%" and is refused.
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    if (ec != std::errc{}) return std::nullopt;
    const std::string_view rest(end, static_cast<std::size_t>(v.data() + v.size() - end));
    if (!rest.empty() && rest != "px") return std::nullopt;
    // Negated so that NaN is refused along with zero and negatives.
    if (!(out > 0)) return std::nullopt;
    return out;
}

}  // namespace

std::optional<SvgSize> declaredSvgSizeOf(std::string_view head) {
    const std::size_t open = head.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    const std::size_t close = head.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view tag = head.substr(open + 4, close - open - 4);
    const auto w = attribute(tag, "width");
    const auto h = attribute(tag, "height");
    if (w && h) {
        const auto pw = plainLength(*w), ph = plainLength(*h);
        if (pw && ph) return SvgSize{*pw, *ph};
        return std::nullopt;
    }
    // With just one of the two present, the viewBox is not used in its place.
    if (w || h) return std::nullopt;
    const auto box = attribute(tag, "viewBox");
    if (!box) return std::nullopt;
    double v[4] = {};
    const char* p = box->data();
    const char* end = box->data() + box->size();
    // Reads x, y, width and height in turn: "0 0 100 50" gives 100 x 50. With fewer than four
    // numbers from_chars fails.
    for (double& x : v) {
        while (p < end && (*p == ' ' || *p == ',')) ++p;
        const auto [next, ec] = std::from_chars(p, end, x);
        if (ec != std::errc{}) return std::nullopt;
        p = next;
    }
    if (!(v[2] > 0 && v[3] > 0)) return std::nullopt;
    return SvgSize{v[2], v[3]};
}

std::optional<SvgSize> declaredSvgSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file under 4096 bytes sets the fail bit, which is expected; gcount tells how much to keep.
    head.resize(static_cast<std::size_t>(in.gcount()));
    return declaredSvgSizeOf(head);
}

}  // namespace eng
