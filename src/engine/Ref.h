// Counted objects: Ref<T> owns one, make<T>() creates one that lives at least to the end of the frame.
#pragma once

#include "engine/Weak.h"

#include <cstddef>
#include <type_traits>
#include <utility>

class RefObject : public Tracked {
public:
    RefObject() = default;
    RefObject(const RefObject&) = delete;
    RefObject& operator=(const RefObject&) = delete;
    virtual ~RefObject() = default;

    int ownerCount() const { return owners_; }

private:
    template <class T>
    friend class Ref;

    void addOwner() noexcept { ++owners_; }
    void dropOwner() noexcept;

    int owners_ = 0;
};

// T may be incomplete wherever the pointer is only stored, copied or reset.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) noexcept {}
    Ref(T* object) noexcept : object_(object) { acquire(); }
    Ref(const Ref& other) noexcept : object_(other.object_) { acquire(); }
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~Ref() { reset(); }

    T* get() const noexcept { return static_cast<T*>(object_); }
    T* operator->() const noexcept { return get(); }
    T& operator*() const noexcept { return *get(); }
    operator T*() const noexcept { return get(); }
    explicit operator bool() const noexcept { return object_ != nullptr; }

    void reset() noexcept {
        if (RefObject* object = std::exchange(object_, nullptr))
            object->dropOwner();
    }

private:
    void acquire() noexcept {
        if (object_)
            object_->addOwner();
    }

    RefObject* object_ = nullptr;
};

// Owns the object until releaseFrameObjects(), which the director calls after each frame.
void keepForFrame(RefObject* object);
void releaseFrameObjects();

template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    keepForFrame(object);
    return object;
}

// Two-step creation: makes the object, then runs its initialiser with the arguments.
template <class T, class... Params>
T* makeInit(void (T::*init)(Params...), std::type_identity_t<Params>... args) {
    T* object = make<T>();
    (object->*init)(std::forward<Params>(args)...);
    return object;
}

// The same for an initialiser that may refuse: null when it does.
template <class T, class... Params>
T* makeInit(bool (T::*init)(Params...), std::type_identity_t<Params>... args) {
    T* object = make<T>();
    return (object->*init)(std::forward<Params>(args)...) ? object : nullptr;
}
