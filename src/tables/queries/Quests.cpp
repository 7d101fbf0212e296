// Quests, tutorials, achievements and sharing.
#include "model/quests/OM_Quest.h"
#include "tables/BaseTable.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/QuestColumns.h"

// Answers lookups on quest, tutorial, achievement and sharing tables held by the registry. Each
// query picks a table with at() and then finds by key, filters by a column or takes the first row
// that matches a test. Searches that must return a number use intOr with -1 for no match, while
// row and list queries hand back what the table gave them.
Row OM_BaseTable::getBaseQuestInfo(const OM_Quest* quest) const {
    if (!quest)
        return {};
    // The flag decides the table, so id 7 with daily set is looked for among daily quests and
    // nowhere else.
    return quest->daily ? getBaseDailyQuestInfo(quest->id) : getBaseMissionQuestInfo(quest->id);
}

Row OM_BaseTable::getBaseMissionQuestInfo(int questId) const {
    return at(Table::BaseMissionQuest).find(questId);
}

Row OM_BaseTable::getBaseDailyQuestInfo(int questId) const {
    return at(Table::BaseDailyQuest).find(questId);
}

int OM_BaseTable::getBaseMissionQuestValue(int questId, Column column) const {
    return getBaseMissionQuestInfo(questId).getInt(column);
}

int OM_BaseTable::getBaseDailyQuestValue(int questId, Column column) const {
    return getBaseDailyQuestInfo(questId).getInt(column);
}

bool OM_BaseTable::isExistRatingQuestTable() const {
    return hasRows(Table::BaseRatingQuest);
}

bool OM_BaseTable::isRatingQuest(int questId) const {
    // Membership is the answer; no column of the row is read.
    return static_cast<bool>(at(Table::BaseRatingQuest).find(questId));
}

RowList OM_BaseTable::getTutorialTriggerQuest() const {
    return at(Table::BaseTutorialTriggerQuest).all().sortedBy(TutorialTriggerCol::Tutorial);
}

Row OM_BaseTable::getTutorialTriggerQuestWithTutorialID(int tutorialId) const {
    return at(Table::BaseTutorialTriggerQuest).find(tutorialId);
}

RowList OM_BaseTable::getTutorialTriggerQuestWithQuestID(int questId) const {
    // Several triggers may name one quest, hence a list; the table's own key is the tutorial.
    return at(Table::BaseTutorialTriggerQuest).where(TutorialTriggerCol::Quest, questId);
}

int OM_BaseTable::getFTEIDWithTutorialID(int tutorialId, int step) const {
    const Row found = at(Table::BaseFTETutorial).first([&](Row row) {
        return row.getInt(FTETutorialCol::Tutorial) == tutorialId && row.getInt(FTETutorialCol::Step) == step;
    });
    return intOr(found, FTETutorialCol::LogId, -1);
}

OM_BaseTable::Text OM_BaseTable::getBaseAchievementID(int platform, int missionType) const {
    // A blank id becomes nullopt, so callers never receive an empty achievement id.
    const std::string_view id = at(Table::BaseAchievement).find(platform, missionType).at(AchievementCol::Id).text();
    return id.empty() ? std::nullopt : Text(id);
}

int OM_BaseTable::getBaseAchievementMissionType(int platform, std::string_view achievementId) const {
    // The table is keyed by platform and mission type, so the way back from an id has to search.
    const Row found = at(Table::BaseAchievement).first([&](Row row) {
        return row.getInt(AchievementCol::Platform) == platform && row.at(AchievementCol::Id).text() == achievementId;
    });
    return intOr(found, AchievementCol::MissionType, -1);
}

RowList OM_BaseTable::getFBTriggerQuest() const {
    return at(Table::BaseFBTriggerQuest).all();
}

RowList OM_BaseTable::getFBTriggerQuestForLike() const {
    return at(Table::BaseFBOnlyQuest).all();
}

Row OM_BaseTable::getBaseFacebookShareWithShareID(int shareId) const {
    // The key here is the mission, so a share id is searched for and the first match wins.
    return at(Table::BaseFacebookShare).first([&](Row row) { return row.getInt(FacebookShareCol::Id) == shareId; });
}

Row OM_BaseTable::getBaseFacebookShareWithMissionID(int missionId) const {
    return at(Table::BaseFacebookShare).find(missionId);
}

int OM_BaseTable::getBaseFBRewardJewel(int friendsBefore, int friendsNow) const {
    // Without this exit, going from -1 to 0 friends would pay a threshold of 0.
    if (friendsNow <= 0)
        return 0;
    int jewels = 0;
    // Pays each threshold above the old count and up to the new one. Going from 3 to 10 with
    // thresholds 5, 10 and 20 adds the rewards for 5 and 10; a later call starting from 10 does
    // not pay them again.
    for (Row row : at(Table::BaseFB_Reward).scan())
        if (const int friends = row.getInt(FriendRewardCol::Friends); friendsBefore < friends && friends <= friendsNow)
            jewels += row.getInt(FriendRewardCol::Jewels);
    return jewels;
}
