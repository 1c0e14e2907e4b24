#pragma once
// A display element whose drawn content is a plain rectangle: enough to aim touches and
// measure bounds without loading any art.
#include <memory>
#include <string>
#include <utility>

#include "engine/display/DisplayObject.hpp"

namespace eng::testbox {

class Box : public DisplayObject {
public:
    Box(std::string name, Rect r) : DisplayObject(std::move(name)), r_(r) {}

protected:
    [[nodiscard]] Rect contentBounds() const override { return r_; }
    [[nodiscard]] bool contentHit(Point p) const override { return r_.contains(p); }

private:
    Rect r_;
};

inline std::unique_ptr<Box> box(std::string name, Rect r) {
    return std::make_unique<Box>(std::move(name), r);
}

}  // namespace eng::testbox
