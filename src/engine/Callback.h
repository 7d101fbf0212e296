// A function with a weak target: calling it does nothing once the target is gone.
//
//     {this, &Shop::selectorBuy}       void selectorBuy(), or void selectorBuy(AnyNodeClass* sender)
//     {this, [this, id] { buy(id); }}  the lambda may take the sender too, as a Node*
#pragma once

#include "engine/Ref.h"

#include <functional>
#include <type_traits>

class Node;

class NodeCallback {
public:
    NodeCallback() = default;
    NodeCallback(std::nullptr_t) {}

    template <class Target, class Result, class Class>
    NodeCallback(Target* target, Result (Class::*method)())
        : NodeCallback(target, [target, method] { (target->*method)(); }) {}

    // A sender of another class than the method asks for arrives as null.
    template <class Target, class Result, class Class, class Sender>
    NodeCallback(Target* target, Result (Class::*method)(Sender*))
        : NodeCallback(target, [target, method](Node* sender) { (target->*method)(dynamic_cast<Sender*>(sender)); }) {}

    template <class Function>
        requires std::is_invocable_v<Function&> || std::is_invocable_v<Function&, Node*>
    NodeCallback(Tracked* target, Function function) : target_(target), function_(withSender(std::move(function))) {}

    // For a function that touches nothing which could go away before it is called.
    template <class Function>
    static NodeCallback untargeted(Function function) {
        NodeCallback callback(nullptr, std::move(function));
        callback.needsTarget_ = false;
        return callback;
    }

    // Runs a copy, so the function may replace or destroy this callback.
    void operator()(Node* sender = nullptr) const;
    // Whether a call would do anything.
    explicit operator bool() const { return function_ && (target_ || !needsTarget_); }
    Tracked* target() const { return target_.get(); }

private:
    template <class Function>
    static std::function<void(Node*)> withSender(Function function) {
        if constexpr (std::is_invocable_v<Function&, Node*>)
            return function;
        else
            return [function = std::move(function)](Node*) mutable { function(); };
    }

    Weak<Tracked> target_;
    std::function<void(Node*)> function_;
    bool needsTarget_ = true;
};

// What a menu item calls when it is activated; the sender is the item.
using MenuHandler = NodeCallback;
