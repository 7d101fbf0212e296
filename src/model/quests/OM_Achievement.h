// Progress towards the game service's achievements, fed by the quests and reported as it grows.
#pragma once

#include "model/OM_LinkedList.h"
#include "model/quests/MissionType.h"

#include <string>
#include <string_view>

class OM_Achievement final : public OM_LinkedNode {
public:
    void setDataWithGameCenterData(std::string_view id, MissionType type, int knownPercentage);
    void setDataWithCountryData(std::string_view id, MissionType type, int newRecord, int newGoal);
    void setPercentageWithGameCenterData(int knownPercentage);
    void setRecordWithCountryData(int newRecord, int newGoal);
    void report2GameCenter();

    std::string achievementId;
    MissionType missionType = MissionType::Any;
    int record = 0;
    int goal = 0;
    int percentage = 0;
    int reportedPercentage = 0; // what the game service knows
};

class OM_AchievementHeader final : public OM_LinkedList<OM_Achievement> {
public:
    OM_Achievement* getAchievementInfoWithAchievementID(std::string_view id) const;
    OM_Achievement* getAchievementInfoWithMissionType(MissionType type) const;

    // What the design tables do not know is not added.
    void addAchievementWithGameCenterData(std::string_view id, int percentage);
    void addAchievementWithCountryData(MissionType type, int record, int goal);
    void initAchievement();
};
