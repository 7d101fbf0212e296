// "Call it if it is there": the one line behind every forwarder to a layer or a popup.
//
//     callIf(hud_, &UILayer::refreshRanking, tab, page);
//     return callIf(getUIFullPopup(), &UI_FullPopupManageHero::isTroopMode);
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

// The target is a pointer, a Weak or a PopupSlot. When it is absent, or not of the class that declares the operation,
// nothing happens and the result is null, 0, false or the zero point.
template <class Target, class Operation, class Class, class... Args>
auto callIf(const Target& target, Operation Class::*operation, Args&&... args) {
    using Result = std::decay_t<std::invoke_result_t<Operation Class::*, Class*, Args...>>;
    Class* object = nullptr;
    if constexpr (std::is_pointer_v<Target>)
        object = dynamic_cast<Class*>(target);
    else
        object = dynamic_cast<Class*>(target.get());
    if (!object)
        return Result();
    return static_cast<Result>(std::invoke(operation, object, std::forward<Args>(args)...));
}
