// The submits of the battles that the client fights. The server answers with the attacker's new state; the client's
// own report and log become the player's current report, which the waiting replay then plays.
#include "messages/battle/AttackSubmits.h"

#include "app/GameApplication.h"
#include "battle/OM_ClientBattle.h"
#include "core/Format.h"
#include "core/GameTime.h"
#include "core/GlobalReset.h"
#include "core/Globals.h"
#include "core/Numbers.h"
#include "messages/Progress.h"
#include "messages/Routes.h"
#include "messages/battle/AwaitedMessage.h"
#include "messages/battle/Reports.h"
#include "model/events/OM_Competition.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/local/Histories.h"
#include "model/mail/OM_Mail.h"
#include "model/mail/OM_MailBox.h"
#include "model/reports/OM_BattleHero.h"
#include "scene/CallIf.h"
#include "scene/CityRefresh.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/announcements/Notifications.h"
#include "screens/competition/CompetitionDoor.h"
#include "screens/help/NewGuides.h"
#include "screens/map/MapDoor.h"
#include "screens/newlands/NewLandDoor.h"
#include "screens/reports/ReportDoor.h"
#include "screens/targets/TargetDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BattleColumns.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

// Upper bound for the stored battle count: countGuide12Battle stops adding once the preference
// holds 5.
constexpr int kGuide12Battles = 5;

// The report troop rows' columns.
enum class TroopCol { Hero, Line, SoldierType, Count, Wounded, Dead };

// What a submit sent, kept by its switch until the answer: by then another battle may have begun.
struct SentBattle {
    // Each array is optional because the engine may have none to give; rowOf turns a missing one
    // into an empty Row, so the handlers need no checks of their own.
    std::optional<SFSArray> report;
    std::optional<SFSArray> log;
    std::optional<SFSArray> lootPiece; // the bonuses of the piece of equipment won
};

// Keyed by the message switch. send fills an entry, takeSentBattle removes it when the answer is
// applied, and afterAnswer erases whatever is left. A new submit on the same switch replaces the
// earlier entry.
std::map<int, SentBattle> g_sentBattles;
// Ties the map to the global reset, so that battles kept before it cannot be matched with an
// answer that arrives afterwards.
const GlobalReset reset([] { g_sentBattles.clear(); });

// The battle that the answer is for; the engine's own when nothing was kept.
SentBattle takeSentBattle(const Answer& answer) {
    const auto kept = g_sentBattles.find(answer.switchId());
    // The fallback dereferences g_ClientBattle without a check, so callers must have passed
    // isForDispatchedHero first, which tests that pointer.
    if (kept == g_sentBattles.end()) {
        const OM_ClientBattle& battle = *g_ClientBattle;
        return {battle.report, battle.battleLog, battle.lootArrayB};
    }
    // Extracting takes the entry out of the map, so the battle can be taken once per answer: a
    // second call for the same switch would give the engine's current battle instead. Callers
    // therefore hold the result in a local and pass it on.
    return std::move(g_sentBattles.extract(kept).mapped());
}

Row rowOf(const std::optional<SFSArray>& array) {
    return array ? Row(*array) : Row();
}

// On the query's switch, so that the waiting replay sees the submit finish. Also without a scene: the battle is
// fought in the answer's handler, whatever is on the screen.
void send(const OM_ClientBattle& battle, std::string_view command, const SFSArray& body) {
    // Kept before the message goes out, under the same switch that the message carries, because
    // that switch is all the answer has to find its battle by.
    g_sentBattles[battle.msgSwitch] = {battle.report, battle.battleLog, battle.lootArrayB};
    application().sendMessage(command, body, MsgFlags::Switch, battle.msgSwitch);
}

// Adds one battle while the guide's start condition holds, its end condition does not, and fewer
// than 5 are stored. With 4 stored the count becomes 5; after that it stays there.
void countGuide12Battle() {
    if (!isNewGuideEndCondition(NewGuideId::EquipExperience) && isNewGuideStartCondition(NewGuideId::EquipExperience) &&
        getPreferenceConfig(Preference::EquipmentGuideBattles) < kGuide12Battles)
        setPreferenceConfig(Preference::EquipmentGuideBattles,
                            getPreferenceConfig(Preference::EquipmentGuideBattles) + 1);
}

using Fields = decltype(Request::body);

// The submits' bodies, version by version: each later one sends more at the end.
constexpr Fields kCitySubmit{Long("country"),
                             Long("city"),
                             Long("hero"),
                             Long("targetCountry"),
                             Long("targetCity"),
                             Long("mail"),
                             Int("mailFolder"),
                             Int("wantsMail"),
                             Utf("actionTime"),
                             "header",
                             "attacker",
                             "attackerTroops",
                             "defender",
                             "defenderTroops",
                             "skills",
                             "looted",
                             "warItems",
                             "bonus",
                             "trap",
                             "log",
                             Int("targetA"),
                             Int("lootable"),
                             Int("lootedTotal"),
                             Int("exp0"),
                             Int("exp1")};
// followedBy appends to the earlier body, so a field inserted in the middle of kCitySubmit would
// shift the positions in all three city versions.
constexpr Fields kCitySubmit2 =
    kCitySubmit.followedBy({"certification", Int("ownA"), Int("targetA2"), Int("lds0"), Int("lds1"), Int("kills0"),
                            Int("kills1"), Byte("ownB"), Byte("targetB"), Int("totalLoad"), Int("survivingLoad")});
// mailData, alliance and countryValue first appear in this version, so the requests of the two
// earlier ones cannot echo them.
constexpr Fields kCitySubmit3 =
    kCitySubmit2.followedBy({Int("revengeMedals"), "heroSkills", "heroEquipment", "heroEquipmentBonuses",
                             Int("items1Own"), Int("items2Own"), Int("items1Target"), Int("items2Target"), "magicFlies",
                             "mailData", Unsent(Long("alliance")), Int("countryValue")});
constexpr Fields kDungeonEntrySubmit{
    Long("country"),   Long("city"), Long("hero"), Int("dungeon"),   Int("step"), Int("wantsMail"),
    Utf("actionTime"), "header",     "attacker",   "attackerTroops", "skills",    "monsters",
    Int("reward"),     "piece",      "items",      "pieceBonuses",   "log",       Int("exp0")};
constexpr Fields kDungeonEntrySubmit2 = kDungeonEntrySubmit.followedBy({"certification"});
// monsters is already in the first entry body; what lets the third version count fallen monsters
// is that its request also echoes the field.
constexpr Fields kDungeonEntrySubmit3 =
    kDungeonEntrySubmit2.followedBy({"heroSkills", "heroEquipment", "heroEquipmentBonuses", Int("items1"),
                                     Int("items2"), Int("tutorial"), Int("tutorialStep")});
// Not built on the entry body, because stage sits between dungeon and step here and followedBy can
// only add at the end.
constexpr Fields kDungeonNextSubmit{Long("country"), Long("city"),  Long("hero"),     Int("dungeon"),
                                    Int("stage"),    Int("step"),   Int("wantsMail"), Utf("actionTime"),
                                    "header",        "attacker",    "attackerTroops", "skills",
                                    "monsters",      Int("reward"), "piece",          "items",
                                    "pieceBonuses",  "log",         Int("exp0")};
constexpr Fields kDungeonNextSubmit2 = kDungeonNextSubmit.followedBy({"certification"});
// The competition is a field of the later stages' body and has no counterpart in
// kDungeonEntrySubmit3.
constexpr Fields kDungeonNextSubmit3 =
    kDungeonNextSubmit2.followedBy({"heroSkills", "heroEquipment", "heroEquipmentBonuses", Int("items1"), Int("items2"),
                                    Int("competition"), Int("tutorial"), Int("tutorialStep")});
constexpr Fields kNewLandSubmit{Long("country"),  Long("city"),     Long("hero"),      Long("land"), Long("owner"),
                                Int("cityType"),  Int("wantsMail"), Utf("actionTime"), "header",     "attacker",
                                "attackerTroops", "skills",         "monsters",        "log",        Int("exp0"),
                                "landBefore",     "landAfter"};
constexpr Fields kNewLandSubmit3 =
    kNewLandSubmit.followedBy({"certification", "heroSkills", "heroEquipment", "heroEquipmentBonuses", Int("jewels")});

// A submit. `Kind` is what the waiting replay finds in the answer-kind slot when the submit fails; player battles
// leave that slot alone.
template <BattleAnswerKind Kind>
class BattleSubmit : public AwaitedMessage {
public:
    // The functions here are static, so a submit changes one by declaring its own of the same
    // name, as MsgCityNewAttackS does with handleError. There is no virtual call to fall back on.
    static bool handleError(int code, const Answer&) {
        leaveSubmitError(code);
        return true;
    }

    static void afterAnswer(int code, const Answer& answer) {
        // Erases for every code, since a failed answer, or one for another city, never reaches
        // takeSentBattle and would leave its battle behind. It has to run after the body has been
        // applied: earlier, it would drop the very battle that the handler needs. Erasing a switch
        // that is no longer in the map does nothing.
        g_sentBattles.erase(answer.switchId());
        // An answer without an error code but with a result this client does not know still counts
        // as a failed submit, so the replay is told.
        if (code == 0 && !isKnownResult(answer.header().result))
            leaveSubmitError(kUnknownResult);
    }

    // Counts the soldiers of each type that fell, for the first five types. The rows come back from the server, whose
    // counts may add up to more than an int holds.
    static void checkMissionQuest48(Rows troopRows) {
        constexpr int kMostTypes = 5;
        // A vector and not a map, so that the order of first appearance decides which types make
        // up the first five.
        std::vector<std::pair<int, std::int64_t>> fallen; // soldier type, soldiers
        for (const Row row : troopRows) {
            const int type = row.getUnsignedByte(TroopCol::SoldierType);
            // Rows without a soldier type are skipped before the search, so they do not use up one
            // of the five places.
            if (type == static_cast<int>(SoldierType::None))
                continue;
            auto kept = std::ranges::find(fallen, type, &std::pair<int, std::int64_t>::first);
            if (kept == fallen.end()) {
                // A sixth type is passed over, but the loop goes on, because later rows may still
                // add to the five types already kept. With types 1, 2, 3, 4, 5, 6, 1 the row of
                // type 6 is ignored and the last row is added to type 1.
                if (std::ssize(fallen) == kMostTypes)
                    continue;
                // The new position has to be taken from insert: the search left the iterator at
                // the end, and growing the vector would make it invalid as well.
                kept = fallen.insert(fallen.end(), {type, 0});
            }
            // The wounded are widened to 64 bits before the addition, so the whole sum is done in
            // 64 bits. Two counts of 2,000,000,000 give 4,000,000,000 here, which would overflow
            // an int; the total is clamped only when it is handed to the quest.
            kept->second += std::int64_t{row.getCount(TroopCol::Wounded)} + row.getCount(TroopCol::Dead);
        }
        for (const auto& [type, soldiers] : fallen)
            if (g_Country)
                g_Country->accumulateQuestCount(MissionType::SoldiersDefeated, type, clampToInt(soldiers));
    }

protected:
    static void leaveSubmitError(int code) {
        // Decided at compile time by Kind. Player battles leave just the result code in its slot,
        // while the other kinds go through leaveError, which is also given the kind.
        if constexpr (Kind != BattleAnswerKind::PlayerCity) {
            // Both dungeon kinds count, entry and later stage; a failed new land or 6th land
            // submit does not touch the tutorial.
            constexpr bool dungeon = Kind == BattleAnswerKind::DungeonEnter || Kind == BattleAnswerKind::DungeonNext;
            if (dungeon && g_bNewTutorial)
                exceptionTuto();
            leaveError(code, Kind);
        } else {
            setTSlotValue(TSlot::BattleResultCode, code);
        }
    }

    // The hero, its troops and the city's soldiers, from the answer's first elements.
    static void applyArmyOf(const Answer& answer) {
        // The city is used without a null check, so isForDispatchedHero must have accepted the
        // answer before this is called.
        OM_City* city = currentCity();
        city->setHeroOfCity(answer.echoLong("hero"), answer.row(Hero), {}, answer.rows(Troops), false, true,
                            HeroRowForm::Plain);
        city->setBuilderLimit();
        city->setSoldierArrayOfCity(answer.rows(Soldiers));
    }

    // Gives false, with nothing stored, when the answer is not for the dispatched hero of the selected city.
    static bool isForDispatchedHero(const Answer& answer) {
        // A hero of -1 means that the submit named no hero. The engine's battle is tested too,
        // because takeSentBattle falls back on it when nothing was kept for the switch.
        return answer.isForSelectedCity() && answer.echoLong("hero") != -1 && g_ClientBattle;
    }

    static void storeLog(const SentBattle& sent) {
        // A submit without a log still stores an empty one, so that the log of an earlier battle
        // does not stay beside the new report.
        if (g_Country)
            g_Country->setBattleLog(rowOf(sent.log).array());
    }

    // A monster dungeon's answer, at its entry or at a later stage. The entry also brings the city's resources and
    // the jewels left; a later stage plays on in the report and counts the dungeon cleared on a last stage won.
    template <class Msg>
    static int applyDungeonAnswer(const Answer& answer) {
        // The positions in the answer come from Msg, because the two kinds differ: Progress is the
        // third element after the army at the entry but the first at a later stage.
        constexpr bool entry = Kind == BattleAnswerKind::DungeonEnter;
        // Gives 0, the same as after a full run, so an answer for another city is dropped quietly
        // and not treated as a failure.
        if (!isForDispatchedHero(answer))
            return 0;
        const SentBattle sent = takeSentBattle(answer);
        setCompetitionProgress(answer.row(Msg::Progress));
        ::refreshCompetitionProgress();
        applyArmyOf(answer);
        // This must stay an `if constexpr`: the later stage's message has no Resources or Jewels
        // in its enum, and a plain `if` would not compile for it.
        if constexpr (entry) {
            currentCity()->setResourceArrayOfCity(answer.rows(Msg::Resources));
            g_Country->jewels = answer.body().getInt(Msg::Jewels);
        }
        // The last argument tells the first stage, which starts a report, from a later one, which
        // continues it. This call has to come before the uses of currentBrief below, which read
        // the report it stores.
        g_Country->setReportForAttackDungeon_ForClientBattle(BattleKind::Dungeon, rowOf(sent.report),
                                                             rowOf(sent.lootPiece).array(), entry);
        storeLog(sent);
        if constexpr (entry) {
            refreshCityInfoResource();
            if (const OM_BattleBrief* brief = currentBrief())
                countForQuests(MissionType::DungeonAttacked, brief->dungeonType());
        } else {
            refreshFullPopupReport(0);
            refreshCityInfoSoldier();
            refreshCollectionOfRisenHero();
            // Clearing takes both conditions: a win on an earlier stage, or a defeat on the last
            // one, counts for neither quest.
            if (const OM_BattleBrief* brief = currentBrief(); brief && brief->isLastStage() && brief->isWin()) {
                countForQuests(MissionType::DungeonCleared, brief->dungeonType());
                countForDailyQuest(DailyQuestId::DungeonCleared);
            }
        }
        // Checked only now, when the hero's new state is in the city, since both quests depend on
        // hero levels.
        checkQuests({MissionType::HeroLevel, MissionType::HeroesOfLevel});
        if constexpr (entry)
            setPreferenceConfig(Preference::SkipNextLevelQuestion, false);
        // Only the third versions of the dungeon submits list monsters in their echo, hence
        // echoIfSent; the first two share this code.
        checkMissionQuest48(answer.echoIfSent("monsters").array());
        return 0;
    }

    // A hero that rose in level has its equipment collection worked out anew.
    static void refreshCollectionOfRisenHero() {
        OM_Report* report = currentReport();
        OM_City* city = currentCity();
        if (!report || !report->attacker || !city)
            return;
        OM_BattleHero& fought = *report->attacker;
        OM_HeroOfCity* hero = city->getHeroOfCity(fought.id);
        // An unchanged level ends it here, so the calculation below runs only for a hero that
        // really rose in this battle.
        if (!hero || fought.levelAfter <= fought.levelBefore)
            return;
        // The calculation reads the level from the city's hero, so the level reached in the report
        // is put there for its duration and the old value is put back afterwards. With 10 in the
        // city and a rise from 10 to 12 in the report, the collection is worked out at 12 and the
        // city's hero is left at 10. Returning between these steps would leave the wrong level
        // behind.
        const int level = hero->info.level;
        hero->info.level = fought.levelAfter;
        const int collection = hero->resetCurrentEquipCollectionForClientBattle(city->equipment.get(), g_Country.get());
        hero->info.level = level;
        // The result goes to the hero in the report, which is the one the replay shows.
        fought.setEquipCollection(collection);
    }
};

// --- Player cities ---

class MsgAttackCityS : public BattleSubmit<BattleAnswerKind::PlayerCity> {
public:
    static constexpr Request request{
        .command = "attack.city.s", .body = kCitySubmit, .echo = {"city", "hero"}, .guard = Guard::Country};
    // The positions follow the server's order, counted on from the army's elements, so Progress is
    // AfterArmy + 8. The elements from AttackerMedals on are read only for the second version and
    // later.
    enum Body {
        Resources = AfterArmy,
        Items,
        Buffs,
        AttackerMedals,
        DefenderMedals,
        Looted,
        WarItems,
        Bonus,
        Progress
    };

    // MsgAttackCityS2 hides this with a version that passes true, and MsgAttackCityS3 inherits
    // that one.
    static int doBodyAction(const Answer& answer) { return applyCityAnswer(answer, false); }

protected:
    static int applyCityAnswer(const Answer& answer, bool second) {
        if (!isForDispatchedHero(answer))
            return 0;
        // Not const, unlike in the other handlers, because the war bonus below is written into
        // this report.
        SentBattle sent = takeSentBattle(answer);
        if (second) {
            setCompetitionProgress(answer.row(Progress));
            ::refreshCompetitionProgress();
        }
        applyArmyOf(answer);
        OM_City* city = currentCity();
        city->setResourceArrayOfCity(answer.rows(Resources));
        city->setBuffArrayOfCity(answer.rows(Buffs), true);
        g_Country->setItem(answer.rows(Items));
        const Row body = answer.body();
        // The medals, loot and bonus come from the server and have to be in the report before
        // setReport stores it; afterwards the current report would still show what the client had
        // worked out.
        if (second && sent.report)
            OM_ClientBattle::resetWarBonus(*sent.report, body.getInt(AttackerMedals), body.getInt(DefenderMedals),
                                           answer.rows(Looted).array(), answer.rows(WarItems).array(),
                                           answer.rows(Bonus).array());

        g_Country->setReport(BattleKind::City, rowOf(sent.report));
        refreshCityInfoResource();
        countForQuests(MissionType::CityAttacked);
        countForDailyQuest(DailyQuestId::CityAttacked);
        // Looked up after setReport, so this is the battle just fought. reportBattle relies on the
        // brief tested here.
        if (OM_Report* report = currentReport(); report && report->brief)
            reportBattle(*report, answer, second);

        checkQuests({MissionType::HeroLevel, MissionType::HeroesOfLevel});
        takeRevenge();
        storeLog(sent);
        // Comes after storeLog, so that the log of this battle is in place when the achievements
        // are checked.
        if (const OM_Report* report = currentReport())
            report->checkAchievemntFromBattleLog();
        refreshBuffIconOfTheMainUI();
        // The defender's troops are echoed by the third version's request but not by the second's,
        // so the field may be absent here.
        if (second)
            checkMissionQuest48(answer.echoIfSent("defenderTroops").array());
        return 0;
    }

private:
    static void reportBattle(OM_Report& report, const Answer& answer, bool second) {
        if (second)
            report.setDataForBattleCityMail(answer.echoIfSent("mailData").array());
        const OM_BattleBrief& brief = *report.brief;
        // The player's medals are set to the value after the battle before the medal quests are
        // checked; the other way round they would be judged by the old number.
        g_Country->warMedals = brief.attackerValueAfter;
        checkQuests({MissionType::WarMedals});
        ::sendPushNotificationRequest(PushKind::Battle, currentCity(), brief.defenderId, brief.defenderName,
                                      brief.defenderCityName);
        // Counted for every version, won or lost. What follows the next check is only for a win
        // under the second version or later.
        countForQuests(brief.isWin() ? MissionType::CityBattleWon : MissionType::CityBattleLost);
        if (!second || !brief.isWin())
            return;
        addPvpAttackedCountryInfo(brief.defenderId, answer.echoIfSent("alliance").toLong());
        setPreferenceConfig(Preference::PvpListsFetched, getPreferenceConfig(Preference::PvpListsFetched) + 1);
        // A countryValue of 0 keeps the attack out of the limit below, though the defender has
        // already been noted as attacked.
        if (answer.echoIfSent("countryValue").toInt() == 0)
            return;
        const int attacks = getPreferenceConfig(Preference::CityAttackCount) + 1;
        setPreferenceConfig(Preference::CityAttackCount, attacks);
        // Reaching the limit starts a new count and stores the server's time. If the setting were
        // 3 and 2 attacks were stored, this win makes 3: the counter goes back to 0 and the time
        // is set. One win earlier only the counter would change.
        if (attacks >= setting(Setting::TargetLimitAttacks)) {
            setPreferenceConfig(Preference::CityAttackCount, 0);
            setPreference64Config(Preference64::CityAttackLimitTime, serverNow());
        }
    }

    static void takeRevenge() {
        // The slots name the mail whose battle is being avenged. They may hold nothing usable
        // after an ordinary attack, so the folder is checked before it is used to pick a mail
        // list, and an unknown mail changes nothing.
        const std::int64_t mailId = getTSlot64Value(TSlot64::RevengeMail);
        const int folder = getTSlotValue(TSlot::RevengeMailFolder);
        if (!g_Country || !g_Country->mailBox || !isMailFolder(folder))
            return;
        if (const OM_MailHeader* mails = g_Country->mailBox->getMailHeader(folder))
            if (OM_Mail* mail = mails->findData(mailId))
                mail->revengeState = RevengeState::Taken;
    }
};

class MsgAttackCityS2 : public MsgAttackCityS {
public:
    static constexpr Request request{
        .command = "attack.city.s2", .body = kCitySubmit2, .echo = {"city", "hero"}, .guard = Guard::Country};

    static int doBodyAction(const Answer& answer) { return applyCityAnswer(answer, true); }
};

// Also "attack.city.s4". The defender's alliance goes in "ps" only.
class MsgAttackCityS3 final : public MsgAttackCityS2 {
public:
    // Adds only the request; the answer is handled by the second version's doBodyAction. The
    // fields that reportBattle and the soldier quest read back must be in this echo list.
    static constexpr Request request{.command = "attack.city.s3",
                                     .body = kCitySubmit3,
                                     .echo = {"city", "hero", "mailData", "alliance", "countryValue", "defenderTroops"},
                                     .guard = Guard::Country};
};

// --- Monster dungeons ---

class MsgAttackDungeonES : public BattleSubmit<BattleAnswerKind::DungeonEnter> {
public:
    static constexpr Request request{.command = "attack.dungeon.e.s",
                                     .body = kDungeonEntrySubmit,
                                     .echo = {"city", "hero"},
                                     .guard = Guard::Country};
    enum Body { Resources = AfterArmy, Jewels, Progress };

    // Passes this class for the positions, also when a later version inherits the function, so all
    // entry versions must keep the same order of elements.
    static int doBodyAction(const Answer& answer) { return applyDungeonAnswer<MsgAttackDungeonES>(answer); }
};

class MsgAttackDungeonES2 final : public MsgAttackDungeonES {
public:
    static constexpr Request request{.command = "attack.dungeon.e.s2",
                                     .body = kDungeonEntrySubmit2,
                                     .echo = {"city", "hero"},
                                     .guard = Guard::Country};
};

class MsgAttackDungeonES3 final : public MsgAttackDungeonES {
public:
    // The monsters are echoed so that applyDungeonAnswer can count the fallen soldiers by type.
    static constexpr Request request{.command = "attack.dungeon.e.s3",
                                     .body = kDungeonEntrySubmit3,
                                     .echo = {"city", "hero", "monsters"},
                                     .guard = Guard::Country};
};

class MsgAttackDungeonNS : public BattleSubmit<BattleAnswerKind::DungeonNext> {
public:
    static constexpr Request request{
        .command = "attack.dungeon.n.s", .body = kDungeonNextSubmit, .echo = {"city", "hero"}, .guard = Guard::Country};
    // A later stage sends neither resources nor jewels, so the competition's progress follows the
    // army directly.
    enum Body { Progress = AfterArmy };

    static int doBodyAction(const Answer& answer) { return applyDungeonAnswer<MsgAttackDungeonNS>(answer); }
};

class MsgAttackDungeonNS2 final : public MsgAttackDungeonNS {
public:
    static constexpr Request request{.command = "attack.dungeon.n.s2",
                                     .body = kDungeonNextSubmit2,
                                     .echo = {"city", "hero"},
                                     .guard = Guard::Country};
};

class MsgAttackDungeonNS3 final : public MsgAttackDungeonNS {
public:
    static constexpr Request request{.command = "attack.dungeon.n.s3",
                                     .body = kDungeonNextSubmit3,
                                     .echo = {"city", "hero", "monsters"},
                                     .guard = Guard::Country};
};

// --- New lands ---

class MsgCityNewAttackS : public BattleSubmit<BattleAnswerKind::NewLand> {
public:
    static constexpr Request request{
        .command = "city.new.attack.s", .body = kNewLandSubmit, .echo = {"city", "hero"}, .guard = Guard::Country};
    enum Body { Items = AfterArmy, Cities };
    enum Error { MissingItems = 4 };

    // Unlike the other submits, it does not stop at an answer for another city or without a hero:
    // only applyLand is skipped, while the monsters are still counted and the city refresh is
    // still requested.
    static int doBodyAction(const Answer& answer) {
        if (isForDispatchedHero(answer))
            applyLand(answer);
        // Also after an answer without a hero.
        if (answer.paidJewels())
            requestCountryInfoRefresh();
        checkMissionQuest48(answer.echoIfSent("monsters").array());
        requestCityInfoRefresh();
        return 0;
    }

    static bool handleError(int code, const Answer& answer) {
        // This failure still brings the items, which replace the client's own stock before the
        // error is left for the replay. Other codes go straight to leaveSubmitError.
        if (code == MissingItems) {
            if (g_Country)
                g_Country->setItem(answer.rows(Items));
            requestCountryInfoRefresh();
        }
        leaveSubmitError(code);
        return true;
    }

private:
    // The comparison is strict: a value of 80 after the battle starts the guide, 81 does not.
    static constexpr int kGuideBelowThreat = 81;

    static void applyLand(const Answer& answer) {
        const SentBattle sent = takeSentBattle(answer);
        applyArmyOf(answer);
        g_Country->setItem(answer.rows(Items));
        OM_City* city = currentCity();
        // Read before the new city rows are applied, as there would be nothing to compare with
        // afterwards.
        const int areaSize = city ? city->areaSize : 0;
        g_Country->setDataWithACityType(answer.rows(Cities), CityRowForm::NewLand);
        // The city is asked for again, because applying the rows may have changed it, and the area
        // is redrawn only when its size differs.
        if (OM_City* now = currentCity(); now && now->areaSize != areaSize)
            showCityArea(now->areaSize);
        g_Country->setReport(BattleKind::NewLand, rowOf(sent.report));
        storeLog(sent);
        refreshCityInfoSoldier();
        checkQuests(
            {MissionType::NewLandCount, MissionType::CityAreaSize, MissionType::HeroLevel, MissionType::HeroesOfLevel});
        // Has to follow setReport, since the brief is that of the current report.
        if (const OM_BattleBrief* brief = currentBrief(); brief && brief->valueAfter < kGuideBelowThreat)
            setTriggerNewGuide(NewGuideId::NewLandAttack);
    }
};

class MsgCityNewAttackS3 final : public MsgCityNewAttackS {
public:
    static constexpr Request request{.command = "city.new.attack.s3",
                                     .body = kNewLandSubmit3,
                                     .echo = {"city", "hero", "jewels", "monsters"},
                                     .guard = Guard::Country};
};

// --- The 6th land ---

class MsgAttackC6S final : public BattleSubmit<BattleAnswerKind::SixthLand> {
public:
    static constexpr Request request{
        .command = "attack.c6.s",
        .body =
            {Long("country"),  Long("city"),      Long("hero"), Int("dungeon"),  Int("stage"),           Int("step"),
             Int("wantsMail"), Utf("actionTime"), "header",     "attacker",      "attackerTroops",       "skills",
             "monsters",       Int("result"),     "piece",      "items",         "pieceBonuses",         "log",
             Int("exp0"),      "certification",   "heroSkills", "heroEquipment", "heroEquipmentBonuses", Int("left0"),
             Int("left1"),     Int("left2"),      Int("left3"), Int("left4"),    Int("jewels")},
        .echo = {"city", "hero", "monsters"},
        .guard = Guard::Country};
    enum Body { Items = AfterArmy, Piece, PieceBonuses, Dungeon };

    static int doBodyAction(const Answer& answer) {
        if (!isForDispatchedHero(answer))
            return 0;
        const SentBattle sent = takeSentBattle(answer);
        OM_City* city = currentCity();
        // Repeats the hero and soldier steps of applyArmyOf but leaves out setBuilderLimit, so a
        // change to how the army is read has to be made in both places.
        city->setHeroOfCity(answer.echoLong("hero"), answer.row(Hero), {}, answer.rows(Troops), false, true,
                            HeroRowForm::Plain);
        city->setSoldierArrayOfCity(answer.rows(Soldiers));
        g_Country->setItem(answer.rows(Items));
        // The piece won is added to the city from the server's answer, while the report below gets
        // the piece's bonuses from the client's own battle.
        city->addEquipmentOnePiece(answer.row(Piece), answer.rows(PieceBonuses), true, EquipmentRowForm::Blessed);
        g_Country->setC6DungeonOne(answer.row(Dungeon));
        g_Country->setReportForAttackC6_ForClientBattle(BattleKind::C6Dungeon, rowOf(sent.report),
                                                        rowOf(sent.lootPiece).array());
        storeLog(sent);
        // The model has been updated by this point whatever is on the screen; only these refreshes
        // need a scene.
        if (g_GameScene) {
            refreshCityInfoSoldier();
            requestCityInfoRefresh();
            refresh6thDungeonStatus(answer.row(Dungeon).getInt(1));
        }
        // The hero quests are checked only after a rise in level, whereas the city and dungeon
        // handlers check them after each battle they apply.
        if (const OM_Report* report = currentReport();
            report && report->attacker && report->attacker->levelAfter > report->attacker->levelBefore) {
            checkQuests({MissionType::HeroLevel, MissionType::HeroesOfLevel});
            refreshCollectionOfRisenHero();
        }
        checkMissionQuest48(answer.echoIfSent("monsters").array());
        return 0;
    }
};

} // namespace

void sendMsg_AttackCity(const OM_ClientBattle& battle, std::string_view command) {
    // An empty command sends nothing, but the guides below still move on.
    if (!command.empty()) {
        // A mail target of -1 means the attack is not a revenge. The medals are then sent as 0,
        // and the slot is not read, as it may belong to an earlier revenge.
        const bool revenge = battle.mailTargetId != -1;
        send(battle, command,
             battle.makeSubmitBody_AttackCity(
                 command, {.revengeMedals = revenge ? getTSlotValue(TSlot::RevengeQueryValue) : 0}));
    }
    if (g_Country && !g_Country->getDefenseTower())
        setTriggerNewGuide(NewGuideId::DefenseTower);
    // Counted when the battle is submitted, without waiting for the answer, so a submit that fails
    // later has counted too.
    countGuide12Battle();
}

void sendMsg_AttackDungeon(const OM_ClientBattle& battle, std::string_view command) {
    const OM_Competition* competition = currentCompetition();
    const bool tutorials = isOn(Setting::NewTutorial);
    // Placeholders stand in where there is nothing to send: -1 without a current competition, and
    // 0 for the tutorial and its step when the setting is off.
    send(battle, command,
         battle.makeSubmitBody_AttackDungeon(command, {.competitionId = competition ? competition->id : -1,
                                                       .tutorialId = tutorials ? g_nCurrentTutorialID : 0,
                                                       .tutorialStep = tutorials ? g_nCurrentTutorialStep : 0}));
    // The prefix matches every version of the entry, from e.s to e.s3, and no later stage, which
    // starts with attack.dungeon.n.
    const bool entry = command.starts_with("attack.dungeon.e.");
    if (entry && g_GameScene) {
        // The price comes from the dungeon's table row, and a free dungeon is not logged. For
        // dungeon 7 the logged name is attack.dungeon.enter.7.
        const int cost = baseTable().getDungeonInfo(battle.dungeonId).getInt(DungeonCol::Jewels);
        if (cost > 0)
            logBattleJewels(formatText("%s.%d", "attack.dungeon.enter", battle.dungeonId), cost, battle.dungeonId, -1,
                            command);
    }
    // Only the entry counts, so a dungeon played through several stages adds one battle and not
    // one for each stage.
    if (entry)
        countGuide12Battle();
}

void sendMsg_AttackNewLand(const OM_ClientBattle& battle, std::string_view command) {
    if (!command.empty())
        send(battle, command, battle.makeSubmitBody_AttackNewLand(command));
    countGuide12Battle();
}

void sendMsg_AttackC6(const OM_ClientBattle& battle, std::string_view command) {
    // Neither a guide nor the battle count is touched here, unlike in the other three submits.
    send(battle, command, battle.makeSubmitBody_AttackC6(command));
}

void addAttackSubmitRoutes(Routes& routes) {
    routes.add<MsgAttackCityS, MsgAttackCityS2, MsgAttackCityS3>();
    // A second route to the same class under another command, so s4 is sent with the body of s3
    // and its answer is handled alike. A change to MsgAttackCityS3 affects both commands.
    routes.add<MsgAttackCityS3>({.command = "attack.city.s4"});
    routes.add<MsgAttackDungeonES, MsgAttackDungeonES2, MsgAttackDungeonES3, MsgAttackDungeonNS, MsgAttackDungeonNS2,
               MsgAttackDungeonNS3, MsgCityNewAttackS, MsgCityNewAttackS3, MsgAttackC6S>();
}
