/*
 * Checks pixel access and blending on small images made by filled(), whose pixels all share one
 * colour. Reads beyond the edges must give transparent black, and blending must drop what falls
 * outside the target. Colours are straight, not premultiplied, so mixing has to divide by the
 * resulting alpha.
 */
#include <gtest/gtest.h>

#include "engine/render/Image.hpp"

namespace eng {
namespace {

Image filled(int w, int h, Colour c) {
    Image img = Image::blank(w, h);
    for (int i = 0; i < w * h; ++i) {
        img.rgba[i * 4] = c.r;
        img.rgba[i * 4 + 1] = c.g;
        img.rgba[i * 4 + 2] = c.b;
        img.rgba[i * 4 + 3] = c.a;
    }
    return img;
}

TEST(RasterImage, ReadsOutsideTheImageAreTransparent) {
    const Image img = filled(3, 2, {10, 20, 30, 255});
    EXPECT_EQ(img.alphaAt(2, 1), 255);
    // One step past the left, right and bottom edges; x equal to the width is already outside.
    for (const auto& [x, y] : {std::pair{-1, 0}, std::pair{3, 0}, std::pair{0, 2}})
        EXPECT_EQ(img.alphaAt(x, y), 0);
    EXPECT_EQ(img.pixelAt(0, -1), (Colour{0, 0, 0, 0}));
    EXPECT_TRUE(Image{}.empty());
    EXPECT_TRUE(Image::blank(0, 5).empty());
    EXPECT_EQ(Image{}.alphaAt(0, 0), 0);
}

TEST(RasterImage, BlendOverMixesStraightAlphaAndClips) {
    struct Case { Colour dst, src, want; };
    // In the third case, alpha is 128 + 128 * 127 / 255, about 192. Red is 255 * 128 / 192 = 170,
    // and blue gets the remaining 85.
    const Case cases[] = {
        {{0, 0, 255, 255}, {255, 0, 0, 128}, {128, 0, 127, 255}},  // over opaque
        {{0, 0, 0, 0}, {255, 0, 0, 128}, {255, 0, 0, 128}},        // over nothing: unchanged
        {{0, 0, 255, 128}, {255, 0, 0, 128}, {170, 0, 85, 192}},   // both translucent
        {{0, 0, 255, 255}, {255, 0, 0, 0}, {0, 0, 255, 255}},      // invisible source
    };
    for (const auto& c : cases) {
        Image dst = filled(1, 1, c.dst);
        dst.blendOver(filled(1, 1, c.src), 0, 0);
        const Colour got = dst.pixelAt(0, 0);
        EXPECT_NEAR(got.r, c.want.r, 1);
        EXPECT_NEAR(got.g, c.want.g, 1);
        EXPECT_NEAR(got.b, c.want.b, 1);
        EXPECT_NEAR(got.a, c.want.a, 1);
    }
    // Only the overlapping 2x2 corner of a 3x3 source lands on a 3x3 image at (-1, -1).
    Image dst = Image::blank(3, 3);
    dst.blendOver(filled(3, 3, {1, 2, 3, 255}), -1, -1);
    // Source pixel (1, 1) lands on (0, 0) and (2, 2) on (1, 1), so row and column 2 stay
    // transparent.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(dst.alphaAt(x, y), x < 2 && y < 2 ? 255 : 0);
}

}  // namespace
}  // namespace eng
