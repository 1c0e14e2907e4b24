#pragma once
// The quick-time event's rules, free of any display: the order of the event kinds, the
// balloons' columns and counts, and how each value speeds up with the events finished.
#include <array>

namespace game::qte {

enum class Kind { Tap = 0, Swipe = 1, MultiTap = 2, MultiTouch = 3 };

inline constexpr int kEvents = 10;
inline constexpr int kReward = 10;
inline constexpr double kStartY = 730;
inline constexpr double kEndY = -335;
inline constexpr double kFirstLaunchMs = 500;
inline constexpr double kTapSpacingMs = 1000;
inline constexpr double kSwipeSpacingMs = 1300;
inline constexpr double kDeflateMs = 1000;
inline constexpr int kBurstTaps = 10;
inline constexpr double kLegRise = 150;
inline constexpr double kBoxDrop = 240;   // a cut box's coin starts this far below the balloon
inline constexpr double kCoinFlightS = 0.5;
inline constexpr double kCoinToX = 0, kCoinToY = 80, kCoinToScale = 0.6;
inline constexpr double kTargetX = 171;
inline constexpr double kLightningX = 500, kLightningY = 350;

// From the fifth event on: entry m = floor(2u + 0.5) of the previous kind's row.
[[nodiscard]] Kind nextKind(Kind previous, double u);
// Balloons of a tap or swipe event: floor(2u + 0.5) + 1.
[[nodiscard]] int balloonCount(double u);
// Column c's starting x.
[[nodiscard]] double columnX(int column);
// The tap event's target circle height h = floor(2u + 0.5) and its y.
[[nodiscard]] int circleStep(double u);
[[nodiscard]] double circleY(int step);
// The lightning's tilt in degrees, clockwise positive: (floor(3u + 0.5) + 1) × 15, anticlockwise
// when floor(v + 0.5) is 1.
[[nodiscard]] double tilt(double uAngle, double uSide);

// Speeds by n, the events already finished (0 … 9).
[[nodiscard]] double tapRiseSeconds(int n);
[[nodiscard]] double legSeconds(int n);
[[nodiscard]] double boxFallSeconds(int n);
[[nodiscard]] double multiTouchLimitMs(int n);

// The next leg of a zig-zag rise from (x, y): 150 up and across while y > 0, else straight up
// to the end.
struct Leg {
    double x, y;
    bool last;
};
[[nodiscard]] Leg nextLeg(double x, double y);

}  // namespace game::qte
