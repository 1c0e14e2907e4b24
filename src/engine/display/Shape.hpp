/*
 * Stores stroked segments and their running bounds, which the base class's bounds, hit-test and
 * drawing walks reach through the three overrides.
 */
#pragma once
#include <vector>

#include "engine/display/DisplayObject.hpp"
#include "engine/render/Canvas.hpp"

namespace eng {

// Vector lines drawn by code: chalk marks, scratches. Lines have round caps and joins.
class Shape : public DisplayObject {
public:
    explicit Shape(std::string name = {}) : DisplayObject(std::move(name)) {}

    void lineStyle(double width, Colour colour);
    void moveTo(double px, double py);
    void lineTo(double px, double py);
    void clear();
    [[nodiscard]] const std::vector<LineSegment>& lines() const { return lines_; }

protected:
    [[nodiscard]] Rect contentBounds() const override { return bounds_; }
    [[nodiscard]] bool contentHit(Point local) const override;
    void drawContent(Canvas& canvas, const Affine& toScreen, double alpha) const override;

private:
    std::vector<LineSegment> lines_;
    // Union of the segments with their stroke width, grown by lineTo and emptied by clear(), so
    // contentBounds() needs no loop.
    Rect bounds_;
    // Where the next lineTo starts.
    Point pen_;
    double width_ = 1;
    Colour colour_;
};

}  // namespace eng
