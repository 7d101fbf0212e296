// Missions and daily quests: the client reports what it found achieved, and collects a reward once. The realm measures
// every condition on the kingdom itself, and gives what the quest table gives.
#include "realm/Call.h"
#include "realm/rules/QuestRules.h"
#include "realm/rules/Rewards.h"
#include "realm/rules/Rows.h"

#include <algorithm>

namespace realm {

namespace {

constexpr int kAlreadyRewarded = 2;
constexpr int kRewardCount = 4;
enum Report { ReportedQuest, ReportedProgress };

bool contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

void creditRewards(Kingdom& kingdom, City& city, const content::Record& quest) {
    for (int reward = 1; reward <= kRewardCount; ++reward) {
        const std::string n = std::to_string(reward);
        // A row without a reward in this place gives nothing there.
        if (quest["amount" + n] > 0)
            credit(kingdom, city, {quest["kind" + n], quest["reward" + n], quest["amount" + n]});
    }
}

// Parameters: the kingdom and its rows [quest, progress]. Each quest must be open and have come as far as reported;
// the game counts the missions not offered yet too, whose reports change nothing.
SFSDataWrapper missionAchieve(const Call& call) {
    Kingdom& kingdom = call.namedKingdom();
    for (Row report : call.params.getRows(1)) {
        const int id = report.getInt(ReportedQuest);
        const QuestState state = missionState(call.tables, kingdom, id);
        if (state == QuestState::Closed && call.tables["B_MissionQuest"].find(id))
            continue;
        require(state == QuestState::Open);
        require(report.getInt(ReportedProgress) <= missionProgress(call.tables, call.realm.world, kingdom, id));
    }
    return bodyOf(missionRows(call.tables, call.realm.world, kingdom));
}

SFSDataWrapper dailyAchieve(const Call& call) {
    Kingdom& kingdom = call.namedKingdom();
    for (Row report : call.params.getRows(1)) {
        const int id = report.getInt(ReportedQuest);
        require(static_cast<bool>(call.tables["B_DailyQuest"].find(id)));
        require(report.getInt(ReportedProgress) <= dailyProgress(call.tables, kingdom, id, call.now));
    }
    return bodyOf(dailyQuestRows(call.tables, kingdom, call.now));
}

// The answer of a reward: the quests, then what the city and the kingdom now hold.
SFSDataWrapper rewardBody(SFSArray quests, const Kingdom& kingdom, const City& city) {
    return bodyOf(std::move(quests), resourceRows(city), soldierRows(city), itemRows(kingdom));
}

// Parameters: the kingdom, the city that receives, the quest, and the tutorial's id and step, which change nothing.
SFSDataWrapper missionReward(const Call& call) {
    Kingdom& kingdom = call.kingdom();
    City& city = call.city();
    const int id = call.params.getInt(2);
    const content::Record quest = call.tables["B_MissionQuest"].find(id);
    require(static_cast<bool>(quest));
    if (missionState(call.tables, kingdom, id) == QuestState::Rewarded)
        throw Refusal{kAlreadyRewarded, rewardBody(missionRows(call.tables, call.realm.world, kingdom), kingdom, city)};
    require(missionState(call.tables, kingdom, id) == QuestState::Open);
    require(missionProgress(call.tables, call.realm.world, kingdom, id) >= quest["goal"]);

    creditRewards(kingdom, city, quest);
    kingdom.quests.rewarded.push_back(id);
    return rewardBody(missionRows(call.tables, call.realm.world, kingdom), kingdom, city);
}

SFSDataWrapper dailyReward(const Call& call) {
    Kingdom& kingdom = call.kingdom();
    City& city = call.city();
    const int id = call.params.getInt(2);
    const content::Record quest = call.tables["B_DailyQuest"].find(id);
    require(static_cast<bool>(quest));
    const int progress = dailyProgress(call.tables, kingdom, id, call.now);
    if (contains(kingdom.quests.dailyRewarded, id))
        throw Refusal{kAlreadyRewarded, rewardBody(dailyQuestRows(call.tables, kingdom, call.now), kingdom, city)};
    require(progress >= quest["goal"]);

    creditRewards(kingdom, city, quest);
    kingdom.quests.dailyRewarded.push_back(id);
    return rewardBody(dailyQuestRows(call.tables, kingdom, call.now), kingdom, city);
}

constexpr Command kCommands[] = {
    {"quest.mission.achieve", missionAchieve},
    {"quest.daily.achieve", dailyAchieve},
    {"quest.mission.reward", missionReward},
    {"quest.daily.reward", dailyReward},
};

} // namespace

Commands questCommands() {
    return kCommands;
}

} // namespace realm
