#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/Event.hpp"

namespace eng {

class EventDispatcher;

// Removes its listener when destroyed, so an object that is gone can never be called back.
// A token outliving its dispatcher is harmless: it notices the dispatcher is gone.
class ListenerToken {
public:
    ListenerToken() = default;
    ListenerToken(const ListenerToken&) = delete;
    ListenerToken& operator=(const ListenerToken&) = delete;
    ListenerToken(ListenerToken&& o) noexcept;
    ListenerToken& operator=(ListenerToken&& o) noexcept;
    ~ListenerToken();

    void reset();
    [[nodiscard]] bool active() const;

private:
    friend class EventDispatcher;
    ListenerToken(EventDispatcher* d, std::weak_ptr<char> life, std::uint64_t id)
        : dispatcher_(d), life_(std::move(life)), id_(id) {}
    EventDispatcher* dispatcher_ = nullptr;
    std::weak_ptr<char> life_;
    std::uint64_t id_ = 0;
};

// Listeners by name, with bubbling along a parent chain that is captured before any listener
// runs. A listener removed during a dispatch is not called again; one added during a dispatch
// first hears the next one. Adding the same (type, key) twice keeps the first.
class EventDispatcher {
public:
    using Callback = std::function<void(Event&)>;

    EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    // `key` identifies the listener for duplicate adds and for off(); nullptr = always new.
    [[nodiscard]] ListenerToken on(std::string type, Callback cb, const void* key = nullptr);
    // Listens for the lifetime of the dispatcher (or until off() with the same key).
    void listen(std::string type, Callback cb, const void* key);
    void off(std::string_view type, const void* key);
    [[nodiscard]] bool hasListener(std::string_view type) const;

    // Fires on this object, then (if the event bubbles) on each parent of the captured chain.
    void dispatch(Event& e);
    void dispatch(std::string type, bool bubbles = true);

    // Weak handle telling whether this object still exists.
    [[nodiscard]] std::weak_ptr<char> lifetime() const { return life_; }

protected:
    // From here on the object counts as gone for every weak handle and token, though its
    // destructor is still running (a parent says so before its children go).
    void endLifetime() { life_.reset(); }

    // The next object an event bubbles to; display elements answer their parent.
    [[nodiscard]] virtual EventDispatcher* bubbleParent() const { return nullptr; }

private:
    friend class ListenerToken;
    struct Entry {
        std::uint64_t id;
        std::string type;
        const void* key;
        Callback fn;
        bool removed = false;
    };
    void removeById(std::uint64_t id);
    // Listeners with ids from `limit` on were added after the dispatch began: not called.
    void fire(Event& e, const std::weak_ptr<char>& self, std::uint64_t limit);

    std::vector<std::shared_ptr<Entry>> entries_;
    std::shared_ptr<char> life_;
    std::uint64_t nextId_ = 1;
};

}  // namespace eng
