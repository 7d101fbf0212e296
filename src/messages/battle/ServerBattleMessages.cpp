// Battles that the server fights: on another player's city and on a new land's monsters. The first tutorial's attack
// is played here too, against a made-up kingdom. And the battle log of a report, fetched when it is to be read.
#include "core/GameTime.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "core/TheAudioCode.h"
#include "messages/Progress.h"
#include "messages/Routes.h"
#include "messages/battle/AwaitedMessage.h"
#include "messages/battle/Reports.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/heroes/OM_HeroSkill.h"
#include "model/heroes/OM_HeroTroop.h"
#include "model/mail/OM_Mail.h"
#include "model/mail/OM_MailBox.h"
#include "model/mail/SharedBattle.h"
#include "model/reports/BattleKind.h"
#include "scene/CityRefresh.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/announcements/Notifications.h"
#include "screens/help/NewGuides.h"
#include "screens/mail/MailDoor.h"
#include "screens/map/MapDoor.h"
#include "screens/newlands/NewLandDoor.h"
#include "screens/replay/ReplayDoor.h"
#include "screens/reports/ReportDoor.h"
#include "screens/targets/TargetDoor.h"

#include <algorithm>
#include <array>

namespace {

// The tutorial's battle, as the server would have fought it.
namespace tutorial {

// The attacker may fill all five lines, while the defender arrays below hold one entry fewer, so a
// loop over the defender must stop at kLines - 1.
constexpr int kLines = 5;
// Indexed by the attacker's line. The 102 and 154 also appear in the log texts below, so a change
// here must be made there too, or the report and the log will tell two different battles.
constexpr std::array<int, kLines> kSurvivors{102, 1000, 154, 300, 0};
constexpr std::array<int, kLines - 1> kDefenderTypes{63, 64, 34, 65};
constexpr std::array<int, kLines - 1> kDefenderCounts{28, 27, 10, 22};
constexpr int kDefenderLevel = 80;
constexpr HeroStats kDefenderStats{.atk = 280, .def = 220, .mag = 340, .pol = 250, .spd = 120};
constexpr int kDefenderImage = 103502;
constexpr int kDefenderGrade = 3;
constexpr int kResources = 8;

struct LogLine {
    int type = 0;
    const char* text = "";
};

// The entries are in playing order: makeBattleLog numbers them by their place here, 0 to 23, so
// moving one changes the sequence that is sent.
constexpr LogLine kLog[] = {
    {20, "0|877|Mulin|25|30"},
    {41, "0|2|36|200|0|63|28|6715932|0|28|0"},
    {40, "1|2|34|10|0|37|400|5665200|102|298|1"},
    {50, "1"},
    {52, "1"},
    {30, "0|1200296|Seba|30|60000|1|64|27|543960|14|13"},
    {30, "0|1200296|Seba|30|60000|2|34|10|385200|9|1"},
    {30, "0|1200296|Seba|30|60000|3|65|22|487260|17|5"},
    {30, "0|1200296|Seba|32|20000|1|64|14|168720|10|4"},
    {41, "0|0|37|102|1|64|10|2347027|0|10|1"},
    {52, "2"},
    {30, "0|1200296|Seba|30|60000|2|34|9|407880|8|1"},
    {30, "0|1200296|Seba|30|60000|3|65|17|515610|12|5"},
    {30, "0|1200296|Seba|32|20000|2|34|8|22560|8|0"},
    {40, "0|1|1|1000|2|34|8|633780|7|1|1"},
    {52, "3"},
    {30, "0|1200296|Seba|30|60000|2|34|7|453240|6|1"},
    {30, "0|1200296|Seba|30|60000|3|65|12|543960|6|6"},
    {30, "0|1200296|Seba|32|20000|2|34|6|67920|6|0"},
    {40, "1|2|34|6|2|36|200|4628100|154|46|1"},
    {41, "0|2|36|154|2|34|6|6350400|0|6|0"},
    {52, "4"},
    {31, "0|1200296|Seba|30|60000|3|65|6|577980|0|6"},
    {51, "0"},
};

// The battle was written for a second line of a thousand, but the hero is given fewer: a line never comes back with
// more soldiers than it took, so none is counted as fallen below zero.
int survivorsOf(int line, const OM_HeroTroop& troop) {
    // With the tutorial hero's 400, 900, 200 and 300 soldiers this gives 102, 900, 154 and 300.
    // The second line is where the limit matters: 1000 survivors of 900 would make a loss of -100.
    return std::min(troop.count, kSurvivors[line]);
}

// An attacker without any troop is sent as a null instead of an empty array.
SFSDataWrapper nullIfEmpty(SFSArray rows) {
    return rows.empty() ? Null() : SFSDataWrapper(std::move(rows));
}

// The columns are read by position. They stand in the same order as the hero row that
// giveTutorialHero in TargetMessages.cpp builds, from the id to the unspent stat points, fifteen
// in all.
SFSArray heroRow(const OM_HeroOfCity& hero) {
    const HeroStats& stats = hero.info.stats;
    return {Long(hero.id),        Byte(hero.info.sex),  Int(hero.info.imageId), Utf(hero.info.name),
            Int(hero.getLevel()), Int(hero.experience), Int(hero.info.grade),   Int(hero.managedBuildingId),
            Int(hero.getCMD()),   Int(stats.atk),       Int(stats.def),         Int(stats.mag),
            Int(stats.pol),       Int(stats.spd),       Int(hero.statPoints)};
}

// The hero's lines that hold a troop.
template <class Make>
SFSArray perLine(const OM_HeroOfCity& hero, Make make) {
    // A line without a troop adds no row, so a row's place in the result is not its line. That is
    // why make is given the line number and writes it into the row itself.
    SFSArray rows;
    for (int line = 0; line < kLines; ++line)
        if (const OM_HeroTroop* troop = hero.getTroop(line))
            rows.add(make(line, *troop));
    return rows;
}

// A hero as the report shows it, with its level before the battle and after.
SFSArray reportHero(std::int64_t id, const std::string& name, int level, const HeroStats& stats, int image, int grade) {
    // The level is written twice, before and after, so the tutorial's report shows no hero gaining
    // a level.
    return {Long(id),       Utf(name),      Byte(level),    Byte(level), Int(0),     Int(stats.atk), Int(stats.def),
            Int(stats.mag), Int(stats.pol), Int(stats.spd), Int(image),  Int(grade), Int(0)};
}

SFSArray reportTroop(std::int64_t heroId, int line, SoldierType soldierType, int count, int left) {
    // The last column holds the soldiers lost, whatever the parameter's name suggests: the
    // attacker's 400 with 102 survivors passes 298, and the defender passes its whole count.
    return {Long(heroId), Byte(line), Byte(soldierType), Int(count), Int(0), Int(left)};
}

SFSArray report(const OM_City& city, const OM_HeroOfCity& hero) {
    const std::int64_t country = g_Country->id;
    // The made-up kingdom takes the id after the player's own. MsgBattleInfoTarget lists its
    // tutorial kingdom under the same id, so the report names the kingdom that was attacked. Its
    // city shares that id in both places.
    const std::int64_t target = country + 1;
    const std::int64_t defender = hero.id + 1;

    // Sixteen of these values are fixed or made up for the tutorial; only the player's kingdom and
    // city and the current server time are real. The order is the format, so nothing may be left
    // out or moved.
    const SFSArray header{Long(country), Utf(g_Country->name),
                          Long(city.id), Utf(city.name),
                          Long(target),  Utf(getStringForIPhone("tTutorial_Target_CountryName")),
                          Long(target),  Utf(getStringForIPhone("tTutorial_Target_CityName")),
                          Int(0),        Int(10),
                          Int(100),      Int(90),
                          Int(2),        Int(1),
                          Int(0),        Utf(getServerDateString(serverNow())),
                          Int(100),      Int(110),
                          Int(10),       Int(-1),
                          Int(1)};
    const SFSArray attacker =
        reportHero(hero.id, hero.info.name, hero.getLevel(), hero.info.stats, hero.info.imageId, hero.info.grade);
    const SFSArray attackerTroops = perLine(hero, [&hero](int line, const OM_HeroTroop& troop) {
        // The loss is worked out from the troop as it stands now, so the report must be built
        // while the hero still has the soldiers it set out with. The survivors are applied only
        // once the answer is processed.
        return reportTroop(hero.id, line, troop.soldierType, troop.count, troop.count - survivorsOf(line, troop));
    });
    const SFSArray defenderHero = reportHero(defender, getStringForIPhone("tTutorial_Target_HeroName"), kDefenderLevel,
                                             kDefenderStats, kDefenderImage, kDefenderGrade);
    // The defender loses everything: count and loss are the same number on each of its four lines.
    SFSArray defenderTroops;
    for (int line = 0; line < kLines - 1; ++line)
        defenderTroops.add(reportTroop(defender, line, SoldierType{kDefenderTypes[line]}, kDefenderCounts[line],
                                       kDefenderCounts[line]));
    // Only the hero's first skill is reported. It is an array of one row, not a bare row, and
    // stays null when the hero has none.
    SFSDataWrapper skills = Null();
    if (const OM_HeroSkill* skill = hero.getSkill(0))
        skills = SFSArray{Nested(
            SFSArray{Long(hero.id), Byte(skill->slot), Short(skill->type), Int(skill->value), Byte(skill->grade)})};
    // One row per resource, each with a quantity of zero: the tutorial's victory brings no loot,
    // but the list is still complete.
    SFSArray loot;
    for (int resource = 0; resource < kResources; ++resource)
        loot.add(SFSArray{Byte(resource), Int(0)});

    return {Nested(header),
            Nested(attacker),
            nullIfEmpty(attackerTroops),
            Nested(defenderHero),
            Nested(defenderTroops),
            skills,
            Int(0),
            Nested(loot),
            Null(),
            Null()};
}

} // namespace tutorial

// In play the answer comes from the server; in the first tutorial makeResponseBody builds it from
// the local hero. Both then go through the same doBodyAction, which skips quests, medals and
// achievements while the tutorial runs.
class MsgAttackCity final : public AwaitedMessage {
public:
    static constexpr Request request{.command = "attack.city",
                                     .body = {Long("country"), Long("city"), Long("hero"), List("types"),
                                              List("counts"), Long("targetCountry"), Long("targetCity"),
                                              Long("revengeMail"), Int("mailFolder"), Int("attackCount")},
                                     .echo = {"city", "hero"},
                                     .guard = Guard::SelectedCity};
    // The places continue after the army's entries, which applyArmy takes. makeResponseBody must
    // fill the same places: three entries for the army, then resources, items, buffs, report and
    // log.
    enum Body { Resources = AfterArmy, Items, Buffs, Report, Log };

    static void onRequest(Outgoing&) { playEffect(SoundEffect::CityAttack); }

    static int doBodyAction(const Answer& answer) {
        // When the army cannot be applied, the rest of the answer is dropped as well: no
        // resources, no report and no quest progress.
        if (!applyArmy(answer))
            return 0;
        OM_City* city = currentCity();
        city->setBuilderLimit();
        city->setResourceArrayOfCity(answer.rows(Resources));
        city->setBuffArrayOfCity(answer.rows(Buffs), true);
        g_Country->setItem(answer.rows(Items));
        // The report has to be in place before countTheBattle, which takes the medals, the result
        // and the defender's names from its brief.
        g_Country->setReport(BattleKind::City, answer.row(Report));
        refreshCityInfoResource();
        if (!g_bTutorial)
            countTheBattle();
        // The kingdom is checked again because counting the battle runs quests that may send
        // requests, after which it is not taken for granted here.
        if (g_Country)
            g_Country->setBattleLog(answer.rows(Log));
        // The achievements are checked against the battle log, so this must follow setBattleLog.
        // The report is fetched anew and not kept from before the quests, which may have replaced
        // it.
        if (const OM_Report* played = currentReport(); played && !g_bTutorial)
            played->checkAchievemntFromBattleLog();
        refreshBuffIconOfTheMainUI();
        return 0;
    }

    // Answers in the server's place. Without a kingdom, a selected city or the hero named in the
    // request there is nothing to build from, and no body is given.
    static std::optional<SFSArray> makeResponseBody(const Outgoing& asked) {
        OM_City* city = currentCity();
        if (!g_Country || !city)
            return std::nullopt;
        const OM_HeroOfCity* hero = city->getHeroOfCity(asked.getLong("hero"));
        if (!hero)
            return std::nullopt;

        // Each row is hero, line, soldier type and the count that remains. This is the opposite of
        // the report's troop rows, which carry the loss: the first line has 102 here and 298
        // there.
        const SFSArray survivors = tutorial::perLine(*hero, [hero](int line, const OM_HeroTroop& troop) {
            return SFSArray{Long(hero->id), Byte(line), Byte(troop.soldierType),
                            Int(tutorial::survivorsOf(line, troop))};
        });
        // The city's present quantities are sent back unchanged, so applying the answer leaves its
        // resources as they were.
        SFSArray resources;
        for (int resource = 0; resource < tutorial::kResources; ++resource)
            resources.add(SFSArray{Byte(resource), Int(city->getResourceQty(resource))});
        return SFSArray{
            Nested(tutorial::heroRow(*hero)),       Nested(survivors),      Null(), Nested(resources), Null(), Null(),
            Nested(tutorial::report(*city, *hero)), Nested(makeBattleLog())};
    }

    static SFSArray makeBattleLog() {
        SFSArray log;
        // The sequence starts at 0 and rises by one for each entry of kLog; the kingdom's id is
        // the same on all of them.
        for (int sequence = 0; const tutorial::LogLine& line : tutorial::kLog)
            log.add(SFSArray{Utf("d"), Long(g_Country->id), Int(sequence++), Int(line.type), Utf(line.text)});
        return log;
    }

private:
    // Quests, medals, the defender's notification and the revenge mark; the first tutorial has none of them.
    static void countTheBattle() {
        countForQuests(MissionType::CityAttacked);
        countForDailyQuest(DailyQuestId::CityAttacked);
        // A report without a brief skips the medals and the result, but the hero quests, the
        // revenge mark and the guide below still run.
        if (const OM_BattleBrief* played = currentBrief()) {
            // Copies: the quests and the notification may send, and an answer may replace the report.
            const BattleBriefValues brief = *played;
            // Taken now, together with the copies, because played may no longer be valid once
            // checkQuests has run.
            const bool won = played->isWin();
            // The medals must be stored before the quests on them are checked, or those would be
            // judged by the count from before the battle.
            g_Country->warMedals = brief.attackerValueAfter;
            checkQuests({MissionType::WarMedals});
            if (g_Country)
                ::sendPushNotificationRequest(PushKind::Battle, currentCity(), brief.defenderId, brief.defenderName,
                                              brief.defenderCityName);
            countForQuests(won ? MissionType::CityBattleWon : MissionType::CityBattleLost);
        }
        checkQuests({MissionType::HeroLevel, MissionType::HeroesOfLevel});
        markRevengeTaken();
        // Checked after the quests and the revenge mark, and only with a kingdom still there,
        // since hasDefenseTower takes it by reference.
        if (g_Country && !hasDefenseTower(*g_Country))
            setTriggerNewGuide(NewGuideId::DefenseTower);
    }

    // The country knows once it has looked.
    static bool hasDefenseTower(OM_Country& country) {
        // -1 means that nobody has looked yet, so the tower itself is searched for. Otherwise 1
        // means there is one and any other value means none, without a search.
        return country.hasDefenseTower == -1 ? country.getDefenseTower() != nullptr : country.hasDefenseTower == 1;
    }

    static void markRevengeTaken() {
        // The mail is found through the slots and not through the answer, as the request echoes
        // only the city and the hero. An attack that was no revenge, or whose mail is gone, simply
        // marks nothing.
        const OM_MailHeader* mails = g_Country && g_Country->mailBox
                                         ? g_Country->mailBox->getMailHeader(getTSlotValue(TSlot::RevengeMailFolder))
                                         : nullptr;
        if (OM_Mail* mail = mails ? mails->findData(getTSlot64Value(TSlot64::RevengeMail)) : nullptr)
            mail->revengeState = RevengeState::Taken;
    }
};

class MsgCityNewAttack final : public AwaitedMessage {
public:
    static constexpr Request request{.command = "city.new.attack",
                                     .body = {Long("country"), Long("city"), Long("hero"), List("types"),
                                              List("counts"), Long("ownCountry"), Long("landCity"), Int("landType"),
                                              Int("attackCount")},
                                     .echo = {"city", "hero"},
                                     .guard = Guard::SelectedCity};
    // An answer with the error ShortOfItems has its items in the same place as a successful one,
    // so handleError can read them by the same name.
    enum Body { Items = AfterArmy, Lands, Report, Log };
    enum Error { ShortOfItems = 4 };

    static void onRequest(Outgoing&) { playEffect(SoundEffect::NewCityAttack); }

    static int doBodyAction(const Answer& answer) {
        // The bound itself is not weak enough: a value of 80 after the battle triggers the guide,
        // 81 does not.
        constexpr int kWeakThreat = 81;
        if (!applyArmy(answer))
            return 0;
        currentCity()->setBuilderLimit();
        g_Country->setItem(answer.rows(Items));

        // Remembered before the new rows are read, as they may change the size of the selected
        // city and the old value would be lost.
        const int areaSize = currentCity()->areaSize;
        // The regeneration refresh is halted while the city rows are replaced. Each stop needs the
        // start below, so no return may be put between the two.
        stopRefreshTimeForRegen();
        g_Country->setDataWithACityType(answer.rows(Lands), CityRowForm::NewLand);
        startRefreshTimeForRegen();
        // The city is fetched again, since the rows just read may have replaced it. The area is
        // redrawn only when its size differs from the one remembered above.
        if (const OM_City* city = currentCity(); city && city->areaSize != areaSize)
            showCityArea(city->areaSize);

        // Comes before the quests and before currentBrief below, which would otherwise show the
        // battle before this one.
        g_Country->setReport(BattleKind::NewLand, answer.row(Report));
        checkQuests({MissionType::NewLandCount, MissionType::CityAreaSize});
        if (g_Country)
            g_Country->setBattleLog(answer.rows(Log));
        refreshCityInfoSoldier();
        // The brief is looked up only here, after the quests and the log, so no pointer is held
        // across calls that may replace the report.
        if (const OM_BattleBrief* brief = currentBrief(); brief && brief->valueAfter < kWeakThreat)
            setTriggerNewGuide(NewGuideId::NewLandAttack);
        return 0;
    }

    static bool handleError(int code, const Answer& answer) {
        // The server's item list corrects the local one when the attack failed for want of items.
        // This error may come without a body, and then the local items are left as they are.
        if (code == ShortOfItems && answer.body() && g_Country)
            g_Country->setItem(answer.rows(Items));
        // Called for every code, ShortOfItems too, so that correcting the items never takes the
        // place of the usual way out of a failed battle.
        return leaveError(code, BattleAnswerKind::NewLand);
    }
};

// One request serves three uses, told apart by the flags it was sent with: the log in a mail, the
// replay of a mail's battle, and, with neither flag, the log of the kingdom's current report.
class MsgBattleInfoLog final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "battle.info.log",
                                     .body = {Long("country"), Long("city"), Long("report"), Utf("key")},
                                     .echo = {"city", "key"},
                                     .guard = Guard::SelectedCity};

    static int doBodyAction(const Answer& answer) {
        const Rows log = answer.rows(0);
        const bool forMail = answer.has(MsgFlags::MailLog);
        if (forMail || answer.has(MsgFlags::MailReplay)) {
            // The mail is searched for again when the answer arrives, because it may have been
            // deleted meanwhile. The log is then dropped and no screen is touched.
            OM_Mail* mail = findMail(answer.echoText("key"));
            if (!mail)
                return 0;
            // Stored before either screen is opened or refreshed, so both work from a mail that
            // already has its log. If both flags are set, the mail's details win over the replay.
            mail->setReportLog(log);
            if (forMail)
                refreshFullPopupMailDetailReport(1);
            else
                ::showAnimationAttackWithMail(mail);
            return 0;
        }
        g_Country->setBattleLog(log);
        refreshFullPopupReport(1);
        return 0;
    }

private:
    // The battle that is being shared, or else the mail of the open folder that carries the key as its title.
    static OM_Mail* findMail(std::string_view key) {
        // A battle being shared is taken whatever the key says, so this pointer must be cleared
        // once the sharing is over, or later logs would land in that mail.
        if (g_pMailForShareBattle)
            return g_pMailForShareBattle.get();
        // The folder is the one open when the answer comes, not when the request was sent; a mail
        // from a folder that the player has left is not found.
        const OM_MailHeader* mails =
            g_Country->mailBox ? g_Country->mailBox->getMailHeader(getTSlotValue(TSlot::MailFolder)) : nullptr;
        return mails ? mails->findData(key) : nullptr;
    }
};

// Scouts sent to the city of the battle information; the scouting animation waits for the report.
class MsgScoutCity2 final : public AwaitedMessage {
public:
    static constexpr Request request{.command = "scout.city2",
                                     .body = {Long("country"), Long("city"), Int("standing"), Int("trained"),
                                              Long("targetCountry"), Long("targetCity"), Int("wantsMail"),
                                              Int("tutorial"), Int("step"), Int("jewels")},
                                     .echo = {"city", "jewels"},
                                     .guard = Guard::SelectedCity,
                                     .errorEndsTutorial = true};
    enum Body { Soldiers, Report };

    static int doBodyAction(const Answer& answer) {
        // Compared for equality, so only a result of exactly 5 counts as having revealed all. Such
        // a report counts for both quests: scouts sent and everything revealed.
        constexpr int kEverythingSeen = 5;
        currentCity()->setSoldierArrayOfCity(answer.rows(Soldiers));
        // Replaces the current report, so the brief read below is the one of this scouting.
        g_Country->setReport(BattleKind::Scout, answer.row(Report), ScoutReportForm::ScoutsOnly);
        countForQuests(MissionType::ScoutSent);
        if (const OM_BattleBrief* brief = currentBrief(); brief && brief->result == kEverythingSeen)
            countForQuests(MissionType::ScoutRevealedAll);
        // The soldiers, the report and the quests are taken in any case; only the requests and
        // refreshes for the display need the game scene. The kingdom is asked for again only when
        // jewels were paid.
        if (g_GameScene) {
            requestCityInfoResource();
            refreshCityInfoSoldier();
            if (answer.paidJewels())
                requestCountryInfoRefresh();
        }
        return 0;
    }
};

} // namespace

void addServerBattleRoutes(Routes& routes) {
    // Only the attack on a city is answered locally in the first tutorial, as it alone has a
    // makeResponseBody here. Both attacks warn when sent during a dungeon; the log and the scouts
    // keep the default rules.
    routes.add<MsgAttackCity>(
        {.duringDungeon = DuringDungeon::Warn, .tutorial = {.action = InTutorial::Answer, .echoesFlags = true}});
    routes.add<MsgCityNewAttack>({.duringDungeon = DuringDungeon::Warn});
    routes.add<MsgBattleInfoLog, MsgScoutCity2>();
}
