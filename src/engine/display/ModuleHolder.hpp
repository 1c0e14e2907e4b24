#pragma once
#include "engine/display/DisplayObject.hpp"

namespace eng {

// The container a loaded module's content goes into. It shows the state of that content, so
// the module reads as one element from outside (its `state` is the content's).
class ModuleHolder : public DisplayObject {
public:
    using DisplayObject::DisplayObject;
    [[nodiscard]] int visualState() const override {
        return numChildren() > 0 ? childAt(0)->visualState() : 1;
    }
};

}  // namespace eng
