/*
 * Checks a transition that shows or hides an element cell by cell in a shuffled order. Time moves
 * only when a test steps the clock and updates the runner, so progress can be tested to the
 * millisecond. Results are read from two sides: the effect attached to the element tells which
 * cells are visible, and a fake canvas tells what a draw of the stage would put on the screen. An
 * effect that has finished hiding stays attached until cleared, while one that has finished
 * showing removes itself.
 */
#include "engine/fx/PixelDissolve.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/display/Stage.hpp"
#include "engine/render/Canvas.hpp"
#include "engine/time/Clock.hpp"
#include "engine/time/TimeRunner.hpp"

namespace eng {
namespace {

// Records what reaches the screen: plain fills, and for each layer the cells copied back.
struct FakeCanvas : Canvas {
    int fills = 0;
    // Goes up when a layer opens and down when it closes, so 0 after a draw means that each opened
    // layer was closed.
    int layersOpen = 0;
    std::vector<std::vector<Rect>> layers;

    void drawArt(const std::filesystem::path&, const Rect&, const Affine&, double) override {}
    void drawText(const TextStyle&, const std::string&, const Rect&, bool, const Affine&,
                  double) override {}
    void drawLines(const std::vector<LineSegment>&, const Affine&, double) override {}
    void fillRect(const Rect&, Colour, const Affine&, double) override { ++fills; }
    void drawImage(const Image&, const std::weak_ptr<char>&, std::uint64_t, const Rect&,
                   const Affine&, double) override {}
    void pushClip(const Rect&) override {}
    void popClip() override {}
    void beginLayer() override { ++layersOpen; }
    void endLayer(const std::vector<Rect>& cells, double) override {
        --layersOpen;
        layers.push_back(cells);
    }
    // Agrees with the factor 2 of the matrix that drawn() passes to the stage.
    [[nodiscard]] double pixelScale() const override { return 2; }
};

class Box : public DisplayObject {
public:
    Box(double w, double h) : DisplayObject("box"), r_{0, 0, w, h} {}

protected:
    [[nodiscard]] Rect contentBounds() const override { return r_; }
    [[nodiscard]] bool contentHit(Point p) const override { return r_.contains(p); }
    void drawContent(Canvas& c, const Affine& m, double a) const override {
        // The one thing the box draws, so the canvas's fill count tells whether the box was drawn
        // at all.
        c.fillRect(r_, {}, m, a);
    }

private:
    Rect r_;
};

class PixelDissolveTest : public ::testing::Test {
protected:
    PixelDissolveTest() {
        box = &stage.add(std::make_unique<Box>(500, 300));  // 10 × 6 cells of 50
        box->setPosition(100, 100);
    }
    void step(double ms) {
        // The runner reads this clock, so the time must move before the update for tasks to see
        // it.
        clock.advance(ms);
        time.update();
    }
    FakeCanvas drawn() const {
        // A fresh canvas for each call, so its counts belong to a single draw.
        FakeCanvas c;
        stage.draw(c, Affine{2, 0, 0, 2, 0, 0}, 1.0);  // a screen at twice the stage
        return c;
    }
    TaskId start(bool in, Easing easing = Easing::Linear, double cell = 50) {
        // The duration is in seconds while step() takes milliseconds: 0.5 here is over after 500
        // ms in steps.
        return dissolve(*box, {in, 0.5, cell, cell, easing}, time, visual, [this] { ++done; });
    }

    Clock clock;
    TimeRunner time{clock};
    // A fixed seed makes the shuffled pattern the same on each run.
    Random visual{7};
    Stage stage;
    // Owned by the stage; it dangles once a test removes the box.
    Box* box = nullptr;
    int done = 0;
};

TEST_F(PixelDissolveTest, CompletesOnceFromTheRunnerWhenTheDurationIsOver) {
    start(false);
    EXPECT_EQ(done, 0);  // never from inside dissolve()
    step(499);
    EXPECT_EQ(done, 0);
    step(1);
    EXPECT_EQ(done, 1);
    step(500);
    EXPECT_EQ(done, 1);

    // Even with no duration at all, the completion waits for an update.
    dissolve(*box, {true, 0, 50, 50}, time, visual, [this] { ++done; });
    EXPECT_EQ(done, 1);
    // No time passes, yet the update alone is enough to complete a dissolve of zero length.
    step(0);
    EXPECT_EQ(done, 2);
}

TEST_F(PixelDissolveTest, CellsChangeWithTheEasedShareOfTheDuration) {
    struct Case {
        bool in;
        Easing easing;
        double ms;
        std::size_t visible;  // of 60
    };
    // Linear at 125 ms is a quarter of the duration: 15 of the 60 cells shown going in, or 15 gone
    // and 45 left going out. QuadOut at half time gives 1 - 0.5 × 0.5 = 0.75, hence 45.
    for (const Case c : {Case{true, Easing::Linear, 0, 0}, Case{true, Easing::Linear, 125, 15},
                         Case{true, Easing::Linear, 250, 30}, Case{true, Easing::Linear, 375, 45},
                         Case{false, Easing::Linear, 0, 60}, Case{false, Easing::Linear, 125, 45},
                         Case{false, Easing::Linear, 375, 15}, Case{true, Easing::QuadOut, 250, 45}}) {
        SCOPED_TRACE(testing::Message() << "in " << c.in << " at " << c.ms << " ms");
        // Replaces the dissolve of the row before it, so the milliseconds count from here although
        // the clock runs on.
        start(c.in, c.easing);
        step(c.ms);
        const DissolveEffect* fx = dissolveOf(*box);
        ASSERT_NE(fx, nullptr);
        EXPECT_EQ(fx->cellCount(), 60u);
        EXPECT_EQ(fx->visibleCellCount(), c.visible);
        EXPECT_EQ(fx->visibleStageCells().size(), c.visible);
    }
}

TEST_F(PixelDissolveTest, PartialDissolveCopiesOnlyTheVisibleCellsInScreenPixels) {
    start(true);
    step(250);
    // Half of the 60 cells. Read in order, these 30 would fill the rows at y 100, 150 and 200, so
    // a cell at 250 or lower down can come only from a shuffle.
    const std::vector<Rect> cells = dissolveOf(*box)->visibleStageCells();
    const FakeCanvas c = drawn();
    ASSERT_EQ(c.layers.size(), 1u);
    EXPECT_EQ(c.layersOpen, 0);
    EXPECT_EQ(c.fills, 1);  // the element itself, into the layer
    ASSERT_EQ(c.layers[0].size(), cells.size());
    std::set<std::pair<double, double>> corners;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Rect& s = cells[i];
        // The effect reports its cells in stage units, but the layer is copied in screen pixels,
        // which are twice as fine.
        EXPECT_EQ(c.layers[0][i], (Rect{s.x * 2, s.y * 2, s.w * 2, s.h * 2}));
        corners.insert({s.x, s.y});
    }
    EXPECT_EQ(corners.size(), cells.size());
    // Shuffled, not swept: the first half in reading order would end on the third row.
    EXPECT_TRUE(std::any_of(cells.begin(), cells.end(), [](const Rect& r) { return r.y >= 250; }));
}

TEST_F(PixelDissolveTest, GridCoversOnlyTheOnStagePartWithCutEdgeCells) {
    box->setPosition(900, 580);  // 124 × 20 of it on the stage
    // A dissolve going out starts with all its cells visible, so the list read below is the whole
    // grid.
    start(false, Easing::Linear, 50);
    const DissolveEffect* fx = dissolveOf(*box);
    const std::vector<Rect> cells = fx->visibleStageCells();
    // A width of 124 gives columns of 50, 50 and 24, and the height of 20 gives a single row that
    // is cut to fit.
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0], (Rect{900, 580, 50, 20}));
    EXPECT_EQ(cells[2], (Rect{1000, 580, 24, 20}));
}

TEST_F(PixelDissolveTest, OutEndsUndrawnUntilClearedAndInEndsWithoutTheEffect) {
    start(false);
    step(500);
    ASSERT_NE(dissolveOf(*box), nullptr);
    FakeCanvas c = drawn();
    EXPECT_EQ(c.fills, 0);
    EXPECT_TRUE(c.layers.empty());
    // The element's own visible flag is left alone; it is the finished effect that keeps it from
    // being drawn, so clearing the effect brings it back.
    EXPECT_TRUE(box->visible());
    clearDissolve(*box);
    EXPECT_EQ(drawn().fills, 1);

    start(true);
    step(500);
    EXPECT_EQ(box->effect(), nullptr);
    c = drawn();
    EXPECT_EQ(c.fills, 1);
    EXPECT_TRUE(c.layers.empty());
}

TEST_F(PixelDissolveTest, StartStateDrawsAllOrNothingWithoutALayer) {
    start(false);
    // With all cells visible the element is drawn directly, and with none it is skipped, so
    // neither end of a dissolve needs a layer.
    EXPECT_EQ(drawn().fills, 1);
    EXPECT_TRUE(drawn().layers.empty());
    start(true);
    EXPECT_EQ(drawn().fills, 0);
}

TEST_F(PixelDissolveTest, AnotherDissolveReplacesTheFirstAndOnlyItCompletes) {
    int first = 0, second = 0;
    dissolve(*box, {false, 0.5, 50, 50}, time, visual, [&] { ++first; });
    step(300);
    dissolve(*box, {true, 0.5, 50, 50}, time, visual, [&] { ++second; });
    step(300);
    // 300 of 500 ms is 0.6, and 0.6 × 60 is 36. By now 600 ms have passed since the first dissolve
    // began, so it would have completed had it not been replaced.
    EXPECT_EQ(dissolveOf(*box)->visibleCellCount(), 36u);  // 0.6 of the second one's cells
    step(199);
    EXPECT_EQ(second, 0);
    step(1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(time.activeCount(), 0u);
}

TEST_F(PixelDissolveTest, ClearingOrDestroyingTheTargetEndsItWithoutCompletion) {
    const TaskId a = start(false);
    step(100);
    clearDissolve(*box);
    step(500);
    EXPECT_FALSE(time.active(a));

    const TaskId b = start(false);
    step(100);
    // The returned owner is dropped, which destroys the box while its dissolve is still running;
    // the task has to find that out at a later update.
    stage.removeChild(*box);  // the element is gone with its effect
    box = nullptr;
    step(500);
    EXPECT_FALSE(time.active(b));
    EXPECT_EQ(done, 0);
}

TEST_F(PixelDissolveTest, CompletionMayChainAnotherDissolveOrDestroyTheTarget) {
    int chained = 0;
    dissolve(*box, {false, 0.5, 50, 50}, time, visual, [&] {
        // Started from inside the completion of the first dissolve, so finishing that one must not
        // clear or end the effect attached here.
        dissolve(*box, {true, 0.5, 50, 50}, time, visual, [&] {
            ++chained;
            stage.removeChild(*box);
        });
    });
    step(500);
    ASSERT_NE(dissolveOf(*box), nullptr);
    EXPECT_TRUE(dissolveOf(*box)->in());
    // The new dissolve starts from nothing at the moment of the completion, so it needs a full 500
    // ms of its own.
    EXPECT_EQ(dissolveOf(*box)->visibleCellCount(), 0u);
    step(499);
    EXPECT_EQ(chained, 0);
    step(1);
    EXPECT_EQ(chained, 1);
    EXPECT_EQ(stage.numChildren(), 0u);
    step(100);
    EXPECT_EQ(time.activeCount(), 0u);
}

TEST_F(PixelDissolveTest, PatternComesFromTheVisualSourceAndIsFixedOnceStarted) {
    const auto before = visual.drawsTaken();
    start(true);
    // The order of the cells is drawn from the random source when the dissolve starts.
    EXPECT_GT(visual.drawsTaken(), before);
    step(250);
    const auto a = dissolveOf(*box)->visibleStageCells();
    const auto b = dissolveOf(*box)->visibleStageCells();
    EXPECT_EQ(a, b);
    step(100);
    const auto later = dissolveOf(*box)->visibleStageCells();
    // Going in only adds cells: the 30 visible at 250 ms must all be among the 42 visible at 350
    // ms.
    for (const Rect& r : a) EXPECT_NE(std::find(later.begin(), later.end(), r), later.end());
}

}  // namespace
}  // namespace eng
