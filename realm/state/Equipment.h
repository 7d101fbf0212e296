// The pieces of equipment that a city keeps, worn by its heroes or lying in its inventory.
#pragma once

#include <cstdint>
#include <vector>

namespace realm {

inline constexpr std::int64_t kNotWorn = -1;

// One of the extra effects a piece shows once it is identified; the design tables say what its type raises.
struct EquipmentBonus {
    int line = 0;
    int type = 0;
    int value = 0;

    void fields(auto& field) {
        field("line", line);
        field("type", type);
        field("value", value);
    }
    bool operator==(const EquipmentBonus&) const = default;
};

// Its stats come from its type's design row; only what the player has done to it is kept.
struct Piece {
    std::int64_t id = 0;
    int type = 0;
    std::int64_t wearer = kNotWorn; // a hero's id
    int grade = 0;                  // 0 to 3, hidden until identified
    int step = 0;                   // of intensification
    bool identified = true;
    int blessing = 0;
    int failCount = 0; // failed intensifications since the last success
    int draws = 0;     // of its chances, so that each is drawn anew and a replay draws the same
    std::vector<EquipmentBonus> bonuses;

    bool isWorn() const { return wearer != kNotWorn; }

    void fields(auto& field) {
        field("id", id);
        field("type", type);
        field("wearer", wearer);
        field("grade", grade);
        field("step", step);
        field("identified", identified);
        field("blessing", blessing);
        field("failCount", failCount);
        field("draws", draws);
        field("bonuses", bonuses);
    }
    bool operator==(const Piece&) const = default;
};

// The set of equipment that a kingdom is lent for a while; it goes on one hero at a time. None while it has no end.
struct Rental {
    std::int64_t start = 0;
    std::int64_t end = 0;
    std::int64_t heroId = kNotWorn;
    std::int64_t cityId = -1;

    bool exists() const { return end != 0; }
    void fields(auto& field) {
        field("start", start);
        field("end", end);
        field("heroId", heroId);
        field("cityId", cityId);
    }
    bool operator==(const Rental&) const = default;
};

} // namespace realm
