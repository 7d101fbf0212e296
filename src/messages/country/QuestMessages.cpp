// Reporting progress in missions and daily quests, and collecting their rewards.
#include "core/Assert.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/TheAudioCode.h"
#include "messages/Routes.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/quests/OM_Quest.h"
#include "scene/CityRefresh.h"
#include "scene/FullPopupKind.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/announcements/AnnouncementsDoor.h"
#include "screens/newlands/NewLandDoor.h"
#include "screens/quests/QuestDoor.h"
#include "screens/shared/TutorialSupport.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/QuestColumns.h"

namespace {

// Given to refreshQuestInfo() where no particular category is to be opened. It is negative, so it
// cannot be taken for the index of a list.
constexpr int kShownCategory = -1;
// The tutorials' focus code of the quest detail's Claim.
constexpr std::string_view kClaimFocus = "F23";

// Offers the same rows to every list but the daily one, which has commands of its own and must not
// be touched by mission answers. Progress passes false for clear, and a collected reward passes
// true.
void setMissions(Rows rows, bool clear) {
    for (int list = 0; list < kQuestListCount; ++list)
        if (list != kDailyQuestList)
            g_Country->setQuest(rows, list, clear);
}

class MsgQuestMissionAchieve final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "quest.mission.achieve", .body = {Long("country"), List("progress")}};

    static int doBodyAction(const Answer& answer) {
        // The lists are updated before the scene is tested, so progress is kept even when there is
        // nothing to draw.
        setMissions(answer.rows(0), false);
        if (!g_GameScene)
            return 0;
        refreshQuestBadge();
        refreshNewQuestBadge();
        // The badges above are refreshed in either case, but the list is redrawn just when the
        // quest popup is open.
        if (isFullPopupOpen(FullPopupKind::Quest))
            refreshQuestInfo(kShownCategory);
        return 0;
    }

    // Puts two neighbouring slots back to -1 and 0 and reports the error as dealt with.
    static bool handleError(int, const Answer&) {
        setTSlotValue(TSlot::Spare, -1);
        setTSlotValue(TSlot::Spare + 1, 0);
        return true;
    }
};

class MsgQuestDailyAchieve final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "quest.daily.achieve",
                                     .body = {Long("country"), List("progress")},
                                     .errors = {{kAnyError, Show::Nothing}}};

    // The list's records are replaced, so an open quest popup and an open detail are shown again from the new ones.
    static int doBodyAction(const Answer& answer) {
        // Clears the list first, unlike mission progress, which updates the lists in place.
        g_Country->setQuest(answer.rows(0), kDailyQuestList, true);
        if (!g_GameScene)
            return 0;
        refreshQuestDetailForReplacedDailyQuests();
        refreshQuestBadge();
        if (isFullPopupOpen(FullPopupKind::Quest))
            refreshQuestInfo(kShownCategory);
        return 0;
    }
};

// What the two reward commands share: the order of the body, the code for a reward already
// collected, the layout of rewards in the design tables, and the steps that follow a claim.
class QuestReward : public SFSMsgArray {
protected:
    enum Body { Quests, Resources, Soldiers, Items };
    enum Error { AlreadyRewarded = 2 };
    // The last name counts the ones before it, so it is 3. A column added ahead of it widens the
    // stride in rewardRows() by itself.
    enum RewardCol { Kind, Id, Amount, ColumnsPerReward };

    // The four rewards of a quest's design row, last first.
    static SFSArray rewardRows(Row quest, int firstColumn) {
        SFSArray rows;
        for (int reward = 3; reward >= 0; --reward) {
            // With three columns to a reward, reward 0 starts at firstColumn and reward 3 at
            // firstColumn + 9. Id and Amount follow at one and two columns further on.
            const int column = firstColumn + reward * ColumnsPerReward;
            rows.add(SFSArray{Int(quest.getInt(column)), Int(quest.getInt(columnAfter(column, Id))),
                              Int(quest.getInt(columnAfter(column, Amount)))});
        }
        return rows;
    }

    // A city that the player has left gets its share when it is entered again.
    static void applyToCity(const Answer& answer) {
        // The sound belongs to the claim and not to the city, so it is played before the city is
        // compared.
        playEffect(SoundEffect::QuestReward);
        if (!answer.isForSelectedCity())
            return;
        currentCity()->setSoldierArrayOfCity(answer.rows(Soldiers));
        currentCity()->setResourceArrayOfCity(answer.rows(Resources));
    }

    // The detail is hidden before the list is redrawn, as the quest it shows has just been claimed
    // and may be gone from the list.
    static void refreshQuestScreens(int category) {
        requestCountryInfoRefresh();
        hideQuestDetail();
        refreshQuestInfo(category);
        refreshQuestBadge();
        refreshCityInfoResource();
    }
};

class MsgQuestMissionReward final : public QuestReward {
public:
    // The tutorial and step go along with the claim. City and quest are echoed because the body
    // names neither, and both are needed to apply it.
    static constexpr Request request{
        .command = "quest.mission.reward",
        .body = {Long("country"), Long("city"), Int("quest"), Int("tutorial"), Int("step")},
        .echo = {"city", "quest"}};

    static int doBodyAction(const Answer& answer) {
        const int questId = answer.echoInt("quest");
        // Without a design row neither the category nor the rewards can be told, so the answer is
        // left unapplied.
        const Row design = baseTable().getBaseMissionQuestInfo(questId);
        if (!design)
            return 0;
        // Has to be settled before setMissions() clears the lists below, after which the claimed
        // quest may no longer be found among the guide quests. A quest found there keeps the guide
        // list on show, and another goes to the screen mode of its design row.
        const OM_QuestHeader* guideList = g_Country->getQuestHeader(kGuideQuestList);
        const int category =
            guideList && guideList->getQuest(questId) ? kGuideQuestList : design.getInt(MissionQuestCol::ScreenMode);
        // During a tutorial nothing is celebrated and the key stays -1, so the check for a new
        // land further down is skipped too.
        const int landKey = g_bNewTutorial ? -1 : celebrate(questId, rewardRows(design, MissionQuestCol::Reward0));

        // Items, quests and the city's goods are stored before the scene is tested, so the reward
        // counts even when no screen can show it.
        g_Country->setItem(answer.rows(Items));
        setMissions(answer.rows(Quests), true);
        applyToCity(answer);
        if (!expect(g_GameScene))
            return 0;

        refreshQuestScreens(category);
        refreshNewQuestBadge();
        setRewardedQuestForSpecialOffer(questId);
        if (landKey != -1)
            checkCanAttackNewLandType(landKey);
        // A chapter may point at Claim beside the step it waits on: that claim only claims.
        if (tutorialAwaits(kClaimFocus))
            doNextScriptWithDelay(0.2);
        restartRefreshTimeForRegen();
        return 0;
    }

    // A reward collected before comes with a body, which is applied like a success to bring the
    // lists and goods up to date. For other codes the result is false, after exceptionTuto() if a
    // tutorial is on.
    static bool handleError(int code, const Answer& answer) {
        if (code == AlreadyRewarded)
            answer.applyBody();
        else if (g_bNewTutorial)
            exceptionTuto();
        return code == AlreadyRewarded;
    }

private:
    // Gives the item among the rewards that opens a new land, or -1.
    static int celebrate(int questId, const SFSArray& rewards) {
        constexpr int kFirstLandKey = static_cast<int>(ItemId::SecondLandKey);
        // There is a key for each city type but the first. With 6 types the range runs from the
        // first key to the first + 4, which makes five keys.
        constexpr int kLastLandKey = kFirstLandKey + kCityTypeCount - 2;
        if (baseTable().isRatingQuest(questId))
            setPreferenceConfig(Preference::RatingQuestRewarded, true);
        showAnimationReward(rewards, 0);

        // A later match replaces an earlier one. The rows arrive last reward first, so if two were
        // keys, the one in the lower columns of the design row would be given back.
        int landKey = -1;
        for (const Row reward : Rows(rewards))
            if (const int id = reward.getInt(Id);
                reward.get<RewardKind>(Kind) == RewardKind::Item && id >= kFirstLandKey && id <= kLastLandKey)
                landKey = id;
        return landKey;
    }
};

// The daily counterpart of the mission claim. It has no tutorial step and no land key, and the
// list to show afterwards is fixed.
class MsgQuestDailyReward final : public QuestReward {
public:
    static constexpr Request request{.command = "quest.daily.reward",
                                     .body = {Long("country"), Long("city"), Int("quest")},
                                     .echo = {"city", "quest"},
                                     .errors = {WithBody({AlreadyRewarded, Show::Nothing})}};

    static int doBodyAction(const Answer& answer) {
        // A missing design row costs just the animation here. The goods and the list in the answer
        // are applied all the same.
        if (const Row design = baseTable().getBaseDailyQuestInfo(answer.echoInt("quest")))
            showAnimationReward(rewardRows(design, DailyQuestCol::Reward0), 0);
        g_Country->setItem(answer.rows(Items));
        g_Country->setQuest(answer.rows(Quests), kDailyQuestList, true);
        applyToCity(answer);
        // The data is complete by now, so without a game scene nothing but the redrawing is left
        // out.
        if (expect(g_GameScene)) {
            refreshQuestScreens(kDailyQuestList);
            restartRefreshTimeForRegen();
        }
        return 0;
    }
};

} // namespace

void addQuestRoutes(Routes& routes) {
    constexpr RouteOptions kNotInTutorial{.tutorial = {.action = InTutorial::Drop}};
    routes.add<MsgQuestMissionAchieve>(kNotInTutorial);
    routes.add<MsgQuestDailyAchieve>(kNotInTutorial);
    routes.add<MsgQuestMissionReward>(kNotInTutorial);
    routes.add<MsgQuestDailyReward>(kNotInTutorial);
}
