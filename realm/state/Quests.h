// What the realm remembers of a kingdom's missions, its daily quests and its tutorials.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace realm {

struct Quests {
    std::vector<int> achieved; // missions whose condition the kingdom has met; they stay met
    std::vector<int> rewarded; // missions whose reward was given
    std::map<int, int> events; // what happened so many times, by mission type × 1000 + its subject
    std::int64_t day = 0;      // the start of the day that the daily figures below are of
    std::map<int, int> daily;  // today's progress, by daily quest
    std::vector<int> dailyRewarded;

    void fields(auto& field) {
        field("achieved", achieved);
        field("rewarded", rewarded);
        field("events", events);
        field("day", day);
        field("daily", daily);
        field("dailyRewarded", dailyRewarded);
    }
    bool operator==(const Quests&) const = default;
};

// How far the kingdom has come through one chapter of the later tutorials.
struct TutorialChapter {
    static constexpr int kComplete = -1;

    int id = 0;
    int step = 0;

    void fields(auto& field) {
        field("id", id);
        field("step", step);
    }
    bool operator==(const TutorialChapter&) const = default;
};

} // namespace realm
