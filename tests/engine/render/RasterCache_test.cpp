#include <gtest/gtest.h>

#include <tuple>

#include "engine/render/AlphaMask.hpp"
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

TEST(RasterCache, ASlowZoomIsStoodInForUntilItRestsAndOffOutputPicturesAreSkipped) {
    auto canvas = SdlCanvas::offscreen(400, 300);
    ASSERT_TRUE(canvas);
    EXPECT_EQ(drawStar(*canvas, 1.0), 1u);
    // Many frames inside one scale step, still moving: drawn from the size it has.
    for (int i = 0; i < 3 * RasterCache::kSettleFrames; ++i) EXPECT_EQ(drawStar(*canvas, 1.40 + 0.002 * i), 1u) << i;
    std::uint64_t n = 0;
    for (int i = 0; i < RasterCache::kSettleFrames + 1; ++i) n = drawStar(*canvas, 1.45);
    EXPECT_EQ(n, 2u) << "rasterised once it rests";
    // A picture wholly outside the output costs nothing.
    canvas->beginFrame(Colour{0, 0, 0, 255});
    canvas->drawArt(kStar, {0, 0, 120, 120}, Affine{3, 0, 0, 3, 900, 10}, 1.0);
    EXPECT_EQ(canvas->cache().stats().artRasterised, 2u);
}

TEST(RasterCache, PicturesNotDrawnForAWhileGoWhenTheBudgetIsFull) {
    auto canvas = SdlCanvas::offscreen(400, 300);
    ASSERT_TRUE(canvas);
    RasterCache& cache = canvas->cache();
    // Room for about two stars at scale 1.
    cache.setArtBudget(2 * 120 * 120 * 4 + 100);
    const std::filesystem::path dot = BOUTIQUE_TEST_DIR "/fixtures/assets/art/ball.svg";
    auto frame = [&](std::initializer_list<double> starScales, bool withDot) {
        canvas->beginFrame(Colour{0, 0, 0, 255});
        for (double s : starScales) canvas->drawArt(kStar, {0, 0, 120, 120}, Affine{s, 0, 0, s, 0, 0}, 1.0);
        if (withDot) canvas->drawArt(dot, {0, 0, 40, 40}, Affine{}, 1.0);
    };
    // Over the budget once the second size has settled, but all of it is on screen.
    for (int i = 0; i < RasterCache::kSettleFrames + 2; ++i) frame({1.0, 2.0}, true);
    const std::size_t full = cache.artEntries();
    EXPECT_EQ(full, 3u);
    for (std::uint64_t i = 0; i < RasterCache::kKeepFrames + 2; ++i) frame({1.0, 2.0}, true);
    EXPECT_EQ(cache.artEntries(), full) << "what is drawn stays";
    for (std::uint64_t i = 0; i < RasterCache::kKeepFrames + 2; ++i) frame({}, true);
    EXPECT_LT(cache.artEntries(), full) << "stars no frame drew for a while went";
    EXPECT_LE(cache.artBytes(), 2u * 120 * 120 * 4 + 100);
    const std::uint64_t before = cache.stats().artRasterised;
    frame({}, true);
    EXPECT_EQ(cache.stats().artRasterised, before) << "the dot on screen was kept";
}

TEST(RasterCache, AScreenThatWentAndAZoomsLeftBehindSizeLetTheirPicturesGoWithoutWaiting) {
    auto canvas = SdlCanvas::offscreen(400, 300);
    ASSERT_TRUE(canvas);
    RasterCache& cache = canvas->cache();
    cache.setArtBudget(120 * 120 * 4 + 100);  // one star at scale 1
    const std::filesystem::path dot = BOUTIQUE_TEST_DIR "/fixtures/assets/art/ball.svg";
    auto frame = [&](std::initializer_list<double> starScales, bool withDot) {
        canvas->beginFrame(Colour{0, 0, 0, 255});
        for (double s : starScales) canvas->drawArt(kStar, {0, 0, 120, 120}, Affine{s, 0, 0, s, 0, 0}, 1.0);
        if (withDot) canvas->drawArt(dot, {0, 0, 40, 40}, Affine{}, 1.0);
    };
    // A zoom from 1 to 2 comes to rest: the size at 1 is no longer drawn and goes a few
    // frames later, long before kKeepFrames.
    frame({1.0}, true);
    for (int i = 0; i < 3 * RasterCache::kSettleFrames; ++i) frame({2.0}, true);
    EXPECT_EQ(cache.artEntries(), 2u) << "the star at 2 and the dot";
    // Both sizes drawn together (two stars on one screen) stay, however long.
    for (int i = 0; i < 3 * RasterCache::kSettleFrames; ++i) frame({1.0, 2.0}, true);
    for (int i = 0; i < 3 * RasterCache::kSettleFrames; ++i) frame({1.0, 2.0}, true);
    EXPECT_EQ(cache.artEntries(), 3u);

    // The screen with the stars goes; the next one shows only the dot. Its first frame is
    // drawn with the stars still kept; from the one after, they are gone.
    cache.screenChanged();
    frame({}, true);
    EXPECT_EQ(cache.artEntries(), 3u);
    frame({}, true);
    EXPECT_EQ(cache.artEntries(), 1u) << "the stars went at once";
    const std::uint64_t before = cache.stats().artRasterised;
    frame({}, true);
    EXPECT_EQ(cache.stats().artRasterised, before) << "what the new screen draws stays";

    // Under the budget, a screen change drops nothing.
    cache.setArtBudget(64u << 20);
    frame({1.0}, true);
    cache.screenChanged();
    frame({}, true);
    frame({}, true);
    EXPECT_EQ(cache.artEntries(), 2u);
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// A big picture turned and enlarged past the edges of the output once crashed SDL's software
// renderer inside one huge textured triangle.
TEST(SdlCanvas, ABigTurnedPictureReachingPastTheEdgesDrawsWhole) {
    auto canvas = SdlCanvas::offscreen(1024, 600);
    ASSERT_TRUE(canvas);
    canvas->beginFrame(Colour{0, 0, 0, 255});
    const Affine m = Affine::fromTransform(512, 300, 9.0, 9.0, 12) * Affine{1, 0, 0, 1, -60, -60};
    canvas->drawArt(kStar, {0, 0, 120, 120}, m, 1.0);
    const Image shot = canvas->readPixels();
    // The star's gold middle covers the centre of the output.
    const auto centre = shot.pixelAt(512, 300);
    EXPECT_GT(centre.r, 150);
    EXPECT_GT(centre.g, 100);
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

TEST(RasterCache, TheArtBudgetFollowsTheOutputsPixels) {
    for (const auto& [w, h] : {std::pair{1024, 600}, std::pair{2048, 1200}}) {
        auto canvas = SdlCanvas::offscreen(w, h);
        ASSERT_TRUE(canvas);
        canvas->beginFrame(Colour{0, 0, 0, 255});
        EXPECT_EQ(canvas->cache().artBudget(), RasterCache::kArtBudgetFrames * static_cast<std::size_t>(w) * h * 4)
            << w << " x " << h;
    }
    auto huge = SdlCanvas::offscreen(3840, 2160);
    ASSERT_TRUE(huge);
    huge->beginFrame(Colour{0, 0, 0, 255});
    EXPECT_EQ(huge->cache().artBudget(), RasterCache::kMaxArtBudgetBytes);
    auto tiny = SdlCanvas::offscreen(4, 4);
    ASSERT_TRUE(tiny);
    tiny->beginFrame(Colour{0, 0, 0, 255});
    EXPECT_EQ(tiny->cache().artBudget(), RasterCache::kMinArtBudgetBytes);
}

TEST(RasterCache, APictureMadeAheadAfterItsTextureWasMadeIsDroppedAtTheNextSweep) {
    auto canvas = SdlCanvas::offscreen(400, 300);
    ASSERT_TRUE(canvas);
    PreparedArt prepared;
    canvas->cache().setPrepared(&prepared);
    drawStar(*canvas, 1.0);
    const int bucket = RasterCache::bucketFor(1.0);
    // A late worker's copy of the same picture, and one of a picture not drawn yet.
    prepared.put(kStar, bucket, Image::blank(120, 120));
    const std::filesystem::path other = BOUTIQUE_TEST_DIR "/fixtures/assets/art/ball.svg";
    prepared.put(other, bucket, Image::blank(40, 40));
    for (std::uint64_t i = 0; i < RasterCache::kKeepFrames; ++i) drawStar(*canvas, 1.0);
    EXPECT_FALSE(prepared.has(kStar, bucket));
    EXPECT_TRUE(prepared.has(other, bucket)) << "a picture still to be drawn waits";
}

TEST(AlphaMask, APixelIsCoveredWhenAnyOfItIsOpaque) {
    Image img = Image::blank(70, 3);  // rows longer than a word of bits, and not a multiple of it
    const std::vector<std::tuple<int, int, std::uint8_t>> set = {{0, 0, 255}, {63, 0, 1}, {64, 0, 128}, {69, 2, 9}, {5, 1, 0}};
    for (const auto& [x, y, a] : set) img.rgba[(static_cast<std::size_t>(y) * 70 + x) * 4 + 3] = a;
    const AlphaMask m = AlphaMask::of(img);
    for (const auto& [x, y, a] : set) EXPECT_EQ(m.covered(x, y), a != 0) << x << ", " << y;
    EXPECT_FALSE(m.covered(1, 0));
    EXPECT_FALSE(m.covered(65, 0));
    for (const auto& [x, y] : {std::pair{-1, 0}, std::pair{70, 0}, std::pair{0, 3}, std::pair{0, -1}})
        EXPECT_FALSE(m.covered(x, y)) << "outside " << x << ", " << y;
}

TEST(AlphaMask, EveryPixelOfAnySizeMatchesItsAlpha) {
    // Sizes under, at and over a word of bits, and with a part word left over; alphas of
    // every kind, the high bit included, scattered so that neighbours differ.
    std::uint32_t x = 2463534242u;
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{16, 1}, std::pair{64, 1}, std::pair{17, 5},
                               std::pair{129, 7}, std::pair{300, 41}}) {
        Image img = Image::blank(w, h);
        for (std::size_t i = 0; i < img.rgba.size(); ++i) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            img.rgba[i] = static_cast<std::uint8_t>(x % 3 == 0 ? 0 : x >> 24);
        }
        const AlphaMask m = AlphaMask::of(img);
        int wrong = 0;
        for (int py = 0; py < h; ++py)
            for (int px = 0; px < w; ++px)
                wrong += m.covered(px, py) != (img.rgba[(static_cast<std::size_t>(py) * w + px) * 4 + 3] != 0) ? 1 : 0;
        EXPECT_EQ(wrong, 0) << w << " x " << h;
    }
}

}  // namespace
}  // namespace eng
