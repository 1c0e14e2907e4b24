/*
 * Checks that what an SDL window shows stays equal, pixel by pixel, to a fresh full drawing of the
 * same stage. A test pumps SDL events into WindowFrames::handle, asks WindowFrames::draw for a
 * frame, and compares the canvas with headless(), which draws the stage on a new offscreen canvas.
 * Where scribble() has first spoiled the window and its kept frame, a match shows that everything
 * was drawn again. draw() returns false when nothing was drawn, and the count of partial frames in
 * composeStats() tells a drawing of the change alone from a whole one.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/app/WindowFrames.hpp"
#include "engine/render/SdlHandles.hpp"

namespace eng {
namespace {

const std::filesystem::path kArt = BOUTIQUE_TEST_DIR "/fixtures/assets/art";

// A picture of the fixture art at its place on the stage.
class Picture : public DisplayObject {
public:
    explicit Picture(std::string file) : file_(kArt / std::move(file)) {}

protected:
    [[nodiscard]] Rect contentBounds() const override { return {0, 0, 200, 200}; }
    void drawContent(Canvas& canvas, const Affine& m, double alpha) const override {
        canvas.drawArt(file_, {0, 0, 200, 200}, m, alpha);
    }

private:
    std::filesystem::path file_;
};

std::size_t differingPixels(const Image& a, const Image& b) {
    // Images of different size give the largest size_t, so they never pass for equal in a check
    // against 0.
    if (a.width != b.width || a.height != b.height) return static_cast<std::size_t>(-1);
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4)
        if (std::memcmp(&a.rgba[i], &b.rgba[i], 4) != 0) ++n;
    return n;
}

class WindowFramesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        window_.reset(SDL_CreateWindow("frames", 0, 0, 512, 300, SDL_WINDOW_RESIZABLE));
        ASSERT_TRUE(window_) << SDL_GetError();
        canvas_ = SdlCanvas::forRenderer(RendererPtr(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE)));
        ASSERT_TRUE(canvas_) << SDL_GetError();
        frames_ = std::make_unique<WindowFrames>(*canvas_);
        stage_.add(std::make_unique<Picture>("panel.svg")).setPosition(100, 50);
        star_ = &stage_.add(std::make_unique<Picture>("star.svg"));
        star_->setPosition(500, 300);
        stage_.add(std::make_unique<Picture>("ball.svg")).setPosition(700, 100);
    }
    void TearDown() override {
        // WindowFrames refers to the canvas and the canvas draws through the window's renderer, so
        // they go in this order. All three must go before SDL_QuitSubSystem; left to the member
        // destructors they would go after it.
        frames_.reset();
        canvas_.reset();
        window_.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    // What a headless run shows for the same stage at the window's size.
    Image headless() {
        // In the window's pixel format: blending rounds differently from one format to another.
        auto c = SdlCanvas::offscreen(canvas_->outputWidth(), canvas_->outputHeight(),
                                      SDL_GetWindowPixelFormat(window_.get()));
        c->beginFrame(Colour{0, 0, 0, 255});
        stage_.draw(*c, c->stageToScreen(Stage::kWidth, Stage::kHeight), 1.0);
        c->endFrame();
        return c->readPixels();
    }
    // Whatever the window and its kept frame held is lost, as after an expose or a reset.
    void scribble() {
        SDL_Renderer* r = canvas_->sdl();
        for (SDL_Texture* t : {static_cast<SDL_Texture*>(nullptr), canvas_->composedFrame()}) {
            if (t == nullptr && canvas_->composedFrame() == nullptr) continue;
            SDL_SetRenderTarget(r, t);
            SDL_RenderSetClipRect(r, nullptr);
            // Magenta, where beginFrame clears to black, so background that is not drawn again
            // shows up as differing pixels.
            SDL_SetRenderDrawColor(r, 255, 0, 255, 255);
            SDL_RenderClear(r);
        }
        SDL_SetRenderTarget(r, nullptr);
    }
    // Sends the event through SDL's own queue, so it reaches handle() in turn with those SDL has
    // queued itself. The window's id is filled in for window events only.
    void send(Uint32 type, Uint8 windowEvent = 0) {
        SDL_Event ev{};
        ev.type = type;
        if (type == SDL_WINDOWEVENT) {
            ev.window.windowID = SDL_GetWindowID(window_.get());
            ev.window.event = windowEvent;
        }
        SDL_PushEvent(&ev);
        pump();
    }
    void pump() {
        SDL_Event ev;
        while (SDL_PollEvent(&ev) != 0) frames_->handle(ev, stage_);
    }

    WindowPtr window_;
    std::unique_ptr<SdlCanvas> canvas_;
    std::unique_ptr<WindowFrames> frames_;
    Stage stage_;
    DisplayObject* star_ = nullptr;
};

TEST_F(WindowFramesTest, EveryEventThatPutsTheWindowInDoubtBringsAWholeCurrentFrame) {
    // Takes in the events that creating the window queued; left for later, one could put the
    // window in doubt and make a draw of the unchanged stage return true.
    pump();
    ASSERT_TRUE(frames_->draw(stage_));
    EXPECT_EQ(differingPixels(canvas_->readPixels(), headless()), 0u);
    EXPECT_FALSE(frames_->draw(stage_)) << "an unchanged stage is not drawn";

    struct Case {
        const char* name;
        Uint32 type;
        Uint8 windowEvent;
    };
    const Case cases[] = {
        {"exposed", SDL_WINDOWEVENT, SDL_WINDOWEVENT_EXPOSED},
        {"shown", SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN},
        {"restored", SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED},
        {"maximised", SDL_WINDOWEVENT, SDL_WINDOWEVENT_MAXIMIZED},
        {"size changed", SDL_WINDOWEVENT, SDL_WINDOWEVENT_SIZE_CHANGED},
        {"moved to another display", SDL_WINDOWEVENT, SDL_WINDOWEVENT_DISPLAY_CHANGED},
        {"render targets reset", SDL_RENDER_TARGETS_RESET, 0},
        {"render device reset", SDL_RENDER_DEVICE_RESET, 0},
    };
    for (const Case& c : cases) {
        // A small change first, drawn as one: the kept frame is in use.
        star_->setX(star_->x() + 7);
        ASSERT_TRUE(frames_->draw(stage_)) << c.name;
        EXPECT_EQ(differingPixels(canvas_->readPixels(), headless()), 0u) << c.name;
        scribble();
        // The stage has not changed since the last draw, so only this event can make the next one
        // return true.
        send(c.type, c.windowEvent);
        ASSERT_TRUE(frames_->draw(stage_)) << c.name;
        EXPECT_EQ(differingPixels(canvas_->readPixels(), headless()), 0u) << c.name;
    }
    EXPECT_GT(canvas_->composeStats().partial, 0u);
}

TEST_F(WindowFramesTest, AMinimisedWindowDrawsNothingAndComesBackWhole) {
    pump();
    ASSERT_TRUE(frames_->draw(stage_));
    send(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    // Changes the stage while nothing is drawn, so the frame after the restore must show the star
    // at its new place too.
    star_->setY(100);
    EXPECT_FALSE(frames_->draw(stage_)) << "nothing is drawn for a minimised window";
    scribble();
    send(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
    ASSERT_TRUE(frames_->draw(stage_));
    EXPECT_EQ(differingPixels(canvas_->readPixels(), headless()), 0u);
}

TEST_F(WindowFramesTest, AResizedWindowIsDrawnAtItsNewSizeEvenATinyOne) {
    pump();
    ASSERT_TRUE(frames_->draw(stage_));
    for (const auto& [w, h] : {std::pair{700, 410}, std::pair{1, 1}, std::pair{320, 200}}) {
        // SDL queues the size change; the pump that follows hands it to frames_ before the draw.
        // The stage itself stays the same, so the new size alone calls for a frame.
        SDL_SetWindowSize(window_.get(), w, h);
        pump();
        ASSERT_TRUE(frames_->draw(stage_)) << w << "x" << h;
        // Pictures at a new size are first drawn from the old one, then made again.
        for (int i = 0; i <= RasterCache::kSettleFrames && frames_->draw(stage_); ++i) {
        }
        EXPECT_EQ(canvas_->outputWidth(), w);
        EXPECT_EQ(differingPixels(canvas_->readPixels(), headless()), 0u) << w << "x" << h;
    }
}

TEST_F(WindowFramesTest, AfterEverySizeEvenAn8KOneOnlyWhatMovedIsDrawnAndTheFrameIsRight) {
    pump();
    ASSERT_TRUE(frames_->draw(stage_));
    double y = 300;
    for (const auto& [w, h] : {std::pair{7680, 4320}, std::pair{1, 1}, std::pair{512, 300}}) {
        SDL_SetWindowSize(window_.get(), w, h);
        pump();
        ASSERT_TRUE(frames_->draw(stage_)) << w << "x" << h;
        for (int i = 0; i <= RasterCache::kSettleFrames && frames_->draw(stage_); ++i) {
        }
        // Read after the pictures have settled, so that the move below accounts for the whole rise
        // in the count.
        const std::uint64_t partial = canvas_->composeStats().partial;
        star_->setY(y -= 40);
        ASSERT_TRUE(frames_->draw(stage_));
        // Too large a window keeps no frame and is drawn whole; any other draws the change.
        const bool kept = static_cast<long long>(w) * h <= SdlCanvas::kMaxComposedPixels;
        // 7680 by 4320 is 33,177,600 pixels and 512 by 300 is 153,600; the limit decides which
        // sizes keep a frame. At 1 by 1 no partial frame is expected even if one is kept, as a
        // single pixel has no smaller part.
        EXPECT_EQ(canvas_->composeStats().partial, partial + (kept && w > 1 ? 1 : 0)) << w << "x" << h;
        EXPECT_EQ(differingPixels(canvas_->readPixels(), headless()), 0u) << w << "x" << h;
    }
}

}  // namespace
}  // namespace eng
