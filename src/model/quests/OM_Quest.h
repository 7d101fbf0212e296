// A mission or daily quest: the server's progress joined with the quest's design row, and the lists of them.
#pragma once

#include "model/OM_LinkedList.h"
#include "model/quests/MissionType.h"

#include <optional>
#include <string>

class OM_Country;

enum class QuestStatus { Closed = 0, Opened = 1, Cleared = 2 };

// The country's quest lists. The lists after these two hold the missions of the display group of their index.
inline constexpr int kGuideQuestList = 0;
inline constexpr int kDailyQuestList = 1;
inline constexpr int kQuestListCount = 6;

class OM_Quest final : public OM_LinkedNode {
public:
    enum class Col { Id = 1, Progress, Status, Time };

    static int keyOf(Row row) { return row.getInt(Col::Id); }
    int key() const { return id; }

    void setData(Row row, bool isDaily, int order);
    void setMissionType(MissionType type, int mode);
    bool compareNode(const OM_Quest& other) const { return missionOrder < other.missionOrder; }

    // Empty when the text tables lack the quest; such a quest is never listed.
    std::string getQuestName() const;
    std::string getQuestDesc() const;
    std::string getDailyQuestName() const;
    std::string getDailyQuestDesc() const;
    std::string getMissionQuestName() const;
    std::string getMissionQuestDesc() const;

    bool isOpened() const { return status == QuestStatus::Opened; }
    // Completed just now, or earlier and still waiting for its reward.
    bool isAchieved() const { return newlyCompleted || (completed && status != QuestStatus::Cleared); }
    bool isListed() const { return isOpened() && !getQuestName().empty(); }
    static bool isValidGuideNumber(int number);

    void checkCompleted();
    void checkNewCompleted();
    void setReadDetailWithSavedData();

    // Progress found on the client. Each appends a row [id, progress] for the server to `achieved`.
    void checkQuestRecord(MissionType type, SFSArray& achieved);
    std::optional<int> checkMissionQuestRecord(MissionType type, SFSArray& achieved);
    void accumulateQuestCount(MissionType type, int sub, int amount, SFSArray& achieved);
    void accumulateDailyQuestCount(int questId, int amount, SFSArray& achieved) const;
    // The same with the parameter that a daily quest does not read; no list takes nothing.
    void accumulateDailyQuestCount(int questId, int sub, int amount, SFSArray* achieved) const;
    SFSArray makeSendParam(int value) const;

    int id = -1;
    int progress = 0; // as the server knows it
    QuestStatus status = QuestStatus::Closed;
    std::int64_t time = 0; // a special offer runs from here
    bool daily = false;
    bool completed = false;

    MissionType missionType = MissionType::Any;
    int progressMode = 0; // 1: partial progress is reported and shown
    int parameter = 0;
    int goal = 0;
    int missionOrder = -1;
    int guideNumber = -1;

    int newProgress = 0; // counted here, not confirmed yet
    bool newlyCompleted = false;
    bool detailRead = false;
    bool shareOffered = false;
    bool guideDone = false; // the quest guide has met its condition

private:
    int designGoal() const;
};

class OM_QuestHeader final : public OM_LinkedList<OM_Quest> {
public:
    // The owner takes the guide quest, the special offers and the achievements that the rows bring.
    void setData(Rows rows, int index, bool clear, OM_Country& owner);

    OM_Quest* getQuest(int id) const { return find(id); }
    std::string getQuestCategoryName() const;
    bool isExistUnreadDetail() const;
    int getOpenedQuestCount() const;
    int getCompletedQuestCount() const;
    OM_Quest* getOpenedNumberOfFacebookFriendMissionType() const;
    OM_Quest* getOpenedDungeonMissionType() const;

    void setNewQuestInfo(bool markRead);

    void checkQuestRecord(MissionType type, SFSArray& achieved);
    void accumulateQuestCount(MissionType type, int sub, int amount, SFSArray& achieved);
    void accumulateDailyQuestCount(int questId, int amount, SFSArray& achieved) const;
    void accumulateDailyQuestCount(int questId, int sub, int amount, SFSArray* achieved) const;

    int listIndex = 0; // also the display group

private:
    void fillGuideList(Rows rows, OM_Country& owner);
    void fillDailyList(Rows rows);
    void fillMissionList(Rows rows, OM_Country& owner);
    OM_Quest& addMission(Row row, Row design, int order);
};
