// The arrow keys standing in for an accelerometer, on a hand-moved clock.
#include "engine/app/KeyTilt.hpp"

#include <gtest/gtest.h>

namespace eng {
namespace {

using K = KeyTilt::Key;

TEST(KeyTilt, ATapTiltsForItsShortWhileAndAHeldKeyUntilLetGo) {
    KeyTilt t;
    t.press(K::Left, 1000);
    t.release(K::Left, 1000);
    EXPECT_DOUBLE_EQ(t.x(1000), KeyTilt::kHeldG);
    // The tap's time leaves out its end: the tilt holds at kTapMs - 1 and is gone at kTapMs.
    EXPECT_DOUBLE_EQ(t.x(1000 + KeyTilt::kTapMs - 1), KeyTilt::kHeldG);
    EXPECT_DOUBLE_EQ(t.x(1000 + KeyTilt::kTapMs), 0);
    t.press(K::Right, 2000);
    EXPECT_DOUBLE_EQ(t.x(5000), -KeyTilt::kHeldG) << "held: it keeps tilting";
    t.release(K::Right, 5000);
    EXPECT_DOUBLE_EQ(t.x(5000), 0) << "a long press ends at once when let go";
    t.press(K::Up, 6000);
    EXPECT_DOUBLE_EQ(t.y(6000), KeyTilt::kHeldG);
    EXPECT_DOUBLE_EQ(t.x(6000), 0) << "the axes are apart";
    // Up is still held here, so the later key wins instead of the two cancelling out.
    t.press(K::Down, 6010);
    EXPECT_DOUBLE_EQ(t.y(6010), -KeyTilt::kHeldG);
}

TEST(KeyTilt, TheLatestKeyWinsAndRepeatsOrStaleReleasesChangeNothing) {
    KeyTilt t;
    t.press(K::Left, 0);
    t.press(K::Right, 100);
    t.release(K::Left, 200);  // the left key comes up while right is held
    EXPECT_DOUBLE_EQ(t.x(300), -KeyTilt::kHeldG);
    t.press(K::Right, 400);  // auto-repeat of the held key
    // Counted from the first press at 100 the key was down 310 ms, past a tap's time, so the tilt
    // ends at once; counted from the repeat at 400 it would be 10 ms and still a tap.
    t.release(K::Right, 410);
    EXPECT_DOUBLE_EQ(t.x(410), 0) << "a repeat does not restart the tap's time";
}

TEST(KeyTilt, OnlyChangesAreHandedOn) {
    KeyTilt t;
    EXPECT_FALSE(t.changedX(0).has_value()) << "at rest nothing is sent";
    t.press(K::Left, 0);
    t.release(K::Left, 0);
    // Asking also marks the value as handed on, so the same tilt gives nothing at 20; the fall
    // back to 0 is a change and is given once.
    EXPECT_EQ(t.changedX(0), KeyTilt::kHeldG);
    EXPECT_FALSE(t.changedX(20).has_value());
    EXPECT_EQ(t.changedX(KeyTilt::kTapMs), 0.0);
    EXPECT_FALSE(t.changedX(KeyTilt::kTapMs + 20).has_value());
    EXPECT_FALSE(t.changedY(0).has_value());
}

}  // namespace
}  // namespace eng
