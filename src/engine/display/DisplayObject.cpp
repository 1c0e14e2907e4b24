/*
 * Implements the display tree: nodes own their children, and each change is reported up the parent
 * links to the root. Positions, bounds, hit tests and drawing all build on localMatrix(),
 * multiplied down the tree with the parent's matrix on the left. Children are stored back to
 * front, so drawing walks them forwards and hit tests walk them backwards. draw() settles
 * visibility, alpha and the effect, then drawTree() paints the node and calls draw() on its
 * children.
 */
#include "engine/display/DisplayObject.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/Canvas.hpp"

namespace eng {

DisplayObject::DisplayObject(std::string name) : name_(std::move(name)) {}

DisplayObject::~DisplayObject() {
    // By now the derived parts are gone: children (and anyone else) holding a weak handle
    // must see this element as gone before they are destroyed themselves.
    endLifetime();
    // Cleared first, so a child being destroyed cannot reach back into this half-destroyed node.
    for (auto& c : children_) c->parent_ = nullptr;
    children_.clear();
}

// Only the root's onTreeChanged() is called. In a tree whose root does not override it, this does
// nothing.
void DisplayObject::changed() {
    DisplayObject* top = this;
    while (top->parent_ != nullptr) top = top->parent_;
    top->onTreeChanged();
}

void DisplayObject::setX(double v) {
    // NaN would spread through every matrix below this node, so the old value is kept. An equal
    // value asks for no redraw.
    if (v == x_ || std::isnan(v)) return;
    x_ = v;
    changed();
}
void DisplayObject::setY(double v) {
    if (v == y_ || std::isnan(v)) return;
    y_ = v;
    changed();
}
void DisplayObject::setPosition(double px, double py) {
    setX(px);
    setY(py);
}
void DisplayObject::setScaleX(double v) {
    if (v == scaleX_ || std::isnan(v)) return;
    scaleX_ = v;
    changed();
}
void DisplayObject::setScaleY(double v) {
    if (v == scaleY_ || std::isnan(v)) return;
    scaleY_ = v;
    changed();
}
void DisplayObject::setScale(double v) {
    setScaleX(v);
    setScaleY(v);
}
// fmod leaves a value between -360 and 360, and one turn is then added or taken off: 270 becomes
// -90, and -180 becomes 180. Infinity is refused because fmod would turn it into NaN.
void DisplayObject::setRotation(double deg) {
    if (std::isnan(deg) || std::isinf(deg)) return;
    double r = std::fmod(deg, 360.0);
    if (r > 180) r -= 360;
    if (r <= -180) r += 360;
    if (r == rotation_) return;
    rotation_ = r;
    changed();
}
void DisplayObject::setAlpha(double v) {
    if (std::isnan(v)) return;
    // Clamped before the comparison, so setting 1.5 on an opaque node counts as no change.
    v = std::clamp(v, 0.0, 1.0);
    if (v == alpha_) return;
    alpha_ = v;
    changed();
}
void DisplayObject::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    changed();
}

DisplayObject* DisplayObject::childAt(std::size_t i) const {
    return i < children_.size() ? children_[i].get() : nullptr;
}

DisplayObject* DisplayObject::childByName(std::string_view n) const {
    for (const auto& c : children_)
        if (c->name_ == n) return c.get();
    return nullptr;
}

std::optional<std::size_t> DisplayObject::childIndex(const DisplayObject& c) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == &c) return i;
    return std::nullopt;
}

bool DisplayObject::contains(const DisplayObject* o) const {
    for (; o != nullptr; o = o->parent_)
        if (o == this) return true;
    return false;
}

DisplayObject& DisplayObject::addChild(std::unique_ptr<DisplayObject> c) {
    return addChildAt(std::move(c), children_.size());
}

// `c` must not be null. An index past the end appends. The returned reference stays good when the
// vector grows, since only the owning pointers move.
DisplayObject& DisplayObject::addChildAt(std::unique_ptr<DisplayObject> c, std::size_t index) {
    DisplayObject& ref = *c;
    c->parent_ = this;
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(c));
    changed();
    return ref;
}

std::unique_ptr<DisplayObject> DisplayObject::removeChild(DisplayObject& c) {
    const auto i = childIndex(c);
    if (!i) return nullptr;
    return removeChildAt(*i);
}

std::unique_ptr<DisplayObject> DisplayObject::removeChildAt(std::size_t index) {
    if (index >= children_.size()) return nullptr;
    auto out = std::move(children_[index]);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    changed();
    out->parent_ = nullptr;
    return out;
}

std::vector<std::unique_ptr<DisplayObject>> DisplayObject::removeChildren() {
    auto out = std::move(children_);
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
    children_.clear();
    for (auto& c : out) c->parent_ = nullptr;
    changed();
    return out;
}

// The index counts the list after the child has been taken out, so it is the child's final place:
// moving A to 2 in A B C D gives B C A D.
bool DisplayObject::setChildIndex(DisplayObject& c, std::size_t index) {
    const auto i = childIndex(c);
    if (!i) return false;
    auto owned = std::move(children_[*i]);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(*i));
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
    changed();
    return true;
}

// The caller receives ownership of the very object it called, so ignoring the result destroys that
// object.
std::unique_ptr<DisplayObject> DisplayObject::removeFromParent() {
    return parent_ != nullptr ? parent_->removeChild(*this) : nullptr;
}

Affine DisplayObject::localMatrix() const {
    return Affine::fromTransform(x_, y_, scaleX_, scaleY_, rotation_);
}

// Each parent goes on the left, so a point passes through the local matrix first and the root's
// own matrix last.
Affine DisplayObject::concatenatedMatrix() const {
    Affine m = localMatrix();
    for (const DisplayObject* p = parent_; p != nullptr; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

Point DisplayObject::localToGlobal(Point p) const { return concatenatedMatrix().apply(p); }

// With a zero scale anywhere on the path, inverted() returns all zeros and every point maps to (0,
// 0).
Point DisplayObject::globalToLocal(Point p) const {
    return concatenatedMatrix().inverted().apply(p);
}

DisplayObject& DisplayObject::root() {
    DisplayObject* top = this;
    while (top->parent_ != nullptr) top = top->parent_;
    return *top;
}

const DisplayObject& DisplayObject::root() const {
    const DisplayObject* top = this;
    while (top->parent_ != nullptr) top = top->parent_;
    return *top;
}

bool DisplayObject::shownInTree() const {
    for (const DisplayObject* p = this; p != nullptr; p = p->parent_)
        if (!p->visible_) return false;
    return true;
}


Rect DisplayObject::bounds(const DisplayObject* space) const { return boundsIn(space, false); }

Rect DisplayObject::shownBounds(const DisplayObject* space) const { return boundsIn(space, true); }

// Goes up to the root and back down into `space`. For a node at x 10 in a parent at x 100,
// measured in that parent, 110 - 100 gives 10 again.
Rect DisplayObject::boundsIn(const DisplayObject* space, bool shownOnly) const {
    const Affine toRoot = concatenatedMatrix();
    const Affine toSpace = space != nullptr ? space->concatenatedMatrix().inverted() * toRoot : toRoot;
    // A clipped element is as large as its clip, whatever its content.
    struct Walker {
        bool shownOnly;
        [[nodiscard]] Rect walk(const DisplayObject& o, const Affine& m) const {
            if (o.clip_) return m.mapRect(*o.clip_);
            Rect r = m.mapRect(o.contentBounds());
            for (const auto& c : o.children_)
                if (!shownOnly || c->visible()) r = r.united(walk(*c, m * c->localMatrix()));
            return r;
        }
    };
    return Walker{shownOnly}.walk(*this, toSpace);
}

// Measured in the parent's space, so its own scale and rotation count: content 100 wide at scaleX
// 2 gives 200.
double DisplayObject::width() const { return bounds(parent_).w; }
double DisplayObject::height() const { return bounds(parent_).h; }

// Compares upright boxes in root space, so rotated shapes can report a hit without touching. Boxes
// that merely share an edge do not.
bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return bounds(nullptr).intersects(other.bounds(nullptr));
}

bool DisplayObject::hitTestPoint(Point rootPoint, bool shape) const {
    if (!shape) return bounds(nullptr).contains(rootPoint);
    return shapeHit(rootPoint);
}

// Unlike touchTargetAt(), this ignores visibility and the touch switches. The clip is tested
// before the children, so it cuts them off as well.
bool DisplayObject::shapeHit(Point rootPoint) const {
    const Affine m = concatenatedMatrix();
    if (!m.invertible()) return false;
    const Point local = m.inverted().apply(rootPoint);
    if (clip_ && !clip_->contains(local)) return false;
    if (contentHit(local)) return true;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it)
        if ((*it)->shapeHit(rootPoint)) return true;
    return false;
}

DisplayObject* DisplayObject::touchTargetAt(Point rootPoint) {
    // Walks with the matrix built top-down, so each level costs one multiply.
    struct Walker {
        static DisplayObject* walk(DisplayObject& o, const Affine& m, Point pt) {
            // A zero-scaled node covers no area and cannot map the point back, so its whole
            // subtree is skipped.
            if (!o.visible_ || !m.invertible()) return nullptr;
            const Point local = m.inverted().apply(pt);
            if (o.clip_ && !o.clip_->contains(local)) return nullptr;
            // The last child is drawn on top, so it gets the first chance at the point.
            for (auto it = o.children_.rbegin(); it != o.children_.rend(); ++it) {
                DisplayObject& c = **it;
                if (DisplayObject* hit = walk(c, m * c.localMatrix(), pt)) {
                    // A parent that keeps its children from touch takes the hit itself.
                    if (!o.childrenTouchEnabled_) return o.touchEnabled_ ? &o : nullptr;
                    return hit;
                }
            }
            // Tested after the children because the node's own content lies behind them.
            if (o.touchEnabled_ && o.contentHit(local)) return &o;
            return nullptr;
        }
    };
    return Walker::walk(*this, concatenatedMatrix(), rootPoint);
}

void DisplayObject::setClip(std::optional<Rect> r) {
    clip_ = r;
    changed();
}

void DisplayObject::setEffect(std::unique_ptr<DrawEffect> e) {
    effect_ = std::move(e);
    changed();
}

void DisplayObject::draw(Canvas& canvas, const Affine& parentToScreen, double parentAlpha) const {
    if (!visible_) return;
    // Alpha multiplies down the tree: 0.5 inside 0.5 draws at 0.25. At zero the whole subtree is
    // skipped.
    const double a = parentAlpha * alpha_;
    if (a <= 0) return;
    const Affine m = parentToScreen * localMatrix();
    if (effect_) {
        // The matrix and alpha already include this node's own. An effect paints the node through
        // drawPlain(), which enters drawTree() directly; calling draw() on the owner would come
        // back here without end.
        effect_->draw(*this, canvas, m, a);
        return;
    }
    drawTree(canvas, m, a);
}

// The clip stays pushed while the children draw, so it limits them too, and each push needs its
// matching pop.
void DisplayObject::drawTree(Canvas& canvas, const Affine& toScreen, double alpha) const {
    if (clip_) canvas.pushClip(toScreen.mapRect(*clip_));
    drawContent(canvas, toScreen, alpha);
    for (const auto& c : children_) c->draw(canvas, toScreen, alpha);
    if (clip_) canvas.popClip();
}

}  // namespace eng
