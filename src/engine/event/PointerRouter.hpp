#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Geometry.hpp"

namespace eng {

class DisplayObject;

// Turns raw pointer and touch input (stage points) into display events: press, release,
// click, release outside, move, roll over/out, and moves dragged elements within their bounds.
class PointerRouter {
public:
    explicit PointerRouter(DisplayObject& root) : root_(root) {}

    // Fingers beyond this many at once are not followed, as on a phone.
    static constexpr std::size_t kMaxTouches = 5;

    // id 0 is the mouse (and the first finger, which also acts as the mouse). Input no device
    // sends in order is dropped rather than half-handled: a point that is not a number, a
    // second press of a pointer already down, a press past kMaxTouches, a release of a pointer
    // not down, and a move of one (but the mouse's, which hovers).
    void press(int id, Point stagePoint);
    void move(int id, Point stagePoint);
    void release(int id, Point stagePoint);
    // Called once each press, move or release has been wholly handled.
    void afterEachEvent(std::function<void()> fn) { afterEvent_ = std::move(fn); }

    // The element follows the pointer that pressed last, its position held in `bounds`
    // (in its parent's space). lockCentre puts its origin under the pointer.
    void startDrag(DisplayObject& o, bool lockCentre = false, std::optional<Rect> bounds = {});
    void stopDrag();
    [[nodiscard]] const DisplayObject* dragged() const;

    [[nodiscard]] bool isDown(int id) const { return down_.contains(id); }
    [[nodiscard]] Point position(int id = 0) const;

private:
    void handled() {
        if (afterEvent_) afterEvent_();
    }
    std::function<void()> afterEvent_;
    struct Down {
        DisplayObject* target = nullptr;
        std::weak_ptr<char> life;
        Point at;
    };
    struct Drag {
        DisplayObject* node = nullptr;
        std::weak_ptr<char> life;
        Point grab;  // pointer minus origin, in parent space
        std::optional<Rect> bounds;
        int pointer = 0;
    };
    DisplayObject* targetAt(Point p);
    void send(DisplayObject* target, const char* type, int id, Point p);
    void updateHover(Point p);
    void updateDrag(int id, Point p);

    DisplayObject& root_;
    std::map<int, Down> down_;
    std::map<int, Point> positions_;
    std::optional<Drag> drag_;
    int lastPressed_ = 0;
    std::vector<std::pair<DisplayObject*, std::weak_ptr<char>>> hover_;
};

}  // namespace eng
