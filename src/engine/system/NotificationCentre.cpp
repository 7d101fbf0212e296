/*
 * Keeps the observers in one list and calls the matching handlers inside post(). Entries are
 * shared between the list and the copy that a post walks, so an observer removed by a handler
 * hears nothing more, even from that post.
 */
#include "engine/system/NotificationCentre.h"

#include "engine/Immortal.h"

// A post walks a copy of the list, so removal clears the observer.
struct NotificationCentre::Entry {
    Weak<Tracked> observer;
    std::string name;
    Handler handler;
};

NotificationCentre& notificationCentre() {
    return immortal<NotificationCentre>();
}

void NotificationCentre::observe(Tracked* observer, std::string_view name, Handler handler) {
    stopObserving(observer, name);
    // Cleared entries, and those whose observer is gone, stay in the list until this sweep.
    std::erase_if(entries_, [](const auto& entry) { return !entry->observer; });
    entries_.push_back(std::make_shared<Entry>(Entry{observer, std::string(name), std::move(handler)}));
}

void NotificationCentre::stopObserving(const Tracked* observer, std::string_view name) {
    for (const auto& entry : entries_)
        if (entry->observer == observer && entry->name == name)
            entry->observer.reset();
}

void NotificationCentre::stopObserving(const Tracked* observer) {
    for (const auto& entry : entries_)
        if (entry->observer == observer)
            entry->observer.reset();
}

void NotificationCentre::post(std::string_view name, std::string_view text, RefObject* sender) {
    const Notification notification{std::string(name), std::string(text), sender};
    // The copy also lets a handler observe: the new entry is first heard at the next post.
    for (const auto& entry : std::vector(entries_))
        if (entry->observer && entry->name == notification.name)
            entry->handler(notification);
}

void NotificationCentre::reset() {
    for (const auto& entry : std::exchange(entries_, {}))
        entry->observer.reset();
}
