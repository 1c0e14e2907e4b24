#include "engine/ui/ScrollPane.hpp"

#include <algorithm>
#include <cmath>

#include "engine/display/Stage.hpp"
#include "engine/library/Clip.hpp"
#include "engine/library/Library.hpp"

namespace eng {

namespace {
double side(double v) { return std::isnan(v) ? 0.0 : std::max(0.0, v); }
}  // namespace

ScrollPane::ScrollPane(std::string name, double viewW, double viewH)
    : DisplayObject(std::move(name)), viewW_(side(viewW)), viewH_(side(viewH)) {
    setClip(viewport());
    listen(events::MouseDown, [this](Event& e) { onPress(e); }, this);
    // The release normally ends tracking through the root's mouseUp; these cover a mouseUp
    // that a listener stopped on its way up.
    listen(events::Click, [this](Event&) { endTracking(); }, this);
    listen(events::ReleaseOutside, [this](Event&) { endTracking(); }, this);
}

ScrollPane::~ScrollPane() = default;

ScrollPane* ScrollPane::replace(DisplayObject& placeholder, double viewW, double viewH) {
    DisplayObject* parent = placeholder.parent();
    if (parent == nullptr) return nullptr;
    const std::size_t index = parent->childIndex(placeholder).value_or(parent->numChildren());
    auto pane = std::make_unique<ScrollPane>(placeholder.name(), viewW, viewH);
    pane->setPosition(placeholder.x(), placeholder.y());
    pane->setScaleX(placeholder.scaleX());
    pane->setScaleY(placeholder.scaleY());
    pane->setRotation(placeholder.rotation());
    pane->setAlpha(placeholder.alpha());
    pane->setVisible(placeholder.visible());
    pane->setTouchEnabled(placeholder.touchEnabled());
    ScrollPane* out = pane.get();
    auto old = parent->removeChild(placeholder);
    parent->addChildAt(std::move(pane), index);
    if (auto* stage = dynamic_cast<Stage*>(&parent->root())) stage->dispose(std::move(old));
    return out;
}

void ScrollPane::setViewSize(double w, double h) {
    viewW_ = side(w);
    viewH_ = side(h);
    setClip(viewport());
    setScroll(scrollX_, scrollY_);
}

DisplayObject* ScrollPane::content() const {
    if (content_ == nullptr || contentLife_.expired() || content_->parent() != this)
        return nullptr;
    return content_;
}

void ScrollPane::retire(std::unique_ptr<DisplayObject> old) {
    if (!old) return;
    if (auto* stage = dynamic_cast<Stage*>(&root())) {
        stage->dispose(std::move(old));
        return;
    }
    retired_ = std::move(old);
}

DisplayObject* ScrollPane::setSource(std::unique_ptr<DisplayObject> c) {
    endTracking();
    if (DisplayObject* old = content()) retire(removeChild(*old));
    content_ = nullptr;
    contentLife_.reset();
    scrollX_ = 0;
    scrollY_ = 0;
    if (c) {
        contentLife_ = c->lifetime();
        // At the back, so anything the game lays over the pane stays over the content.
        content_ = &addChildAt(std::move(c), 0);
        placeContent();
    }
    dispatch(kScrolled, false);
    return content_;
}

Clip& ScrollPane::setSource(Library& library, std::string_view symbol) {
    auto clip = library.create(symbol);
    Clip& ref = *clip;
    setSource(std::move(clip));
    return ref;
}

void ScrollPane::placeContent() {
    if (DisplayObject* c = content()) c->setPosition(-scrollX_, -scrollY_);
}

Rect ScrollPane::extent() const {
    const DisplayObject* c = content();
    if (c == nullptr) return {};
    Rect r = c->bounds(this);
    r.x -= c->x();
    r.y -= c->y();
    return r;
}

double ScrollPane::maxScrollX() const {
    const Rect r = extent();
    return r.empty() ? 0.0 : std::max(0.0, r.right() - viewW_);
}

double ScrollPane::maxScrollY() const {
    const Rect r = extent();
    return r.empty() ? 0.0 : std::max(0.0, r.bottom() - viewH_);
}

void ScrollPane::setScroll(double x, double y) {
    if (std::isnan(x) || std::isnan(y)) return;
    x = std::clamp(x, 0.0, maxScrollX());
    y = std::clamp(y, 0.0, maxScrollY());
    if (x == scrollX_ && y == scrollY_) return;
    scrollX_ = x;
    scrollY_ = y;
    placeContent();
    dispatch(kScrolled, false);
}

void ScrollPane::setDragScrolling(bool on) {
    dragScrolling_ = on;
    if (!on) endTracking();
}

void ScrollPane::setDragThreshold(double points) {
    if (!std::isnan(points)) threshold_ = std::max(0.0, points);
}

void ScrollPane::onPress(const Event& e) {
    endTracking();
    dragged_ = false;
    if (!dragScrolling_ || e.touchId != 0) return;
    // The content may have changed size since the last look.
    setScroll(scrollX_, scrollY_);
    tracking_ = true;
    pressLocal_ = globalToLocal({e.stageX, e.stageY});
    pressScroll_ = {scrollX_, scrollY_};
    // Moves and the release go to whatever is under the pointer, which leaves the pane as
    // soon as the finger does; they all bubble to the root.
    DisplayObject& top = root();
    moveToken_ = top.on(events::MouseMove, [this](Event& m) { onMove(m); });
    upToken_ = top.on(events::MouseUp, [this](Event&) { endTracking(); });
}

void ScrollPane::onMove(const Event& e) {
    if (!tracking_) return;
    const Point at = globalToLocal({e.stageX, e.stageY});
    const double dx = at.x - pressLocal_.x;
    const double dy = at.y - pressLocal_.y;
    if (!dragged_) {
        // Only movement the pane can follow counts: a sideways wobble on a list that scrolls
        // up and down is still a tap.
        const double along = std::hypot(maxScrollX() > 0 ? dx : 0.0, maxScrollY() > 0 ? dy : 0.0);
        if (along < threshold_ || along == 0) return;
        dragged_ = true;
        childTouchBefore_ = childrenTouchEnabled();
        setChildrenTouchEnabled(false);
        holdingChildTouch_ = true;
    }
    // The point grabbed stays under the finger.
    setScroll(pressScroll_.x - dx, pressScroll_.y - dy);
}

void ScrollPane::endTracking() {
    tracking_ = false;
    moveToken_.reset();
    upToken_.reset();
    if (holdingChildTouch_) {
        holdingChildTouch_ = false;
        setChildrenTouchEnabled(childTouchBefore_);
    }
}

}  // namespace eng
