/*
 * Keeps a second, offscreen canvas that redraws the stage whenever it is marked as needing it, and
 * from time to time compares its pixels with a whole redraw. The canvas is made on first use and
 * dropped by a reset, so a restarted engine gets a fresh one. Failures come back as message texts,
 * and an empty optional means nothing was found wrong or no comparison was due.
 */
#include "engine/app/script/FrameCheck.hpp"

#include <cstring>
#include <iostream>

#include "engine/app/Engine.hpp"

namespace eng::script {

namespace {
constexpr Colour kBlack{0, 0, 0, 255};
}  // namespace

// The counts of drawn frames and checks are kept across a reset, while the other figures belong to
// the canvas being dropped.
void FrameCheck::reset() {
    if (composed_) {
        // Said so that a run shows the check drew what it claims to check.
        const ComposeStats& st = composed_->composeStats();
        std::cerr << "frame check: " << st.frames << " frames, " << st.partial << " drawn from their changes, "
                  << st.whole << " whole, " << st.unchanged << " unchanged, "
                  << (st.frames > 0 ? st.pixelsRedrawn / static_cast<long long>(st.frames) : 0)
                  << " pixels drawn a frame; " << checks_ << " compared with whole redraws\n";
    }
    composed_.reset();
}

bool FrameCheck::drawComposed(Engine& e) {
    Stage& stage = e.stage();
    if (!stage.needsRedraw()) return false;
    composed_->cache().setPrepared(&e.preparedArt());
    composed_->beginFrame(kBlack);
    stage.draw(*composed_, composed_->stageToScreen(Stage::kWidth, Stage::kHeight), 1.0);
    composed_->endFrame();
    stage.markDrawn();
    // Must follow markDrawn, so that the canvas's request for another draw is not wiped out with
    // the old mark.
    if (composed_->wantsRedraw()) stage.markDirty();
    return true;
}

std::optional<std::string> FrameCheck::afterFrame(Engine& e) {
    if (!ensureCanvas(e)) return "expected a renderer to check frames with, found " + std::string(SDL_GetError());
    if (!drawComposed(e)) return std::nullopt;
    // Counts only frames that were really drawn: the 25th, 50th and so on are compared, and idle
    // frames do not bring a check nearer.
    if (++drawn_ % kCheckEvery != 0) return std::nullopt;
    return compare();
}

std::optional<std::string> FrameCheck::check(Engine& e) {
    if (!ensureCanvas(e)) return "expected a renderer to check frames with, found " + std::string(SDL_GetError());
    // The result is ignored on purpose: with nothing new to draw, the kept frame is still
    // compared.
    drawComposed(e);
    return compare();
}

bool FrameCheck::ensureCanvas(Engine& e) {
    if (composed_) return true;
    composed_ = SdlCanvas::offscreen(static_cast<int>(Stage::kWidth), static_cast<int>(Stage::kHeight));
    if (!composed_) return false;
    composed_->setComposing(true);
    composed_->cache().setDiskCache(&e.rasterDisk());
    return true;
}

std::optional<std::string> FrameCheck::compare() {
    ++checks_;
    const Image a = composed_->readPixels(), b = composed_->redrawnWhole();
    std::size_t differ = 0;
    int firstX = -1, firstY = -1;
    for (std::size_t i = 0; i + 4 <= a.rgba.size() && i + 4 <= b.rgba.size(); i += 4)
        if (std::memcmp(&a.rgba[i], &b.rgba[i], 4) != 0) {
            if (differ++ == 0) {
                // With a width of 800, byte offset 6412 is pixel 1603, which gives x 3, y 2.
                firstX = static_cast<int>(i / 4) % a.width;
                firstY = static_cast<int>(i / 4) / a.width;
            }
        }
    if (differ == 0) return std::nullopt;
    return "expected the frame drawn from its changes to match a whole redraw, found " + std::to_string(differ) +
           " pixels differ (the first at " + std::to_string(firstX) + ", " + std::to_string(firstY) + ")";
}

}  // namespace eng::script
