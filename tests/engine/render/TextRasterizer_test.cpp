#include <gtest/gtest.h>

#include "engine/render/TextRasterizer.hpp"

namespace eng {
namespace {

TextStyle style(TextAlign align = TextAlign::Left) {
    TextStyle s;
    s.fontFile = BOUTIQUE_FONT;
    s.size = 20;
    s.colour = Colour{0x6B, 0x2D, 0x5C, 255};
    s.align = align;
    return s;
}

// Mean x of all ink, weighted by alpha: where the text sits horizontally.
double inkCentreX(const Image& img) {
    // An alpha of 50 at x = 10 and 150 at x = 20 gives (500 + 3000) / 200 = 17.5. An image with no
    // ink gives -1, which lies below each lower bound in the alignment cases, so a blank render
    // fails there.
    double sum = 0, weight = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            sum += x * img.alphaAt(x, y);
            weight += img.alphaAt(x, y);
        }
    return weight > 0 ? sum / weight : -1;
}

class TextRaster : public ::testing::Test {
protected:
    TextRasterizer text;
    // Height of one unwrapped line, the unit in which the tests count lines.
    double lineHeight() { return text.measure(style(), "x", 0, false).second; }
};

TEST_F(TextRaster, WiderStringMeasuresWiderOnTheSameLine) {
    const auto [shortW, shortH] = text.measure(style(), "Hi", 0, false);
    const auto [longW, longH] = text.measure(style(), "Hi there, darling", 0, false);
    EXPECT_GT(shortW, 0);
    EXPECT_GT(longW, shortW * 2);
    EXPECT_EQ(shortH, longH);
    EXPECT_GE(shortH, 20);  // a line is at least the font size
    TextStyle big = style();
    big.size = 40;
    EXPECT_GT(text.measure(big, "Hi", 0, false).first, shortW * 1.7);
}

TEST_F(TextRaster, MultilineWrapsWordsInsideTheBox) {
    const std::string words = "one two three four five six";
    const double box = 90;
    const auto [wrapW, wrapH] = text.measure(style(), words, box, true);
    EXPECT_GE(wrapH, 3 * lineHeight());
    // The width reported for wrapped text is the box itself, not that of the longest line.
    EXPECT_DOUBLE_EQ(wrapW, box);
    // Single-line fields and unbounded text never wrap; only '\n' breaks them.
    EXPECT_EQ(text.measure(style(), words, box, false).second, lineHeight());
    EXPECT_EQ(text.measure(style(), words, 0, true).second, lineHeight());
    // "\r\n" has to count as one break: taken as two, this text would be four lines high.
    EXPECT_EQ(text.measure(style(), "one\ntwo\r\nthree", 0, false).second, 3 * lineHeight());
    // A word too long for the box is broken rather than left to overflow it.
    const auto [longW, longH] = text.measure(style(), "Supercalifragilistic", 40, true);
    EXPECT_DOUBLE_EQ(longW, 40);
    EXPECT_GE(longH, 2 * lineHeight());

    const auto img = text.render(style(), words, box, true, 1);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, wrapW);
    EXPECT_EQ(img->height, wrapH);
    EXPECT_EQ(img->image.width, 90);
    EXPECT_GE(img->image.height, static_cast<int>(wrapH));
}

TEST_F(TextRaster, AlignmentPlacesInkWithinTheBox) {
    struct Case { TextAlign align; double lo, hi; };
    const double box = 300;
    // Bounds for the ink centre in pixels, which equal points here because the scale is 1. The
    // middle of the 300 box is 150, so Centre has 10 to spare on each side.
    const Case cases[] = {{TextAlign::Left, 0, 40},
                          {TextAlign::Centre, 140, 160},
                          {TextAlign::Right, 260, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.align));
        const auto img = text.render(style(c.align), "Hi", box, false, 1);
        ASSERT_TRUE(img);
        EXPECT_EQ(img->image.width, 300);
        const double centre = inkCentreX(img->image);
        EXPECT_GE(centre, c.lo);
        EXPECT_LE(centre, c.hi);
    }
    // Centring is per line: a short line under a long one is centred too.
    const auto two = text.render(style(TextAlign::Centre), "Hello there\nHi", 0, false, 1);
    ASSERT_TRUE(two);
    // Copies just the alpha below the first line into a blank image, so the long line's ink cannot
    // pull the mean. The colour bytes can stay as they are, since inkCentreX() reads alpha alone.
    Image secondLine = Image::blank(two->image.width, two->image.height);
    const int lineSkip = static_cast<int>(lineHeight());
    for (int y = lineSkip + 2; y < two->image.height; ++y)
        for (int x = 0; x < two->image.width; ++x)
            secondLine.rgba[(static_cast<std::size_t>(y) * secondLine.width + x) * 4 + 3] =
                two->image.alphaAt(x, y);
    EXPECT_NEAR(inkCentreX(secondLine), two->image.width / 2.0, 4);
}

TEST_F(TextRaster, InkHasTheStyleColourWithStraightAlpha) {
    const auto img = text.render(style(), "Mm", 0, false, 1);
    ASSERT_TRUE(img);
    bool sawSolid = false, sawEdge = false;
    for (int y = 0; y < img->image.height; ++y)
        for (int x = 0; x < img->image.width; ++x) {
            const Colour c = img->image.pixelAt(x, y);
            if (c.a == 0) continue;
            (c.a == 255 ? sawSolid : sawEdge) = true;
            // With premultiplied alpha, red 0x6B (107) at alpha 128 would be stored as about 54
            // and fail here.
            EXPECT_EQ(c.r, 0x6B);  // antialiased edges keep the full colour
            EXPECT_EQ(c.g, 0x2D);
            EXPECT_EQ(c.b, 0x5C);
        }
    EXPECT_TRUE(sawSolid);
    EXPECT_TRUE(sawEdge);
}

TEST_F(TextRaster, ScaleTwoDoublesThePixelsButKeepsThePoints) {
    // A box of 0 takes its width from the text, while 200 fixes it. Both paths have to scale.
    for (const double box : {0.0, 200.0}) {
        SCOPED_TRACE(box);
        const auto one = text.render(style(), "Boutique Hall", box, false, 1);
        const auto two = text.render(style(), "Boutique Hall", box, false, 2);
        ASSERT_TRUE(one && two);
        EXPECT_NEAR(two->image.width, 2 * one->image.width, 4);
        EXPECT_NEAR(two->image.height, 2 * one->image.height, 4);
        EXPECT_NEAR(two->width, one->width, 2);
        EXPECT_NEAR(two->height, one->height, 2);
        // Points from measure() match the scale-1 render exactly.
        const auto [w, h] = text.measure(style(), "Boutique Hall", box, false);
        EXPECT_DOUBLE_EQ(one->width, w);
        EXPECT_DOUBLE_EQ(one->height, h);
    }
}

// Columns and rows holding ink: [first, last] or {-1, -1} for none.
std::pair<int, int> inkColumns(const Image& img) {
    int lo = -1, hi = -1;
    for (int x = 0; x < img.width; ++x)
        for (int y = 0; y < img.height; ++y)
            if (img.alphaAt(x, y) > 0) {
                if (lo < 0) lo = x;
                hi = x;
                break;
            }
    return {lo, hi};
}

std::pair<int, int> inkRows(const Image& img) {
    int lo = -1, hi = -1;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (img.alphaAt(x, y) > 0) {
                if (lo < 0) lo = y;
                hi = y;
                break;
            }
    return {lo, hi};
}

TEST_F(TextRaster, FittedTextShrinksThenCutsToStayInsideItsBox) {
    TextStyle fit = style(TextAlign::Centre);
    fit.fitMin = 16;
    const double box = 148;
    // A name that fits is drawn exactly as without the option.
    const auto plain = text.render(style(TextAlign::Centre), "Cupcake", box, false, 2);
    const auto same = text.render(fit, "Cupcake", box, false, 2);
    ASSERT_TRUE(plain && same);
    EXPECT_EQ(plain->image.rgba, same->image.rgba);

    const auto full = text.render(style(), "Cupcake Corner Bakery", 0, false, 1);
    ASSERT_TRUE(full);
    ASSERT_GT(full->width, box);  // too wide at 20 points, narrow enough at 16
    struct Case { const char* name; double scale; };
    for (const Case c : {Case{"Cupcake Corner Bakery", 1}, Case{"Cupcake Corner Bakery", 2},
                         Case{"The Grand Royal Princess Cupcake Corner Bakery and Boutique", 1},
                         Case{"The Grand Royal Princess Cupcake Corner Bakery and Boutique", 2}}) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.scale));
        const auto img = text.render(fit, c.name, box, false, c.scale);
        ASSERT_TRUE(img);
        EXPECT_DOUBLE_EQ(img->width, box);
        EXPECT_NEAR(img->height, lineHeight(), 1);  // the line keeps its height
        const auto [lo, hi] = inkColumns(img->image);
        EXPECT_GE(lo, 0);
        EXPECT_LT(hi, static_cast<int>(box * c.scale));
        EXPECT_GT(hi - lo, box * c.scale * 0.8);  // it still uses the box
        // Smaller type than the style's, centred in the line's height.
        const auto [top, bottom] = inkRows(img->image);
        const auto [fullTop, fullBottom] = inkRows(full->image);
        EXPECT_LT(bottom - top, (fullBottom - fullTop) * c.scale);
        EXPECT_GT(top, fullTop * c.scale);
        const auto [w, h] = text.measure(fit, c.name, box, false);
        EXPECT_DOUBLE_EQ(w, box);
        EXPECT_DOUBLE_EQ(h, lineHeight());
    }
    // Past the smallest size the line is cut with an ellipsis, never mid-character.
    TextStyle tiny = fit;
    tiny.fitMin = 30;  // above the size: no shrinking, only the cut
    const std::string name = "Dressing up day and night";
    std::string longest = "\u2026";  // the longest start that fits with the ellipsis
    for (std::size_t n = 1; n <= name.size(); ++n) {
        const std::string candidate = name.substr(0, n) + "\u2026";
        if (text.measure(style(TextAlign::Centre), candidate, 0, false).first <= 60) longest = candidate;
    }
    ASSERT_GT(longest.size(), 4U);
    const auto cut = text.render(tiny, name, 60, false, 1);
    const auto expected = text.render(style(TextAlign::Centre), longest, 60, false, 1);
    ASSERT_TRUE(cut && expected);
    const auto [cutLo, cutHi] = inkColumns(cut->image);
    EXPECT_LT(cutHi, 60);
    EXPECT_EQ(inkColumns(cut->image), inkColumns(expected->image));
    EXPECT_EQ(cut->image.rgba, expected->image.rgba);
    // Multi-line boxes wrap instead, and an unbounded box has nothing to fit.
    EXPECT_EQ(text.measure(fit, "Cupcake Corner Bakery", box, true).second, 2 * lineHeight());
    EXPECT_GT(text.measure(fit, "Cupcake Corner Bakery", 0, false).first, box);
}

TEST_F(TextRaster, EmptyTextIsOneBlankLine) {
    for (const double box : {0.0, 120.0}) {
        const auto img = text.render(style(), "", box, true, 2);
        ASSERT_TRUE(img);
        EXPECT_TRUE(img->image.empty());
        // The width is 0 even with a box of 120, unlike wrapped text, which reports the box.
        EXPECT_EQ(img->width, 0);
        EXPECT_NEAR(img->height, lineHeight(), 1);
        EXPECT_EQ(text.measure(style(), "", box, true), (std::pair{0.0, lineHeight()}));
    }
}

TEST_F(TextRaster, UnreadableFontOrBadScaleFailsWithoutCrashing) {
    TextStyle broken = style();
    broken.fontFile = "/nonexistent/font.ttf";
    EXPECT_FALSE(text.render(broken, "Hi", 0, false, 1));
    // The same call again, because the second one may be answered from what the first left behind.
    EXPECT_FALSE(text.render(broken, "Hi", 0, false, 1));  // cached failure, still a value
    // Both sizes are zero here, whereas an empty string in a good font keeps its line height.
    EXPECT_EQ(text.measure(broken, "Hi", 0, false), (std::pair{0.0, 0.0}));
    EXPECT_FALSE(text.render(style(), "Hi", 0, false, 0));
    // The rasteriser still works for good fonts after a failure.
    EXPECT_TRUE(text.render(style(), "Hi", 0, false, 1));
}

}  // namespace
}  // namespace eng
