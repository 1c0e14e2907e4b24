#pragma once
// The task list pop-up `taskMc`: the next three released tasks, the current one highlighted with
// its progress, the others as they will start. It drops in from above, then its close button
// answers; closing slides it back up and says `closeTask` (bubbling) on itself, and its opener
// removes it. It covers the whole stage, so nothing under it answers while it is up; its rows
// only show.
#include <string>

#include "engine/event/EventDispatcher.hpp"
#include "engine/library/Clip.hpp"
#include "engine/time/TimeRunner.hpp"

namespace eng {
class Engine;
}  // namespace eng

namespace game {

class VarClass;

class taskBarClass : public eng::Clip {
public:
    static constexpr const char* CloseTask = "closeTask";
    static constexpr const char* kArt = "tasks";
    static constexpr int kRows = 3;
    static constexpr double kHiddenY = -600;
    static constexpr double kInS = 1.0;
    static constexpr double kOutS = 0.5;

    // `tutorial`: its own arrow points at the close button once it has dropped in.
    taskBarClass(eng::Engine& engine, VarClass& vars, bool tutorial);
    ~taskBarClass() override;

    // What tests and the driver may look at.
    [[nodiscard]] bool closeLive() const { return close_.active(); }
    [[nodiscard]] bool closing() const { return closing_; }

private:
    void fillRows();
    void arrived();
    void close();

    eng::Engine& engine_;
    VarClass& vars_;
    bool tutorial_;
    bool closing_ = false;
    eng::TaskToken slide_;
    eng::ListenerToken close_;
};

}  // namespace game
