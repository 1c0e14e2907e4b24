#pragma once
// Plain value types shared by every engine area: points, rectangles and 2D affine transforms.
#include <algorithm>
#include <cmath>

namespace eng {

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// An axis-aligned rectangle; an empty rectangle (w or h <= 0) unions as nothing.
struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    [[nodiscard]] bool empty() const { return w <= 0 || h <= 0; }
    [[nodiscard]] double right() const { return x + w; }
    [[nodiscard]] double bottom() const { return y + h; }
    [[nodiscard]] Point centre() const { return {x + w / 2, y + h / 2}; }
    [[nodiscard]] bool contains(Point p) const {
        return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h;
    }
    [[nodiscard]] bool intersects(const Rect& o) const {
        return !empty() && !o.empty() && x < o.right() && o.x < right() && y < o.bottom() &&
               o.y < bottom();
    }
    [[nodiscard]] Rect united(const Rect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        const double l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty  (the usual 2D display-list matrix)
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine fromTransform(double x, double y, double scaleX, double scaleY,
                                double rotationDeg) {
        const double r = rotationDeg * M_PI / 180.0;
        const double cs = std::cos(r), sn = std::sin(r);
        return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
    }
    // this ∘ o : apply o first, then this.
    [[nodiscard]] Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b,       b * o.a + d * o.b,       a * o.c + c * o.d,
                b * o.c + d * o.d,       a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    [[nodiscard]] Point apply(Point p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    [[nodiscard]] double determinant() const { return a * d - b * c; }
    // A singular matrix (scale 0) has no inverse; callers get nullopt-like behaviour by
    // checking invertible() first.
    [[nodiscard]] bool invertible() const { return std::abs(determinant()) > 1e-12; }
    [[nodiscard]] Affine inverted() const {
        const double det = determinant();
        if (std::abs(det) <= 1e-12) return {0, 0, 0, 0, 0, 0};
        const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // The bounding box of a rectangle after transformation.
    [[nodiscard]] Rect mapRect(const Rect& r) const {
        if (r.empty()) return {};
        const Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}),
                            apply({r.x, r.bottom()}), apply({r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (const auto& q : p) {
            l = std::min(l, q.x); t = std::min(t, q.y);
            rr = std::max(rr, q.x); bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
    // How much a unit length grows, the larger of the two axes: used to pick a raster scale.
    [[nodiscard]] double maxScale() const {
        return std::max(std::hypot(a, b), std::hypot(c, d));
    }
    [[nodiscard]] bool axisAligned() const {
        return std::abs(b) < 1e-9 && std::abs(c) < 1e-9 && a > 0 && d > 0;
    }
};

struct Colour {
    unsigned char r = 0, g = 0, b = 0, a = 255;
    static Colour fromRgb(unsigned rgb) {
        return {static_cast<unsigned char>((rgb >> 16) & 0xFF),
                static_cast<unsigned char>((rgb >> 8) & 0xFF),
                static_cast<unsigned char>(rgb & 0xFF), 255};
    }
    friend bool operator==(const Colour&, const Colour&) = default;
};

}  // namespace eng
