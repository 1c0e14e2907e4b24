/*
 * Drives a ScrollPane with hand-made pointer gestures and checks how far it scrolls, what its
 * items hear and who owns the content. The fixture puts a 200 × 100 pane on a Stage, fills it with
 * a page larger than itself, and sends presses, moves and releases through a PointerRouter built
 * on that stage. Item listeners append to one list, so a test can compare the order of events as
 * well as their number. Replaced content is freed in Stage::endFrame(), so tests that swap or
 * dispose objects call it to reach the state after the free.
 */
#include "engine/ui/ScrollPane.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/display/Stage.hpp"
#include "engine/event/PointerRouter.hpp"
#include "engine/library/Clip.hpp"
#include "engine/library/Library.hpp"

namespace eng {
namespace {

// A solid rectangle with its origin at its own top left. Bounds and hit test share one Rect, so
// the extent the pane scrolls over matches the area that takes touch.
class Box : public DisplayObject {
public:
    Box(std::string n, double w, double h) : DisplayObject(std::move(n)), r_{0, 0, w, h} {}

protected:
    [[nodiscard]] Rect contentBounds() const override { return r_; }
    [[nodiscard]] bool contentHit(Point p) const override { return r_.contains(p); }

private:
    Rect r_;
};

// A page 330 × 300 with an item at each end.
std::unique_ptr<DisplayObject> page() {
    // bt_0 covers (0..180, 0..40) and bt_1 covers (150..330, 260..300). The empty band between
    // them lets a test press the pane rather than an item.
    auto p = std::make_unique<DisplayObject>("page");
    p->add(std::make_unique<Box>("bt_0", 180, 40));
    p->add(std::make_unique<Box>("bt_1", 180, 40)).setPosition(150, 260);
    return p;
}

// The pane's viewport covers stage (100, 50) – (300, 150).
class ScrollPaneTest : public ::testing::Test {
protected:
    ScrollPaneTest() {
        pane = &stage.add(std::make_unique<ScrollPane>("scroll", 200, 100));
        pane->setPosition(100, 50);
        pane->setSource(page());
        pane->setDragScrolling(true);
        listenTo("bt_0");
        listenTo("bt_1");
    }
    // Looks the item up in the current content, so it must be called again after setSource(). The
    // lambdas keep the name pointer itself, which is why callers pass string literals.
    void listenTo(const char* name) {
        DisplayObject* item = pane->content()->childByName(name);
        tokens.push_back(item->on(events::Click, [this, name](Event&) { heard.push_back(std::string("click ") + name); }));
        tokens.push_back(item->on(events::MouseDown, [this, name](Event&) { heard.push_back(std::string("down ") + name); }));
        tokens.push_back(item->on(events::ReleaseOutside, [this, name](Event&) { heard.push_back(std::string("outside ") + name); }));
    }
    // The path needs at least one point. A single point is a press and release on the spot, with
    // no move between them.
    void gesture(std::vector<Point> path) {
        router.press(0, path.front());
        for (std::size_t i = 1; i < path.size(); ++i) router.move(0, path[i]);
        router.release(0, path.back());
    }

    // Declared first and so destroyed last: the router and the listener tokens are gone before the
    // stage and its objects.
    Stage stage;
    PointerRouter router{stage};
    ScrollPane* pane = nullptr;
    std::vector<ListenerToken> tokens;
    std::vector<std::string> heard;
};

TEST_F(ScrollPaneTest, ExtentComesFromTheContent) {
    // Content less viewport: 330 - 200 = 130 across and 300 - 100 = 200 down.
    EXPECT_EQ(pane->maxScrollX(), 130);
    EXPECT_EQ(pane->maxScrollY(), 200);
    pane->setScroll(-5, 999);
    EXPECT_EQ(pane->scrollX(), 0);
    EXPECT_EQ(pane->scrollY(), 200);
    // Scrolling moves the content the opposite way, so scroll 200 puts it at y = -200.
    EXPECT_EQ(pane->content()->y(), -200);
    EXPECT_EQ(pane->width(), 200);  // the viewport, whatever the content
}

TEST_F(ScrollPaneTest, DragFollowsThePointerHeldToTheContent) {
    int scrolled = 0;
    auto t = pane->on(ScrollPane::kScrolled, [&](Event&) { ++scrolled; });
    // Stage (150, 120) is (50, 70) in the page, below bt_0, which ends at 40.
    router.press(0, {150, 120});  // between the items: the pane itself
    router.move(0, {150, 100});
    EXPECT_EQ(pane->scrollY(), 20);
    // From the press point the pointer has gone 30 left and 60 up, and the scroll has grown by the
    // same amounts.
    router.move(0, {120, 60});
    EXPECT_EQ(pane->scrollX(), 30);
    EXPECT_EQ(pane->scrollY(), 60);
    router.move(0, {-500, -500});  // far past the end, off the pane
    EXPECT_EQ(pane->scrollX(), 130);
    EXPECT_EQ(pane->scrollY(), 200);
    router.move(0, {900, 590});
    EXPECT_EQ(pane->scrollX(), 0);
    EXPECT_EQ(pane->scrollY(), 0);
    router.release(0, {900, 590});
    EXPECT_TRUE(pane->dragged());
    EXPECT_FALSE(pane->tracking());
    // One report for each of the four moves, since each changed the scroll; press and release add
    // none.
    EXPECT_EQ(scrolled, 4);

    router.move(0, {150, 100});  // no longer held
    EXPECT_EQ(pane->scrollY(), 0);
    router.press(0, {150, 120});
    // dragged() outlives the release, so that a listener can still ask, and the next press clears
    // it.
    EXPECT_FALSE(pane->dragged());
    router.release(0, {150, 120});
}

TEST_F(ScrollPaneTest, OnlyAShortGestureIsATapOnTheItem) {
    struct Case {
        const char* what;
        std::vector<Point> path;
        std::vector<std::string> heard;
        bool dragged;
    };
    // The cases share one pane and run in order: the last one shows that a drag leaves nothing
    // behind to spoil the next tap. Six units along each axis is still a tap, while 40 is a drag
    // even when the pointer comes back, and the item then hears a release outside instead of a
    // click.
    const std::vector<Case> cases = {
        {"still", {{150, 70}}, {"down bt_0", "click bt_0"}, false},
        {"within the threshold", {{150, 70}, {156, 64}, {153, 66}}, {"down bt_0", "click bt_0"}, false},
        {"dragged away and back over it",
         {{150, 70}, {150, 30}, {150, 70}},
         {"down bt_0", "outside bt_0"},
         true},
        {"a tap after a drag", {{150, 70}}, {"down bt_0", "click bt_0"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heard.clear();
        gesture(c.path);
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(pane->dragged(), c.dragged);
        EXPECT_EQ(pane->scrollY(), 0);
        EXPECT_TRUE(pane->childrenTouchEnabled());
    }
}

TEST_F(ScrollPaneTest, MovementAlongAnAxisThatCannotScrollStaysATap) {
    auto small = std::make_unique<DisplayObject>("small");
    small->add(std::make_unique<Box>("bt_0", 180, 40));
    // The new content, 180 × 40, fits inside the 200 × 100 viewport, so both scroll ranges are 0
    // and moves of 50 down or 40 right have nothing to scroll.
    pane->setSource(std::move(small));
    // These tokens belong to items of the page just replaced; the new bt_0 needs listeners of its
    // own.
    tokens.clear();
    listenTo("bt_0");
    gesture({{150, 70}, {150, 120}, {190, 70}, {150, 70}});
    EXPECT_EQ(heard, (std::vector<std::string>{"down bt_0", "click bt_0"}));
    EXPECT_FALSE(pane->dragged());
}

TEST_F(ScrollPaneTest, WithoutDragScrollingAPressNeverScrolls) {
    pane->setDragScrolling(false);
    // The 50 units up would be a drag if scrolling were on, and here the item still gets its
    // click.
    gesture({{150, 70}, {150, 20}, {150, 70}});
    EXPECT_EQ(pane->scrollY(), 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"down bt_0", "click bt_0"}));
}

TEST_F(ScrollPaneTest, OnlyTheVisiblePartOfTheContentTakesTouch) {
    // bt_1 lies under stage (250..430, 310..350) at scroll 0: below the viewport.
    gesture({{260, 320}});
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(stage.touchTargetAt({260, 140}), pane);

    pane->setScroll(0, 200);  // bt_1 now under (250..430, 110..150)
    gesture({{260, 140}});
    EXPECT_EQ(heard, (std::vector<std::string>{"down bt_1", "click bt_1"}));
    // bt_1 reaches x = 430, but the viewport ends at 300.
    EXPECT_EQ(stage.touchTargetAt({350, 140}), nullptr);  // drawn there, but clipped away
}

TEST_F(ScrollPaneTest, SetSourceReplacesTheContentAtScrollZero) {
    pane->setScroll(50, 100);
    DisplayObject* old = pane->content();
    auto fresh = std::make_unique<Box>("tall", 100, 400);
    DisplayObject* made = fresh.get();
    EXPECT_EQ(pane->setSource(std::move(fresh)), made);
    EXPECT_EQ(pane->content(), made);
    EXPECT_FALSE(pane->contains(old));
    EXPECT_EQ(pane->scrollX(), 0);
    EXPECT_EQ(pane->scrollY(), 0);
    EXPECT_EQ(made->x(), 0);
    EXPECT_EQ(pane->maxScrollX(), 0);
    // The tall box is 400 high in a view of 100, leaving 300; its width of 100 fits, so nothing is
    // left across.
    EXPECT_EQ(pane->maxScrollY(), 300);
    stage.endFrame();  // the old page is freed only now

    Library library(BOUTIQUE_TEST_DIR "/fixtures/assets");
    library.load();
    Clip& clip = pane->setSource(library, "Button");
    EXPECT_EQ(pane->content(), &clip);
    EXPECT_EQ(clip.symbol(), "Button");
    EXPECT_NE(clip.child("txtLabel"), nullptr);

    pane->setSource(nullptr);
    EXPECT_EQ(pane->content(), nullptr);
    EXPECT_EQ(pane->maxScrollY(), 0);
}

TEST_F(ScrollPaneTest, ReplacingSourceOrPaneMidDragIsSafe) {
    router.press(0, {150, 120});
    // Scrolls the old page by 40. The move after the swap must not carry that drag over to the new
    // page.
    router.move(0, {150, 80});
    pane->setSource(page());
    router.move(0, {150, 40});
    EXPECT_EQ(pane->scrollY(), 0);  // the drag ended with its content
    router.release(0, {150, 40});

    router.press(0, {150, 120});
    router.move(0, {150, 80});
    // The router still has a press under way on the pane. Once endFrame() has freed it, the move
    // and release must not reach it, and the pane pointer may not be used again.
    stage.removeAndDispose(*pane);
    stage.endFrame();
    router.move(0, {150, 40});
    router.release(0, {150, 40});
}

TEST(ScrollPaneReplace, TakesThePlaceholdersPlaceNameAndTransform) {
    Stage stage;
    DisplayObject& screen = stage.add(std::make_unique<DisplayObject>("screen"));
    screen.add(std::make_unique<DisplayObject>("back"));
    DisplayObject& holder = screen.add(std::make_unique<Box>("scrollDressup", 300, 200));
    holder.setPosition(40, 60);
    holder.setScale(0.5);
    screen.add(std::make_unique<DisplayObject>("front"));

    ScrollPane* pane = ScrollPane::replace(holder, 300, 200);
    ASSERT_NE(pane, nullptr);
    // Index 1 is the holder's old slot between back and front, so the drawing order is kept.
    EXPECT_EQ(screen.childAt(1), pane);
    EXPECT_EQ(screen.numChildren(), 3u);
    EXPECT_EQ(screen.child<ScrollPane>("scrollDressup"), pane);
    EXPECT_EQ(pane->x(), 40);
    EXPECT_EQ(pane->scaleY(), 0.5);
    // The view size is in the pane's own units, so the 0.5 scale does not shrink it.
    EXPECT_EQ(pane->viewWidth(), 300);
    stage.endFrame();

    // An object without a parent has no place to hand over, so the answer is null.
    DisplayObject loose;
    EXPECT_EQ(ScrollPane::replace(loose, 10, 10), nullptr);
}

}  // namespace
}  // namespace eng
