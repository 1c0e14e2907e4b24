/*
 * Checks that a stage notices when something drawn has changed, frees disposed elements only when
 * the frame ends, and steps timelines parent first. The redraw tests clear the flag with
 * markDrawn(), make one change and read needsRedraw(). The disposal test watches elements through
 * lifetime handles and the count that endFrame() leaves behind. In the stepping test the elements
 * write their names to one shared log, so both the order and the skipped ones show.
 */
#include "engine/display/Stage.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/TextField.hpp"

namespace eng {
namespace {

// An element whose timeline step runs a test's callback.
class Ticker : public DisplayObject {
public:
    Ticker(std::string name, std::vector<std::string>& log) : DisplayObject(name), log_(log) {}
    std::function<void()> onAdvance;
    void advanceFrame() override {
        // The name goes in before the callback runs, so an element that takes itself off the stage
        // is still logged for that step.
        log_.push_back(name());
        if (onAdvance) onAdvance();
    }

private:
    std::vector<std::string>& log_;
};

TEST(Stage, VisibleChangesAnywhereInTheTreeMarkItDirty) {
    Stage stage;
    EXPECT_TRUE(stage.needsRedraw());  // nothing drawn yet
    auto& layer = stage.addChild(std::make_unique<DisplayObject>("layer"));
    auto& label = layer.add(std::make_unique<TextField>("label"));
    label.setText("a");

    struct Case {
        const char* what;
        std::function<void()> change;
        bool dirty;
    };
    // The cases share one tree and run in order: "same position again" is clean only because
    // "move" left x at 5, and "remove" takes index 1, the "x" that "add" put after the label.
    const std::vector<Case> cases = {
        {"move", [&] { label.setX(5); }, true},
        {"same position again", [&] { label.setX(5); }, false},
        {"scale", [&] { layer.setScale(2); }, true},
        {"rotate", [&] { label.setRotation(10); }, true},
        {"fade", [&] { label.setAlpha(0.5); }, true},
        {"hide", [&] { layer.setVisible(false); }, true},
        {"show", [&] { layer.setVisible(true); }, true},
        {"text", [&] { label.setText("b"); }, true},
        {"same text", [&] { label.setText("b"); }, false},
        {"clip", [&] { layer.setClip(Rect{0, 0, 10, 10}); }, true},
        {"touch switch (not drawn)", [&] { label.setTouchEnabled(false); }, false},
        {"add", [&] { layer.addChild(std::make_unique<DisplayObject>("x")); }, true},
        {"remove", [&] { (void)layer.removeChildAt(1); }, true},
    };
    for (const Case& c : cases) {
        stage.markDrawn();
        c.change();
        EXPECT_EQ(stage.needsRedraw(), c.dirty) << c.what;
    }
}

TEST(Stage, ChangesOffTheStageDoNotDirtyItUntilAdded) {
    Stage stage;
    auto loose = std::make_unique<DisplayObject>("loose");
    auto& inner = loose->addChild(std::make_unique<DisplayObject>("inner"));
    stage.markDrawn();
    inner.setX(4);
    EXPECT_FALSE(stage.needsRedraw());
    auto& added = stage.addChild(std::move(loose));
    EXPECT_TRUE(stage.needsRedraw());
    // Holding the result keeps the subtree alive, so inner can still be moved. The flag is cleared
    // after the removal so that only setX(8) is measured.
    auto removed = added.removeFromParent();
    stage.markDrawn();
    inner.setX(8);
    EXPECT_FALSE(stage.needsRedraw());
}

TEST(Stage, DisposedElementsLiveUntilTheFrameEnds) {
    Stage stage;
    auto& button = stage.addChild(std::make_unique<DisplayObject>("button"));
    const auto life = button.lifetime();
    int heard = 0;
    // The button's own listener gives it up; the listener after it still runs safely.
    button.listen("tap", [&](Event&) { EXPECT_TRUE(stage.removeAndDispose(button)); }, &heard);
    button.listen("tap", [&](Event&) { ++heard; }, &life);
    button.dispatch("tap");
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(life.expired());
    EXPECT_EQ(stage.numChildren(), 0u);

    // The reference is still good because endFrame() has not run. Neither this refused call nor
    // the null dispose adds to the count, which stays at 1.
    EXPECT_FALSE(stage.removeAndDispose(button));  // no parent any more
    stage.dispose(nullptr);
    stage.endFrame();
    EXPECT_TRUE(life.expired());
    EXPECT_EQ(stage.freedLastFrame(), 1u);

    // A screen going counts with everything in it, once.
    auto screen = std::make_unique<DisplayObject>("screen");
    // addChild returns the child it added, so b goes inside a and the screen counts as three.
    screen->addChild(std::make_unique<DisplayObject>("a")).addChild(std::make_unique<DisplayObject>("b"));
    stage.dispose(std::move(screen));
    stage.endFrame();
    EXPECT_EQ(stage.freedLastFrame(), 3u);
    stage.endFrame();
    EXPECT_EQ(stage.freedLastFrame(), 0u);

    // A screen that, as it is freed, disposes of something it put elsewhere frees both.
    struct TakesItsPopUp : DisplayObject {
        TakesItsPopUp(Stage& s, DisplayObject& pop) : DisplayObject("screen"), stage(s), popUp(&pop) {}
        // Runs inside endFrame(), so a new disposal arrives while others are being freed; it has
        // to be handled in that same call for the count to reach 2.
        ~TakesItsPopUp() override { stage.removeAndDispose(*popUp); }
        Stage& stage;
        DisplayObject* popUp;
    };
    auto& pop = stage.addChild(std::make_unique<DisplayObject>("pop"));
    const auto popLife = pop.lifetime();
    stage.dispose(std::make_unique<TakesItsPopUp>(stage, pop));
    stage.endFrame();
    EXPECT_TRUE(popLife.expired());
    EXPECT_EQ(stage.freedLastFrame(), 2u);
}

TEST(Stage, AdvanceTimelinesStepsEveryElementOnceAndSkipsThoseRemovedMeanwhile) {
    Stage stage;
    std::vector<std::string> log;
    auto& a = stage.add(std::make_unique<Ticker>("a", log));
    auto& a1 = a.add(std::make_unique<Ticker>("a1", log));
    auto& b = stage.add(std::make_unique<Ticker>("b", log));
    auto& b1 = b.add(std::make_unique<Ticker>("b1", log));
    std::unique_ptr<DisplayObject> kept;
    stage.advanceTimelines();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a1", "b", "b1"}));

    // a1 destroys b's subtree, then hands itself off the stage: neither is stepped.
    log.clear();
    a1.onAdvance = [&] {
        (void)b.removeFromParent();
        // The result must be kept: a1's callback is still running, and dropping it would destroy
        // a1 mid-call.
        kept = a.removeChild(a1);
    };
    stage.advanceTimelines();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a1"}));
    (void)b1;

    // An element added during the step waits for the next one.
    log.clear();
    // Only a is still on the stage, so a child stepped too early would show up as "late" in the
    // log.
    a.onAdvance = [&] { a.add(std::make_unique<Ticker>("late", log)); };
    stage.advanceTimelines();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

}  // namespace
}  // namespace eng
