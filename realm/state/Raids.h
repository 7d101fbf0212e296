// The battles that the realm fought itself: a rival's raid on a player's city, kept for the player's return, for the
// battle's log and for a revenge.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace realm {

struct Raid {
    std::int64_t id = 0;
    std::int64_t attacker = 0; // kingdom
    std::int64_t attackerCity = 0;
    std::int64_t defender = 0; // kingdom
    std::int64_t defenderCity = 0;
    std::int64_t mail = 0; // the defender's mail of it
    std::int64_t time = 0;
    bool attackerWon = false;
    bool revengeOpen = true;
    std::vector<std::string> log; // the battle log's rows, "type|text"

    void fields(auto& field) {
        field("id", id);
        field("attacker", attacker);
        field("attackerCity", attackerCity);
        field("defender", defender);
        field("defenderCity", defenderCity);
        field("mail", mail);
        field("time", time);
        field("attackerWon", attackerWon);
        field("revengeOpen", revengeOpen);
        field("log", log);
    }
    bool operator==(const Raid&) const = default;
};

} // namespace realm
