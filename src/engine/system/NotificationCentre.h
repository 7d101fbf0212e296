// Named notifications, delivered at once and in order of observing. An observer that is gone hears nothing.
#pragma once

#include "engine/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Notification {
    std::string name;
    std::string text;
    RefObject* sender = nullptr;
};

class NotificationCentre {
public:
    using Handler = std::function<void(const Notification&)>;

    // An observer has one handler for a name: observing again replaces it.
    void observe(Tracked* observer, std::string_view name, Handler handler);
    template <class Observer, class Class>
    void observe(Observer* observer, std::string_view name, void (Class::*method)(const Notification&)) {
        observe(observer, name, [observer, method](const Notification& note) { (observer->*method)(note); });
    }
    void stopObserving(const Tracked* observer, std::string_view name);
    void stopObserving(const Tracked* observer);

    void post(std::string_view name, std::string_view text = {}, RefObject* sender = nullptr);
    void reset();

private:
    struct Entry;
    std::vector<std::shared_ptr<Entry>> entries_;
};

NotificationCentre& notificationCentre();
