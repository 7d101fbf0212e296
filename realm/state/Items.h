// What the realm remembers of items at work: the buffs running in a city.
#pragma once

#include <cstdint>

namespace realm {

struct Buff {
    int type = 0;
    std::int64_t start = 0;
    std::int64_t end = 0;
    int value = 0; // per cent

    void fields(auto& field) {
        field("type", type);
        field("start", start);
        field("end", end);
        field("value", value);
    }
    bool operator==(const Buff&) const = default;
};

} // namespace realm
