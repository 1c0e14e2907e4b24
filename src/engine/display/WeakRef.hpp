#pragma once
#include <cstddef>
#include <memory>

namespace eng {

// A non-owning reference to an element (or any event dispatcher) that reads as null once the
// element is gone, so a screen holding one can never reach freed memory. The tree owns its
// elements; screens keep these.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* p) : p_(p), life_(p != nullptr ? p->lifetime() : std::weak_ptr<char>{}) {}  // NOLINT: a pointer is a reference
    WeakRef& operator=(T* p) { return *this = WeakRef(p); }

    [[nodiscard]] T* get() const { return life_.expired() ? nullptr : p_; }
    [[nodiscard]] T* operator->() const { return get(); }
    [[nodiscard]] T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Whether it names this very element (also once either is gone: only addresses meet).
    [[nodiscard]] bool is(const T* p) const { return p_ == p && p != nullptr; }
    void reset() { *this = WeakRef(); }
    // Compared with null it says whether the element is gone (or was never set).
    friend bool operator==(const WeakRef& r, std::nullptr_t) { return r.get() == nullptr; }
    // Compared with an element it says whether it still names that one.
    friend bool operator==(const WeakRef& r, const T* p) { return r.get() == p; }

private:
    T* p_ = nullptr;
    std::weak_ptr<char> life_;
};

}  // namespace eng
