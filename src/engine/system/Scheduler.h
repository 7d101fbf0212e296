// Calls functions every frame or at an interval, for as long as their owner lives. Nodes use Node::schedule.
#pragma once

#include "engine/Weak.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class Node;

class Scheduler {
public:
    // Gets the seconds since its last call. Called at most once a frame.
    using Tick = std::function<void(float)>;

    // An interval of 0 is every frame. Adding an owner's name again replaces its interval and function.
    void add(Tracked* owner, std::string_view name, float interval, Tick tick);
    // Ticks only while the node is in the scene.
    void add(Node* owner, std::string_view name, float interval, Tick tick);
    void remove(const Tracked* owner, std::string_view name);
    void removeAll(const Tracked* owner);
    bool contains(const Tracked* owner, std::string_view name) const;

    void advance(double seconds);
    void reset();

private:
    struct Entry;
    Entry* find(const Tracked* owner, std::string_view name) const;

    std::vector<std::shared_ptr<Entry>> entries_;
};

Scheduler& scheduler();
