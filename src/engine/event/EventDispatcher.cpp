/*
 * Delivers events to listeners that may add or remove listeners, or destroy dispatchers, while a
 * dispatch runs. Three things make that work: entries are shared and flagged when removed, life_
 * expires with its dispatcher, and ids only grow, so late additions can be told apart. Tokens use
 * the same life_ to unsubscribe only while the dispatcher exists.
 */
#include "engine/event/EventDispatcher.hpp"

#include <algorithm>

namespace eng {

ListenerToken::ListenerToken(ListenerToken&& o) noexcept
    : dispatcher_(o.dispatcher_), life_(std::move(o.life_)), id_(o.id_) {
    // Emptied so that the source's destructor does not remove the listener now held here.
    o.dispatcher_ = nullptr;
    o.id_ = 0;
}

ListenerToken& ListenerToken::operator=(ListenerToken&& o) noexcept {
    if (this != &o) {
        reset();
        dispatcher_ = o.dispatcher_;
        life_ = std::move(o.life_);
        id_ = o.id_;
        o.dispatcher_ = nullptr;
        o.id_ = 0;
    }
    return *this;
}

ListenerToken::~ListenerToken() { reset(); }

void ListenerToken::reset() {
    if (dispatcher_ != nullptr && !life_.expired()) dispatcher_->removeById(id_);
    dispatcher_ = nullptr;
    life_.reset();
    id_ = 0;
}

bool ListenerToken::active() const { return dispatcher_ != nullptr && !life_.expired(); }

EventDispatcher::EventDispatcher() : life_(std::make_shared<char>(0)) {}

EventDispatcher::~EventDispatcher() {
    // A dispatch still running on this object's listeners must see them as gone.
    for (auto& e : entries_) e->removed = true;
}

ListenerToken EventDispatcher::on(std::string type, Callback cb, const void* key) {
    // With a key, a second listener for the same type and key is refused: the first callback stays
    // and the token comes back empty. Without one, duplicates are allowed.
    if (key != nullptr) {
        for (const auto& e : entries_)
            if (!e->removed && e->key == key && e->type == type) return {};
    }
    const auto id = nextId_++;
    entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(type), key, std::move(cb)}));
    return ListenerToken(this, life_, id);
}

void EventDispatcher::listen(std::string type, Callback cb, const void* key) {
    auto token = on(std::move(type), std::move(cb), key);
    // The listener stays until off(); dropping the token must not remove it.
    token.dispatcher_ = nullptr;
}

// A null key removes every keyless listener of that type, those held by tokens included.
void EventDispatcher::off(std::string_view type, const void* key) {
    std::erase_if(entries_, [&](const std::shared_ptr<Entry>& e) {
        if (e->key == key && e->type == type) {
            // Erasing is not enough: a running fire() holds its own snapshot and checks this flag.
            e->removed = true;
            return true;
        }
        return false;
    });
}

bool EventDispatcher::hasListener(std::string_view type) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return !e->removed && e->type == type; });
}

void EventDispatcher::removeById(std::uint64_t id) {
    std::erase_if(entries_, [&](const std::shared_ptr<Entry>& e) {
        if (e->id == id) {
            e->removed = true;
            return true;
        }
        return false;
    });
}

// Entries with ids from `limit` on were added after the dispatch began: with limit 5, listener 5
// waits for the next event.
void EventDispatcher::fire(Event& e, const std::weak_ptr<char>& self, std::uint64_t limit) {
    std::vector<std::shared_ptr<Entry>> snapshot;
    for (const auto& entry : entries_)
        if (entry->type == e.type && entry->id < limit) snapshot.push_back(entry);
    for (const auto& entry : snapshot) {
        // A callback may have destroyed this dispatcher, so from here on only locals and the
        // caller's `self` are touched.
        if (self.expired()) return;
        if (entry->removed) continue;
        entry->fn(e);
    }
}

void EventDispatcher::dispatch(Event& e) {
    struct Link {
        EventDispatcher* node;
        std::weak_ptr<char> life;
        std::uint64_t limit;
    };
    // The route is fixed before any listener runs, so moving nodes about meanwhile does not alter
    // it.
    std::vector<Link> chain;
    chain.push_back({this, life_, nextId_});
    if (e.bubbles)
        for (auto* p = bubbleParent(); p != nullptr; p = p->bubbleParent())
            chain.push_back({p, p->life_, p->nextId_});
    e.target = this;
    for (const auto& link : chain) {
        if (link.life.expired()) continue;
        e.currentTarget = link.node;
        link.node->fire(e, link.life, link.limit);
        // Checked between nodes only: the current node's remaining listeners still run after
        // stopPropagation().
        if (e.propagationStopped()) break;
    }
}

void EventDispatcher::dispatch(std::string type, bool bubbles) {
    Event e(std::move(type), bubbles);
    dispatch(e);
}

}  // namespace eng
