// What the realm remembers of heroes beyond their place in a city: their skills, and the heroes on offer in a hall
// of heroes or to the whole kingdom.
#pragma once

#include "wire/SFSArray.h"

#include <cstdint>
#include <string>
#include <vector>

namespace realm {

struct HeroSkill {
    int type = 0;
    int value = 0;
    int grade = 0;

    void fields(auto& field) {
        field("type", type);
        field("value", value);
        field("grade", grade);
    }
    bool operator==(const HeroSkill&) const = default;
};

// What the hero's last stay in a time dungeon was drawn to give, and for which stay: one sent in again as he was is
// given it again, whatever key the realm has drawn since.
struct DrawnStay {
    int hours = 0;
    int level = 0;
    int experience = -1; // the hero's as he went in; none drawn yet
    int gives = 0;

    void fields(auto& field) {
        field("hours", hours);
        field("level", level);
        field("experience", experience);
        field("gives", gives);
    }
    bool operator==(const DrawnStay&) const = default;
};

// The battle that a hero's last query opened, which its submit must then be of: a city, a dungeon's type, a land or
// a dungeon of the isle. The realm takes its own run into the world as the query draws it; the submit only confirms
// it. A dungeon run stays with the hero from layer to layer until it leaves.
struct HeroBattle {
    enum Kind { None, City, Dungeon, Land, Isle };
    int kind = None;
    std::int64_t target = -1;
    int stage = 0;             // the dungeon's layer
    bool open = false;         // drawn, and not yet confirmed by a submit
    bool taken = false;        // the run is in the world; a battle that an older realm drew waits for its submit
    int fought = 0;            // the battles the hero fought, which the seed of the next one draws from
    std::string certification; // that the query gave, which names the seed of the realm's own run
    SFSArray run;              // the submit of the realm's own run, which the submit is compared with
    SFSArray answer;           // the query's answer, given again to the same query sent again
    std::int64_t drawnAt = 0;  // the time the battle was reckoned at, which that answer tells
    SFSArray looted;           // of a city, the loot and the bonus that the realm paid, which the submit's answer tells
    SFSArray bonus;
    std::int64_t report = -1; // of a city, the key of the battle's reports, which a revenge marks

    void fields(auto& field) {
        field("kind", kind);
        field("target", target);
        field("stage", stage);
        field("open", open);
        field("taken", taken);
        field("fought", fought);
        field("certification", certification);
        field("run", run);
        field("answer", answer);
        field("drawnAt", drawnAt);
        field("looted", looted);
        field("bonus", bonus);
        field("report", report);
    }
    bool operator==(const HeroBattle&) const = default;
};

// A hero that may be hired. The index is how the client names it; it holds for as long as the offer stands.
struct Recruit {
    int index = 0;
    std::string name;
    int portrait = 0;
    int level = 1;
    int grade = 0;
    std::vector<int> stats; // command, attack, defense, magic, politics, speed
    std::vector<HeroSkill> skills;
    int statPoints = 0;
    int cost = 0;          // gold in a city, jewels for the kingdom
    int premiumPoints = 0; // what a premium hero fetches when sold again
    bool hired = false;
    std::int64_t offered = 0;

    void fields(auto& field) {
        field("index", index);
        field("name", name);
        field("portrait", portrait);
        field("level", level);
        field("grade", grade);
        field("stats", stats);
        field("skills", skills);
        field("statPoints", statPoints);
        field("cost", cost);
        field("premiumPoints", premiumPoints);
        field("hired", hired);
        field("offered", offered);
    }
    bool operator==(const Recruit&) const = default;
};

// A hero's stay in a time dungeon, one to a building. What it gives is drawn when it starts.
struct Training {
    int buildingId = 0;
    std::int64_t heroId = -1;
    int hours = 0;
    std::int64_t start = 0;
    std::int64_t end = 0;
    int startLevel = 1;
    int startExperience = 0;
    int experience = 0;

    void fields(auto& field) {
        field("buildingId", buildingId);
        field("heroId", heroId);
        field("hours", hours);
        field("start", start);
        field("end", end);
        field("startLevel", startLevel);
        field("startExperience", startExperience);
        field("experience", experience);
    }
    bool operator==(const Training&) const = default;
};

} // namespace realm
