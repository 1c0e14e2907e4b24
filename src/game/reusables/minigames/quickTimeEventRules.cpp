/*
 * Maps random draws and the number of finished events to a quick-time event's settings, keeping no
 * state, so the caller has to remember the previous kind and the count n.
 */
#include "game/reusables/minigames/quickTimeEventRules.hpp"

#include <algorithm>

#include "game/reusables/minigames/minigameRules.hpp"

namespace game::qte {

Kind nextKind(Kind previous, double u) {
    // No row holds its own kind, so a drawn kind never repeats the previous one. The middle entry
    // covers u from 0.25 to 0.75, twice the span of either end.
    static constexpr std::array<std::array<Kind, 3>, 4> kRows{{
        {Kind::Swipe, Kind::MultiTap, Kind::MultiTouch},
        {Kind::Tap, Kind::MultiTap, Kind::MultiTouch},
        {Kind::Swipe, Kind::Tap, Kind::MultiTouch},
        {Kind::Tap, Kind::Swipe, Kind::MultiTap},
    }};
    const auto row = static_cast<std::size_t>(std::clamp(static_cast<int>(previous), 0, 3));
    return kRows[row][static_cast<std::size_t>(minigames::drawRound(u, 2))];
}

int balloonCount(double u) { return minigames::drawRound(u, 2) + 1; }

double columnX(int column) { return 120.0 + 230.0 * std::clamp(column, 0, 3); }

int circleStep(double u) { return minigames::drawRound(u, 2); }

double circleY(int step) { return 335.0 - 30.0 * step; }

double tilt(double uAngle, double uSide) {
    const double a = (minigames::drawRound(uAngle, 3) + 1) * 15.0;
    return minigames::drawRound(uSide, 1) == 0 ? a : -a;
}

// Whole tenths keep the whole-number parts exact: 4 − 0.2 × 5 is 3, never 2.999….
// The divisions drop the tenths on purpose: only the whole-number part is kept.
// NOLINTNEXTLINE(bugprone-integer-division)
double tapRiseSeconds(int n) { return static_cast<double>((40 - 2 * n) / 10); }
// NOLINTNEXTLINE(bugprone-integer-division)
double legSeconds(int n) { return static_cast<double>((20 - n) / 10); }
double boxFallSeconds(int n) { return (15 - n) / 10.0; }
double multiTouchLimitMs(int n) { return 4000.0 - 200.0 * n; }

// From (120, 730) the legs end at (800, 580), (130, 430), (800, 280), (130, 130) and (800, -20);
// only then is y at or below 0, and the last leg goes straight up.
Leg nextLeg(double x, double y) {
    if (y <= 0) return {x, kEndY, true};
    return {x < 550 ? 800.0 : 130.0, y - kLegRise, false};
}

}  // namespace game::qte
