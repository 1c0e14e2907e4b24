#include "engine/app/KeyTilt.hpp"

namespace eng {

namespace {

// Left and up tilt the device so that it reads positive on that axis.
double signOf(KeyTilt::Key k) { return k == KeyTilt::Key::Left || k == KeyTilt::Key::Up ? 1.0 : -1.0; }

}  // namespace

double KeyTilt::Axis::at(double nowMs) const {
    if (!key) return 0;
    if (held || nowMs < downMs + kTapMs) return g;
    return 0;
}

void KeyTilt::press(Key k, double nowMs) {
    Axis& a = axisOf(k);
    // A key's own auto-repeat is not a new press: the tap's clock keeps running.
    if (a.key == k && a.held) return;
    a.key = k;
    a.g = signOf(k) * kHeldG;
    a.downMs = nowMs;
    a.held = true;
}

void KeyTilt::release(Key k, double /*nowMs*/) {
    Axis& a = axisOf(k);
    // Letting go of a key that an opposite one has since replaced changes nothing.
    if (a.key == k) a.held = false;
}

std::optional<double> KeyTilt::changed(const Axis& a, double& sent, double nowMs) {
    const double now = a.at(nowMs);
    if (now == sent) return std::nullopt;
    sent = now;
    return now;
}

}  // namespace eng
