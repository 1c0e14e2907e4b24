#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/render/SdlCanvas.hpp"

namespace eng {
class Engine;
}

namespace eng::script {

// Draws every frame of a headless run as a window draws it (only what changed, onto a kept
// frame), and checks that what it shows is, to the pixel, what a whole redraw of the same
// frame with the same pictures shows: at every screenshot and every few drawn frames.
class FrameCheck {
public:
    static constexpr int kCheckEvery = 25;

    // After each frame of the game; a message when the check failed.
    std::optional<std::string> afterFrame(Engine& engine);
    // Now (at a screenshot).
    std::optional<std::string> check(Engine& engine);
    // The engine goes (a restart): its pictures go with it.
    void reset();

    [[nodiscard]] int checks() const { return checks_; }

private:
    bool ensureCanvas(Engine& engine);
    bool drawComposed(Engine& engine);
    std::optional<std::string> compare();

    std::unique_ptr<SdlCanvas> composed_;
    int drawn_ = 0;
    int checks_ = 0;
};

}  // namespace eng::script
