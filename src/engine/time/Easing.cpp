/*
 * Bends linear progress along a chosen curve, clamping it first so that out-of-range input lands
 * on an end point.
 */
#include "engine/time/Easing.hpp"

#include <algorithm>

namespace eng {

namespace {
// Four parabola pieces that meet at height 1: t = 2/2.75 gives 0.25 + 0.75, and the dip at
// 1.5/2.75 bottoms out at 0.75.
double bounceOut(double t) {
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}
}  // namespace

double ease(Easing e, double t) {
    t = std::clamp(t, 0.0, 1.0);
    if (t >= 1) return 1;  // exactly, whatever the curve's rounding
    switch (e) {
        case Easing::Linear: return t;
        case Easing::QuadOut: return t * (2 - t);
        case Easing::BounceOut: return t >= 1 ? 1 : bounceOut(t);
        case Easing::BackIn: {
            constexpr double s = 1.70158;  // the classic overshoot: dips about 10% below 0
            return t * t * ((s + 1) * t - s);
        }
    }
    return t;
}

}  // namespace eng
