// The queries of the battles that the client fights itself. The answer brings the opponent and the attacker's state;
// the handler loads both into the battle, fights it, works out the outcome and sends the submit on the query's switch,
// which stays started until the submit is answered.
#include "battle/OM_ClientBattle.h"
#include "core/Globals.h"
#include "core/TheAudioCode.h"
#include "messages/Progress.h"
#include "messages/Routes.h"
#include "messages/battle/AttackSubmits.h"
#include "messages/battle/AwaitedMessage.h"
#include "messages/battle/CityAttackAnswer.h"
#include "messages/battle/MonsterAttackAnswers.h"
#include "messages/battle/Reports.h"
#include "model/events/OM_Competition.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/CityRefresh.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/help/NewGuides.h"
#include "screens/reports/ReportDoor.h"
#include "tables/OM_BaseTable.h"

namespace {

// A later command of the same form as an earlier one.
constexpr Request renamed(Request request, std::string_view command) {
    // The request is passed by value, so the earlier form keeps its command while body, echo,
    // guard and switch rule carry over.
    request.command = command;
    return request;
}

// The answer of a query is ignored when it is not for the selected city, comes without a hero or finds no battle
// prepared; the waiting replay is told so through the switch, or it would wait for ever.
bool isForDispatchedHero(const Answer& answer) {
    // The battle must exist already, because onRequest prepares it when the query is sent and the
    // answer only fills it.
    if (answer.isForSelectedCity() && answer.echoLong("hero") != -1 && g_ClientBattle)
        return true;
    // Only a query sent with a switch has a replay waiting on it. Callers then return 0, so the
    // ignored answer is not reported as an error.
    if (g_Country && answer.has(MsgFlags::Switch) && answer.switchId() != kNoMsgSwitch)
        g_Country->setMsgSwitchStatus(answer.switchId(), MsgSwitchStatus::EmergencyCancel);
    return false;
}

// After the sides are loaded. No hero of the city, no battle: what the outcome reads would not be there.
int fight(OM_ClientBattle& battle, BattleKind kind) {
    // Side 0 is the attacker, side 1 the defender. The code returned is not 0, and callers stop on
    // it before they work out an outcome or send a submit.
    if (!battle.hero[0])
        return kNoData;
    // Must come before startBattle, which uses the draws.
    seedBattleDraws(battle);
    battle.startBattle(kind);
    return 0;
}

// A battle's query. `Kind` is what the waiting replay finds in the answer-kind slot when the query fails; player
// battles leave that slot alone.
template <BattleAnswerKind Kind>
class AttackQuery : public AwaitedMessage {
public:
    // Leaves the code where the replay looks for it and reports the error as handled.
    static bool handleError(int code, const Answer&) {
        leaveQueryError(code);
        return true;
    }

    // Covers an answer without an error code whose result is not one the client knows; without
    // this the replay would find no failure to read.
    static void afterAnswer(int code, const Answer& answer) {
        if (code == 0 && !isKnownResult(answer.header().result))
            leaveQueryError(kUnknownResult);
    }

protected:
    // The choice is made at compile time. Player battles set only the result code, the others pass
    // their kind along, so a player battle can't overwrite the answer-kind slot.
    static void leaveQueryError(int code) {
        if constexpr (Kind != BattleAnswerKind::PlayerCity)
            leaveError(code, Kind);
        else
            setTSlotValue(TSlot::BattleResultCode, code);
    }

    // A clean battle for each query.
    static OM_ClientBattle& preparedBattle(const Outgoing& message, std::int64_t mailId, int mailFolder,
                                           Preference mailPreference) {
        // Created for the first query and used again for later ones, so state from the last battle
        // must be cleaned away before anything is set.
        if (!g_ClientBattle)
            g_ClientBattle = std::make_unique<OM_ClientBattle>();
        g_ClientBattle->clean();
        // The switch is kept with the battle, since the submit goes out later on the same switch
        // as the query. The configuration is set after clean, which would otherwise come too late
        // and clear it.
        g_ClientBattle->setMailConfig(mailId, mailFolder, getPreferenceConfig(mailPreference), message.switchId());
        return *g_ClientBattle;
    }

    // Battles against monsters have no revenge mail, so mail and folder are both -1.
    static OM_ClientBattle& preparedMonsterBattle(const Outgoing& message, Preference mailPreference) {
        return preparedBattle(message, -1, -1, mailPreference);
    }
};

using PlayerQuery = AttackQuery<BattleAnswerKind::PlayerCity>;
using DungeonEnterQuery = AttackQuery<BattleAnswerKind::DungeonEnter>;
using DungeonNextQuery = AttackQuery<BattleAnswerKind::DungeonNext>;
using NewLandQuery = AttackQuery<BattleAnswerKind::NewLand>;
using SixthLandQuery = AttackQuery<BattleAnswerKind::SixthLand>;

// --- Player cities ---

class MsgAttackCityQ : public PlayerQuery {
public:
    static constexpr Request request{
        .command = "attack.city.q",
        .body = {Long("country"), Long("city"), Long("hero"), Long("targetCountry"), Long("targetCity")},
        .echo = {"city", "hero"},
        .guard = Guard::Country,
        .keepsSwitch = true};

    // Runs when the query is sent. What the player chose in the revenge slots is fixed in the
    // battle here, so later changes to those slots don't touch this battle.
    static void onRequest(Outgoing& message) {
        const bool revenge = getTSlotValue(TSlot::Revenge) != 0;
        // An ordinary attack gets mail -1 in folder 0; a revenge gets the mail and the folder that
        // it started from.
        preparedBattle(message, revenge ? getTSlot64Value(TSlot64::RevengeMail) : -1,
                       revenge ? getTSlotValue(TSlot::RevengeMailFolder) : 0, Preference::CityReportMail);
        playEffect(SoundEffect::CityAttack);
    }

    // Loads the defender, then the attacker, fights, works out the outcome and sends the submit.
    // The order matters, as each step reads what the one before has put into the battle. It serves
    // all the forms of the query, told apart by the answer's command.
    static int doBodyAction(const Answer& answer) {
        if (!isForDispatchedHero(answer))
            return 0;
        OM_ClientBattle& battle = *g_ClientBattle;
        const int version = versionOf(answer.command());
        const bool loaded = loadCityAttackDefender(battle, answer.body(), version);
        // Only the third form echoes the value, so the version is tested first. The defending
        // country may be missing, hence the pointer test.
        if (version >= 3 && battle.country[1])
            battle.country[1]->inEnemyAlliance = answer.echoInt("countryValue") != 0;
        if (!loaded)
            return kNoData;

        OM_City* city = currentCity();
        // The answer's state goes into the country and the city first, because loadCityAttacker
        // builds the attacker from those two.
        loadCityAttackerState(*g_Country, *city, answer.body());
        loadCityAttacker(battle, *g_Country, *city, answer.echoLong("hero"), answer.body(), version);
        // A missing hero ends here, before a submit is sent.
        if (const int code = fight(battle, BattleKind::City); code != 0)
            return code;
        battle.setBattleResult_AttackCity();
        sendMsg_AttackCity(battle, submitFor(answer.command()));
        return 0;
    }

private:
    // "attack.city.q" gives 1 and "attack.city.q2" gives 2; "attack.city.q31" and "attack.city.q4"
    // both fall through to 3.
    static int versionOf(std::string_view command) {
        if (command == "attack.city.q")
            return 1;
        return command == "attack.city.q2" ? 2 : 3;
    }

    // The first two forms have a submit of their own. For the third, the settings and not the
    // command decide: a value of 4, or the sixth land switched on, gives "attack.city.s4"; a value
    // of 3 with the sixth land off gives "attack.city.s3".
    static std::string_view submitFor(std::string_view command) {
        if (command == "attack.city.q")
            return "attack.city.s";
        if (command == "attack.city.q2")
            return "attack.city.s2";
        return setting(Setting::CityAttackQuery4) > 3 || isOn(Setting::SixthLand) ? "attack.city.s4" : "attack.city.s3";
    }
};

// Sends the same as the first.
class MsgAttackCityQ2 final : public MsgAttackCityQ {
public:
    // Hides the request of the base class, while onRequest and doBodyAction are inherited and
    // choose their form by the command.
    static constexpr Request request = renamed(MsgAttackCityQ::request, "attack.city.q2");
};

// Also "attack.city.q4". The target country's value comes back in "ps", to be kept on the loaded country.
class MsgAttackCityQ3 final : public MsgAttackCityQ {
public:
    // Has its own field list instead of a renamed one, since it sends the revenge medals and keeps
    // the country's value for the echo.
    static constexpr Request request{.command = "attack.city.q31",
                                     .body = {Long("country"), Long("city"), Long("hero"), Long("targetCountry"),
                                              Long("targetCity"), Int("revengeMedals"), Unsent(Int("countryValue"))},
                                     .echo = {"city", "hero", "countryValue"},
                                     .guard = Guard::Country,
                                     .keepsSwitch = true};
};

// --- Monster dungeons ---

int fightDungeon(OM_ClientBattle& battle, std::string_view submit) {
    if (const int code = fight(battle, BattleKind::Dungeon); code != 0)
        return code;
    // Works out the outcome from the finished battle and must come before the submit, which
    // reports it.
    battle.setBattleResult_AttackDungeon();
    sendMsg_AttackDungeon(battle, submit);
    return 0;
}

// The later forms send the same and differ in their answers.
class MsgAttackDungeonEQ : public DungeonEnterQuery {
public:
    // The dungeon is echoed because the loader needs it; the query for the next level keeps it in
    // the battle instead.
    static constexpr Request request{.command = "attack.dungeon.e.q",
                                     .body = {Long("country"), Long("city"), Long("hero"), Int("dungeon")},
                                     .echo = {"city", "hero", "dungeon"},
                                     .guard = Guard::Country,
                                     .keepsSwitch = true};

    static void onRequest(Outgoing& message) {
        preparedMonsterBattle(message, Preference::DungeonReportMail);
        playEffect(SoundEffect::DungeonAttack);
    }

    static int doBodyAction(const Answer& answer) {
        if (!isForDispatchedHero(answer))
            return 0;
        OM_ClientBattle& battle = *g_ClientBattle;
        // Picks both the form of the answer to load and the submit to send, so
        // "attack.dungeon.e.q2" is read as version 2 and answered with "attack.dungeon.e.s2".
        const int version = answer.command() == "attack.dungeon.e.q"    ? 1
                            : answer.command() == "attack.dungeon.e.q2" ? 2
                                                                        : 3;
        loadDungeonEntryAnswer(battle, *g_Country, *currentCity(), answer.echoLong("hero"), answer.echoInt("dungeon"),
                               answer.body(), version);
        return fightDungeon(battle, version == 1   ? "attack.dungeon.e.s"
                                    : version == 2 ? "attack.dungeon.e.s2"
                                                   : "attack.dungeon.e.s3");
    }
};

class MsgAttackDungeonEQ2 final : public MsgAttackDungeonEQ {
public:
    static constexpr Request request = renamed(MsgAttackDungeonEQ::request, "attack.dungeon.e.q2");
};

class MsgAttackDungeonEQ3 final : public MsgAttackDungeonEQ {
public:
    static constexpr Request request = renamed(MsgAttackDungeonEQ::request, "attack.dungeon.e.q3");
};

// The next level of the run: the hero fights on with what the last level left of its troops.
class MsgAttackDungeonNQ : public DungeonNextQuery {
public:
    static constexpr Request request{
        .command = "attack.dungeon.n.q",
        .body = {Long("country"), Long("city"), Long("hero"), Int("dungeon"), Int("stage")},
        .echo = {"city", "hero"},
        .guard = Guard::Country,
        .keepsSwitch = true};

    // Dungeon and stage are not echoed, so they are put into the battle here. They must follow
    // preparedMonsterBattle, which cleans the battle.
    static void onRequest(Outgoing& message) {
        OM_ClientBattle& battle = preparedMonsterBattle(message, Preference::DungeonReportMail);
        battle.dungeonId = message.getInt("dungeon");
        battle.dungeonStage = message.getInt("stage");
        playEffect(SoundEffect::DungeonAttack);
    }

    static int doBodyAction(const Answer& answer) {
        if (!isForDispatchedHero(answer))
            return 0;
        OM_ClientBattle& battle = *g_ClientBattle;
        const std::string_view command = answer.command();
        // The same rule as on entering: "attack.dungeon.n.q3" is version 3 and is submitted as
        // "attack.dungeon.n.s3".
        const int version = command == "attack.dungeon.n.q" ? 1 : command == "attack.dungeon.n.q2" ? 2 : 3;
        // The competition's dungeons come after the certification.
        constexpr int kDungeons = 17;
        // Only the third form reads this section; in the earlier two the position is not looked
        // at.
        if (version == 3)
            mergeCompetitionDungeons(answer.rows(kDungeons));
        // Takes no dungeon or stage from the echo; those are in the battle since the query was
        // sent.
        loadDungeonNextAnswer(battle, *g_Country, *currentCity(), answer.echoLong("hero"), answer.body(), version);
        return fightDungeon(battle, version == 1   ? "attack.dungeon.n.s"
                                    : version == 2 ? "attack.dungeon.n.s2"
                                                   : "attack.dungeon.n.s3");
    }

private:
    static void mergeCompetitionDungeons(Rows rows) {
        // Without a header the rows become the whole list. With one they are handed over row by
        // row, so that dungeons which the answer doesn't mention stay.
        if (!g_pCompetitionDungeonHeader) {
            setCompetitionDungeon(rows);
            return;
        }
        for (const Row row : rows)
            g_pCompetitionDungeonHeader->checkExistAndAddNode(row);
    }
};

// Sends the same as the first.
class MsgAttackDungeonNQ2 final : public MsgAttackDungeonNQ {
public:
    static constexpr Request request = renamed(MsgAttackDungeonNQ::request, "attack.dungeon.n.q2");
};

class MsgAttackDungeonNQ3 final : public MsgAttackDungeonNQ {
public:
    // Adds the competition to the fields of the earlier forms, so it can't be made by renaming
    // them.
    static constexpr Request request{
        .command = "attack.dungeon.n.q3",
        .body = {Long("country"), Long("city"), Long("hero"), Int("dungeon"), Int("stage"), Int("competition")},
        .echo = {"city", "hero"},
        .guard = Guard::Country,
        .keepsSwitch = true};
};

// --- New lands ---

class MsgCityNewAttackQ : public NewLandQuery {
public:
    static constexpr Request request{
        .command = "city.new.attack.q",
        .body = {Long("country"), Long("city"), Long("hero"), Long("owner"), Long("landCity"), Int("cityType")},
        .echo = {"city", "hero", "cityType"},
        .guard = Guard::Country,
        .keepsSwitch = true};
    using enum NewLandAnswer::Body;
    // The server refuses because items are lacking, and its answer may carry the current items.
    enum Error { MissingItems = 4 };

    static void onRequest(Outgoing& message) {
        preparedMonsterBattle(message, Preference::NewLandReportMail);
        playEffect(SoundEffect::NewCityAttack);
    }

    static int doBodyAction(const Answer& answer) {
        // Serves both forms; the third differs in its jewels, in how the answer is loaded and in
        // its submit.
        const bool third = answer.command() == "city.new.attack.q3";
        // Done before the check of the answer, so the pointer needs its own test here. Only the
        // third form echoes the jewels.
        if (third && g_ClientBattle)
            g_ClientBattle->missingResourceJewels = answer.echoInt("jewels");
        if (!isForDispatchedHero(answer))
            return 0;
        OM_ClientBattle& battle = *g_ClientBattle;
        // The city type comes from the echo, as it is part of the query and is needed to load the
        // land.
        loadNewLandAnswer(battle, *g_Country, *currentCity(), answer.echoLong("hero"), answer.echoInt("cityType"),
                          answer.body(), third);
        if (const int code = fight(battle, BattleKind::NewLand); code != 0)
            return code;
        battle.setBattleResult_AttackNewLand();
        sendMsg_AttackNewLand(battle, third ? "city.new.attack.s3" : "city.new.attack.s");
        return 0;
    }

    // Hides the handler of the base class to save the items from a refusal, then leaves the code
    // as the base class does.
    static bool handleError(int code, const Answer& answer) {
        // The body is tested because a refusal may come without one, and then there are no items
        // to store.
        if (code == MissingItems && answer.body()) {
            if (g_Country)
                g_Country->setItem(answer.rows(Items));
            // Only the form that can pay with jewels asks for the country's figures again.
            if (answer.command() == "city.new.attack.q3")
                requestCountryInfoRefresh();
        }
        // Reached for each code, MissingItems included, so the waiting replay learns of the
        // failure in each case.
        leaveQueryError(code);
        return true;
    }
};

class MsgCityNewAttackQ3 final : public MsgCityNewAttackQ {
public:
    // The jewels are sent as well as echoed, since the handler puts them into the battle.
    static constexpr Request request{.command = "city.new.attack.q3",
                                     .body = {Long("country"), Long("city"), Long("hero"), Long("owner"),
                                              Long("landCity"), Int("cityType"), Int("jewels")},
                                     .echo = {"city", "hero", "cityType", "jewels"},
                                     .guard = Guard::Country,
                                     .keepsSwitch = true};
};

// --- The 6th land ---

class MsgAttackC6Q final : public SixthLandQuery {
public:
    // The jewels are Unsent: they go only through the echo, for the battle to keep until the
    // submit. The dungeon is not echoed and is put into the battle by onRequest.
    static constexpr Request request{
        .command = "attack.c6.q",
        .body = {Long("country"), Long("city"), Long("hero"), Int("dungeon"), Unsent(Int("jewels"))},
        .echo = {"city", "hero", "jewels"},
        .guard = Guard::Country,
        .keepsSwitch = true};
    static void onRequest(Outgoing& message) {
        OM_ClientBattle& battle = preparedMonsterBattle(message, Preference::DungeonReportMail);
        battle.dungeonId = message.getInt("dungeon");
    }

    static int doBodyAction(const Answer& answer) {
        if (!isForDispatchedHero(answer))
            return 0;
        OM_ClientBattle& battle = *g_ClientBattle;
        // After the check, which makes sure that there is a battle to write to.
        battle.missingResourceJewels = answer.echoInt("jewels");
        // This loader can fail, unlike those of the dungeons and the new lands, whose result is
        // not looked at. Then there is no fight and no submit.
        if (!loadSixthLandAnswer(battle, *g_Country, *currentCity(), answer.echoLong("hero"), answer.body()))
            return kNoData;
        if (const int code = fight(battle, BattleKind::C6Dungeon); code != 0)
            return code;
        battle.setBattleResult_AttackC6();
        sendMsg_AttackC6(battle, "attack.c6.s");
        return 0;
    }
};

// --- Leaving a run ---

class MsgAttackDungeonExit final : public SFSMsgArray {
public:
    // Has no switch to keep and prepares no battle: it ends a run and brings the hero home. The
    // echoed hero says whose row the answer holds.
    static constexpr Request request{.command = "attack.dungeon.exit",
                                     .body = {Long("country"), Long("city"), Long("hero"), List("types"),
                                              List("counts"), Int("dungeon"), Int("stage"), Int("wantsMail"),
                                              Int("tutorial"), Int("step")},
                                     .echo = {"city", "hero"},
                                     .guard = Guard::SelectedCity,
                                     .errorEndsTutorial = true};
    // The handler reads the sections by these positions, so the order is the server's.
    enum Body { Hero, HeroTroops, Soldiers, Resources, Piece, PieceBonuses, Items };

    // Puts the hero with its troops, the city's soldiers and resources, the piece of equipment and
    // the items back into the model, then leaves the report screen. The model is complete before
    // the scene is tested.
    static int doBodyAction(const Answer& answer) {
        // Without a hero the rows have no owner, so nothing is applied.
        const std::int64_t hero = answer.echoLong("hero");
        if (hero == -1)
            return 0;
        OM_City* city = currentCity();
        city->setHeroOfCity(hero, answer.row(Hero), {}, answer.rows(HeroTroops), false, true, HeroRowForm::Plain);
        city->setSoldierArrayOfCity(answer.rows(Soldiers));
        city->setResourceArrayOfCity(answer.rows(Resources));
        city->addEquipmentOnePiece(answer.row(Piece), answer.rows(PieceBonuses), true, EquipmentRowForm::Blessed);
        g_Country->setItem(answer.rows(Items));

        if (!g_GameScene)
            return 0;
        refreshCityInfoResource();
        // Read before clearReport below. The guide is set only after a won stage that was not the
        // last, so a player who leaves after a defeat or after the final stage doesn't get it.
        if (const OM_BattleBrief* brief = currentBrief(); brief && !brief->isLastStage() && brief->isWin())
            setTriggerNewGuide(NewGuideId::AfterDungeon);
        callIf(g_Country, &OM_Country::clearReport, true);
        // The tutorial goes home whatever the slot says, and its script moves on only after the
        // screen has changed and been refreshed.
        if (g_bNewTutorial) {
            ::selectorHome_FromDungeonReport();
            refreshCityInfoResource();
            doNextScript();
        } else {
            // 0 in the slot leads to the city, another value back to the screen before the report.
            if (getTSlotValue(TSlot::LeaveDungeon) == 0)
                ::selectorHome_FromDungeonReport();
            else
                ::selectorBack_FromDungeonReport();
            // Refreshed a second time, because the screen shown now is not the one that was
            // refreshed above.
            refreshCityInfoResource();
        }
        return 0;
    }

    // Shows the reconnection message for each code and leaves nothing to the request's table.
    static bool handleError(int code, const Answer&) {
        show99General_Reconnection(code, false);
        return true;
    }
};

} // namespace

// Binds the queries to their commands with the rules for a running dungeon and for the tutorial.
void addAttackQueryRoutes(Routes& routes) {
    // The first tutorial's battle is the server's, played on the spot.
    constexpr TutorialRule kTutorialBattle{
        .action = InTutorial::Answer, .answeredBy = "attack.city", .echoesFlags = true};
    routes.add<MsgAttackCityQ, MsgAttackCityQ2, MsgAttackCityQ3>(
        {.duringDungeon = DuringDungeon::Block, .tutorial = kTutorialBattle});
    // The third handler is bound a second time, under another command. versionOf gives 3 for both
    // names, so the answers are read alike.
    routes.add<MsgAttackCityQ3>(
        {.command = "attack.city.q4", .duringDungeon = DuringDungeon::Block, .tutorial = kTutorialBattle});
    // A new run can't be entered while another is going on.
    routes.add<MsgAttackDungeonEQ, MsgAttackDungeonEQ2, MsgAttackDungeonEQ3>({.duringDungeon = DuringDungeon::Block});
    // The queries for the next level and the exit belong to a run in progress, so they must not be
    // blocked by it.
    routes.add<MsgAttackDungeonNQ, MsgAttackDungeonNQ2, MsgAttackDungeonNQ3, MsgCityNewAttackQ, MsgCityNewAttackQ3,
               MsgAttackC6Q, MsgAttackDungeonExit>();
}
