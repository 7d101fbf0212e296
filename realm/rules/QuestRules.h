// The kingdom's missions and daily quests as the realm reckons them: from the quest tables and the kingdom's own state,
// never from what a client reports.
#pragma once

#include "realm/Call.h"
#include "realm/rules/CityRules.h"
#include "realm/state/World.h"
#include "wire/SFSArray.h"

#include <optional>

namespace realm {

// What a quest measures, as the mission table's type column names it.
namespace mission {
enum {
    BuildingLevel = 1,
    BuildingCount = 2,
    HeroCount = 3,
    ManagerCount = 4,
    WornEquipment = 5,
    SoldierCount = 6,
    TroopsAssigned = 7,
    DungeonAttacked = 8,
    DungeonCleared = 9,
    CityAttacked = 13,
    DecorationCount = 11,
    AllianceJoined = 14,
    NewLandCount = 17,
    TowerLevel = 26,
    HeroLevel = 28,
    CityAreaSize = 32,
};
}

// Daily quests count by their id what happens on the day.
namespace daily {
enum { DungeonAttacked = 1, DungeonCleared = 2, CityAttacked = 3 };
}

// The later tutorials, which a setting turns on. A kingdom begins them at the first step of their first chapter.
namespace tutorial {
constexpr int FirstChapter = 8100;
}
bool laterTutorialsOn(const Tables& tables);
// The step at which the kingdom's chapter under way sends scouts past a city's protection, to the kingdom that the
// realm chose for it; none when no such chapter is under way, or its scouts have gone.
std::optional<int> chapterScoutsStep(const Tables& tables, const Kingdom& kingdom, int chapterId);
// The same for whichever of the kingdom's chapters is under way.
bool sendsChapterScouts(const Tables& tables, const Kingdom& kingdom);
// Once: a kingdom that has begun them keeps its chapters as they are.
void beginLaterTutorials(Kingdom& kingdom);
// A request carried out that carries the chapter and the step it was sent at, from parameter chapterParameter on: a
// chapter of the caller's that is under way is kept at that step when the table names the request and the step as its
// own, so that a restart goes on past what the request made. Any other pair changes nothing.
void reachTutorialStep(const Call& call, int chapterParameter);

enum class QuestState { Closed = 0, Open = 1, Rewarded = 2 };

// The rows of the kingdom's missions, the cleared quests of the special offers among them, and of its daily quests.
SFSArray missionRows(const Tables& tables, const World& world, Kingdom& kingdom);
SFSArray dailyQuestRows(const Tables& tables, Kingdom& kingdom, Time now);

QuestState missionState(const Tables& tables, const Kingdom& kingdom, int questId);
// How far the kingdom has come, at most the goal; a met condition stays met.
int missionProgress(const Tables& tables, const World& world, Kingdom& kingdom, int questId);
int dailyProgress(const Tables& tables, Kingdom& kingdom, int questId, Time now);

// Something that missions or daily quests count has happened.
void countMissionEvent(Kingdom& kingdom, int type, int subject);
void countDailyEvent(Kingdom& kingdom, int questId, Time now);

} // namespace realm
