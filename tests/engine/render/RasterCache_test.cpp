#include <gtest/gtest.h>

#include "engine/render/SdlCanvas.hpp"

namespace eng {
namespace {

const std::filesystem::path kStar = BOUTIQUE_TEST_DIR "/fixtures/assets/art/star.svg";

// One drawn frame with the star at `scale`; returns the art rasterised so far.
std::uint64_t drawStar(SdlCanvas& c, double scale) {
    c.beginFrame(Colour{0, 0, 0, 255});
    c.drawArt(kStar, {0, 0, 120, 120}, Affine{scale, 0, 0, scale, 10, 10}, 1.0);
    return c.cache().stats().artRasterised;
}

TEST(RasterCache, AZoomStretchesWhatIsCachedAndRasterisesOnceAtItsFinalScale) {
    auto canvas = SdlCanvas::offscreen(400, 300);
    ASSERT_TRUE(canvas);
    EXPECT_EQ(drawStar(*canvas, 1.0), 1u);
    EXPECT_FALSE(canvas->wantsRedraw());
    // A tween through many scale steps: each new step is stood in for, never rasterised.
    for (double s = 1.05; s < 1.6; s += 0.05) EXPECT_EQ(drawStar(*canvas, s), 1u) << s;
    EXPECT_TRUE(canvas->wantsRedraw());
    // The zoom rests at 1.6: after a few frames it is rasterised there, once.
    std::uint64_t n = 0;
    for (int i = 0; i < RasterCache::kSettleFrames + 2; ++i) n = drawStar(*canvas, 1.6);
    EXPECT_EQ(n, 2u);
    EXPECT_FALSE(canvas->wantsRedraw());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(drawStar(*canvas, 1.6), 2u);
}

TEST(RasterCache, APictureSeenForTheFirstTimeIsRasterisedAtOnce) {
    auto canvas = SdlCanvas::offscreen(400, 300);
    ASSERT_TRUE(canvas);
    EXPECT_EQ(drawStar(*canvas, 2.0), 1u);
    EXPECT_FALSE(canvas->wantsRedraw());
}

}  // namespace
}  // namespace eng
