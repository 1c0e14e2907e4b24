#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/DisplayObject.hpp"
#include "engine/event/EventDispatcher.hpp"

namespace eng {

class Clip;
class Library;

// A viewport onto one content element, scrolled by code or by dragging. The content's
// origin sits at the viewport's top-left at scroll 0, and scrolling reaches as far as the
// content's right and bottom edges. The pane is solid over its viewport, so a press between
// the content's items still starts a drag.
//
// Taps and drags: a press anywhere in the pane starts following the pointer; until it has
// moved `dragThreshold` points along an axis that can scroll, nothing scrolls and the release
// is an ordinary click on the pressed item. Past the threshold the content follows the
// pointer, dragged() turns true until the next press, and the pane takes touch from its
// children until the release, so the pointer router sends the pressed item releaseOutside
// instead of click (there is no capture phase to stop a click in flight).
class ScrollPane : public DisplayObject {
public:
    static constexpr double kDefaultDragThreshold = 10;
    // Sent on the pane (not bubbling) whenever the scroll position or the content changes.
    static constexpr const char* kScrolled = "scroll";

    ScrollPane(std::string name, double viewW, double viewH);
    ~ScrollPane() override;

    // Puts a pane of the given viewport size where `placeholder` stands (same parent, place
    // in the parent, name and transform) and disposes of the placeholder. nullptr when the
    // placeholder has no parent.
    static ScrollPane* replace(DisplayObject& placeholder, double viewW, double viewH);

    [[nodiscard]] double viewWidth() const { return viewW_; }
    [[nodiscard]] double viewHeight() const { return viewH_; }
    void setViewSize(double w, double h);

    // Replaces the content and scrolls back to 0. The old content is disposed of after the
    // frame when on a stage (a listener of it may be what replaced it); off a stage it is
    // kept until the next replacement. A null content leaves the pane empty.
    DisplayObject* setSource(std::unique_ptr<DisplayObject> c);
    Clip& setSource(Library& library, std::string_view symbol);
    // nullptr when there is none (or it was taken out of the pane by other means).
    [[nodiscard]] DisplayObject* content() const;

    void setDragScrolling(bool on);
    [[nodiscard]] bool dragScrolling() const { return dragScrolling_; }
    void setDragThreshold(double points);
    [[nodiscard]] double dragThreshold() const { return threshold_; }

    [[nodiscard]] double scrollX() const { return scrollX_; }
    [[nodiscard]] double scrollY() const { return scrollY_; }
    // 0 along an axis where the content fits the viewport.
    [[nodiscard]] double maxScrollX() const;
    [[nodiscard]] double maxScrollY() const;
    // Held within [0, maxScroll] on each axis.
    void setScroll(double x, double y);

    // The last press became a drag: its release is not a tap.
    [[nodiscard]] bool dragged() const { return dragged_; }
    // The pointer is held and being followed.
    [[nodiscard]] bool tracking() const { return tracking_; }

protected:
    [[nodiscard]] Rect contentBounds() const override { return viewport(); }
    [[nodiscard]] bool contentHit(Point local) const override {
        return viewport().contains(local);
    }

private:
    [[nodiscard]] Rect viewport() const { return {0, 0, viewW_, viewH_}; }
    // The content's bounds in pane space as they are at scroll 0.
    [[nodiscard]] Rect extent() const;
    void onPress(const Event& e);
    void onMove(const Event& e);
    void endTracking();
    void retire(std::unique_ptr<DisplayObject> old);
    void placeContent();

    double viewW_ = 0;
    double viewH_ = 0;
    double scrollX_ = 0;
    double scrollY_ = 0;
    DisplayObject* content_ = nullptr;
    std::weak_ptr<char> contentLife_;
    std::unique_ptr<DisplayObject> retired_;

    bool dragScrolling_ = false;
    double threshold_ = kDefaultDragThreshold;
    bool tracking_ = false;
    bool dragged_ = false;
    bool holdingChildTouch_ = false;
    bool childTouchBefore_ = true;
    Point pressLocal_;
    Point pressScroll_;
    ListenerToken moveToken_;
    ListenerToken upToken_;
};

}  // namespace eng
