/*
 * Drives a pointer router with raw presses, moves and releases and checks which elements hear
 * which events, and where a dragged element ends up. Most tests build a fresh Scene, send input in
 * stage coordinates and compare the log drained by take(), so a missing, extra or misplaced event
 * fails. The drag tests read the element's position instead. Others feed the router input that is
 * out of order or not finite, or destroy an element it is still holding.
 */
#include "engine/event/PointerRouter.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../display/TestBox.hpp"
#include "engine/display/Stage.hpp"

namespace eng {
namespace {

using testbox::box;

// A stage with two 100 × 100 buttons side by side; every pointer event each one hears is
// logged as "<element>:<type>:<touch id>".
struct Scene {
    // Members are built in this order: left and the router need the stage first. The tokens come
    // last, so they are destroyed before the log, the router and the stage.
    Stage stage;
    DisplayObject* left = &stage.addChild(box("left", {0, 0, 100, 100}));
    DisplayObject* right = nullptr;
    PointerRouter router{stage};
    std::vector<std::string> log;
    std::vector<ListenerToken> tokens;

    Scene() {
        right = &stage.addChild(box("right", {0, 0, 100, 100}));
        // Both boxes span 0 to 100 in their own space, so right covers x 200 to 300 and the strip
        // between 100 and 200 is empty stage.
        right->setX(200);
        for (DisplayObject* o : {left, right})
            for (const char* type :
                 {events::MouseDown, events::MouseUp, events::Click, events::ReleaseOutside,
                  events::RollOver, events::RollOut, events::TouchBegin, events::TouchEnd})
                tokens.push_back(o->on(type, [this, o, type](Event& e) {
                    // The label is the listening element's name, not the target's, so an event
                    // that bubbled up from a child would be logged under the parent. The captured
                    // this ties the listeners to one Scene, which must stay where it is.
                    log.push_back(o->name() + ":" + type + ":" + std::to_string(e.touchId));
                }));
    }
    // Empties the log as it returns it, so each check sees only what happened since the one
    // before.
    std::vector<std::string> take() { return std::exchange(log, {}); }
};

TEST(PointerRouter, PressAndReleaseOnTheSameElementClicks) {
    Scene s;
    s.router.press(0, {50, 50});
    s.router.release(0, {60, 60});
    // The rollOver comes first although no move was sent: a press also updates what is hovered.
    // The click comes last, after both releases.
    EXPECT_EQ(s.take(), (std::vector<std::string>{"left:rollOver:0", "left:mouseDown:0",
                                                  "left:touchBegin:0", "left:mouseUp:0",
                                                  "left:touchEnd:0", "left:click:0"}));
}

TEST(PointerRouter, ReleaseElsewhereIsAReleaseOutsideOfThePressedElement) {
    Scene s;
    s.router.press(0, {50, 50});
    s.router.move(0, {250, 50});
    s.router.release(0, {250, 50});
    // The up events go to the element now under the pointer; the pressed one hears only that it
    // was released outside.
    EXPECT_EQ(s.take(), (std::vector<std::string>{
                            "left:rollOver:0", "left:mouseDown:0", "left:touchBegin:0",
                            "left:rollOut:0", "right:rollOver:0", "right:mouseUp:0",
                            "right:touchEnd:0", "left:releaseOutside:0"}));
    // Released on empty stage: still outside, and no click anywhere.
    s.router.press(0, {50, 50});
    s.take();
    // The pointer is now off left, yet no rollOut is expected: only the release is reported here,
    // without a move.
    s.router.release(0, {150, 300});
    EXPECT_EQ(s.take(), (std::vector<std::string>{"left:releaseOutside:0"}));
}

TEST(PointerRouter, RollOverAndOutFollowTheHoveredChain) {
    Scene s;
    auto& inner = s.left->addChild(box("inner", {10, 10, 20, 20}));
    s.tokens.push_back(inner.on(events::RollOver, [&](Event& e) {
        EXPECT_FALSE(e.bubbles);
        s.log.push_back("inner:rollOver");
    }));
    s.tokens.push_back(inner.on(events::RollOut, [&](Event&) { s.log.push_back("inner:rollOut"); }));

    // Pointer 0 hovers without being pressed. The point misses inner, which covers 10 to 30 on
    // both axes.
    s.router.move(0, {70, 70});
    EXPECT_EQ(s.take(), (std::vector<std::string>{"left:rollOver:0"}));
    // Entering a child keeps the parent hovered: no rollOut on the parent, and the child's
    // rollOver does not bubble into it.
    s.router.move(0, {15, 15});
    EXPECT_EQ(s.take(), (std::vector<std::string>{"inner:rollOver"}));
    s.router.move(0, {16, 16});
    EXPECT_TRUE(s.take().empty());
    // Leaving both at once rolls out the innermost first, then its parent.
    s.router.move(0, {150, 15});
    EXPECT_EQ(s.take(), (std::vector<std::string>{"inner:rollOut", "left:rollOut:0"}));
}

TEST(PointerRouter, OnlyThePrimaryPointerActsAsTheMouse) {
    Scene s;
    s.router.press(0, {50, 50});
    s.router.press(1, {250, 50});
    s.router.release(1, {250, 50});
    s.router.release(0, {50, 50});
    // Pointer 1 yields touch events only, without rollOver, mouse or click, and its whole press
    // and release does not cost pointer 0 its click.
    EXPECT_EQ(s.take(), (std::vector<std::string>{
                            "left:rollOver:0", "left:mouseDown:0", "left:touchBegin:0",
                            "right:touchBegin:1", "right:touchEnd:1", "left:mouseUp:0",
                            "left:touchEnd:0", "left:click:0"}));
    EXPECT_FALSE(s.router.isDown(0));
    EXPECT_FALSE(s.router.isDown(1));
}

TEST(PointerRouter, TouchMoveOnlyWhileThatPointerIsDown) {
    Scene s;
    int moves = 0;
    s.tokens.push_back(s.stage.on(events::TouchMove, [&](Event& e) {
        EXPECT_EQ(e.touchId, 2);
        ++moves;
    }));
    s.router.move(2, {50, 50});
    EXPECT_EQ(moves, 0);
    s.router.press(2, {50, 50});
    s.router.move(2, {60, 60});
    EXPECT_EQ(moves, 1);
    s.router.release(2, {60, 60});
    s.router.move(2, {70, 70});
    EXPECT_EQ(moves, 1);
}

TEST(PointerRouter, InputOutOfOrderIsDroppedWhole) {
    Scene s;
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    s.router.release(0, {50, 50});   // an up with no press
    s.router.release(3, {50, 50});
    s.router.move(3, {50, 50});      // a finger's move with no press
    s.router.press(1, {nan, 50});
    s.router.press(2, {50, inf});
    EXPECT_EQ(s.take(), std::vector<std::string>{});
    EXPECT_FALSE(s.router.isDown(1));

    // Five fingers are followed; a sixth, and a second press of one already down, are not.
    for (int id = 1; id <= 5; ++id) s.router.press(id, {250, 50});
    s.router.press(6, {50, 50});
    s.router.press(1, {50, 50});
    // One coordinate that is not finite is enough to drop the input, so pointer 1 stays down at
    // its last good position, 250, 50.
    s.router.move(1, {nan, nan});
    s.router.release(1, {nan, 0});
    EXPECT_TRUE(s.router.isDown(1));
    EXPECT_FALSE(s.router.isDown(6));
    EXPECT_EQ(s.router.position(1), (Point{250, 50}));
    // Exactly five also shows that the repeated press, the sixth finger and the bad release sent
    // nothing.
    EXPECT_EQ(s.take().size(), 5u);  // the five touch begins on the right
    for (int id = 1; id <= 5; ++id) s.router.release(id, {250, 50});
    s.router.press(6, {50, 50});     // room again
    EXPECT_TRUE(s.router.isDown(6));
}

TEST(PointerRouter, PressedElementDestroyedByItsOwnListenerIsNoCrash) {
    Scene s;
    // Added after the Scene's own listeners, so mouseDown is logged before left is destroyed. The
    // router still has touchBegin to send at that point and must find the element gone. s.left
    // dangles from then on.
    s.tokens.push_back(s.left->on(events::MouseDown, [&](Event&) {
        (void)s.left->removeFromParent();
    }));
    s.router.press(0, {50, 50});
    s.router.release(0, {50, 50});
    // The stage takes what the vanished button would have had; nothing is clicked.
    EXPECT_EQ(s.take(), (std::vector<std::string>{"left:rollOver:0", "left:mouseDown:0"}));
}

TEST(PointerRouter, DragFollowsThePointerKeepingTheGrabOffset) {
    Scene s;
    s.router.press(0, {30, 40});
    s.router.startDrag(*s.left);
    EXPECT_EQ(s.router.dragged(), s.left);
    // The press at 30, 40 grabbed left at that offset from its origin, so the pointer at 130, 90
    // puts it at 100, 50.
    s.router.move(0, {130, 90});
    EXPECT_EQ(s.left->x(), 100);
    EXPECT_EQ(s.left->y(), 50);
    s.router.release(0, {140, 90});
    EXPECT_EQ(s.left->x(), 110);  // the release point counts too
    s.router.stopDrag();
    s.router.move(0, {500, 500});
    EXPECT_EQ(s.left->x(), 110);
    EXPECT_EQ(s.router.dragged(), nullptr);
}

TEST(PointerRouter, DragIsHeldInItsBoundsInTheParentsSpace) {
    Scene s;
    // The dragged element sits in a moved, doubled layer: bounds and positions are the
    // layer's own coordinates, not the stage's.
    auto& layer = s.stage.addChild(std::make_unique<DisplayObject>("layer"));
    layer.setPosition(100, 100);
    layer.setScale(2);
    auto& piece = layer.addChild(box("piece", {-5, -5, 10, 10}));

    struct Case {
        Point stage;
        Point expected;
    };
    // Stage points map to the layer as (p - 100) / 2, so 140, 120 becomes 20, 10, while 160, 60
    // becomes 30, -20 and its y is held at 0. With the centre locked there is no grab offset to
    // add.
    s.router.press(0, {100, 100});
    s.router.startDrag(piece, /*lockCentre=*/true, Rect{0, 0, 50, 20});
    for (const Case& c : {Case{{140, 120}, {20, 10}},     // inside
                          Case{{0, 0}, {0, 0}},           // above-left of the bounds
                          Case{{900, 900}, {50, 20}},     // below-right
                          Case{{160, 60}, {30, 0}},       // above, within x
                          Case{{200, 140}, {50, 20}}}) {  // exactly on the corner
        s.router.move(0, c.stage);
        EXPECT_EQ(piece.x(), c.expected.x) << c.stage.x << "," << c.stage.y;
        EXPECT_EQ(piece.y(), c.expected.y) << c.stage.x << "," << c.stage.y;
    }

    // Bounds given with a negative size mean the same span.
    s.router.startDrag(piece, true, Rect{50, 20, -50, -20});
    s.router.move(0, {900, 0});
    EXPECT_EQ(piece.x(), 50);
    EXPECT_EQ(piece.y(), 0);
}

TEST(PointerRouter, LockCentrePutsTheOriginUnderThePointer) {
    Scene s;
    s.router.press(0, {30, 40});
    s.router.startDrag(*s.left, /*lockCentre=*/true);
    // Keeping the grab offset would give 270, 160 instead. The origin of this box is its top-left
    // corner, not its middle.
    s.router.move(0, {300, 200});
    EXPECT_EQ(s.left->x(), 300);
    EXPECT_EQ(s.left->y(), 200);
}

TEST(PointerRouter, DragBelongsToThePointerThatPressedLast) {
    Scene s;
    s.router.press(0, {50, 50});
    s.router.press(1, {250, 50});
    // startDrag takes no pointer id; it follows pointer 1, the latest to press, so the move of
    // pointer 0 leaves right at 200.
    s.router.startDrag(*s.right);
    s.router.move(0, {0, 300});
    EXPECT_EQ(s.right->x(), 200);
    s.router.move(1, {260, 70});
    EXPECT_EQ(s.right->x(), 210);
    EXPECT_EQ(s.right->y(), 20);
}

TEST(PointerRouter, DraggedElementDestroyedEndsTheDrag) {
    Scene s;
    s.router.press(0, {50, 50});
    s.router.startDrag(*s.left);
    (void)s.left->removeFromParent();
    EXPECT_EQ(s.router.dragged(), nullptr);
    // Nothing is checked after these calls; they only have to run without touching the destroyed
    // element.
    s.router.move(0, {80, 80});
    s.router.release(0, {80, 80});
}

}  // namespace
}  // namespace eng
