/*
 * Reckons missions and daily quests from the quest tables and the kingdom's state, and keeps the
 * later tutorials' steps. A mission's progress comes from measure, which looks at the cities as
 * they stand or, for types without a case of their own, at the counters that countMissionEvent
 * raises. Its state comes from the rewarded list and, for guided missions, from its place among
 * those still unrewarded. Daily counts hold for one day, and startToday has to run before they are
 * read or raised. Asking for progress can change the kingdom: a goal once seen as met is recorded,
 * and a new day clears the daily lists.
 */
#include "realm/rules/QuestRules.h"

#include "realm/rules/Rows.h"
#include "realm/world/Alliances.h"
#include "realm/world/Sales.h"

#include <algorithm>

namespace realm {

namespace {

constexpr int kLaterTutorialsSetting = 191;

constexpr int kUnguided = -1;
// The guide suggests this many missions at a time, the next ones in its order as these are rewarded.
constexpr int kOpenSuggestions = 3;
constexpr int kEventKey = 1000;
constexpr int kDecoration = 1;
constexpr int kPath = 4;
constexpr int kHomeLand = 0;

bool contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

// The best that any one city of the kingdom shows.
template <class Measure>
int bestCity(const Kingdom& kingdom, Measure measure) {
    // Cities are compared, not added up: two cities with 3 matching buildings each give 3. A
    // kingdom without cities gives 0.
    int best = 0;
    for (const City& city : kingdom.cities)
        best = std::max(best, measure(city));
    return best;
}

int countIf(const auto& records, auto matches) {
    return static_cast<int>(std::ranges::count_if(records, matches));
}

int highestLevel(const City& city, auto matches) {
    int highest = 0;
    for (const Building& building : city.buildings)
        if (matches(building.type))
            highest = std::max(highest, building.level);
    return highest;
}

// Events of any subject are counted under the type alone as well.
int eventKey(int type, int subject) {
    // For type 8 and subject 4 the key is 8005, and for type 8 alone it is 8000. Adding 1 keeps
    // subject 0 apart from the type alone. Subjects must stay below 999, or the key runs into the
    // next type's.
    return type * kEventKey + (subject < 0 ? 0 : subject + 1);
}

int buildingKind(const Tables& tables, int type) {
    return tables["B_BuildingType"].find(type)["kind"];
}

// The value is the present one and can fall again, for example when soldiers are lost;
// missionProgress is what makes a met goal last.
int measure(const Tables& tables, const World& world, const Kingdom& kingdom, int type, int subject) {
    switch (type) {
    case mission::BuildingLevel:
        return bestCity(kingdom,
                        [&](const City& city) { return highestLevel(city, [&](int t) { return t == subject; }); });
    case mission::BuildingCount:
        return bestCity(kingdom, [&](const City& city) {
            // Buildings at level 0 are in the city's list but do not count.
            return countIf(city.buildings, [&](const Building& b) { return b.type == subject && b.level > 0; });
        });
    case mission::DecorationCount:
        return bestCity(kingdom, [&](const City& city) {
            return countIf(city.buildings, [&](const Building& b) {
                const int kind = buildingKind(tables, b.type);
                return b.level > 0 && (kind == kDecoration || kind == kPath);
            });
        });
    case mission::TowerLevel:
        return bestCity(kingdom, [](const City& city) {
            return highestLevel(city, [](int t) { return t == building::TowerOfDoom || t == building::TowerOfLight; });
        });
    case mission::HeroCount:
        return bestCity(kingdom, [](const City& city) { return static_cast<int>(city.heroes.size()); });
    case mission::HeroLevel:
        return bestCity(kingdom, [](const City& city) {
            int highest = 0;
            for (const Hero& hero : city.heroes)
                highest = std::max(highest, hero.level);
            return highest;
        });
    case mission::ManagerCount:
        return bestCity(kingdom, [&](const City& city) {
            return countIf(city.heroes, [&](const Hero& hero) {
                const Building* managed = findBy(city.buildings, &Building::id, hero.managedBuilding);
                // A hero with -1 manages nothing, and one whose building is not found in this city
                // is not counted either.
                return hero.managedBuilding != -1 && managed && managed->type == subject;
            });
        });
    case mission::TroopsAssigned:
        return bestCity(kingdom, [](const City& city) {
            // Counts heroes who lead troops, not troops: three filled lines under one hero make 1.
            return countIf(city.heroes, [](const Hero& hero) {
                return std::ranges::any_of(hero.troops, [](const TroopLine& line) { return line.count > 0; });
            });
        });
    case mission::WornEquipment:
        return bestCity(kingdom, [](const City& city) { return countIf(city.equipment, &Piece::isWorn); });
    case mission::SoldierCount:
        return bestCity(kingdom, [&](const City& city) {
            const auto found = city.soldiers.find(subject);
            return found == city.soldiers.end() ? 0 : found->second;
        });
    // Counted over the whole kingdom, since each city is itself one land.
    case mission::NewLandCount: return countIf(kingdom.cities, [](const City& city) { return city.type != kHomeLand; });
    case mission::CityAreaSize:
        return bestCity(kingdom, [&](const City& city) { return city.type == subject ? city.expansion : 0; });
    case mission::AllianceJoined: return allianceOf(world, kingdom.id) ? 1 : 0;
    // Types such as DungeonAttacked leave no trace in the cities, so their events are counted as
    // they happen. An event not seen yet reads as 0.
    default: {
        const auto found = kingdom.quests.events.find(eventKey(type, subject));
        return found == kingdom.quests.events.end() ? 0 : found->second;
    }
    }
}

// The guided missions that are not rewarded yet, in the guide's order.
std::vector<int> suggestionsLeft(const Tables& tables, const Kingdom& kingdom) {
    std::vector<content::Record> guided;
    for (const content::Record& quest : tables["B_MissionQuest"].records())
        if (quest["order"] != kUnguided && !contains(kingdom.quests.rewarded, quest["id"]))
            guided.push_back(quest);
    // Stable, so missions that share an order keep the table's sequence and the open ones do not
    // change from call to call.
    std::ranges::stable_sort(guided, {}, [](const content::Record& quest) { return quest["order"]; });
    std::vector<int> ids;
    ids.reserve(guided.size());
    for (const content::Record& quest : guided)
        ids.push_back(quest["id"]);
    return ids;
}

void startToday(Quests& quests, Time now) {
    // The start of the day that now falls in, as a multiple of kDay. Any other stored day, earlier
    // or later, empties both daily lists.
    const Time today = now / kDay * kDay;
    if (quests.day == today)
        return;
    quests.day = today;
    quests.daily.clear();
    quests.dailyRewarded.clear();
}

SFSArray questRow(const Kingdom& kingdom, int id, int progress, QuestState state, Time since) {
    return {Long(kingdom.id), Int(id), Int(progress), Int(static_cast<int>(state)), timeText(since)};
}

} // namespace

QuestState missionState(const Tables& tables, const Kingdom& kingdom, int questId) {
    const content::Record quest = tables["B_MissionQuest"].find(questId);
    if (!quest)
        return QuestState::Closed;
    // Must come before the search below, because suggestionsLeft leaves rewarded missions out.
    if (contains(kingdom.quests.rewarded, questId))
        return QuestState::Rewarded;
    if (quest["order"] == kUnguided)
        return QuestState::Open;
    const std::vector<int> left = suggestionsLeft(tables, kingdom);
    // With {5, 9, 2, 7} left, mission 7 has position 3 and is closed; once one of the others is
    // rewarded it moves to position 2 and opens.
    const auto position = std::ranges::find(left, questId) - left.begin();
    return position < kOpenSuggestions ? QuestState::Open : QuestState::Closed;
}

int missionProgress(const Tables& tables, const World& world, Kingdom& kingdom, int questId) {
    const content::Record quest = tables["B_MissionQuest"].find(questId);
    const int goal = quest["goal"];
    // With a goal of 100 soldiers, a kingdom once seen with 120 is recorded here and still reads
    // 100 after falling to 30. The record is made only when progress is asked for, so a peak that
    // came and went in between is not noticed.
    if (contains(kingdom.quests.achieved, questId))
        return goal;
    const int progress = std::min(measure(tables, world, kingdom, quest["type"], quest["subject"]), goal);
    // Without the second condition a goal of 0 would be recorded as achieved at once.
    if (progress >= goal && goal > 0)
        kingdom.quests.achieved.push_back(questId);
    return progress;
}

int dailyProgress(const Tables& tables, Kingdom& kingdom, int questId, Time now) {
    // Yesterday's counts would otherwise be shown as today's.
    startToday(kingdom.quests, now);
    const auto found = kingdom.quests.daily.find(questId);
    const int counted = found == kingdom.quests.daily.end() ? 0 : found->second;
    return std::min(counted, int{tables["B_DailyQuest"].find(questId)["goal"]});
}

SFSArray missionRows(const Tables& tables, const World& world, Kingdom& kingdom) {
    SFSArray rows = offerQuestRows(tables, kingdom);
    for (const content::Record& quest : tables["B_MissionQuest"].records()) {
        const int id = quest["id"];
        // The state rests on the rewarded list alone, not on achieved, so what missionProgress
        // records during this loop cannot open or close a later mission.
        const QuestState state = missionState(tables, kingdom, id);
        // A mission not offered yet is listed too, closed and not begun: the game tells one that it does not hold
        // from one that is done.
        const int progress = state == QuestState::Closed     ? 0
                             : state == QuestState::Rewarded ? int{quest["goal"]}
                                                             : missionProgress(tables, world, kingdom, id);
        rows.add(questRow(kingdom, id, progress, state, kingdom.founded));
    }
    return rows;
}

SFSArray dailyQuestRows(const Tables& tables, Kingdom& kingdom, Time now) {
    SFSArray rows;
    for (const content::Record& quest : tables["B_DailyQuest"].records()) {
        const int id = quest["id"];
        // Has to come before dailyRewarded and day are read: on the first call of a new day it
        // clears the old rewards and sets the day that the row carries.
        const int progress = dailyProgress(tables, kingdom, id, now);
        const QuestState state = contains(kingdom.quests.dailyRewarded, id) ? QuestState::Rewarded : QuestState::Open;
        rows.add(questRow(kingdom, id, progress, state, kingdom.quests.day));
    }
    return rows;
}

void countMissionEvent(Kingdom& kingdom, int type, int subject) {
    // Counted twice when there is a subject, so that a mission can ask for the type alone or for
    // one subject of it. A negative subject raises only the first counter.
    kingdom.quests.events[eventKey(type, -1)] += 1;
    if (subject >= 0)
        kingdom.quests.events[eventKey(type, subject)] += 1;
}

void countDailyEvent(Kingdom& kingdom, int questId, Time now) {
    // Without this the first event of a day would be added to the old day's counts and then wiped
    // by the next read.
    startToday(kingdom.quests, now);
    kingdom.quests.daily[questId] += 1;
}

bool laterTutorialsOn(const Tables& tables) {
    return tables.setting(kLaterTutorialsSetting) > 0;
}

std::optional<int> chapterScoutsStep(const Tables& tables, const Kingdom& kingdom, int chapterId) {
    const TutorialChapter* chapter = findBy(kingdom.tutorials, &TutorialChapter::id, chapterId);
    const content::Record row = tables["R_TutorialChapter"].find(chapterId);
    // A step below 1 means the chapter is not under way, and a scoutsAt below 1 that it sends no
    // scouts. The mark for scouts that went belongs to the kingdom, so it ends this for all its
    // chapters.
    if (!chapter || chapter->step < 1 || !row || row["scoutsAt"] < 1 || kingdom.chapterScoutsTo == kChapterScoutsWent)
        return std::nullopt;
    return static_cast<int>(row["scoutsAt"]);
}

bool sendsChapterScouts(const Tables& tables, const Kingdom& kingdom) {
    return std::ranges::any_of(kingdom.tutorials, [&](const TutorialChapter& chapter) {
        return chapterScoutsStep(tables, kingdom, chapter.id).has_value();
    });
}

void beginLaterTutorials(Kingdom& kingdom) {
    // Starts at step 1, since both the scouts' check and reachTutorialStep ignore a chapter below
    // that.
    if (!findBy(kingdom.tutorials, &TutorialChapter::id, tutorial::FirstChapter))
        kingdom.tutorials.push_back({.id = tutorial::FirstChapter, .step = 1});
}

void reachTutorialStep(const Call& call, int chapterParameter) {
    const int chapter = call.params.getInt(chapterParameter);
    const int step = call.params.getInt(chapterParameter + 1);
    TutorialChapter* begun = findBy(call.kingdom().tutorials, &TutorialChapter::id, chapter);
    // Steps only go forward: a request repeated with an old or equal step leaves the chapter where
    // it is.
    if (!begun || begun->step < 1 || step <= begun->step)
        return;
    const content::Record saved = call.tables["R_TutorialChapter"].find(chapter);
    // The step comes from the client, so the table has to agree on both it and the command. If the
    // row has savedAt 5, a request sent with 7 changes nothing, even under the right command.
    if (saved && saved["savedAt"] == step && saved.text("savedBy") == call.command)
        begun->step = step;
}

} // namespace realm
