#pragma once
#include <functional>

#include "engine/display/WeakRef.hpp"
#include "engine/event/EventDispatcher.hpp"

namespace eng {
class Clip;
}

namespace game {

// Turns a display element into a button that acts at the moment it is pressed. The wrapper
// holds the listeners: whoever wraps an element keeps the wrapper as a member, so the owner's
// destruction (or removeAll()) detaches what it would call. It may outlive its element.
// Wrapping the same element with the same action key again adds nothing: a press still runs
// the action once, and only the first wrapper holds the listeners.
class ButtonClass {
public:
    ButtonClass(eng::Clip& element, std::function<void()> action, bool butBol = true,
                bool glowBol = true, const void* actionKey = nullptr);
    ButtonClass(const ButtonClass&) = delete;
    ButtonClass& operator=(const ButtonClass&) = delete;
    ButtonClass(ButtonClass&&) noexcept = default;
    ButtonClass& operator=(ButtonClass&& o) noexcept;
    ~ButtonClass();

    // Stops reacting to over, out and press, and stops showing the element as a button.
    void removeAll();

    [[nodiscard]] bool butBol() const { return _butBol; }
    [[nodiscard]] bool glowBol() const { return _glowBol; }

private:
    eng::WeakRef<eng::Clip> element_;
    eng::ListenerToken press_;
    eng::ListenerToken over_;
    eng::ListenerToken out_;
    bool _butBol;
    bool _glowBol;
};

}  // namespace game
