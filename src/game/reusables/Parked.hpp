#pragma once
#include <memory>

#include "engine/display/DisplayObject.hpp"
#include "engine/display/WeakRef.hpp"

namespace game {

// An element that lives for the whole run but is on the screen only now and then (the exit
// pop-up, the more-games module). It owns the element while it is off the screen and lends
// it to a parent while it is shown, so the element is never lost and never freed early.
class Parked {
public:
    Parked() = default;
    explicit Parked(std::unique_ptr<eng::DisplayObject> element) { reset(std::move(element)); }

    void reset(std::unique_ptr<eng::DisplayObject> element) {
        parked_ = std::move(element);
        element_ = parked_.get();
    }
    [[nodiscard]] eng::DisplayObject* get() const { return element_.get(); }
    [[nodiscard]] bool empty() const { return get() == nullptr; }
    [[nodiscard]] bool shown() const { return parked_ == nullptr && get() != nullptr; }

    // Adds it on top of `parent`; false when it is already shown or there is none.
    bool showOn(eng::DisplayObject& parent) {
        if (!parked_) return false;
        parent.addChild(std::move(parked_));
        return true;
    }
    // Hands it over for good (parked or not), leaving nothing; for an element to be disposed of
    // after the dispatch under way, which it may be the sender of.
    std::unique_ptr<eng::DisplayObject> release() {
        (void)takeBack();
        element_.reset();
        return std::move(parked_);
    }
    // Takes it back from wherever it is shown; false when it was not shown.
    bool takeBack() {
        eng::DisplayObject* e = get();
        if (parked_ || e == nullptr) return false;
        parked_ = e->removeFromParent();
        return parked_ != nullptr;
    }

private:
    std::unique_ptr<eng::DisplayObject> parked_;
    eng::WeakRef<eng::DisplayObject> element_;
};

}  // namespace game
