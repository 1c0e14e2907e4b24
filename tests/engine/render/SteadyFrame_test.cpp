// The replaced operator new and delete below are malloc and free underneath; GCC's check of
// matching pairs cannot see that both sides are replaced.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/display/Stage.hpp"
#include "engine/display/TextField.hpp"
#include "engine/library/Library.hpp"
#include "engine/render/SdlCanvas.hpp"

// Counts the allocations made while `counting` is on, across the whole test program.
namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t n) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace eng {
namespace {

TEST(SteadyFrame, AFrameThatOnlyMovesWhatItHasDrawnBeforeAllocatesNothing) {
    Library library(BOUTIQUE_TEST_DIR "/fixtures/assets");
    ASSERT_TRUE(library.load().empty());
    Stage stage;
    DisplayObject& scene = stage.addChild(library.create("TestScene"));
    ASSERT_GT(scene.numChildren(), 0u);
    auto& label = stage.add(std::make_unique<TextField>());
    label.setText("A label long enough to live outside any small-string buffer");
    DisplayObject& mover = *scene.childAt(0);
    auto canvas = SdlCanvas::offscreen(1024, 600);
    ASSERT_TRUE(canvas);
    canvas->setComposing(true);
    auto frame = [&](int i) {
        mover.setX(100 + (i % 2) * 40);
        label.setY((i % 2) * 10);
        canvas->beginFrame(Colour{0, 0, 0, 255});
        stage.draw(*canvas, canvas->stageToScreen(Stage::kWidth, Stage::kHeight), 1.0);
        canvas->endFrame();
    };
    for (int i = 0; i < 20; ++i) frame(i);  // every picture and text made, every buffer grown
    allocations = 0;
    counting = true;
    for (int i = 0; i < 20; ++i) frame(i);
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_GT(canvas->composeStats().partial, 20u) << "the frames were drawn from their changes";
}

}  // namespace
}  // namespace eng
