// The realm's alliances: those its rivals keep, grown once from the realm's seed, and those that players found. A
// kingdom belongs to at most one; which one is read from the members, never kept twice.
#pragma once

#include "realm/state/StableList.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace realm {

struct AllianceMember {
    std::int64_t kingdom = 0;
    bool manager = false; // the leader is one too
    std::int64_t joined = 0;

    void fields(auto& field) {
        field("kingdom", kingdom);
        field("manager", manager);
        field("joined", joined);
    }
    bool operator==(const AllianceMember&) const = default;
};

// A kingdom waiting for an answer: one that applied, or one that the alliance invited.
struct AllianceCall {
    std::int64_t kingdom = 0;
    // On a waiting list: shown to the managers since then, or waiting its turn since then.
    std::int64_t at = 0;
    // One that applied to a full waiting list waits its turn behind those shown, in the order they came; so does one
    // shown that gave way to it, which comes back only to a place whose turn ends after it gave way.
    bool waitsItsTurn = false;
    bool gaveWay = false;

    void fields(auto& field) {
        field("kingdom", kingdom);
        field("at", at);
        field("waitsItsTurn", waitsItsTurn);
        field("gaveWay", gaveWay);
    }
    bool operator==(const AllianceCall&) const = default;
};

// The draw behind a rival's answer to a player's kingdom: to its alliances' invitations, or to its applications. Kept
// with the kingdom once drawn, since the key that drew it may be another after a restart, and a rival that declined
// would otherwise come round with it.
struct KeptAnswer {
    int kind = 0;           // a DrawKind
    std::int64_t about = 0; // the rival invited, or the alliance applied to
    std::uint64_t drawn = 0;

    void fields(auto& field) {
        field("kind", kind);
        field("about", about);
        field("drawn", drawn);
    }
    bool operator==(const KeptAnswer&) const = default;
};

// The flag's two parts before one is chosen.
constexpr int kNoFlagChosen = -2;

struct Alliance {
    std::int64_t id = 0;
    int zone = 0;
    std::string name;
    std::string description;
    int flagEmblem = kNoFlagChosen;
    int flagColour = kNoFlagChosen;
    std::int64_t leader = 0;
    // Who founded it, whoever leads it since; 0 in one kept from before it was noted.
    std::int64_t founder = 0;
    bool admitsFreely = false; // its managers take whoever applies, in their own time
    std::int64_t founded = 0;
    std::vector<AllianceMember> members; // the leader first
    std::vector<AllianceCall> applicants;
    std::vector<AllianceCall> invitations;
    // Applicants lately turned away, and when: rejected by a manager, or in an older save pushed off the full waiting
    // list. They wait before they apply again.
    std::vector<AllianceCall> pushedOff;
    bool rivalsApplied = false;    // a player's alliance hears from the unallied rivals once
    std::int64_t stirredUntil = 0; // the rivals have come and gone up to this time
    // Its two enemies in the competitions, -1 for an empty slot; none before it chose them.
    std::vector<std::int64_t> enemies;
    // The competitions whose prize it shared out; one of a competition that is past goes as it shares the next.
    std::vector<int> sharedPrizes;

    void fields(auto& field) {
        field("id", id);
        field("zone", zone);
        field("name", name);
        field("description", description);
        field("flagEmblem", flagEmblem);
        field("flagColour", flagColour);
        field("leader", leader);
        field("founder", founder);
        field("admitsFreely", admitsFreely);
        field("founded", founded);
        field("members", members);
        field("applicants", applicants);
        field("invitations", invitations);
        field("pushedOff", pushedOff);
        field("rivalsApplied", rivalsApplied);
        field("stirredUntil", stirredUntil);
        field("enemies", enemies);
        field("sharedPrizes", sharedPrizes);
    }
    bool operator==(const Alliance&) const = default;
};

// Two alliances may not bear one name, nor names that differ only in the case of their letters.
inline char inSmallLetters(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}
inline bool sameAllianceName(std::string_view one, std::string_view other) {
    return std::ranges::equal(one, other, {}, inSmallLetters, inSmallLetters);
}
inline std::string allianceNameKey(std::string_view name) {
    std::string key(name);
    std::ranges::transform(key, key.begin(), inSmallLetters);
    return key;
}

// When a kingdom last left an alliance, as a world saved before each kingdom kept it for itself held it.
struct AllianceLeaving {
    std::int64_t kingdom = 0;
    std::int64_t at = 0;

    void fields(auto& field) {
        field("kingdom", kingdom);
        field("at", at);
    }
    bool operator==(const AllianceLeaving&) const = default;
};

struct AllianceBook {
    bool seeded = false;
    // Each held on its own, so that one that ends moves none of the others.
    StableList<Alliance> alliances;
    // Read from an older save only: at the start they go to the kingdoms, whose rows a damaged world row does not
    // take along (takeOverLeavings).
    std::vector<AllianceLeaving> leavings;
    // Whose time the realm's clock passes next, so that the round goes on where it stood after a restart; 0: the
    // first's.
    std::int64_t passesNext = 0;

    void fields(auto& field) {
        field("seeded", seeded);
        field("alliances", alliances);
        field("leavings", leavings);
        field("passesNext", passesNext);
    }
    bool operator==(const AllianceBook&) const = default;
};

} // namespace realm
