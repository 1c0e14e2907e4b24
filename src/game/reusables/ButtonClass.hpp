#pragma once
#include "engine/display/WeakRef.hpp"
#include <functional>
#include <memory>

namespace eng {
class Clip;
}

namespace game {

// Turns a display element into a button that acts at the moment it is pressed. The listeners
// live on the element itself until removeAll(), so the wrapper object may go at any time.
// Wrapping the same element with the same action key again adds nothing: a press still runs
// the action once.
class ButtonClass {
public:
    ButtonClass(eng::Clip& element, std::function<void()> action, bool butBol = true,
                bool glowBol = true, const void* actionKey = nullptr);

    // Stops reacting to over, out and press, and stops showing the element as a button.
    void removeAll();
    // The same for any element wrapped with that key (the element's own address by default).
    static void removeAll(eng::Clip& element, const void* actionKey = nullptr);

    [[nodiscard]] bool butBol() const { return _butBol; }
    [[nodiscard]] bool glowBol() const { return _glowBol; }

private:
    eng::WeakRef<eng::Clip> element_;
    const void* key_;
    bool _butBol;
    bool _glowBol;
};

}  // namespace game
