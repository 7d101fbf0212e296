// How far a kingdom has taken each research, and the level its research centre is working on.
#pragma once

#include <cstdint>

namespace realm {

struct Research {
    int id = 0;
    int level = 0;        // the highest level completed
    bool running = false; // the next level has been started and not yet completed
    std::int64_t start = 0;
    std::int64_t end = 0;

    void fields(auto& field) {
        field("id", id);
        field("level", level);
        field("running", running);
        field("start", start);
        field("end", end);
    }
    bool operator==(const Research&) const = default;
};

} // namespace realm
