/*
 * Fills one quest list from the server's rows, answers questions about it and passes client
 * progress on to its quests. setData picks the filler by list index. The guide and mission fillers
 * share the isGuided test, so an opened mission with a guide order goes to the guide list and is
 * left out of its display group. Filling also updates the owner: the guide list brings the guide
 * quest, achievements and mission values, the mission lists bring special offers.
 */
#include "model/quests/OM_Quest.h"

#include "core/GameStatus.h"
#include "core/Globals.h"
#include "model/ModelListener.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/local/Histories.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/QuestColumns.h"

namespace {

// Serves both as the design's mark for a mission without a guide order and as the order given to
// quests outside the guide list.
constexpr int kNoOrder = -1;

QuestStatus statusOf(Row row) {
    return row.get<QuestStatus>(OM_Quest::Col::Status);
}

// A null row yields a null design, so fillGuideList needs to test only the design.
Row missionDesignOf(Row row) {
    return row ? baseTable().getBaseMissionQuestInfo(OM_Quest::keyOf(row)) : Row();
}

// An opened mission with a guide order stands in the guide list instead of its display group.
bool isGuided(Row row, Row design) {
    return statusOf(row) == QuestStatus::Opened && design.getInt(MissionQuestCol::GuideOrder) != kNoOrder;
}

int orderOf(const OM_Quest& quest) {
    return quest.missionOrder;
}

// Without a game scene nothing happens, and the monitoring flag keeps its value.
void stopQuestGuide() {
    if (!modelListener().hasGameScene())
        return;
    g_bMonitoringQuestGuide = false;
    modelListener().endQuestGuide();
}

void startQuestGuide() {
    if (g_bMonitoringQuestGuide || hasGameStatus(GameStatus::Visiting | GameStatus::SixthLand))
        return;
    modelListener().initQuestGuideTimer();
    // Tested again because the timer call may have changed it: the flag was false on entry and
    // nothing in this function sets it, so the quick guide shows only if that call turned
    // monitoring on.
    if (g_bMonitoringQuestGuide)
        modelListener().showQuickQuestGuide();
}

} // namespace

void OM_QuestHeader::setData(Rows rows, int index, bool clear, OM_Country& owner) {
    if (clear) {
        freeList();
        if (baseTable().isSpecialOfferSystemEnable())
            owner.cleanSpecalOfferQuest();
    }
    // Set before the fillers run, as fillMissionList selects by it, and before the null check, so
    // that an empty list still has its category name.
    listIndex = index;
    if (!rows)
        return;

    if (index == kGuideQuestList)
        fillGuideList(rows, owner);
    else if (index == kDailyQuestList)
        fillDailyList(rows);
    else
        fillMissionList(rows, owner);
}

void OM_QuestHeader::fillGuideList(Rows rows, OM_Country& owner) {
    // The old guide ends before any row is read, so rows without a valid guide leave the owner
    // with none.
    stopQuestGuide();
    owner.guideQuest.reset();

    OM_Quest* firstGuided = nullptr;
    for (Row row : rows) {
        const Row design = missionDesignOf(row);
        if (!design)
            continue;
        if (isGuided(row, design)) {
            OM_Quest& quest = addMission(row, design, design.getInt(MissionQuestCol::GuideOrder));
            if (const int number = design.getInt(MissionQuestCol::GuideNumber); OM_Quest::isValidGuideNumber(number)) {
                quest.guideNumber = number;
                // The lowest guide order wins and a tie keeps the earlier row: valid guides with
                // orders 5, 2, 2 select the second. A mission with an invalid guide number stays
                // in the list but cannot become the guide quest.
                if (!firstGuided || quest.missionOrder < firstGuided->missionOrder)
                    firstGuided = &quest;
            }
        }
        // Reached by each row with a design, guided or not, so closed and cleared missions feed
        // the achievements too.
        const int type = design.getInt(MissionQuestCol::MissionType);
        owner.addAchievementWithCountryData(type, row.getInt(OM_Quest::Col::Progress),
                                            design.getInt(MissionQuestCol::Goal));
        owner.setMissionValue(type, design.getInt(MissionQuestCol::Target));
    }

    // Raised only after the loop has handed over the records of these rows.
    if (g_User)
        g_User->setReadyToReportAchievement(true);
    sort();
    // Stored before the guide starts, so the owner already holds the quest when the listener is
    // called.
    owner.guideQuest = firstGuided;
    if (firstGuided)
        startQuestGuide();
}

void OM_QuestHeader::fillDailyList(Rows rows) {
    for (Row row : rows) {
        const Row design = row ? baseTable().getBaseDailyQuestInfo(OM_Quest::keyOf(row)) : Row();
        if (!design || statusOf(row) == QuestStatus::Cleared)
            continue;
        OM_Quest& quest = *checkExistAndAddNode(row, true, kNoOrder);
        quest.setMissionType(MissionType::Any, design.getInt(DailyQuestCol::ProgressMode));
        // Daily quests do not read a parameter, so it gets the value that matches any.
        quest.parameter = kAnyQuestParameter;
        quest.goal = design.getInt(DailyQuestCol::Goal);
    }
}

void OM_QuestHeader::fillMissionList(Rows rows, OM_Country& owner) {
    for (Row row : rows) {
        if (statusOf(row) == QuestStatus::Cleared) {
            // Clearing a quest may open an offer, which runs from the quest's time.
            if (baseTable().isSpecialOfferSystemEnable() && baseTable().getBaseSpecialOffer(OM_Quest::keyOf(row)))
                owner.addSpecialOfferQuest(row);
            continue;
        }
        const Row design = missionDesignOf(row);
        // List 3 takes missions whose screen mode is 3. One with guide order 4 is left out while
        // opened, but is added while closed, since isGuided requires the opened status.
        if (design && design.getInt(MissionQuestCol::ScreenMode) == listIndex && !isGuided(row, design))
            addMission(row, design, kNoOrder);
    }
}

OM_Quest& OM_QuestHeader::addMission(Row row, Row design, int order) {
    OM_Quest& quest = *checkExistAndAddNode(row, false, order);
    // The type has to be set after the row is read, because OM_Quest::setData puts it back to Any.
    quest.setMissionType(design.get<MissionType>(MissionQuestCol::MissionType),
                         design.getInt(MissionQuestCol::ProgressMode));
    quest.parameter = design.getInt(MissionQuestCol::Target);
    quest.goal = design.getInt(MissionQuestCol::Goal);
    return quest;
}

std::string OM_QuestHeader::getQuestCategoryName() const {
    return baseTable().getQuestDisplayTypeText(listIndex);
}

bool OM_QuestHeader::isExistUnreadDetail() const {
    return findIf([](const OM_Quest& quest) { return !quest.detailRead && quest.isListed(); }) != nullptr;
}

int OM_QuestHeader::getOpenedQuestCount() const {
    return countIf([](const OM_Quest& quest) { return quest.isListed(); });
}

int OM_QuestHeader::getCompletedQuestCount() const {
    // Counts by the server's progress alone; a quest that is only newlyCompleted is not included.
    return countIf([](const OM_Quest& quest) { return quest.completed && quest.isListed(); });
}

OM_Quest* OM_QuestHeader::getOpenedNumberOfFacebookFriendMissionType() const {
    const auto asksForFriends = [](const OM_Quest& quest) {
        return quest.missionType == MissionType::FacebookFriends && quest.isListed();
    };
    // Smallest guide order first; in the other lists the missions share kNoOrder, so the order
    // does not tell them apart.
    return findSmallest(asksForFriends, orderOf);
}

OM_Quest* OM_QuestHeader::getOpenedDungeonMissionType() const {
    const auto asksForDungeon = [](const OM_Quest& quest) {
        return (quest.missionType == MissionType::DungeonAttacked ||
                quest.missionType == MissionType::DungeonCleared) &&
               quest.isListed();
    };
    return findSmallest(asksForDungeon, orderOf);
}

void OM_QuestHeader::setNewQuestInfo(bool markRead) {
    for (OM_Quest& quest : *this) {
        // Completed, cleared and nameless quests count as read, so they raise no unread mark.
        if (quest.completed || quest.status == QuestStatus::Cleared || quest.getQuestName().empty()) {
            quest.detailRead = true;
        } else if (!quest.isOpened()) {
            // Left unread so that the quest shows as new once it opens.
            quest.detailRead = false;
        } else if (markRead) {
            quest.detailRead = true;
            // Also recorded by id, since setReadDetailWithSavedData takes the flag from the saved
            // marks.
            addOpenedReadDetailQuest(quest.id, false);
        } else {
            quest.setReadDetailWithSavedData();
        }
    }
}

void OM_QuestHeader::checkQuestRecord(MissionType type, SFSArray& achieved) {
    for (OM_Quest& quest : *this)
        quest.checkQuestRecord(type, achieved);
    // Once after the loop, as the quests above may have become newlyCompleted. The daily versions
    // change no quest and skip this.
    modelListener().refreshNewQuestBadge();
}

void OM_QuestHeader::accumulateQuestCount(MissionType type, int sub, int amount, SFSArray& achieved) {
    for (OM_Quest& quest : *this)
        quest.accumulateQuestCount(type, sub, amount, achieved);
    modelListener().refreshNewQuestBadge();
}

void OM_QuestHeader::accumulateDailyQuestCount(int questId, int amount, SFSArray& achieved) const {
    for (const OM_Quest& quest : *this)
        quest.accumulateDailyQuestCount(questId, amount, achieved);
}

void OM_QuestHeader::accumulateDailyQuestCount(int questId, int sub, int amount, SFSArray* achieved) const {
    for (const OM_Quest& quest : *this)
        quest.accumulateDailyQuestCount(questId, sub, amount, achieved);
}
