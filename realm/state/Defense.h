// What a city's defense tower holds: scouts, magic flyers and the traps in its slots; and the trap boxes that a
// kingdom's alliance office keeps for it. Other features read these to judge an attack or a scout on the city.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace realm {

struct Scouts {
    int capacity = 0; // bought; the tower's first level gives at least its own
    int assigned = 0; // posted on the tower, no longer standing at home

    void fields(auto& field) {
        field("capacity", capacity);
        field("assigned", assigned);
    }
    bool operator==(const Scouts&) const = default;
};

struct MagicFlyers {
    static constexpr int kNone = 255;

    int level = 0; // of the magic defense; 0 holds none
    int soldierType = kNone;
    int count = 0; // posted on the tower, no longer standing at home

    void fields(auto& field) {
        field("level", level);
        field("soldierType", soldierType);
        field("count", count);
    }
    bool operator==(const MagicFlyers&) const = default;
};

// A trap box that an alliance member gave.
struct ReceivedTrap {
    std::int64_t giver = 0;
    std::string giverName;
    int grade = 0;

    void fields(auto& field) {
        field("giver", giver);
        field("giverName", giverName);
        field("grade", grade);
    }
    bool operator==(const ReceivedTrap&) const = default;
};

struct TrapBoxes {
    std::vector<ReceivedTrap> received;
    int given = 0; // how many this kingdom has given

    void fields(auto& field) {
        field("received", received);
        field("given", given);
    }
    bool operator==(const TrapBoxes&) const = default;
};

} // namespace realm
