/*
 * Turns each accepted pointer sample into events on the element under the point. A press records
 * its element per pointer id, and the release consults that record to choose between a click and a
 * release outside. A dragged element is moved before the hit test, so the test sees it in its new
 * place. Listeners may destroy elements between these steps, hence the weak lifetimes kept beside
 * raw pointers.
 */
#include "engine/event/PointerRouter.hpp"

#include <algorithm>
#include <cmath>

#include "engine/display/DisplayObject.hpp"

namespace eng {

namespace {

bool finite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

DisplayObject* PointerRouter::targetAt(Point p) {
    DisplayObject* t = root_.touchTargetAt(p);
    return t != nullptr ? t : &root_;
}

void PointerRouter::send(DisplayObject* target, const char* type, int id, Point p) {
    Event e(type, true);
    e.stageX = p.x;
    e.stageY = p.y;
    e.touchId = id;
    target->dispatch(e);
}

Point PointerRouter::position(int id) const {
    const auto it = positions_.find(id);
    return it == positions_.end() ? Point{} : it->second;
}

void PointerRouter::press(int id, Point p) {
    if (!finite(p) || id < 0 || down_.contains(id) || down_.size() >= kMaxTouches) return;
    // Position and id are stored before any event goes out, because a listener calling startDrag()
    // reads both.
    positions_[id] = p;
    lastPressed_ = id;
    DisplayObject* t = targetAt(p);
    down_[id] = Down{t, t->lifetime(), p};
    if (id == 0) updateHover(p);
    // Every touch point sends touch events; only the primary one also acts as the mouse.
    std::weak_ptr<char> tLife = t->lifetime();
    if (id == 0) send(t, events::MouseDown, id, p);
    send(tLife.expired() ? targetAt(p) : t, events::TouchBegin, id, p);
    handled();
}

void PointerRouter::move(int id, Point p) {
    if (!finite(p) || (id != 0 && !down_.contains(id))) return;
    positions_[id] = p;
    updateDrag(id, p);
    if (id == 0) updateHover(p);
    DisplayObject* t = targetAt(p);
    std::weak_ptr<char> tLife = t->lifetime();
    if (id == 0) send(t, events::MouseMove, id, p);
    if (down_.contains(id)) send(tLife.expired() ? targetAt(p) : t, events::TouchMove, id, p);
    handled();
}

void PointerRouter::release(int id, Point p) {
    const auto it = down_.find(id);
    if (!finite(p) || it == down_.end()) return;
    positions_[id] = p;
    updateDrag(id, p);
    // Copied before the erase invalidates the iterator; with the entry gone first, listeners
    // already see isDown() as false.
    std::optional<Down> pressed = it->second;
    down_.erase(it);
    DisplayObject* t = targetAt(p);
    std::weak_ptr<char> tLife = t->lifetime();
    if (id == 0) send(t, events::MouseUp, id, p);
    if (!tLife.expired()) send(t, events::TouchEnd, id, p);
    if (id == 0 && pressed && !pressed->life.expired()) {
        // The release target may have gone during MouseUp; then it cannot be inside.
        const bool inside = !tLife.expired() && pressed->target->contains(t);
        send(pressed->target, inside ? events::Click : events::ReleaseOutside, id, p);
    }
    handled();
}

void PointerRouter::updateHover(Point p) {
    std::vector<std::pair<DisplayObject*, std::weak_ptr<char>>> now;
    // Moving from child A to its sibling B under P rolls A out and B over; P is in both chains and
    // hears nothing.
    for (DisplayObject* o = root_.touchTargetAt(p); o != nullptr; o = o->parent())
        now.emplace_back(o, o->lifetime());
    auto has = [](const auto& list, DisplayObject* o) {
        return std::any_of(list.begin(), list.end(), [&](const auto& e) { return e.first == o; });
    };
    const auto before = hover_;
    // Replaced before dispatching, so a listener that feeds in another move compares against the
    // new chain.
    hover_ = now;
    for (const auto& [o, life] : before)
        if (!life.expired() && !has(now, o)) {
            Event e(events::RollOut, false);
            e.stageX = p.x;
            e.stageY = p.y;
            o->dispatch(e);
        }
    // Reversed so that parents roll over before their children; the roll outs above ran from the
    // innermost outwards.
    for (auto it = now.rbegin(); it != now.rend(); ++it)
        if (!it->second.expired() && !has(before, it->first)) {
            Event e(events::RollOver, false);
            e.stageX = p.x;
            e.stageY = p.y;
            it->first->dispatch(e);
        }
}

void PointerRouter::startDrag(DisplayObject& o, bool lockCentre, std::optional<Rect> bounds) {
    Drag d;
    d.node = &o;
    d.life = o.lifetime();
    d.bounds = bounds;
    d.pointer = lastPressed_;
    const Point pointer = position(d.pointer);
    const Point inParent =
        o.parent() != nullptr ? o.parent()->globalToLocal(pointer) : pointer;
    // With the origin at x 100 and the pointer at 130 the grab is 30, so a later pointer at 150
    // puts the origin at 120. Nothing moves until that pointer's next move or release.
    d.grab = lockCentre ? Point{} : Point{inParent.x - o.x(), inParent.y - o.y()};
    drag_ = d;
}

void PointerRouter::stopDrag() { drag_.reset(); }

const DisplayObject* PointerRouter::dragged() const {
    return drag_ && !drag_->life.expired() ? drag_->node : nullptr;
}

void PointerRouter::updateDrag(int id, Point p) {
    if (!drag_ || drag_->pointer != id) return;
    if (drag_->life.expired()) {
        drag_.reset();
        return;
    }
    DisplayObject& o = *drag_->node;
    const Point inParent = o.parent() != nullptr ? o.parent()->globalToLocal(p) : p;
    double nx = inParent.x - drag_->grab.x;
    double ny = inParent.y - drag_->grab.y;
    if (drag_->bounds) {
        const Rect& b = *drag_->bounds;
        // The bounds limit the element's origin, not its far edges. Sorting the edges keeps the
        // low limit below the high one, as std::clamp requires: x 200 with a right edge of 150
        // gives 150 to 200.
        nx = std::clamp(nx, std::min(b.x, b.right()), std::max(b.x, b.right()));
        ny = std::clamp(ny, std::min(b.y, b.bottom()), std::max(b.y, b.bottom()));
    }
    o.setPosition(nx, ny);
}

}  // namespace eng
