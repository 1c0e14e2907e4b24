/*
 * Collects line segments from pen commands, then draws them and tests points against them. Each
 * lineTo starts where the pen was left and stores the current style, so lineStyle affects later
 * lines only.
 */
#include "engine/display/Shape.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

void Shape::lineStyle(double width, Colour colour) {
    width_ = std::max(0.0, width);
    colour_ = colour;
}

void Shape::moveTo(double px, double py) { pen_ = {px, py}; }

void Shape::lineTo(double px, double py) {
    const Point to{px, py};
    lines_.push_back({pen_, to, width_, colour_});
    const double r = width_ / 2;
    const Rect seg{std::min(pen_.x, to.x) - r, std::min(pen_.y, to.y) - r,
                   std::abs(to.x - pen_.x) + width_, std::abs(to.y - pen_.y) + width_};
    bounds_ = bounds_.united(seg);
    pen_ = to;
    changed();
}

// The pen position and line style survive.
void Shape::clear() {
    lines_.clear();
    bounds_ = {};
    changed();
}

bool Shape::contentHit(Point p) const {
    for (const auto& l : lines_) {
        const double dx = l.to.x - l.from.x, dy = l.to.y - l.from.y;
        const double len2 = dx * dx + dy * dy;
        // Position of the nearest point along the segment; a zero-length one uses 0 and so hits as
        // a round dot.
        double t = len2 > 0 ? ((p.x - l.from.x) * dx + (p.y - l.from.y) * dy) / len2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        const double cx = l.from.x + t * dx - p.x, cy = l.from.y + t * dy - p.y;
        if (cx * cx + cy * cy <= (l.width / 2) * (l.width / 2)) return true;
    }
    return false;
}

void Shape::drawContent(Canvas& canvas, const Affine& toScreen, double alpha) const {
    if (!lines_.empty()) canvas.drawLines(lines_, toScreen, alpha);
}

}  // namespace eng
