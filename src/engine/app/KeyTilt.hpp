#pragma once
// The arrow keys as a stand-in accelerometer on a device without one. A held key tilts the
// device at a steady angle; a key let go at once still tilts it for a short while, so a quick
// tap steers a game by a useful step instead of by nothing (a press and its release often come
// in the same batch of window events, before a single frame has run).
#include <optional>

namespace eng {

class KeyTilt {
public:
    // The tilt of a held key, in g (a game that steers by 70 points per g per frame moves
    // about 20 points a frame: across a 350-point range in about a third of a second).
    static constexpr double kHeldG = 0.3;
    // The least time a key tilts for, however short the press: two or three frames at 55 fps,
    // so a tap steps about 50 points, a lane of the catch game.
    static constexpr double kTapMs = 50;

    enum class Key { Left, Right, Up, Down };

    void press(Key k, double nowMs);
    void release(Key k, double nowMs);
    // The reading to send now when it differs from the last one handed out, else nothing.
    [[nodiscard]] std::optional<double> changedX(double nowMs) { return changed(x_, sentX_, nowMs); }
    [[nodiscard]] std::optional<double> changedY(double nowMs) { return changed(y_, sentY_, nowMs); }
    // Both axes' readings at this moment.
    [[nodiscard]] double x(double nowMs) const { return x_.at(nowMs); }
    [[nodiscard]] double y(double nowMs) const { return y_.at(nowMs); }

private:
    // One axis: the key that tilts it (the latest one pressed wins) and how long it holds.
    struct Axis {
        double g = 0;
        double downMs = 0;
        bool held = false;
        std::optional<Key> key;
        [[nodiscard]] double at(double nowMs) const;
    };
    [[nodiscard]] static std::optional<double> changed(const Axis& a, double& sent, double nowMs);
    Axis& axisOf(Key k) { return k == Key::Left || k == Key::Right ? x_ : y_; }

    Axis x_;
    Axis y_;
    double sentX_ = 0;
    double sentY_ = 0;
};

}  // namespace eng
