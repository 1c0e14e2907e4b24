#pragma once
#include <cmath>
#include <string>

namespace eng {

class EventDispatcher;

// A named notification. Pointer fields are filled for pointer and touch events only.
struct Event {
    explicit Event(std::string t, bool bubble = true) : type(std::move(t)), bubbles(bubble) {}

    std::string type;
    bool bubbles = true;
    EventDispatcher* target = nullptr;
    EventDispatcher* currentTarget = nullptr;

    double stageX = 0;
    double stageY = 0;
    int touchId = 0;  // 0 for the primary pointer

    double accelX = 0, accelY = 0, accelZ = 0;

    void stopPropagation() { stopped = true; }
    [[nodiscard]] bool propagationStopped() const { return stopped; }

private:
    bool stopped = false;
};

// A reading a real accelerometer can give, in g: numbers, each within 4 g. Anything else
// (a broken sensor, a hostile script) is dropped before the game sees it.
[[nodiscard]] inline bool plausibleAcceleration(double x, double y, double z) {
    constexpr double kMaxG = 4;
    for (const double v : {x, y, z})
        if (!std::isfinite(v) || std::abs(v) > kMaxG) return false;
    return true;
}

// Names the engine itself sends. Game notifications are plain strings of their own.
namespace events {
inline constexpr const char* MouseDown = "mouseDown";
inline constexpr const char* MouseUp = "mouseUp";
inline constexpr const char* Click = "click";
inline constexpr const char* ReleaseOutside = "releaseOutside";
inline constexpr const char* MouseMove = "mouseMove";
inline constexpr const char* RollOver = "rollOver";
inline constexpr const char* RollOut = "rollOut";
inline constexpr const char* TouchBegin = "touchBegin";
inline constexpr const char* TouchMove = "touchMove";
inline constexpr const char* TouchEnd = "touchEnd";
inline constexpr const char* BackKey = "backKey";
inline constexpr const char* Activate = "activate";
inline constexpr const char* Deactivate = "deactivate";
inline constexpr const char* Accelerometer = "accelerometer";
inline constexpr const char* Complete = "complete";
}  // namespace events

}  // namespace eng
