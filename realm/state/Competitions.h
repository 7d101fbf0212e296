// The realm's competitions: those it has announced, one after the other from the table R_Competition, and what each
// kingdom and alliance has done in them, counted by the realm from the battles it took in.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

namespace realm {

struct Competition {
    int id = 0;
    int design = 0; // the row of R_Competition that it runs
    std::int64_t displayStart = 0;
    std::int64_t start = 0;
    std::int64_t end = 0;
    std::int64_t displayEnd = 0;  // until then the rewards of an ended competition may be taken
    std::map<int, int> layersWon; // of each dungeon's stock, by every kingdom while it was on

    void fields(auto& field) {
        field("id", id);
        field("design", design);
        field("displayStart", displayStart);
        field("start", start);
        field("end", end);
        field("displayEnd", displayEnd);
        field("layersWon", layersWon);
    }
    bool operator==(const Competition&) const = default;
};

// What a kingdom won for the alliance part while it was a member of one alliance.
struct AllianceWins {
    std::int64_t alliance = 0;
    int count = 0;

    void fields(auto& field) {
        field("alliance", alliance);
        field("count", count);
    }
    bool operator==(const AllianceWins&) const = default;
};

// A kingdom's part in one competition, kept in the kingdom's own row (Kingdom::competitions).
struct CompetitionEntry {
    std::int64_t kingdom = 0;
    int competition = 0;
    std::map<int, int> counts; // by target type, while the competition was on
    bool claimed = false;
    // What counts for an alliance is what the kingdom won while it was its member, wherever it went since.
    std::vector<AllianceWins> forAlliances;
    bool shareTaken = false; // of an alliance's prize: one alliance's only

    void fields(auto& field) {
        field("kingdom", kingdom);
        field("competition", competition);
        field("counts", counts);
        field("claimed", claimed);
        field("forAlliances", forAlliances);
        field("shareTaken", shareTaken);
    }
    bool operator==(const CompetitionEntry&) const = default;
};

// What an alliance keeps for competitions, its two enemies and the competitions whose reward it has shared out, as a
// world saved before each alliance kept them in its own row held them.
struct AllianceRivalry {
    std::int64_t alliance = 0;
    std::vector<std::int64_t> enemies; // two ids, -1 for an empty slot
    std::vector<int> shared;

    void fields(auto& field) {
        field("alliance", alliance);
        field("enemies", enemies);
        field("shared", shared);
    }
    bool operator==(const AllianceRivalry&) const = default;
};

struct CompetitionBook {
    std::vector<Competition> competitions; // in the order they run
    // Read from an older save only, which kept every kingdom's part in the world's own row: at the start each goes to
    // its kingdom's, and that of a kingdom whose row is set aside waits for it (takeOverEntries).
    std::vector<CompetitionEntry> entries;
    // Likewise each alliance's enemies and shared prizes: at the start each goes to its alliance, and those of an
    // alliance that is set aside wait here until it comes back (takeOverRivalries).
    std::vector<AllianceRivalry> rivalries;

    void fields(auto& field) {
        field("competitions", competitions);
        field("entries", entries);
        field("rivalries", rivalries);
    }
    bool operator==(const CompetitionBook&) const = default;
};

// Which kingdoms won for each alliance in each competition, so that an alliance's standing is summed from those alone
// rather than from every kingdom. A kingdom is noted as it first wins for an alliance and stays noted: where a refusal
// gave its win back, it adds nothing to the sum, so the index holds through any give-back. It is built from every
// kingdom when first asked, and again when the world may have been changed from outside. No part of the world.
struct CompetitionWinners {
    std::map<int, std::unordered_map<std::int64_t, std::set<std::int64_t>>> byAlliance; // by competition
    bool built = false;
    std::uint64_t builds = 0; // how many times it was built anew, since the realm started

    bool operator==(const CompetitionWinners&) const { return true; }
};

} // namespace realm
