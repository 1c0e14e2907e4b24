/*
 * Checks the display tree: order and ownership of children, the chain of transforms, bounds, and
 * finding what lies under a point. Trees are built from bare nodes, which have no content of their
 * own, and boxes, which fill a given rectangle. The tree owns what is added and hands back a
 * reference, which the tests use while the tree, or whoever removed the child, keeps it alive.
 * Child order is drawing order with the last in front, and a touch goes to the front-most element
 * that accepts it.
 */
#include "engine/display/DisplayObject.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "TestBox.hpp"
#include "engine/display/Shape.hpp"

namespace eng {
namespace {

using testbox::box;

std::unique_ptr<DisplayObject> node(std::string name) {
    return std::make_unique<DisplayObject>(std::move(name));
}

std::vector<std::string> names(const DisplayObject& o) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < o.numChildren(); ++i) out.push_back(o.childAt(i)->name());
    return out;
}

// Rotation goes through sine and cosine, so results can come out a few bits off; hence a small
// tolerance rather than equality.
void expectNear(Point p, Point q) {
    EXPECT_NEAR(p.x, q.x, 1e-9);
    EXPECT_NEAR(p.y, q.y, 1e-9);
}

void expectNear(Rect r, Rect q) {
    EXPECT_NEAR(r.x, q.x, 1e-9);
    EXPECT_NEAR(r.y, q.y, 1e-9);
    EXPECT_NEAR(r.w, q.w, 1e-9);
    EXPECT_NEAR(r.h, q.h, 1e-9);
}

TEST(DisplayObject, ChildOrderAndIndexMoves) {
    DisplayObject p("p");
    p.addChild(node("a"));
    p.addChild(node("b"));
    p.addChildAt(node("front"), 99);  // past the end: on top
    p.addChildAt(node("back"), 0);
    EXPECT_EQ(names(p), (std::vector<std::string>{"back", "a", "b", "front"}));

    // The index is the final place, counted with the element already taken out: back leaves 0, the
    // other three close up, and 3 puts it last.
    EXPECT_TRUE(p.setChildIndex(*p.child("back"), 3));
    EXPECT_EQ(names(p), (std::vector<std::string>{"a", "b", "front", "back"}));
    EXPECT_TRUE(p.setChildIndex(*p.child("front"), 0));
    EXPECT_EQ(names(p), (std::vector<std::string>{"front", "a", "b", "back"}));
    DisplayObject stranger("x");
    EXPECT_FALSE(p.setChildIndex(stranger, 0));
    EXPECT_EQ(p.childIndex(*p.child("b")), 2u);
    EXPECT_EQ(p.childIndex(stranger), std::nullopt);
    EXPECT_EQ(p.childAt(4), nullptr);
}

TEST(DisplayObject, NamedChildrenFindTheFirstOfThatName) {
    DisplayObject p("p");
    auto& first = p.addChild(node("twin"));
    p.addChild(node("twin"));
    auto& shape = p.add(std::make_unique<Shape>("line"));
    EXPECT_EQ(p.childByName("twin"), &first);
    EXPECT_EQ(p.childByName("nobody"), nullptr);
    EXPECT_EQ(p.child<Shape>("line"), &shape);
    EXPECT_EQ(p.child<Shape>("twin"), nullptr);  // wrong kind
}

TEST(DisplayObject, RemovingAChildHandsItBackAndDestroyingAParentFreesItsChildren) {
    DisplayObject p("p");
    auto& a = p.addChild(node("a"));
    auto& grandchild = a.addChild(node("g"));
    EXPECT_TRUE(p.contains(&grandchild));
    EXPECT_FALSE(a.contains(&p));

    // Ownership moves to back, so a and grandchild stay usable until back.reset(); the removed
    // branch keeps its own children.
    std::unique_ptr<DisplayObject> back = p.removeChild(a);
    ASSERT_EQ(back.get(), &a);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(grandchild.parent(), &a);
    EXPECT_EQ(p.numChildren(), 0u);
    EXPECT_EQ(p.removeChild(a), nullptr);       // no longer its child
    EXPECT_EQ(p.removeChildAt(0), nullptr);
    EXPECT_EQ(p.removeFromParent(), nullptr);   // has no parent

    // Must be taken while grandchild is alive; after the reset only this handle may be used, since
    // both references dangle.
    const auto life = grandchild.lifetime();
    back.reset();
    EXPECT_TRUE(life.expired());

    p.addChild(node("x"));
    p.addChild(node("y"));
    auto all = p.removeChildren();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->name(), "x");
    EXPECT_EQ(all[1]->parent(), nullptr);
}

TEST(DisplayObject, RotationIsNormalisedAndAlphaHeld) {
    struct Case {
        double in, out;
    };
    DisplayObject o;
    // Results lie above -180 and up to 180, so both half turns read 180: -180 + 360 and -540 +
    // 720. 190 - 360 gives -170, and 725 loses two full turns to become 5.
    for (const Case& c : {Case{90, 90}, Case{180, 180}, Case{-180, 180}, Case{190, -170},
                          Case{-190, 170}, Case{540, 180}, Case{-540, 180}, Case{725, 5},
                          Case{-360, 0}}) {
        o.setRotation(c.in);
        EXPECT_DOUBLE_EQ(o.rotation(), c.out) << c.in;
    }
    o.setRotation(30);
    // NaN and infinity leave the old value in place, as neither can be brought into range.
    o.setRotation(std::numeric_limits<double>::quiet_NaN());
    o.setRotation(std::numeric_limits<double>::infinity());
    EXPECT_EQ(o.rotation(), 30);

    o.setAlpha(1.5);
    EXPECT_EQ(o.alpha(), 1);
    o.setAlpha(-2);
    EXPECT_EQ(o.alpha(), 0);
    o.setX(3);
    o.setX(std::numeric_limits<double>::quiet_NaN());
    o.setAlpha(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(o.x(), 3);
    EXPECT_EQ(o.alpha(), 0);
}

TEST(DisplayObject, LocalAndGlobalPointsGoThroughEveryParent) {
    DisplayObject root("root");
    auto& layer = root.addChild(node("layer"));
    layer.setPosition(100, 50);
    layer.setRotation(90);  // clockwise: local +x points down the screen
    auto& piece = layer.addChild(node("piece"));
    piece.setPosition(10, 0);
    piece.setScale(2);

    expectNear(piece.localToGlobal({0, 0}), {100, 60});
    expectNear(piece.localToGlobal({5, 0}), {100, 70});
    // Scale, then position, then the layer's turn: (0, 5) becomes (0, 10), then (10, 10). A
    // clockwise quarter turn sends (x, y) to (-y, x), giving (-10, 10), and adding (100, 50) gives
    // (90, 60).
    expectNear(piece.localToGlobal({0, 5}), {90, 60});
    expectNear(piece.globalToLocal({90, 60}), {0, 5});
    for (Point p : {Point{0, 0}, Point{-13.5, 7.25}, Point{400, -3}})
        expectNear(piece.globalToLocal(piece.localToGlobal(p)), p);
}

TEST(DisplayObject, BoundsInTheSpaceOfAnyElement) {
    DisplayObject root("root");
    auto& layer = root.addChild(node("layer"));
    layer.setPosition(100, 0);
    auto& piece = layer.addChild(box("piece", {0, 0, 10, 20}));
    piece.setPosition(5, 5);
    piece.setScale(2);
    auto& sibling = layer.addChild(node("sibling"));
    sibling.setPosition(50, 0);
    sibling.setScale(0.5);

    expectNear(piece.bounds(nullptr), {105, 5, 20, 40});
    expectNear(piece.bounds(&root), {105, 5, 20, 40});
    expectNear(piece.bounds(&layer), {5, 5, 20, 40});
    expectNear(piece.bounds(&piece), {0, 0, 10, 20});
    // Into sibling's space: x is (5 - 50) / 0.5 = -90, y is 5 / 0.5 = 10, and the 20 by 40 size
    // doubles.
    expectNear(piece.bounds(&sibling), {-90, 10, 40, 80});
    expectNear(layer.bounds(nullptr), {105, 5, 20, 40});  // a container is its content
    // width() and height() include the element's own scale, so they differ from the box's own 10
    // by 20.
    EXPECT_DOUBLE_EQ(piece.width(), 20);
    EXPECT_DOUBLE_EQ(piece.height(), 40);

    // A quarter turn swaps the sides; the box stays tight.
    piece.setRotation(90);
    // The scaled 20 by 40 box turns about piece's origin at (5, 5): its 40 now runs left from x =
    // 5 to -35, its 20 down from y = 5.
    expectNear(piece.bounds(&layer), {-35, 5, 40, 20});

    // Children count, empty ones do not; a clip is the size of its clip.
    auto& far = layer.addChild(box("far", {0, 0, 1, 1}));
    far.setPosition(300, 200);
    layer.addChild(node("empty")).setPosition(-1000, -1000);
    // The union runs from -35 to 301 across and 5 to 201 down, giving 336 by 196. The empty node
    // has no area, so its far-off position does not stretch it.
    expectNear(layer.bounds(&layer), {-35, 5, 336, 196});
    // What is shown leaves a hidden child out; the plain bounds keep it.
    far.setVisible(false);
    expectNear(layer.shownBounds(&layer), {-35, 5, 40, 20});
    expectNear(layer.bounds(&layer), {-35, 5, 336, 196});
    far.setVisible(true);
    layer.setClip(Rect{0, 0, 50, 60});
    expectNear(layer.bounds(&root), {100, 0, 50, 60});
}

TEST(DisplayObject, HitTestObjectComparesRootSpaceBounds) {
    DisplayObject root("root");
    auto& a = root.addChild(box("a", {0, 0, 10, 10}));
    auto& b = root.addChild(box("b", {0, 0, 10, 10}));
    struct Case {
        Point at;
        bool hit;
    };
    // {9.5, -9.5} overlaps by half a unit each way. {10, 0} and {0, 10} only share an edge, which
    // is not a hit.
    for (const Case& c : {Case{{5, 5}, true}, Case{{9.5, -9.5}, true}, Case{{10, 0}, false},
                          Case{{0, 10}, false}, Case{{-30, 0}, false}}) {
        b.setPosition(c.at.x, c.at.y);
        EXPECT_EQ(a.hitTestObject(b), c.hit) << c.at.x << "," << c.at.y;
        EXPECT_EQ(b.hitTestObject(a), c.hit) << c.at.x << "," << c.at.y;
    }
    // Elements in different branches meet in root space.
    auto& layer = root.addChild(node("layer"));
    layer.setPosition(-100, 0);
    auto& c = layer.addChild(box("c", {0, 0, 10, 10}));
    // -100 + 95 = -5, so c covers -5 to 5 in root space and overlaps a; its own x of 95 would
    // miss.
    c.setX(95);
    EXPECT_TRUE(c.hitTestObject(a));
}

TEST(DisplayObject, HitTestPointByBoundsOrByShape) {
    DisplayObject root("root");
    auto& group = root.addChild(node("group"));
    group.setPosition(100, 100);
    group.addChild(box("l", {0, 0, 10, 10}));
    group.addChild(box("r", {40, 0, 10, 10}));
    auto& line = group.add(std::make_unique<Shape>("diagonal"));
    line.lineStyle(4, {});
    line.moveTo(0, 50);
    line.lineTo(50, 100);

    struct Case {
        Point root;
        bool byBounds, byShape;
    };
    // In group's space the line runs from (0, 50) to (50, 100), so {125, 175} is (25, 75), its
    // midpoint. {97, 105} has x = -3, while the cap of the 4 wide line reaches only to -2.
    for (const Case& c : {Case{{105, 105}, true, true},    // on a box
                          Case{{125, 105}, true, false},   // the gap between the boxes
                          Case{{125, 175}, true, true},    // on the line
                          Case{{145, 155}, true, false},   // beside the line, inside the box
                          Case{{97, 105}, false, false}}) {  // left of the line's round cap
        EXPECT_EQ(group.hitTestPoint(c.root), c.byBounds) << c.root.x << "," << c.root.y;
        EXPECT_EQ(group.hitTestPoint(c.root, true), c.byShape) << c.root.x << "," << c.root.y;
    }
    // A clip cuts the shape too.
    group.setClip(Rect{0, 0, 20, 200});
    EXPECT_FALSE(group.hitTestPoint({125, 175}, true));
    EXPECT_TRUE(group.hitTestPoint({105, 105}, true));
}

// Three overlapping boxes; every test aims at (5, 5), where all of them are drawn.
struct TouchScene {
    // root must stay first, because the pointers below are initialised by adding to it. The tree
    // owns the elements they point to.
    DisplayObject root{"root"};
    DisplayObject* back = &root.addChild(box("back", {0, 0, 10, 10}));
    DisplayObject* group = &root.addChild(node("group"));
    DisplayObject* front = &group->addChild(box("front", {0, 0, 10, 10}));
    DisplayObject* under = nullptr;

    // Index 0 of group puts under behind front but still above back, so hits fall through in the
    // order front, under, back.
    TouchScene() { under = &group->addChildAt(box("under", {0, 0, 10, 10}), 0); }
    const std::string& hitName() {
        static const std::string none = "(none)";
        DisplayObject* t = root.touchTargetAt({5, 5});
        return t != nullptr ? t->name() : none;
    }
};

TEST(DisplayObject, TouchTargetIsTheFrontMostTouchableElement) {
    TouchScene s;
    EXPECT_EQ(s.hitName(), "front");
    EXPECT_EQ(s.root.touchTargetAt({50, 50}), nullptr);
    EXPECT_EQ(s.root.touchTargetAt({10, 5}), nullptr);  // right edge is outside
}

TEST(DisplayObject, TouchTargetHonoursVisibilityTouchSwitchesAndClip) {
    struct Case {
        const char* what;
        void (*setup)(TouchScene&);
        const char* expected;
    };
    // Turning off the children's touch makes group itself the target, though the point lies on a
    // child's drawing; turning off group alone changes nothing for its children. The clip {6, 6,
    // 10, 10} leaves (5, 5) outside, while {4, 4, 2, 2} spans 4 to 6 and keeps it in.
    const Case cases[] = {
        {"front hidden", [](TouchScene& s) { s.front->setVisible(false); }, "under"},
        {"group hidden", [](TouchScene& s) { s.group->setVisible(false); }, "back"},
        {"transparent alpha still touches", [](TouchScene& s) { s.front->setAlpha(0); }, "front"},
        {"front not touchable", [](TouchScene& s) { s.front->setTouchEnabled(false); }, "under"},
        {"group not touchable: children still are",
         [](TouchScene& s) { s.group->setTouchEnabled(false); }, "front"},
        {"group keeps children from touch",
         [](TouchScene& s) { s.group->setChildrenTouchEnabled(false); }, "group"},
        {"group neither: falls through",
         [](TouchScene& s) {
             s.group->setChildrenTouchEnabled(false);
             s.group->setTouchEnabled(false);
         },
         "back"},
        {"group clipped away",
         [](TouchScene& s) { s.group->setClip(Rect{6, 6, 10, 10}); }, "back"},
        {"group clip around the point",
         [](TouchScene& s) { s.group->setClip(Rect{4, 4, 2, 2}); }, "front"},
        {"group squashed to nothing", [](TouchScene& s) { s.group->setScaleX(0); }, "back"},
        {"front moved away", [](TouchScene& s) { s.front->setX(20); }, "under"},
    };
    for (const Case& c : cases) {
        // A fresh scene per case keeps one setup from affecting the next.
        TouchScene s;
        c.setup(s);
        EXPECT_EQ(s.hitName(), c.expected) << c.what;
    }
}

TEST(DisplayObject, TouchTargetAskedOfASubtreeUsesRootSpacePoints) {
    TouchScene s;
    s.group->setPosition(100, 0);
    EXPECT_EQ(s.group->touchTargetAt({105, 5}), s.front);
    // Read as group's own coordinates, (5, 5) would hit front; in root space it lies left of the
    // group. back is there, but outside the subtree asked.
    EXPECT_EQ(s.group->touchTargetAt({5, 5}), nullptr);
}

}  // namespace
}  // namespace eng
