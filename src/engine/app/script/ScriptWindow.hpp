#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/app/WindowFrames.hpp"
#include "engine/render/SdlCanvas.hpp"
#include "engine/render/SdlHandles.hpp"

namespace eng {
class Engine;
}

namespace eng::script {

// Shows a script's run in a real window, every frame drawn as the window loop draws it
// (only what changed, the window's own events handled), while the script keeps its virtual
// clock: a whole scripted play can be watched, or its memory measured with a display's
// renderer and textures, without a person's clicks.
class ScriptWindow {
public:
    ScriptWindow() = default;
    ~ScriptWindow();
    ScriptWindow(const ScriptWindow&) = delete;
    ScriptWindow& operator=(const ScriptWindow&) = delete;

    // After each frame of the game; a message when there is no window to draw in.
    std::optional<std::string> afterFrame(Engine& engine);
    // The engine goes (a restart): its pictures go with it; the window stays.
    void reset();

private:
    bool ensureCanvas(Engine& engine);

    bool videoUp_ = false;
    WindowPtr window_;
    std::unique_ptr<SdlCanvas> canvas_;
    std::unique_ptr<WindowFrames> frames_;
};

}  // namespace eng::script
