/*
 * Measures and draws text with SDL_ttf, giving sizes in points and pictures in pixels. measure and
 * render both start from Impl::layout, which breaks the lines and picks the type size with a font
 * of one pixel per point; render then opens the fonts for its scale and draws those same lines.
 * Fonts are kept in Impl's map for later calls, and the SDL_ttf session starts with the first font
 * asked for. Both public methods can add to that map, so one rasteriser must not be used from two
 * threads at once without a lock.
 */
#include "engine/render/TextRasterizer.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/render/PngWriter.hpp"
#include "engine/render/TtfApi.hpp"

namespace eng {

namespace {

// Every SDL_ttf call goes through the API that opened the font; a font exists only once it is
// loaded.
const TtfApi& ttf() { return *ttfApi(); }

struct FontClose {
    void operator()(TTF_Font* f) const { ttf().closeFont(f); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontClose>;
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// SDL_ttf counts TTF_Init calls, so every rasteriser can hold its own share.
// Started with the first font, so a run whose texts all come from the picture cache never
// loads SDL_ttf.
class TtfSession {
public:
    // ttfApi() is tested first because ttf() dereferences it.
    TtfSession() : ok_(ttfApi() != nullptr && ttf().init() == 0) {
        if (!ok_ && ttfApi() != nullptr) std::cerr << "text: SDL_ttf failed to start: " << TTF_GetError() << '\n';
    }
    ~TtfSession() {
        // Only a successful init is paired with a quit, which keeps SDL_ttf's count balanced.
        if (ok_) ttf().quit();
    }
    // A copy would call quit a second time for one init.
    TtfSession(const TtfSession&) = delete;
    TtfSession& operator=(const TtfSession&) = delete;
    [[nodiscard]] bool ok() const { return ok_; }

private:
    bool ok_;
};

// Gives 0 for empty text and also when measuring fails, so text that cannot be measured counts as
// fitting.
int textWidth(TTF_Font* font, const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || ttf().sizeUtf8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Bytes in a character, told from its first byte: 0xE2 gives 3. ASCII and stray continuation bytes
// give 1, so a walk over malformed text still moves on.
std::size_t utf8Length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Greedy word wrap of one paragraph; a word wider than the box is cut between characters
// because overflowing the box would be worse than an odd break.
void wrapParagraph(TTF_Font* font, std::string_view para, double box,
                   std::vector<std::string>& out) {
    const auto fits = [&](const std::string& s) { return textWidth(font, s) <= box; };
    std::string line;
    bool paragraphStart = true;
    std::size_t i = 0;
    while (i < para.size()) {
        const std::size_t wordStart = para.find_first_not_of(' ', i);
        if (wordStart == std::string_view::npos) break;  // trailing spaces take no room
        std::size_t wordEnd = para.find(' ', wordStart);
        if (wordEnd == std::string_view::npos) wordEnd = para.size();
        // The spaces before a word are kept as written while it stays on the line, and dropped
        // when it moves to the next.
        const std::string gap(para.substr(i, wordStart - i));
        const std::string word(para.substr(wordStart, wordEnd - wordStart));
        i = wordEnd;

        // Indentation survives at the start of a paragraph only, not after a wrap.
        std::string candidate = line.empty() ? (paragraphStart ? gap + word : word)
                                             : line + gap + word;
        paragraphStart = false;
        if (fits(candidate)) {
            line = std::move(candidate);
            continue;
        }
        if (!line.empty()) out.push_back(std::move(line));
        // A moved-from string has unspecified contents, so it is emptied before reuse.
        line.clear();
        if (fits(word)) {
            line = word;
            continue;
        }
        // With room for three characters, "abcdefgh" puts out "abc" and "def" and leaves "gh" in
        // line, where the next word can join it.
        for (std::size_t c = 0; c < word.size();) {
            const std::size_t n = std::min(utf8Length(static_cast<unsigned char>(word[c])),
                                           word.size() - c);
            std::string grown = line + word.substr(c, n);
            // An empty line takes its character even if that alone is too wide; otherwise a very
            // narrow box would put out empty lines.
            if (!line.empty() && !fits(grown)) {
                out.push_back(std::move(line));
                line = word.substr(c, n);
            } else {
                line = std::move(grown);
            }
            c += n;
        }
    }
    // Pushed even when empty, so a blank paragraph still takes up one line.
    out.push_back(std::move(line));
}

// Newlines split the text whether or not it wraps. "a\n\nb" gives three lines, a final newline
// adds an empty one, and empty text gives one empty line. The '\r' of a CRLF ending is removed.
std::vector<std::string> breakLines(TTF_Font* font, std::string_view text, double box,
                                    bool wrap) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = text.find('\n', start);
        std::string_view para =
            text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        if (wrap) wrapParagraph(font, para, box, lines);
        else lines.emplace_back(para);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

// The longest start of `line` that fits with an ellipsis after it (just the ellipsis when no
// character does); a cut never splits a character.
std::string ellipsized(TTF_Font* font, const std::string& line, double box) {
    static constexpr std::string_view kEllipsis = "\u2026";
    std::string best(kEllipsis);
    for (std::size_t c = 0; c < line.size();) {
        // Steps by whole characters; the min stops a sequence cut short at the end from running
        // past the string.
        c = std::min(c + utf8Length(static_cast<unsigned char>(line[c])), line.size());
        std::string head = line.substr(0, c);
        while (!head.empty() && head.back() == ' ') head.pop_back();
        std::string candidate = head + std::string(kEllipsis);
        // Starts are tried from the shortest up, so best holds the last one that fitted.
        if (textWidth(font, candidate) > box) break;
        best = std::move(candidate);
    }
    return best;
}

// The layout width in pixels at the font's own scale.
int layoutWidthPx(int widest, double box, double scale, bool emptyText) {
    if (emptyText) return 0;
    // The small subtraction absorbs floating-point error: 100.00000000001 pixels stays 100 instead
    // of becoming 101. A line wider than the box widens the result, so it is not cut off.
    if (box > 0) return std::max(widest, static_cast<int>(std::ceil(box * scale - 1e-9)));
    return widest;
}

// The same rule in points: box 100 with a widest line of 130 pixels at scale 2 gives max(100, 65)
// = 100.
double layoutWidth(int widest, double box, double scale, bool emptyText) {
    if (emptyText) return 0;
    const double w = widest / scale;
    return box > 0 ? std::max(box, w) : w;
}

}  // namespace

struct TextRasterizer::Impl {
    using Key = std::tuple<std::string, int, bool>;

    std::optional<TtfSession> session;  // first, so every font closes before SDL_ttf shuts down
    std::map<Key, FontPtr> fonts;  // a failed open stays as nullptr: reported once, not retried

    TTF_Font* font(const TextStyle& style, int px) {
        // A session that failed to start stays in the optional, so the start is not tried again.
        if (!session) session.emplace();
        if (!session->ok()) return nullptr;
        const std::string file = style.fontFile.empty() ? BOUTIQUE_FONT : style.fontFile;
        Key key{file, px, style.bold};
        if (const auto it = fonts.find(key); it != fonts.end()) return it->second.get();
        FontPtr f(ttf().openFont(file.c_str(), px));
        if (!f) std::cerr << "text: cannot open font " << file << ": " << TTF_GetError() << '\n';
        else if (style.bold) ttf().setFontStyle(f.get(), TTF_STYLE_BOLD);
        return fonts.emplace(std::move(key), std::move(f)).first->second.get();
    }

    // What is drawn: the lines and the size they are drawn at.
    struct Layout {
        std::vector<std::string> lines;
        double size = 0;
    };

    // Lines are broken, and shrunk to fit, with the one-pixel-per-point font so that every
    // scale agrees on them.
    std::optional<Layout> layout(const TextStyle& style, std::string_view text, double box,
                                 bool multiline) {
        // Each call to font may add to the map, but the fonts already there stay open, so f stays
        // valid while smaller sizes are tried.
        TTF_Font* f = pointFont(style);
        if (!f) return std::nullopt;
        Layout out{breakLines(f, text, box, multiline && box > 0), style.size};
        // Shrinking is for single-line text with a box and a positive fitMin; all other text keeps
        // its style's size.
        if (!(style.fitMin > 0) || box <= 0 || multiline) return out;
        const auto widest = [&](TTF_Font* font) {
            int w = 0;
            for (const auto& line : out.lines) w = std::max(w, textWidth(font, line));
            return w;
        };
        TextStyle smaller = style;
        // With size 14 and fitMin 12, this tries 13 and then 12; the next step, 11, is below the
        // minimum, so lines still too wide at 12 end in an ellipsis.
        for (double size = std::floor(style.size); widest(f) > box;) {
            size -= 1;
            if (size < style.fitMin) {
                for (auto& line : out.lines)
                    if (textWidth(f, line) > box) line = ellipsized(f, line, box);
                break;
            }
            smaller.size = size;
            TTF_Font* next = pointFont(smaller);
            // If the smaller font cannot be opened, the last size that worked is kept, and the
            // text may stay wider than the box.
            if (!next) break;
            f = next;
            out.size = size;
        }
        return out;
    }

    TTF_Font* pointFont(const TextStyle& style) { return font(style, pixelSize(style.size, 1)); }

    // Rounds to the nearest whole pixel, 12 at scale 1.3 being 15.6 and so 16, and never gives
    // less than 1.
    static int pixelSize(double size, double scale) {
        return std::max(1, static_cast<int>(std::lround(size * scale)));
    }
};

TextRasterizer::TextRasterizer() : impl_(std::make_unique<Impl>()) {}
// The destructor and moves are defined here because unique_ptr needs the complete Impl to delete
// it.
TextRasterizer::~TextRasterizer() = default;
TextRasterizer::TextRasterizer(TextRasterizer&&) noexcept = default;
TextRasterizer& TextRasterizer::operator=(TextRasterizer&&) noexcept = default;

std::pair<double, double> TextRasterizer::measure(const TextStyle& style, std::string_view utf8,
                                                  double boxWidth, bool multiline) {
    // impl_ is null once this object has been moved from. The negated comparison also turns away a
    // NaN size.
    if (!impl_ || !(style.size > 0)) return {0, 0};
    const auto laid = impl_->layout(style, utf8, boxWidth, multiline);
    if (!laid) return {0, 0};
    TextStyle drawn = style;
    drawn.size = laid->size;
    TTF_Font* f = impl_->pointFont(drawn);
    if (!f) return {0, 0};
    int widest = 0;
    for (const auto& line : laid->lines) widest = std::max(widest, textWidth(f, line));
    // The width comes from the type as shrunk, but the height from the style's own line skip, as
    // in render.
    return {layoutWidth(widest, boxWidth, 1, utf8.empty()),
            static_cast<double>(laid->lines.size()) * ttf().fontLineSkip(impl_->pointFont(style))};
}

std::optional<TextImage> TextRasterizer::render(const TextStyle& style, std::string_view utf8,
                                                double boxWidth, bool multiline, double scale) {
    if (!impl_ || !(style.size > 0) || !std::isfinite(scale) || scale <= 0) return std::nullopt;
    const auto laid = impl_->layout(style, utf8, boxWidth, multiline);
    if (!laid) return std::nullopt;
    const std::vector<std::string>* lines = &laid->lines;
    // f draws the glyphs and full sets the line height; when nothing was shrunk they are the same
    // cached font.
    TTF_Font* f = impl_->font(style, Impl::pixelSize(laid->size, scale));
    TTF_Font* full = impl_->font(style, Impl::pixelSize(style.size, scale));
    if (!f || !full) return std::nullopt;

    // Shrunk type keeps the line height of its style, centred in it.
    const int lineSkip = ttf().fontLineSkip(full);
    // With line skips of 20 and 14, shrunk type starts 3 pixels down in its line.
    const int drop = std::max(0, (lineSkip - ttf().fontLineSkip(f)) / 2);
    const SDL_Color colour{style.colour.r, style.colour.g, style.colour.b, style.colour.a};
    std::vector<Image> rendered;
    rendered.reserve(lines->size());
    int widest = 0, inkBottom = 0;
    for (std::size_t i = 0; i < lines->size(); ++i) {
        const std::string& line = (*lines)[i];
        if (line.empty()) {
            // The empty picture keeps rendered in step with the line numbers, which give each line
            // its y below.
            rendered.emplace_back();
            continue;
        }
        const SurfacePtr surface(ttf().renderUtf8Blended(f, line.c_str(), colour));
        if (!surface) {
            std::cerr << "text: cannot render \"" << line << "\": " << TTF_GetError() << '\n';
            return std::nullopt;
        }
        auto img = imageFromSurface(surface.get());
        if (!img) return std::nullopt;
        widest = std::max(widest, img->width);
        // Tracks the lowest pixel row reached, since a line's picture can be taller than the line
        // skip.
        inkBottom = std::max(inkBottom, static_cast<int>(i) * lineSkip + drop + img->height);
        rendered.push_back(std::move(*img));
    }

    const bool emptyText = utf8.empty();
    TextImage out;
    out.width = layoutWidth(widest, boxWidth, scale, emptyText);
    // The reported height counts line skips only; the picture may be taller, so that the last
    // line's ink is not cut off.
    out.height = static_cast<double>(lines->size()) * lineSkip / scale;
    const int w = layoutWidthPx(widest, boxWidth, scale, emptyText);
    const int h = std::max(static_cast<int>(lines->size()) * lineSkip, inkBottom);
    // Empty text returns here with its line height and no picture.
    if (w <= 0) return out;

    out.image = Image::blank(w, h);
    for (std::size_t i = 0; i < rendered.size(); ++i) {
        const Image& line = rendered[i];
        if (line.empty()) continue;
        int x = 0;
        // A 41-pixel line in a 100-pixel picture starts at 59 / 2 = 29. x cannot be negative, as w
        // is at least the widest line.
        if (style.align == TextAlign::Centre) x = (w - line.width) / 2;
        else if (style.align == TextAlign::Right) x = w - line.width;
        out.image.blendOver(line, x, static_cast<int>(i) * lineSkip + drop);
    }
    return out;
}

}  // namespace eng
