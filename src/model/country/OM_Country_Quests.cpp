/*
 * Tracks quests and achievements and reports progress to the model listener. Quests sit in a fixed
 * array of lists, with the daily list kept apart from the mission lists, and special offers in a
 * header of their own. Game events come in through the accumulate and check methods, which let
 * each list add what was achieved to one array and then send it once. During the tutorial these
 * methods do nothing. The mission values and achievements are stored separately and do not pass
 * through the lists.
 */
#include "model/OM_Country.h"

#include "core/Globals.h"
#include "model/ModelListener.h"
#include "model/quests/OM_Achievement.h"
#include "model/quests/OM_Quest.h"

#include <algorithm>

namespace {

// Battle feats that count towards an achievement once they pass the mission's parameter.
constexpr std::array kValuedMissionTypes{MissionType::KillsInOneBattle, MissionType::KillPoints1,
                                         MissionType::KillPoints2, MissionType::KillPoints3};

// The place in kValuedMissionTypes is also the slot in missionValues_, so the array order ties the
// two together. Other types have no slot.
std::optional<std::size_t> missionValueIndex(IdOf<MissionType> type) {
    const auto* found = std::find(kValuedMissionTypes.begin(), kValuedMissionTypes.end(), type.named());
    if (found == kValuedMissionTypes.end())
        return std::nullopt;
    return found - kValuedMissionTypes.begin();
}

bool isQuestList(int index) {
    return index >= 0 && index < kQuestListCount;
}

} // namespace

// Null rows are accepted only together with clear; otherwise the call is ignored, as is an index
// outside the lists.
void OM_Country::setQuest(Rows rows, int listIndex, bool clear) {
    if ((rows || clear) && isQuestList(listIndex))
        ensure(questLists_[listIndex]).setData(rows, listIndex, clear, *this);
}

OM_QuestHeader* OM_Country::getQuestHeader(int listIndex) const {
    return isQuestList(listIndex) ? questLists_[listIndex].get() : nullptr;
}

// Gives the loaded lists in index order without the daily one, whose quests are counted by their
// own method. The pointers are borrowed from questLists_.
std::vector<OM_QuestHeader*> OM_Country::missionLists() const {
    std::vector<OM_QuestHeader*> lists;
    for (int index = 0; index < kQuestListCount; ++index)
        if (index != kDailyQuestList && questLists_[index])
            lists.push_back(questLists_[index].get());
    return lists;
}

OM_Quest* OM_Country::getDailyQuest(int questId) const {
    const OM_QuestHeader* list = getQuestHeader(kDailyQuestList);
    return list ? list->getQuest(questId) : nullptr;
}

// The first list that knows the id wins, in index order.
OM_Quest* OM_Country::getMissionQuest(int questId) const {
    for (const OM_QuestHeader* list : missionLists())
        if (OM_Quest* quest = list->getQuest(questId))
            return quest;
    return nullptr;
}

// An unknown quest gives false here and in isMissionQuestNotCleared, so false does not prove that
// the quest is completed or cleared.
bool OM_Country::isMissionQuestIncomplete(int questId) const {
    const OM_Quest* quest = getMissionQuest(questId);
    return quest && !quest->completed;
}

bool OM_Country::isMissionQuestNotCleared(int questId) const {
    const OM_Quest* quest = getMissionQuest(questId);
    return quest && quest->status != QuestStatus::Cleared;
}

OM_Quest* OM_Country::getOpenedNumberOfFacebookFriendMissionType() const {
    const OM_QuestHeader* list = getQuestHeader(kGuideQuestList);
    return list ? list->getOpenedNumberOfFacebookFriendMissionType() : nullptr;
}

OM_Quest* OM_Country::getOpenedDungeonMissionType() const {
    const OM_QuestHeader* list = getQuestHeader(kGuideQuestList);
    return list ? list->getOpenedDungeonMissionType() : nullptr;
}

// Includes the daily list, unlike the mission queries, but not the special offers.
int OM_Country::getCompletedQuestCount() const {
    int completed = 0;
    for (const auto& list : questLists_)
        completed += list ? list->getCompletedQuestCount() : 0;
    return completed;
}

// With guideListOnly, unread details in the other mission lists do not count.
bool OM_Country::isExistUnreadDetail(bool guideListOnly) const {
    for (const OM_QuestHeader* list : missionLists())
        if ((!guideListOnly || list->listIndex == kGuideQuestList) && list->isExistUnreadDetail())
            return true;
    return false;
}

void OM_Country::setNewQuestInfo(int listIndex, bool markRead) {
    if (OM_QuestHeader* list = getQuestHeader(listIndex))
        list->setNewQuestInfo(markRead);
}

OM_Quest* OM_Country::getSpecialOfferQuest(int questId) const {
    return specialOfferQuests_ ? specialOfferQuests_->getQuest(questId) : nullptr;
}

void OM_Country::addSpecialOfferQuest(Row row) {
    ensure(specialOfferQuests_).checkExistAndAddNode(row, false, -1);
}

// Empties the list but keeps its header for the next offer.
void OM_Country::cleanSpecalOfferQuest() {
    if (specialOfferQuests_)
        specialOfferQuests_->freeList();
}

// Returns the same achievements that were sent. In the tutorial the array is empty and nothing is
// sent.
SFSArray OM_Country::accumulateQuestCount(IdOf<MissionType> type, int sub, int amount) {
    SFSArray achieved;
    if (g_bTutorial)
        return achieved;
    for (OM_QuestHeader* list : missionLists())
        list->accumulateQuestCount(type.named(), sub, amount, achieved);
    // Mission achievements go in the second argument; accumulateDailyQuestCount uses the first for
    // daily ones.
    modelListener().sendQuestAchievement(nullptr, &achieved);
    return achieved;
}

void OM_Country::accumulateDailyQuestCount(IdOf<DailyQuestId> quest, int /*sub*/, int amount) {
    if (g_bTutorial)
        return;
    SFSArray achieved;
    if (const OM_QuestHeader* list = getQuestHeader(kDailyQuestList))
        list->accumulateDailyQuestCount(quest, amount, achieved);
    // Sent even if no daily list is loaded, then with an empty array.
    modelListener().sendQuestAchievement(&achieved, nullptr);
}

// Looks at the mission lists only; daily quests advance through accumulateDailyQuestCount.
void OM_Country::checkQuestRecord(IdOf<MissionType> type) {
    // While the login fills the lists one by one, only a check of everything is meant.
    if (g_bTutorial || (!connected && !type.is(MissionType::Any)))
        return;
    SFSArray achieved;
    for (OM_QuestHeader* list : missionLists())
        list->checkQuestRecord(type.named(), achieved);
    modelListener().sendQuestAchievement(nullptr, &achieved);
}

// A type outside kValuedMissionTypes is ignored here, and getMissionValue answers -1 for it.
void OM_Country::setMissionValue(IdOf<MissionType> type, int value) {
    if (const auto index = missionValueIndex(type))
        missionValues_[*index] = value;
}

int OM_Country::getMissionValue(IdOf<MissionType> type) const {
    const auto index = missionValueIndex(type);
    return index ? missionValues_[*index] : -1;
}

// Must come before the two add methods, which drop their data while no achievement list exists.
void OM_Country::initAchievement() {
    ensure(achievements).initAchievement();
}

void OM_Country::addAchievementWithGameCenterData(std::string_view achievementId, int percentage) {
    if (achievements)
        achievements->addAchievementWithGameCenterData(achievementId, percentage);
}

void OM_Country::addAchievementWithCountryData(IdOf<MissionType> type, int record, int goal) {
    if (achievements)
        achievements->addAchievementWithCountryData(type.named(), record, goal);
}
