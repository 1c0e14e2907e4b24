#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.hpp"
#include "engine/event/EventDispatcher.hpp"

namespace eng {

class Canvas;
class DrawEffect;

// A node of the display tree. Every node can hold children; subclasses add drawn content
// (art, text, lines). A parent owns its children: removing one hands it back to the caller.
class DisplayObject : public EventDispatcher {
public:
    explicit DisplayObject(std::string name = {});
    ~DisplayObject() override;

    // --- identity -------------------------------------------------------------------------
    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    // --- transform and look ---------------------------------------------------------------
    [[nodiscard]] double x() const { return x_; }
    [[nodiscard]] double y() const { return y_; }
    [[nodiscard]] double scaleX() const { return scaleX_; }
    [[nodiscard]] double scaleY() const { return scaleY_; }
    [[nodiscard]] double rotation() const { return rotation_; }  // degrees, clockwise
    [[nodiscard]] double alpha() const { return alpha_; }
    [[nodiscard]] bool visible() const { return visible_; }
    void setX(double v);
    void setY(double v);
    void setPosition(double px, double py);
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v);
    // Normalised into (-180, 180], as the display lists the game was written for do.
    void setRotation(double deg);
    // Held within [0, 1].
    void setAlpha(double v);
    void setVisible(bool v);

    // --- touch ----------------------------------------------------------------------------
    [[nodiscard]] bool touchEnabled() const { return touchEnabled_; }
    [[nodiscard]] bool childrenTouchEnabled() const { return childrenTouchEnabled_; }
    void setTouchEnabled(bool v) { touchEnabled_ = v; }
    void setChildrenTouchEnabled(bool v) { childrenTouchEnabled_ = v; }
    // Shows the hand cursor over it; purely a hint to the platform.
    bool buttonMode = false;

    // --- children -------------------------------------------------------------------------
    [[nodiscard]] DisplayObject* parent() const { return parent_; }
    [[nodiscard]] std::size_t numChildren() const { return children_.size(); }
    // 0 is the back-most child (drawn first).
    [[nodiscard]] DisplayObject* childAt(std::size_t i) const;
    [[nodiscard]] DisplayObject* childByName(std::string_view n) const;
    [[nodiscard]] std::optional<std::size_t> childIndex(const DisplayObject& c) const;
    [[nodiscard]] bool contains(const DisplayObject* o) const;  // itself or a descendant

    DisplayObject& addChild(std::unique_ptr<DisplayObject> c);
    DisplayObject& addChildAt(std::unique_ptr<DisplayObject> c, std::size_t index);
    template <class T>
    T& add(std::unique_ptr<T> c) {
        T& ref = *c;
        addChild(std::move(c));
        return ref;
    }
    // nullptr when `c` is not a child.
    std::unique_ptr<DisplayObject> removeChild(DisplayObject& c);
    std::unique_ptr<DisplayObject> removeChildAt(std::size_t index);
    std::vector<std::unique_ptr<DisplayObject>> removeChildren();
    bool setChildIndex(DisplayObject& c, std::size_t index);
    // Detaches itself from its parent; nullptr when it has none.
    std::unique_ptr<DisplayObject> removeFromParent();

    template <class T = DisplayObject>
    [[nodiscard]] T* child(std::string_view n) const {
        return dynamic_cast<T*>(childByName(n));
    }

    // --- space ----------------------------------------------------------------------------
    [[nodiscard]] Affine localMatrix() const;
    // Local space to the space of the tree's root (the stage when it is on one).
    [[nodiscard]] Affine concatenatedMatrix() const;
    [[nodiscard]] Point localToGlobal(Point p) const;
    [[nodiscard]] Point globalToLocal(Point p) const;
    // Bounds of it and its children in the space of `space` (nullptr = the root's space).
    [[nodiscard]] Rect bounds(const DisplayObject* space) const;
    // The same, leaving out hidden children (and what they hold): the extent a person sees.
    [[nodiscard]] Rect shownBounds(const DisplayObject* space) const;
    [[nodiscard]] double width() const;
    [[nodiscard]] double height() const;
    [[nodiscard]] bool hitTestObject(const DisplayObject& other) const;
    // Root-space point against the bounds, or (shape) against what is drawn.
    [[nodiscard]] bool hitTestPoint(Point rootPoint, bool shape = false) const;
    [[nodiscard]] DisplayObject& root();
    [[nodiscard]] const DisplayObject& root() const;
    // Itself and every parent visible (says nothing about being on a stage).
    [[nodiscard]] bool shownInTree() const;

    // The front-most touchable element drawn under a root-space point, honouring visibility
    // and the two touch switches. nullptr when nothing touchable is there.
    [[nodiscard]] DisplayObject* touchTargetAt(Point rootPoint);

    // --- drawing --------------------------------------------------------------------------
    void draw(Canvas& canvas, const Affine& parentToScreen, double parentAlpha) const;
    // A clipping rectangle in local space: only content inside it is drawn or touched.
    void setClip(std::optional<Rect> r);
    [[nodiscard]] const std::optional<Rect>& clip() const { return clip_; }
    // An effect wraps how the element and its children are drawn (a dissolve, say).
    void setEffect(std::unique_ptr<DrawEffect> e);
    [[nodiscard]] DrawEffect* effect() const { return effect_.get(); }

    // The visual state it shows (from 1); plain containers show their only state.
    [[nodiscard]] virtual int visualState() const { return 1; }

    // Something about how it is drawn changed that its own properties don't show (an
    // effect's progress): the stage redraws on the next frame.
    void invalidate() { changed(); }

    // Called by the stage once per frame on every element in the tree, before drawing.
    virtual void advanceFrame() {}

protected:
    // The element's own drawn content, in local space; empty when it draws nothing itself.
    [[nodiscard]] virtual Rect contentBounds() const { return {}; }
    // Whether its own content covers a local point where it is drawn (not transparent).
    [[nodiscard]] virtual bool contentHit(Point /*local*/) const { return false; }
    virtual void drawContent(Canvas& /*canvas*/, const Affine& /*toScreen*/,
                             double /*alpha*/) const {}
    // Something visible changed: the stage redraws on the next frame.
    void changed();
    // The stage overrides this to note that it must redraw.
    virtual void onTreeChanged() {}

    [[nodiscard]] EventDispatcher* bubbleParent() const override { return parent_; }

private:
    friend class DrawEffect;
    void drawTree(Canvas& canvas, const Affine& toScreen, double alpha) const;
    [[nodiscard]] bool shapeHit(Point rootPoint) const;
    [[nodiscard]] Rect boundsIn(const DisplayObject* space, bool shownOnly) const;

    std::string name_;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool touchEnabled_ = true;
    bool childrenTouchEnabled_ = true;
    DisplayObject* parent_ = nullptr;
    std::vector<std::unique_ptr<DisplayObject>> children_;
    std::optional<Rect> clip_;
    std::unique_ptr<DrawEffect> effect_;
};

// Wraps the drawing of an element and its subtree (see DisplayObject::setEffect).
class DrawEffect {
public:
    virtual ~DrawEffect() = default;
    virtual void draw(const DisplayObject& owner, Canvas& canvas, const Affine& toScreen,
                      double alpha) const = 0;

protected:
    // Draws the owner's content and children as if there were no effect.
    static void drawPlain(const DisplayObject& owner, Canvas& canvas, const Affine& toScreen,
                          double alpha) {
        owner.drawTree(canvas, toScreen, alpha);
    }
};

}  // namespace eng
