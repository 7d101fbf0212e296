/*
 * Joins two sources for each achievement: the percentage that the game service already knows, and
 * the record and goal from the country's data. Either may arrive first and create the entry, which
 * the other then finds by id or by mission type. Each update ends in report2GameCenter, which
 * reports only progress beyond the known percentage.
 */
#include "model/quests/OM_Achievement.h"

#include "model/ModelListener.h"
#include "model/OM_User.h"
#include "tables/OM_BaseTable.h"

#include <algorithm>
#include <cmath>

namespace {

// This edition's game service, as the achievement table numbers them.
constexpr int kPlatform = 2;
// Keeps a runaway record within an int.
constexpr float kHighestPercentage = 1e9f;

} // namespace

// The id must be set before the percentage, because setting the percentage may report at once
// under that id.
void OM_Achievement::setDataWithGameCenterData(std::string_view id, MissionType type, int knownPercentage) {
    achievementId = id;
    missionType = type;
    setPercentageWithGameCenterData(knownPercentage);
}

void OM_Achievement::setDataWithCountryData(std::string_view id, MissionType type, int newRecord, int newGoal) {
    achievementId = id;
    missionType = type;
    setRecordWithCountryData(newRecord, newGoal);
}

void OM_Achievement::setPercentageWithGameCenterData(int knownPercentage) {
    reportedPercentage = knownPercentage;
    report2GameCenter();
}

void OM_Achievement::setRecordWithCountryData(int newRecord, int newGoal) {
    record = newRecord;
    // The goal only grows: after 100, a goal of 50 leaves it at 100.
    goal = std::max(goal, newGoal);
    report2GameCenter();
}

void OM_Achievement::report2GameCenter() {
    // An entry known only from the game service has no goal yet and stops here, which also avoids
    // dividing by zero.
    if (goal <= 0 || !g_User || !g_User->isReadyToReportAchievement())
        return;
    // Calculated in float, so that record x 100 cannot overflow an int. Record 7 of goal 9 gives
    // 77.7, floored to 77; record 5 of goal 2 gives 250, as nothing limits it to 100.
    const float share = std::floor(static_cast<float>(record) * 100.0f / static_cast<float>(goal));
    percentage = static_cast<int>(std::clamp(share, 0.0f, kHighestPercentage));
    // Without a signed-in account reportedPercentage stays as it was, so a later update can still
    // report this progress.
    if (percentage <= reportedPercentage || !g_User->isLinkedAccountSignedIn())
        return;
    reportedPercentage = percentage;
    modelListener().reportAchievementWithID(achievementId, percentage);
}

OM_Achievement* OM_AchievementHeader::getAchievementInfoWithAchievementID(std::string_view id) const {
    return findIf([id](const OM_Achievement& achievement) { return achievement.achievementId == id; });
}

OM_Achievement* OM_AchievementHeader::getAchievementInfoWithMissionType(MissionType type) const {
    return findIf([type](const OM_Achievement& achievement) { return achievement.missionType == type; });
}

void OM_AchievementHeader::addAchievementWithGameCenterData(std::string_view id, int percentage) {
    if (OM_Achievement* known = getAchievementInfoWithAchievementID(id))
        return known->setPercentageWithGameCenterData(percentage);
    // An id whose mission type comes back as Any gets no entry.
    if (const MissionType type{baseTable().getBaseAchievementMissionType(kPlatform, id)}; type != MissionType::Any)
        addNew().setDataWithGameCenterData(id, type, percentage);
}

void OM_AchievementHeader::addAchievementWithCountryData(MissionType type, int record, int goal) {
    if (OM_Achievement* known = getAchievementInfoWithMissionType(type))
        return known->setRecordWithCountryData(record, goal);
    if (const auto id = baseTable().getBaseAchievementID(kPlatform, static_cast<int>(type)); id && !id->empty())
        addNew().setDataWithCountryData(*id, type, record, goal);
}

// Clears the records only. Goals and reported percentages stay, so progress already reported is
// not sent again.
void OM_AchievementHeader::initAchievement() {
    for (OM_Achievement& achievement : *this)
        achievement.record = 0;
}
