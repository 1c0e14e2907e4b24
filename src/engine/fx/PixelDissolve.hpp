#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Geometry.hpp"
#include "engine/core/Random.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/time/Easing.hpp"
#include "engine/time/TimeRunner.hpp"

namespace eng {

// How the game words a dissolve: "0.5 s, linear, 50 × 50 cells". The cell size is in stage
// points, laid over the element's bounds on the stage.
struct DissolveParams {
    bool in = false;  // true: appears cell by cell; false: disappears
    double durationS = 0.5;
    double cellW = 50;
    double cellH = 50;
    Easing easing = Easing::Linear;
};

// Draws its element into a layer and copies back only the cells that are showing. The share
// of cells that have changed (appeared for "in", vanished for "out") is the progress; which
// ones go first is a shuffled order fixed when the dissolve starts.
class DissolveEffect final : public DrawEffect {
public:
    DissolveEffect(const DisplayObject& owner, bool in, double cellW, double cellH,
                   std::uint64_t seed);

    void draw(const DisplayObject& owner, Canvas& canvas, const Affine& toScreen,
              double alpha) const override;

    [[nodiscard]] bool in() const { return in_; }
    // Eased progress in [0, 1].
    void setProgress(double p);
    [[nodiscard]] double progress() const { return progress_; }

    // Over the element's present stage bounds, clipped to the stage.
    [[nodiscard]] std::size_t cellCount() const;
    [[nodiscard]] std::size_t visibleCellCount() const;
    // The showing cells in stage points, row by row.
    [[nodiscard]] std::vector<Rect> visibleStageCells() const;

    // Expires with the effect: a running dissolve notices it was replaced or its element died.
    [[nodiscard]] std::weak_ptr<char> lifetime() const { return life_; }

private:
    struct Grid {
        Rect area;
        double cellW = 1;
        double cellH = 1;
        std::size_t cols = 0;
        std::size_t rows = 0;
        [[nodiscard]] std::size_t size() const { return cols * rows; }
        [[nodiscard]] Rect cell(std::size_t i) const;
    };
    [[nodiscard]] Grid grid() const;
    [[nodiscard]] std::vector<Rect> showing(const Grid& g) const;

    const DisplayObject& owner_;
    bool in_;
    double cellW_;
    double cellH_;
    double progress_ = 0;
    // The element may change size mid-way; the order is then drawn again for the new grid.
    mutable Random shuffle_;
    mutable std::vector<std::uint32_t> order_;
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

// Starts a dissolve on `target`, replacing any effect it had (a running dissolve's completion
// is then never called). The pattern takes one draw from `visual`, never from the game's
// source. `onComplete` runs once, from a later runner update, when the duration is over; not
// at all if the element is destroyed or the dissolve replaced or cleared first. After "in"
// the element draws normally again; after "out" it stays undrawn until clearDissolve() or
// another dissolve. Touch is left alone throughout.
// Cancelling the returned task freezes the pattern where it is; clearDissolve() ends it.
// Keep the id in a TaskToken when `onComplete` points into something shorter-lived than the
// element.
TaskId dissolve(DisplayObject& target, const DissolveParams& def, TimeRunner& time,
                Random& visual, std::function<void()> onComplete = {});

// Removes a dissolve from `target` (running or finished) so it draws normally.
void clearDissolve(DisplayObject& target);

// The dissolve drawing `target`, or nullptr.
[[nodiscard]] const DissolveEffect* dissolveOf(const DisplayObject& target);

}  // namespace eng
