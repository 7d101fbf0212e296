// Competitions: the list and the progress, the rewards, the enemy alliances and the competition dungeons.
#include "core/Slots.h"
#include "messages/Progress.h"
#include "messages/Routes.h"
#include "messages/alliance/Membership.h"
#include "model/OM_City.h"
#include "model/events/OM_Competition.h"
#include "scene/CityRefresh.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/competition/CompetitionDoor.h"
#include "screens/social/SocialDoor.h"

namespace {

// Keeps the shared state of competitions, their progress, the enemy alliances and the competition
// dungeons in step with the server, then refreshes the screens that show it. The full list
// replaces everything and registers the refresh when another competition has become current; the
// refresh answer updates progress and enemies and registers itself again. Both then ask for the
// alliance's member shares if the alliance chases another target than the player. Both also store
// their data before they test g_GameScene, so the model is current even without a scene. The code
// here reads -1 as "no current competition".
int currentCompetitionId() {
    return currentCompetition() ? currentCompetition()->id : -1;
}

// The player's share of the alliance's progress must be asked for when it is not the personal progress.
void requestOwnShareOfAlliance() {
    // The id test also guards the pointer: the id is -1 when currentCompetition() is null, so the
    // part() calls below run only with a competition.
    if (currentCompetitionId() == -1 || !g_Country || !g_Country->hasAlliance())
        return;
    const int allianceTarget = currentCompetition()->part(kAllianceCompetition).effectiveTargetType();
    // With alliance target 5 and personal target 3 the request goes out; with 5 and 5 the personal
    // progress already serves, and with -1 there is no target to ask about. SecondPath is the flag
    // under which MsgCompGuild feeds the rows to setCompetitionProgressForLimit instead of a
    // detail screen.
    if (allianceTarget != -1 &&
        allianceTarget != currentCompetition()->part(kPersonalCompetition).effectiveTargetType())
        requestCompGuild(g_Country->allianceId, 1, MsgFlags::SecondPath);
}

// Compares the current competition's id before and after the new list is stored, and from that
// decides whether to register the refresh and whether to close the detail.
class MsgCompInfo final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "comp.info",
                                     .body = {Long("country"), Long("alliance")},
                                     .echo = {"country"},
                                     .guard = Guard::OwnCountry};
    // Positions in the answer's body, so the order must match what the server sends.
    enum Body { Competitions, Progress, Enemies };

    static int doBodyAction(const Answer& answer) {
        // Must be read before setCompetition replaces the list, or the old id is lost and a change
        // can't be seen.
        const int previous = currentCompetitionId();
        setCompetition(answer.rows(Competitions));
        setCompetitionProgress(answer.row(Progress));
        setEnemyAllianceInfo(answer.rows(Enemies));
        if (!g_GameScene)
            return 0;

        showCompetitionUI(true);
        resetCurrentCompetition();
        refreshCompetitionRemainTime();
        // Read only after resetCurrentCompetition, so that the comparison uses the newly chosen
        // competition.
        const int current = currentCompetitionId();
        // From 7 to 8 the refresh is registered and the detail closes; from 7 to 7 neither
        // happens; from 7 to -1 the detail closes but nothing is registered.
        if (current != -1 && current != previous)
            registRequestCompRefreshAction();
        // Also true when there was no competition before and there is none now, so the detail
        // never stays open without one.
        if (current == -1 || current != previous)
            hideCompetitionDetail();
        requestOwnShareOfAlliance();
        return 0;
    }
};

// The lighter, repeated form of MsgCompInfo: it brings progress and enemies but leaves the list,
// and so the competition ids, alone.
class MsgCompRefresh final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "comp.refresh",
                                     .body = {Long("country"), Long("alliance")},
                                     .echo = {"country"},
                                     .guard = Guard::OwnCountry};
    enum Body { Progress, Enemies };

    static int doBodyAction(const Answer& answer) {
        setCompetitionProgress(answer.row(Progress));
        setEnemyAllianceInfo(answer.rows(Enemies));
        if (!g_GameScene)
            return 0;

        refreshCompetitionProgress();
        // Registered after every refresh handled in a scene, whereas MsgCompInfo registers it only
        // when the competition changes; this keeps the refreshes going.
        registRequestCompRefreshAction();
        // On this command SecondPath means that the player is waiting for the detail. The panel to
        // open was left in the CompetitionDetail slot.
        if (answer.has(MsgFlags::SecondPath))
            showCompetitionDetailWithPannel(getTSlotValue(TSlot::CompetitionDetail));
        requestOwnShareOfAlliance();
        return 0;
    }
};

// What each member of an alliance has contributed.
class MsgCompGuild final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "comp.guild",
                                     .body = {Long("country"), Long("alliance"), Int("part")},
                                     .echo = {"country"},
                                     .guard = Guard::OwnCountry};
    enum Body { Progress, Members };

    // One command serves five callers, told apart by the flags of the request. The tests run in
    // order and the first flag that matches wins; with none of them the answer has no effect.
    static int doBodyAction(const Answer& answer) {
        if (!g_GameScene)
            return 0;
        const Rows members = answer.rows(Members);
        if (answer.has(MsgFlags::CompetitionOverall)) {
            // -1 takes the place of a competition part and asks for the overall view.
            showCompetitionAllianceDetail(-1, answer.rows(Progress), members);
        } else if (answer.has(MsgFlags::CompetitionPersonal)) {
            showCompetitionAllianceDetail(kPersonalCompetition, answer.rows(Progress), members);
        } else if (answer.has(MsgFlags::CompetitionAlliance)) {
            showCompetitionAllianceDetail(kAllianceCompetition, answer.rows(Progress), members);
        } else if (answer.has(MsgFlags::RewardShare)) {
            // Here the progress is one row that goes into the shared state, while the detail
            // screens above take the same section as a list of rows.
            setCompetitionProgress(answer.row(Progress));
            showCompetitionAllianceRewardShare(members);
        } else if (answer.has(MsgFlags::SecondPath)) {
            // The path that requestOwnShareOfAlliance asks for; it stores the member rows and
            // calls none of the detail screens.
            setCompetitionProgressForLimit(members);
        }
        return 0;
    }
};

class MsgCompRewardCountry final : public SFSMsgArray {
public:
    // The error table marks this code as one that comes with a body and shows nothing, so a
    // repeated claim can still bring the player's current state.
    enum Error { AlreadyClaimed = 2 };
    static constexpr Request request{.command = "comp.reward.country",
                                     .body = {Long("country"), Long("city"), Int("competition"), Int("progress")},
                                     .echo = {"country", "city"},
                                     .guard = Guard::OwnCity,
                                     .errors = {WithBody({AlreadyClaimed, Show::Nothing})}};
    enum Body { Country, Resources, Soldiers, Items, Rewards };

    // Writes the state after the claim into the country and the selected city. The soldiers go to
    // currentCity(), which is why the city is echoed and guarded with OwnCity.
    static int doBodyAction(const Answer& answer) {
        g_Country->setData(answer.row(Country), CountryForm::Full);
        applyResources(answer.rows(Resources));
        currentCity()->setSoldierArrayOfCity(answer.rows(Soldiers));
        g_Country->setItem(answer.rows(Items));
        // Set outside the scene test, so the claim is remembered even when no screen can show it.
        g_bCompetitionClaimed[kPersonalCompetition] = true;
        if (g_GameScene) {
            refreshCityInfoResource();
            hideCompetitionDetail();
            showPersonalReward(answer.rows(Rewards));
        }
        return 0;
    }
};

// Shares the alliance's reward out; each member's part arrives as a gift.
class MsgCompRewardGuild final : public SFSMsgArray {
public:
    static constexpr Request request{
        .command = "comp.reward.guild",
        .body = {Long("country"), Long("alliance"), Int("competition"), Int("progress"), List("rewards")},
        .guard = Guard::None};

    // Reads nothing from the answer, which is why the request echoes nothing and needs no guard.
    // All the effects, the claimed flag included, need a scene.
    static int doBodyAction(const Answer&) {
        if (!g_GameScene)
            return 0;
        sendPushNotificationRequest_NewPhpCallNoti_4();
        // The player's own part comes as a gift too, so the gift information is asked for again,
        // without disturbing the player.
        requestMGiftInfoWithOption(MsgFlags::Silent);
        g_bCompetitionClaimed[kAllianceCompetition] = true;
        hideCompetitionAllianceRewardShare();
        hideCompetitionDetail();
        showAnnouncement(getStringForIPhone_DBFirst("tMsg_AllianceRewardShareSucess"));
        return 0;
    }
};

// Replaces the enemy alliances from the only section that is read, at position 0.
class MsgGuildInfoEnemy final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "guild.info.enemy",
                                     .body = {Long("country"), Long("alliance")},
                                     .echo = {"country"},
                                     .guard = Guard::OwnCountry};

    static int doBodyAction(const Answer& answer) {
        setEnemyAllianceInfo(answer.rows(0));
        return 0;
    }
};

class MsgGuildAdminEnemy final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "guild.admin.enemy",
                                     .body = {Long("country"), Long("alliance"), Long("first"), Long("second")},
                                     .echo = {"country"},
                                     .guard = Guard::OwnCountry,
                                     .errors = {{2, kNotAManager}}};

    static int doBodyAction(const Answer& answer) {
        // The enemies are taken from the answer, not from the two ids that were sent, so the
        // screen shows what the server has accepted.
        setEnemyAllianceInfo(answer.rows(0));
        refreshEnemyAllianceInfo();
        if (g_GameScene)
            hideSetAllianceEnemy();
        return 0;
    }
};

// The alliances from which enemies may be chosen.
class MsgGuildInfoList3 final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "guild.info.list3",
                                     .body = {Long("country"), Int("count")},
                                     .echo = {"country"},
                                     .guard = Guard::OwnCountry};
    // Total is not read here, but it must stay in the enum to keep Alliances at position 1.
    enum Body { Total, Alliances };

    static int doBodyAction(const Answer& answer) {
        showSetAllianceEnemy(answer.rows(Alliances));
        return 0;
    }
};

class MsgCompInfoDungeon1 final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "comp.info.dungeon1",
                                     .body = {Long("country"), Long("city"), Int("cityType")},
                                     .echo = {"country"},
                                     .guard = Guard::OwnCountry};

    static int doBodyAction(const Answer& answer) {
        // Stored before the menu moves to the dungeon page, so that the page opens with the new
        // list.
        setCompetitionDungeon(answer.rows(0));
        selectorMenu_MyCity_Battle(BattlePage::Dungeons);
        return 0;
    }
};

class MsgCompInfoDungeon2 final : public SFSMsgArray {
public:
    // The dungeon is echoed because both the answer and the refusal must name the dungeon that is
    // to be refreshed.
    static constexpr Request request{.command = "comp.info.dungeon2",
                                     .body = {Long("country"), Long("city"), Int("dungeon")},
                                     .echo = {"country", "dungeon"},
                                     .guard = Guard::OwnCountry};

    static int doBodyAction(const Answer& answer) {
        // Hands one row to the existing header, where MsgCompInfoDungeon1 sets the whole list.
        ensure(g_pCompetitionDungeonHeader).checkExistAndAddNode(answer.row(0));
        refreshDungeonCompetitionInfoWithDungeonType(answer.echoInt("dungeon"));
        return 0;
    }

    // The map waits for this answer before it selects the dungeon; a refusal must not leave the dungeon unselectable.
    static bool handleError(int, const Answer& answer) {
        refreshDungeonCompetitionInfoWithDungeonType(answer.echoInt("dungeon"));
        return true;
    }
};

} // namespace

// Each handler above gets its route here; a new one must be added to this list.
void addCompetitionRoutes(Routes& routes) {
    routes.add<MsgCompInfo, MsgCompRefresh, MsgCompGuild, MsgCompRewardCountry, MsgCompRewardGuild, MsgGuildInfoEnemy,
               MsgGuildAdminEnemy, MsgGuildInfoList3, MsgCompInfoDungeon1, MsgCompInfoDungeon2>();
}
