// The node or record that a button stands for. It is not owned, and reads null once it is gone.
#pragma once

#include "engine/Ref.h"

#include <type_traits>
#include <typeinfo>

class ButtonInfo {
public:
    ButtonInfo() = default;
    ButtonInfo(std::nullptr_t) {}

    template <class T>
        requires std::is_base_of_v<Tracked, T>
    ButtonInfo(T* object) : object_(object), attachedAs_(&typeid(T)) {
        if (object)
            ownType_ = &typeid(*object);
        isCounted_ = std::is_base_of_v<RefObject, T>;
    }

    // Null for another kind of object. A node is found as any of its classes; a record as its own class or as the
    // class it was attached as.
    template <class T>
    T* as() const {
        if (!object_)
            return nullptr;
        if constexpr (std::is_base_of_v<RefObject, T>)
            return isCounted_ ? dynamic_cast<T*>(static_cast<RefObject*>(object_.get())) : nullptr;
        else
            return typeid(T) == *attachedAs_ || typeid(T) == *ownType_ ? static_cast<T*>(object_.get()) : nullptr;
    }

    explicit operator bool() const { return static_cast<bool>(object_); }

private:
    Weak<Tracked> object_;
    const std::type_info* attachedAs_ = nullptr;
    const std::type_info* ownType_ = nullptr;
    bool isCounted_ = false;
};

// The part of both kinds of menu item that carries the information.
class ButtonInfoHolder {
public:
    void setButtonInfo(const ButtonInfo& info) { info_ = info; }
    const ButtonInfo& getButtonInfo() const { return info_; }

protected:
    ~ButtonInfoHolder() = default;

private:
    ButtonInfo info_;
};

// What a handler's sender carries; nothing for a null sender or one that is no toolkit item.
ButtonInfo buttonInfoOf(const RefObject* sender);

template <class T>
T* buttonInfoOf(const RefObject* sender) {
    return buttonInfoOf(sender).as<T>();
}

// The tag of a handler's sender, or -1 when it is no node.
int tagOf(const RefObject* sender);
