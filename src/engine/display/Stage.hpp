#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/DisplayObject.hpp"

namespace eng {

// The root of the display tree: a logical 1024 × 600 surface. It knows when something
// visible changed, advances the timelines of its elements once a frame, and holds objects
// given up during a dispatch until the frame is over.
class Stage : public DisplayObject {
public:
    static constexpr double kWidth = 1024;
    static constexpr double kHeight = 600;
    static constexpr double kFps = 55;
    static constexpr double kFrameMs = 1000.0 / kFps;

    Stage() : DisplayObject("stage") {}
    ~Stage() override;

    [[nodiscard]] bool needsRedraw() const { return dirty_; }
    void markDrawn() { dirty_ = false; }
    void markDirty() { dirty_ = true; }

    // Destroys `o` after the current frame, never while a listener of it may still run.
    void dispose(std::unique_ptr<DisplayObject> o);
    // Removes `o` from its parent and disposes of it; false when it had no parent.
    bool removeAndDispose(DisplayObject& o);

    // Steps every timeline in the tree once; elements removed meanwhile are skipped.
    void advanceTimelines();
    // Frees what was disposed of during the frame.
    void endFrame();
    // How many elements the last endFrame() freed (a screen that goes frees hundreds).
    [[nodiscard]] std::size_t freedLastFrame() const { return freedLastFrame_; }
    // A frame that frees this many elements took a whole screen (or a large pop-up) with it.
    static constexpr std::size_t kScreenSizedFree = 100;
    // How many such frames there have been: a window compares it with the count it last saw.
    [[nodiscard]] std::uint64_t screensGone() const { return screensGone_; }

    [[nodiscard]] Rect stageRect() const { return {0, 0, kWidth, kHeight}; }

protected:
    void onTreeChanged() override { dirty_ = true; }

private:
    bool dirty_ = true;
    std::vector<std::unique_ptr<DisplayObject>> graveyard_;
    std::size_t freedLastFrame_ = 0;
    std::uint64_t screensGone_ = 0;
    // Reused every frame by advanceTimelines, so stepping allocates nothing once warm.
    struct Item {
        DisplayObject* node;
        std::weak_ptr<char> life;
    };
    std::vector<Item> timelineItems_;
};

}  // namespace eng
