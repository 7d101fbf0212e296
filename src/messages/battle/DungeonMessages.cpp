// A dungeon run whose battles the server fights, stage by stage. The run's state is the country's current report.
#include "core/Globals.h"
#include "core/TheAudioCode.h"
#include "messages/Progress.h"
#include "messages/Routes.h"
#include "messages/battle/AwaitedMessage.h"
#include "messages/battle/Reports.h"
#include "messages/login/MsgLoginZone.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/reports/OM_BattleHero.h"
#include "model/reports/OM_BattleInfo.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/CityRefresh.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/help/NewGuides.h"
#include "screens/replay/ReplayDoor.h"
#include "screens/reports/ReportDoor.h"
#include "screens/targets/TargetDoor.h"
#include "screens/tutorial/TutorialDoor.h"

namespace {

// What entering a dungeon and going on to the next stage have in common: the answer's layout and
// the two steps that take over its loot and its report. Both messages call applyArmy first and
// stop when it refuses, so loot is not booked for an answer without a hero.
class DungeonStageMessage : public AwaitedMessage {
protected:
    // Continues the numbering of ArmyBody: the army takes elements 0 to 2, so Resources is 3,
    // Piece 4 and Log 9. A new element in ArmyBody before AfterArmy would move all of these.
    enum Body { Resources = AfterArmy, Piece, PieceBonuses, Items, Report, TotalTroops, Log };

    static void applyLoot(const Answer& answer) {
        currentCity()->addEquipmentOnePiece(answer.row(Piece), answer.rows(PieceBonuses), true,
                                            EquipmentRowForm::Plain);
        g_Country->setItem(answer.rows(Items));
        applyResources(answer.rows(Resources));
    }

    // The report has to be in the country before currentBrief is asked about this stage, because
    // the run's state is read from there.
    static void applyReport(const Answer& answer) {
        if (!g_Country)
            return;
        g_Country->setReportForAttackDungeon(BattleKind::Dungeon, answer.row(Report), answer.rows(TotalTroops), {});
        g_Country->setBattleLog(answer.rows(Log));
    }
};

// Starts a run: the answer already holds the first battle, which is booked here as army, loot and
// report in one go.
class MsgAttackDungeonEnter final : public DungeonStageMessage {
public:
    static constexpr Request request{.command = "attack.dungeon.enter",
                                     .body = {Long("country"), Long("city"), Long("hero"), List("types"),
                                              List("counts"), Int("dungeon"), Int("wantsMail")},
                                     .echo = {"city", "hero"},
                                     .guard = Guard::SelectedCity};

    static void onRequest(Outgoing&) { playEffect(SoundEffect::DungeonAttack); }

    static int doBodyAction(const Answer& answer) {
        // An echoed hero of -1 ends the handling with nothing applied, neither loot nor report nor
        // quests.
        if (!applyArmy(answer))
            return 0;
        currentCity()->setBuilderLimit();
        applyLoot(answer);
        applyReport(answer);
        refreshCityInfoResource();
        // Read after applyReport, so that the quest is counted for the dungeon type of the new
        // report and not for an earlier one.
        if (const OM_BattleBrief* brief = currentBrief()) {
            countForQuests(MissionType::DungeonAttacked, brief->dungeonType());
            countForDailyQuest(DailyQuestId::DungeonAttacked);
        }
        checkQuests({MissionType::HeroLevel, MissionType::HeroesOfLevel});
        // Reset with each run entered, so an earlier choice to skip the question does not carry
        // over into this one.
        setPreferenceConfig(Preference::SkipNextLevelQuestion, false);
        return 0;
    }

    // Records which request failed beside the code; the base's handler would store the code alone.
    static bool handleError(int code, const Answer&) { return leaveError(code, BattleAnswerKind::DungeonEnter); }
};

// Fights the next stage, or ends the run.
class MsgAttackDungeonNext final : public DungeonStageMessage {
public:
    static constexpr Request request{.command = "attack.dungeon.next",
                                     .body = {Long("country"), Long("city"), Long("hero"), List("types"),
                                              List("counts"), Int("dungeon"), Int("stage"), Int("fight"),
                                              Int("wantsMail")},
                                     .echo = {"city", "hero", "fight"},
                                     .guard = Guard::SelectedCity};

    // The same request also ends a run, with "fight" at 0, and then there is no battle to sound
    // for.
    static void onRequest(Outgoing& message) {
        if (message.getInt("fight") != 0)
            playEffect(SoundEffect::DungeonAttack);
    }

    static int doBodyAction(const Answer& answer) {
        if (!applyArmy(answer))
            return 0;
        applyLoot(answer);
        // From here on it is about the display and the report. Without a scene the army and loot
        // stay booked, but the stage is not shown and the run is not closed.
        if (!g_GameScene)
            return 0;

        refreshCityInfoResource();
        // The echo of the request decides, as the answer's body has the same layout in both cases.
        if (answer.echoInt("fight") != 0)
            showStage(answer);
        else
            endRun();
        refreshCityInfoResource();
        return 0;
    }

    // A fight has an animation waiting for the slots, so its error is left there. Ending a run
    // with "fight" at 0 takes the other way: the error is shown at once.
    static bool handleError(int code, const Answer& answer) {
        if (answer.echoInt("fight") != 0)
            return leaveError(code, BattleAnswerKind::DungeonNext);
        show99General_Reconnection(code, false);
        return true;
    }

private:
    static void showStage(const Answer& answer) {
        applyReport(answer);
        refreshFullPopupReport(0);
        // Counts a dungeon as cleared when its last stage is won; a won stage before that counts
        // nothing here. The brief is the one applyReport has just stored.
        if (const OM_BattleBrief* brief = currentBrief(); brief && brief->isLastStage() && brief->isWin()) {
            countForQuests(MissionType::DungeonCleared, brief->dungeonType());
            countForDailyQuest(DailyQuestId::DungeonCleared);
        }
        checkQuests({MissionType::HeroLevel, MissionType::HeroesOfLevel});
    }

    static void endRun() {
        // Leaving after a won stage with further stages ahead triggers the guide. This must come
        // before clearReport, which takes away the report that the brief belongs to.
        if (const OM_BattleBrief* brief = currentBrief(); brief && !brief->isLastStage() && brief->isWin())
            setTriggerNewGuide(NewGuideId::AfterDungeon);
        callIf(g_Country, &OM_Country::clearReport, true);
        // The slot tells where the player goes from the report: 0 leads home, any other value
        // leads back.
        if (getTSlotValue(TSlot::LeaveDungeon) == 0)
            ::selectorHome_FromDungeonReport();
        else
            ::selectorBack_FromDungeonReport();
    }
};

// Heals the troops between stages. It brings no army and no new report: the troop totals go into
// the report of the running dungeon through the overload that takes rows alone, and the popup is
// then drawn again.
class MsgAttackDungeonHeal final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "attack.dungeon.heal",
                                     .body = {Long("country"), Long("city"), Long("hero"), List("types"),
                                              List("counts"), Int("dungeon"), Int("stage"), Int("choice"),
                                              Int("jewels")},
                                     .echo = {"city"},
                                     .guard = Guard::SelectedCity,
                                     .errors = {{2, Show::CheckInfo}, {3, Show::CheckInfo}}};
    enum Body { Refresh, TotalTroops };

    static int doBodyAction(const Answer& answer) {
        g_Country->setRefreshDataForCountry(answer.row(Refresh));
        g_Country->setReportForAttackDungeon(answer.rows(TotalTroops));
        refreshFullPopupReport(0);
        refreshCityInfoResource();
        return 0;
    }
};

// The rewards and the monsters of a city's dungeons.
class MsgCityInfoDungeon final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "city.info.dungeon",
                                     .body = {Long("country"), Long("city"), Int("cityType")},
                                     .echo = {"country", "city"},
                                     .guard = Guard::OwnCountry};
    enum Body { Grades, Dungeons, Stages };

    static int doBodyAction(const Answer& answer) {
        // Looked up by the echoed id and not taken from the selected city, which may have changed
        // since the request. An id the country does not know drops the answer.
        if (OM_City* city = g_Country->getCityByID(answer.echoLong("city")))
            city->setDungeonInfo(answer.rows(Grades), answer.rows(Dungeons), answer.rows(Stages));
        return 0;
    }
};

// After a reconnection: takes up the dungeon run, or the report of another battle, that the player was looking at.
class MsgAttackDungeonInfo final : public AwaitedMessage {
public:
    static constexpr Request request{.command = "attack.dungeon.info", .body = {Long("country")}};
    enum Body { Report, TotalTroops, Log, Bonuses };

    // The report held by the client picks the path. Suppose it is of a new land battle: then the
    // answer's run is ignored and that report is resumed. With no report, or one of a dungeon, the
    // answer's body decides.
    static int doBodyAction(const Answer& answer) {
        if (OM_Report* report = currentReport(); report && report->kind != BattleKind::Dungeon)
            resumeReport(*report);
        else
            resumeRun(answer);

        // Login is completed here when the answer is flagged as the second path and
        // requestCountryInfoTuto returns false; when it returns true, this step is left out.
        if (answer.has(MsgFlags::SecondPath) && !::requestCountryInfoTuto(true))
            MsgLoginZone::doLoginZoneOKProcess();
        return 0;
    }

    // Unlike the base, shows the error directly and leaves the slots alone.
    static bool handleError(int code, const Answer&) {
        show99General(code, true);
        return true;
    }

    // Both resume paths use this flag to tell whether an animation was running. It is lowered
    // whatever the result code was.
    static void afterAnswer(int, const Answer&) { g_bOnAnimationAttack = false; }

private:
    static void resumeReport(OM_Report& report) {
        constexpr int kAfterBattle = 2;
        if (!g_GameScene)
            return;
        // With no animation under way the report's popup is enough; otherwise the popup is
        // refreshed and the battle is played again, provided prepareReplay finds one.
        if (!g_bOnAnimationAttack) {
            showFullPopupReport(kAfterBattle, &report);
            return;
        }
        refreshFullPopupReport(0);
        if (OM_BattleInfo* battle = prepareReplay(currentReport()))
            replay(battle);
    }

    // Brings the client in line with the run the server reports. A missing report row means there
    // is no run to take up: the animation is ended and the old report cleared.
    static void resumeRun(const Answer& answer) {
        // Copied before endAnimationAttack is called, so that the choice further down rests on the
        // state the player was in.
        const bool wasReplaying = g_bOnAnimationAttack;
        GameScene* scene = g_GameScene;
        if (wasReplaying || !answer.row(Report))
            ::endAnimationAttack(0);
        if (!answer.row(Report))
            callIf(g_Country, &OM_Country::clearReport, true);
        // Report, troop totals and log are all needed to go on. The bonuses are not tested and may
        // be absent.
        if (!answer.row(Report) || !answer.rows(TotalTroops) || !answer.rows(Log) || !scene || !g_Country)
            return;

        // The refreshed report is kept apart as refreshReport until
        // restoreReportFromDungeonRefresh is called, which is why the replay is prepared from it
        // and not from currentReport.
        g_Country->setReportForAttackDungeonForRefresh(BattleKind::Dungeon, answer.row(Report),
                                                       answer.rows(TotalTroops), answer.rows(Bonuses));
        g_Country->setBattleLogForRefresh(answer.rows(Log));
        OM_BattleInfo* battle = prepareReplay(g_Country->refreshReport.get());
        // Without an animation, or in the new tutorial, the report is shown as it stands. With
        // one, the battle is replayed if it could be prepared; if not, the refreshed report is not
        // restored. The battle pointer leads into the city's battleInfo, not into the report.
        if (!wasReplaying || g_bNewTutorial) {
            g_Country->restoreReportFromDungeonRefresh();
            refreshFullPopupReport(0);
        } else if (battle) {
            g_Country->restoreReportFromDungeonRefresh();
            replay(battle);
        }
    }

    // Makes the report's battle the city's. Null unless its hero is one of the city.
    static OM_BattleInfo* prepareReplay(const OM_Report* report) {
        OM_City* city = currentCity();
        if (!city || !report || !report->brief)
            return nullptr;
        // The same number is read as a slot for new land and as a dungeon type in the last branch;
        // a city battle does not use it.
        const int target = report->brief->dungeonType();
        if (report->kind == BattleKind::NewLand)
            city->setBattleInfoWithTargetSlot(report->kind, target);
        else if (report->kind == BattleKind::City)
            city->setBattleInfoWithTargetCity(report->kind, nullptr, nullptr);
        else if (report->kind != BattleKind::Scout)
            city->setBattleInfoWithDungeonType(report->kind, target);

        // The hero comes from the city by the attacker's id, so the battle refers to the city's
        // own object. A hero the city no longer has gives null, though the city's battle may
        // already have been set above.
        OM_HeroOfCity* hero = report->attacker ? city->getHeroOfCity(report->attacker->id) : nullptr;
        if (!hero || !city->battleInfo)
            return nullptr;
        city->battleInfo->hero = hero;
        return city->battleInfo.get();
    }

    static void replay(OM_BattleInfo* battle) {
        // Raised before the animation starts, so that it finds the flag set.
        g_bReplayForDungeonBattle = true;
        ::showAnimationAttack(battle, kNoMsgSwitch);
    }
};

} // namespace

// Entering is the one route that warns while a dungeon is in progress; the others belong to a run
// or only fetch data and keep the default options.
void addDungeonRoutes(Routes& routes) {
    routes.add<MsgAttackDungeonEnter>({.duringDungeon = DuringDungeon::Warn});
    routes.add<MsgAttackDungeonNext, MsgAttackDungeonHeal, MsgCityInfoDungeon, MsgAttackDungeonInfo>();
}
