// Weak<T>: a pointer that reads null once its node or record is gone. Game thread only.
#pragma once

#include <cstddef>

class WeakLink;

// Base of everything that a Weak may point at. A copy is a new object that nobody watches yet.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) noexcept {}
    Tracked& operator=(const Tracked&) noexcept { return *this; } // NOLINT(bugprone-unhandled-self-assignment)

protected:
    ~Tracked() { expireWeakPointers(); }

    // For an owner that is about to destroy the object: its destructors then meet no pointer back to it.
    void expireWeakPointers() const noexcept;

private:
    friend class WeakLink;
    mutable WeakLink* watchers_ = nullptr;
};

// The untyped half of Weak: a link in the target's list of watchers, so watching allocates nothing.
class WeakLink {
protected:
    WeakLink() = default;
    WeakLink(const WeakLink& other) noexcept { watch(other.target_); }
    WeakLink& operator=(const WeakLink& other) noexcept { // NOLINT(bugprone-unhandled-self-assignment)
        watch(other.target_);
        return *this;
    }
    ~WeakLink() { watch(nullptr); }

    void watch(const Tracked* target) noexcept;
    Tracked* target() const noexcept { return const_cast<Tracked*>(target_); }

private:
    friend class Tracked;
    const Tracked* target_ = nullptr;
    WeakLink* previous_ = nullptr;
    WeakLink* next_ = nullptr;
};

// T may be incomplete wherever the pointer is only stored, copied or reset.
template <class T>
class Weak : private WeakLink {
public:
    Weak() = default;
    Weak(std::nullptr_t) noexcept {}
    Weak(T* object) noexcept { watch(object); }

    T* get() const noexcept { return static_cast<T*>(target()); }
    T* operator->() const noexcept { return get(); }
    T& operator*() const noexcept { return *get(); }
    operator T*() const noexcept { return get(); }
    explicit operator bool() const noexcept { return target() != nullptr; }

    void reset() noexcept { watch(nullptr); }
};
