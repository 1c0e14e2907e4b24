/*
 * Checks that a canvas which redraws only the changed parts of a frame ends up with the same
 * pixels as one that draws everything. The same Scene is drawn on both canvases, so a difference
 * can only come from composing, and the canvas's counts of whole, partial and unchanged frames
 * show that drawing was really saved. The counts and the damage describe the frames drawn so far,
 * so the order of draws and checks matters.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "engine/render/SdlCanvas.hpp"

namespace eng {
namespace {

const std::filesystem::path kArt = BOUTIQUE_TEST_DIR "/fixtures/assets/art";

struct Sprite {
    std::string file;
    double x = 0, y = 0, scale = 1, turn = 0, alpha = 1;
    bool clipped = false;
};

// A scene drawn the same way on any canvas: sprites (some under a clip), a translucent fill,
// lines, and now and then a dissolve's layer.
struct Scene {
    std::vector<Sprite> sprites;
    double fillAlpha = 0.5;
    double lineY = 100;
    bool layer = false;

    // The fill lies under the layer and the lines lie inside it, so a frame with a layer covers
    // both cases. Sprites are drawn in vector order, later ones on top, and each clip is popped
    // before the next sprite so that it can't reach it.
    void draw(SdlCanvas& c) const {
        c.beginFrame(Colour{20, 30, 40, 255});
        const Affine screen{1, 0, 0, 1, 0, 0};
        c.fillRect({40, 40, 300, 200}, Colour{200, 120, 40, 255}, screen, fillAlpha);
        if (layer) c.beginLayer();
        for (const Sprite& s : sprites) {
            if (s.clipped) c.pushClip({100, 80, 260, 190});
            const Affine m = screen * Affine::fromTransform(s.x, s.y, s.scale, s.scale, s.turn);
            c.drawArt(kArt / s.file, {0, 0, 64, 64}, m, s.alpha);
            if (s.clipped) c.popClip();
        }
        c.drawLines({{{10, lineY}, {380, lineY + 40}, 6, Colour{255, 255, 255, 200}}}, screen, 0.8);
        if (layer) c.endLayer({Rect{0, 0, 200, 150}, Rect{200, 150, 200, 150}}, 1.0);
        c.endFrame();
    }
};

std::size_t differingPixels(const Image& a, const Image& b) {
    // Sizes that differ give the largest count there is, so a check against 0 fails and the loop
    // never indexes past the smaller picture.
    if (a.width != b.width || a.height != b.height) return static_cast<std::size_t>(-1);
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4)
        if (std::memcmp(&a.rgba[i], &b.rgba[i], 4) != 0) ++n;
    return n;
}

TEST(ComposedFrame, DrawingOnlyWhatChangedGivesTheSamePixelsAsAWholeFrame) {
    auto composed = SdlCanvas::offscreen(400, 300);
    auto whole = SdlCanvas::offscreen(400, 300);
    ASSERT_TRUE(composed && whole);
    composed->setComposing(true);
    const char* files[] = {"star.svg", "ball.svg", "panel.svg", "button_1.svg", "spark_2.svg"};
    // Scales off the raster steps make stretched copies; turns make textured triangles.
    const double scales[] = {1.0, 1.0, 0.83, 1.3, 0.5};
    // The seed is fixed and the standard sets mt19937's sequence, so a frame that fails comes up
    // again on the next run.
    std::mt19937 rng(7);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    Scene scene;
    for (int i = 0; i < 14; ++i)
        scene.sprites.push_back({files[i % 5], static_cast<double>(pick(360)) - 20, static_cast<double>(pick(260)) - 20,
                                 scales[pick(5)], i % 4 == 0 ? 30.0 : 0.0, 1.0, i % 3 == 0});
    for (int frame = 0; frame < 160; ++frame) {
        // Mostly one thing changes a frame, as on a quiet screen; now and then much does.
        const int changes = frame % 25 == 0 ? 12 : (frame % 7 == 3 ? 0 : 1);
        // Of the 160 frames, 22 get no sprite change. Three of these, frames 17, 45 and 101, may
        // still change the fill, the layer or the line, which leaves 19 that repeat the frame
        // before, enough for the check of more than 10 unchanged.
        for (int k = 0; k < changes; ++k) {
            Sprite& s = scene.sprites[static_cast<std::size_t>(pick(static_cast<int>(scene.sprites.size())))];
            switch (pick(7)) {
                case 0: s.x += pick(21) - 10; break;
                case 1: s.y += (pick(201) - 100) / 37.0; break;  // off whole pixels
                case 2: s.alpha = pick(11) / 10.0; break;
                case 3: s.scale = scales[pick(5)]; break;
                case 4: s.turn = pick(2) ? 0 : pick(90); break;
                case 5: std::swap(s, scene.sprites[static_cast<std::size_t>(pick(static_cast<int>(scene.sprites.size())))]); break;
                case 6: s.clipped = !s.clipped; break;
            }
        }
        if (frame % 40 == 17) scene.fillAlpha = pick(10) / 10.0;
        if (frame % 30 == 11) scene.lineY = pick(250);
        scene.layer = frame % 50 >= 45;
        scene.draw(*composed);
        scene.draw(*whole);
        // Compared after every frame, as a later redraw could cover up stale pixels.
        ASSERT_EQ(differingPixels(composed->readPixels(), whole->readPixels()), 0u) << "frame " << frame;
    }
    const ComposeStats& st = composed->composeStats();
    EXPECT_GT(st.partial, 60u) << "most frames drew only their changes";
    EXPECT_GT(st.unchanged, 10u) << "frames that changed nothing drew nothing";
    EXPECT_LT(st.pixelsRedrawn, static_cast<long long>(st.frames) * 400 * 300 / 2);
}

TEST(ComposedFrame, AQuietFrameRedrawsOnlyAroundWhatMovedAndAnIdleOneNothing) {
    auto canvas = SdlCanvas::offscreen(400, 300);
    ASSERT_TRUE(canvas);
    canvas->setComposing(true);
    Scene scene;
    scene.sprites = {{"panel.svg", 0, 0, 1.0}, {"star.svg", 300, 200, 1.0}, {"ball.svg", 40, 200, 1.0}};
    scene.draw(*canvas);
    EXPECT_EQ(canvas->composeStats().whole, 1u);
    scene.draw(*canvas);
    EXPECT_EQ(canvas->composeStats().unchanged, 1u);
    scene.sprites[1].x += 5;
    scene.draw(*canvas);
    ASSERT_EQ(canvas->composeStats().partial, 1u);
    ASSERT_EQ(canvas->lastDamage().rects().size(), 1u);
    // The star is 64 wide and goes from x 300 to 305, so its two places span 300 to 369. With the
    // margin that starts at 299 and is 69 + 2 = 71 wide; the height is 64 + 2 = 66.
    const SDL_Rect r = canvas->lastDamage().rects()[0];
    // The star's old and new place, a pixel of margin each side, and nothing else.
    EXPECT_EQ(r.x, 299);
    EXPECT_EQ(r.y, 199);
    EXPECT_EQ(r.w, 71);
    EXPECT_EQ(r.h, 66);
    // Told that the output is in doubt (a window exposed), it draws the frame whole.
    canvas->invalidate();
    scene.draw(*canvas);
    EXPECT_EQ(canvas->composeStats().whole, 2u);
}

TEST(ComposedFrame, ASwappedOrderRedrawsWhereTheTwoOverlap) {
    auto composed = SdlCanvas::offscreen(200, 200);
    auto whole = SdlCanvas::offscreen(200, 200);
    ASSERT_TRUE(composed && whole);
    composed->setComposing(true);
    Scene scene;
    scene.sprites = {{"panel.svg", 10, 10, 1.0}, {"star.svg", 40, 40, 1.0}};
    scene.draw(*composed);
    // Neither sprite moves, only which one is on top changes. The panel's box spans 10 to 74 and
    // the star's 40 to 104 on both axes, so stale pixels would lie in 40 to 74.
    std::swap(scene.sprites[0], scene.sprites[1]);
    scene.draw(*composed);
    scene.draw(*whole);
    EXPECT_EQ(composed->composeStats().partial, 1u);
    EXPECT_EQ(differingPixels(composed->readPixels(), whole->readPixels()), 0u);
}

}  // namespace
}  // namespace eng
