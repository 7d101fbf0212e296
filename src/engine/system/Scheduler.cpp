/*
 * Calls ticks at their intervals from the seconds that advance() is given. An entry is known by
 * its owner and name. Removing one clears its owner, which also stops it in the copy that
 * advance() is walking.
 */
#include "engine/system/Scheduler.h"

#include "engine/Immortal.h"
#include "engine/Node.h"

#include <cmath>
#include <string>

namespace {

// Lets frames whose times add up to a hair less than the interval still count as due.
constexpr double kTimeTolerance = 1e-5;

} // namespace

// Removal clears the owner; the entry itself goes after the next frame.
struct Scheduler::Entry {
    Weak<Tracked> owner;
    Node* node = nullptr;
    std::string name;
    double interval = 0;
    Tick tick;
    double sinceDue = 0;
    double sinceCall = 0;

    void advance(double seconds) {
        // A node outside the scene gathers no time, so its wait goes on where it stopped.
        if (!owner || (node && !node->isInScene()))
            return;
        sinceDue += seconds;
        sinceCall += seconds;
        if (sinceDue < interval - kTimeTolerance)
            return;
        // A late frame gives one call, not several: with an interval of 0.5 and 1.2 gathered, the
        // tick runs once and 0.2 carries over. An interval of 0 is due every frame.
        sinceDue = interval > 0 && sinceDue > interval ? std::fmod(sinceDue, interval) : 0;
        // The tick may add itself again under its name, which replaces `tick` while it runs; the
        // copy stays whole.
        const Tick running = tick;
        running(static_cast<float>(std::exchange(sinceCall, 0)));
    }
};

Scheduler& scheduler() {
    return immortal<Scheduler>();
}

Scheduler::Entry* Scheduler::find(const Tracked* owner, std::string_view name) const {
    for (const auto& entry : entries_)
        if (entry->owner == owner && entry->name == name)
            return entry.get();
    return nullptr;
}

void Scheduler::add(Tracked* owner, std::string_view name, float interval, Tick tick) {
    Entry* entry = find(owner, name);
    if (!entry)
        entry = entries_.emplace_back(std::make_shared<Entry>()).get();
    // Adding again keeps the time gathered so far, so the wait doesn't start over.
    entry->owner = owner;
    entry->name = name;
    entry->interval = interval;
    entry->tick = std::move(tick);
}

void Scheduler::add(Node* owner, std::string_view name, float interval, Tick tick) {
    add(static_cast<Tracked*>(owner), name, interval, std::move(tick));
    find(owner, name)->node = owner;
}

void Scheduler::remove(const Tracked* owner, std::string_view name) {
    if (Entry* entry = find(owner, name))
        entry->owner.reset();
}

void Scheduler::removeAll(const Tracked* owner) {
    for (const auto& entry : entries_)
        if (entry->owner == owner)
            entry->owner.reset();
}

bool Scheduler::contains(const Tracked* owner, std::string_view name) const {
    // Removed entries have a null owner, which a null argument would match.
    return owner && find(owner, name);
}

void Scheduler::advance(double seconds) {
    // Entries that a tick adds join the list but not this walk, so they start with the next frame.
    const auto due = entries_;
    for (const auto& entry : due)
        entry->advance(seconds);
    std::erase_if(entries_, [](const auto& entry) { return !entry->owner; });
}

void Scheduler::reset() {
    for (const auto& entry : std::exchange(entries_, {}))
        entry->owner.reset();
}
