#include "engine/fx/PixelDissolve.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/display/Stage.hpp"
#include "engine/render/Canvas.hpp"

namespace eng {

namespace {

// A cell of a fraction of a point is no pattern at all, only cost.
double cellSide(double v) { return std::isnan(v) ? 1.0 : std::max(1.0, v); }

std::size_t changedCells(double progress, std::size_t n) {
    // The small bias keeps exact fractions (half of 100 cells) from rounding down a cell.
    const double k = std::floor(progress * static_cast<double>(n) + 1e-9);
    return std::min(n, static_cast<std::size_t>(std::max(0.0, k)));
}

// The effect's progress is not a display property, so the stage would not know to redraw.
void markRedraw(DisplayObject& o) {
    o.invalidate();
}

}  // namespace

Rect DissolveEffect::Grid::cell(std::size_t i) const {
    // The last column and row are cut to the area rather than spilling past it.
    const double x = area.x + static_cast<double>(i % cols) * cellW;
    // The row of cell i: the division is meant to drop the column.
    // NOLINTNEXTLINE(bugprone-integer-division)
    const double y = area.y + static_cast<double>(i / cols) * cellH;
    return {x, y, std::min(cellW, area.right() - x), std::min(cellH, area.bottom() - y)};
}

DissolveEffect::DissolveEffect(const DisplayObject& owner, bool in, double cellW, double cellH,
                               std::uint64_t seed)
    : owner_(owner), in_(in), cellW_(cellSide(cellW)), cellH_(cellSide(cellH)), shuffle_(seed) {}

void DissolveEffect::setProgress(double p) {
    if (std::isnan(p)) return;
    progress_ = std::clamp(p, 0.0, 1.0);
}

DissolveEffect::Grid DissolveEffect::grid() const {
    Grid g;
    const Rect b = owner_.bounds(nullptr);
    const double l = std::max(b.x, 0.0), t = std::max(b.y, 0.0);
    const double r = std::min(b.right(), Stage::kWidth), bt = std::min(b.bottom(), Stage::kHeight);
    if (r <= l || bt <= t) return g;
    g.area = {l, t, r - l, bt - t};
    g.cellW = cellW_;
    g.cellH = cellH_;
    g.cols = static_cast<std::size_t>(std::ceil(g.area.w / cellW_));
    g.rows = static_cast<std::size_t>(std::ceil(g.area.h / cellH_));
    return g;
}

std::size_t DissolveEffect::cellCount() const { return grid().size(); }

std::size_t DissolveEffect::visibleCellCount() const {
    const std::size_t n = cellCount();
    const std::size_t k = changedCells(progress_, n);
    return in_ ? k : n - k;
}

std::vector<Rect> DissolveEffect::showing(const Grid& g) const {
    const std::size_t n = g.size();
    if (order_.size() != n) {
        order_.resize(n);
        std::iota(order_.begin(), order_.end(), 0U);
        for (std::size_t i = n; i > 1; --i) {
            const auto j = std::min(i - 1, static_cast<std::size_t>(shuffle_.next() *
                                                                    static_cast<double>(i)));
            std::swap(order_[i - 1], order_[j]);
        }
    }
    std::vector<bool> changed(n, false);
    const std::size_t k = changedCells(progress_, n);
    for (std::size_t i = 0; i < k; ++i) changed[order_[i]] = true;

    std::vector<Rect> out;
    out.reserve(in_ ? k : n - k);
    for (std::size_t i = 0; i < n; ++i) {
        if (changed[i] == in_) out.push_back(g.cell(i));
    }
    return out;
}

std::vector<Rect> DissolveEffect::visibleStageCells() const { return showing(grid()); }

void DissolveEffect::draw(const DisplayObject& owner, Canvas& canvas, const Affine& toScreen,
                          double alpha) const {
    const Grid g = grid();
    const std::size_t n = g.size();
    const std::size_t visible = in_ ? changedCells(progress_, n) : n - changedCells(progress_, n);
    if (visible == 0) return;
    if (visible == n) {
        // Every cell showing looks the same as no effect, without the layer's cost.
        drawPlain(owner, canvas, toScreen, alpha);
        return;
    }
    const Affine toRoot = owner.concatenatedMatrix();
    if (!toRoot.invertible()) return;  // scaled to nothing: nothing to show
    const Affine stageToScreen = toScreen * toRoot.inverted();
    std::vector<Rect> cells = showing(g);
    for (Rect& c : cells) c = stageToScreen.mapRect(c);
    canvas.beginLayer();
    // The subtree takes its alpha as it would without the effect, so the end of an "in"
    // does not jump when the effect goes.
    drawPlain(owner, canvas, toScreen, alpha);
    canvas.endLayer(cells, 1.0);
}

TaskId dissolve(DisplayObject& target, const DissolveParams& def, TimeRunner& time,
                Random& visual, std::function<void()> onComplete) {
    const auto seed = static_cast<std::uint64_t>(visual.next() * 0x1.0p53);
    auto effect = std::make_unique<DissolveEffect>(target, def.in, def.cellW, def.cellH, seed);

    struct Run {
        DisplayObject* target = nullptr;
        DissolveEffect* effect = nullptr;
        std::weak_ptr<char> effectLife;
        double startMs = 0;
        double durationMs = 0;
        Easing easing = Easing::Linear;
        bool in = false;
        std::function<void()> done;
        TaskId id = 0;
    };
    auto run = std::make_shared<Run>();
    run->target = &target;
    run->effect = effect.get();
    run->effectLife = effect->lifetime();
    run->startMs = time.clock().nowMs();
    run->durationMs = std::isnan(def.durationS) ? 0.0 : std::max(0.0, def.durationS) * 1000.0;
    run->easing = def.easing;
    run->in = def.in;
    run->done = std::move(onComplete);
    target.setEffect(std::move(effect));

    TimeRunner* runner = &time;
    run->id = time.everyFrame([run, runner] {
        // The effect dies with its element and when another effect replaces it; either way
        // this dissolve is over and nothing of it may be touched.
        if (run->effectLife.expired()) {
            runner->cancel(run->id);
            return;
        }
        const double elapsed = runner->clock().nowMs() - run->startMs;
        const double t = run->durationMs <= 0 ? 1.0 : std::min(1.0, elapsed / run->durationMs);
        run->effect->setProgress(ease(run->easing, t));
        markRedraw(*run->target);
        if (t < 1.0) return;
        runner->cancel(run->id);
        auto done = std::move(run->done);
        if (run->in) run->target->setEffect(nullptr);
        // Last: it may destroy the element or start another dissolve on it.
        if (done) done();
    });
    return run->id;
}

void clearDissolve(DisplayObject& target) {
    if (dissolveOf(target) != nullptr) target.setEffect(nullptr);
}

const DissolveEffect* dissolveOf(const DisplayObject& target) {
    return dynamic_cast<const DissolveEffect*>(target.effect());
}

}  // namespace eng
