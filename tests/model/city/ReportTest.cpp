/*
 * Feeds hand-made battle, dungeon and scouting rows into reports and checks what a reader gets to
 * see. A report splits its data into a brief, the two heroes with their troops, loot and a battle
 * log, and the answers often combine these with design tables or with who is reading. Log entries
 * are text fields separated by bars, and their meaning depends on the entry's type and length. The
 * fixture's one soldier design, type 3 worth 5 points, is behind the kill points expected here.
 */
#include "CityTest.h"

#include "core/Globals.h"
#include "model/items/OM_Equipment.h"
#include "model/items/OM_Item.h"
#include "model/mail/OM_Mail.h"
#include "model/reports/OM_BattleBrief.h"
#include "model/reports/OM_BattleHero.h"
#include "model/reports/OM_BattleLog.h"
#include "model/reports/OM_Report.h"

namespace {

class Reports : public CityTest {
protected:
    Reports() { installTable(Table::BaseSoldierType, {soldierDesign(3, SoldierKind::Soldier, 1, 5)}); }

    // Against a tower of doom of level 2.
    static SFSArray brief(BriefKind kind, int result, int attacker = kCountryId, int battleFlag = 1) {
        return row({attacker, "Us", kCityId,    "Home", 7,  "Them", 3,  "Keep", 1, 2, 50,
                    40,       kind, battleFlag, result, "", 10,     20, 0,      0, 0});
    }
    // The bar in the name is there on purpose: it is the separator of log fields, and getName()
    // has to drop it.
    static Cells battleHero(int id) { return {id, "Al|dric", 4, 5, 120, 1, 2, 3, 4, 5, 7, 2, 99}; }
    // The order of the blocks is what gives them meaning. The skills of both heroes share one
    // block and are told apart by the hero id in their first column.
    static SFSArray cityBattle(SFSArray head) {
        return {std::move(head),
                row(battleHero(1)),
                toRows({{1, 0, 3, 10, 3, 4}}),
                row(battleHero(2)),
                toRows({{2, 0, 3, 8, 0, 8}}),
                toRows({skill(1, HeroSkillType::SpeedupBattle, 1), skill(2, HeroSkillType::TowerOfDoomEndurance, 50)}),
                Int(0),
                toRows({{0, 100}}),
                toRows({{75, 1}}),
                toRows({{0, 30}})};
    }
    static Cells entry(BattleLogType type, const char* text) { return {0, kCountryId, 0, type, text}; }
    // There is one log object behind this, so a second call overwrites the text of the first. Take
    // the parsed result before calling again.
    const OM_BattleLog& log(const char* text) {
        log_.text = text;
        return log_;
    }

    OM_Report report;

private:
    OM_BattleLog log_;
};

TEST_F(Reports, CityBattleIsReadAndSurvivesAsACopy) {
    installTable(Table::BaseBuildingLevelAbility, {{BuildingType::TowerOfDoom, 1, 2, 1000}});
    OM_Report copy;
    report.setData(BattleKind::City, cityBattle(brief(BriefKind::City, 0)));
    report.setDataForBattleCityMail(SFSArray{Byte(61), Int(9), toRows({{0, 12}}), Int(4), Int(0)});
    report.setBattleLog(toRows({entry(BattleLogType::Winner, "0")}));
    copy.setDataWithReport(report);
    // Emptying the source after the copy proves that the copy shares nothing with it.
    report.setData(BattleKind::City, nullptr);
    EXPECT_FALSE(report.brief || report.attacker || report.items || report.battleLog);

    EXPECT_TRUE(copy.brief->isWin());
    EXPECT_EQ(copy.attacker->getName(), "Aldric");
    EXPECT_EQ(copy.attacker->getTroop(0)->survivors(), 3);
    EXPECT_TRUE(copy.attacker->hasSpeedupBattleSkill());
    EXPECT_FALSE(copy.defender->hasSpeedupBattleSkill());
    // The tower's level 2 gives 1000, and the defending hero's skill adds 50 percent.
    EXPECT_EQ(copy.getDefenseTowerEndurance(), 1500);
    EXPECT_EQ(copy.getResourceQty(Resource::Gold), 100);
    // The bonus block holds 30, of which the mail row puts down 12 to the medal class, leaving 18.
    EXPECT_EQ(copy.getBonusResourceQtyExceptWarMedalClassBonus(Resource::Gold), 18);
    EXPECT_EQ(copy.getWarMedalClass(), 4);
    EXPECT_EQ(copy.items->getCountByID(75), 1);
    EXPECT_EQ(copy.battleLog->at(0)->getWinnerInfo(), true);
}

TEST_F(Reports, FailedFeintHidesTheBattleFromItsAttackerOnly) {
    report.setData(BattleKind::City, cityBattle(brief(BriefKind::FailedFeint, 1)));
    EXPECT_EQ(report.brief->kind, BriefKind::City);
    EXPECT_FALSE(report.showBattleInfo);
    EXPECT_FALSE(report.brief->isWin());

    // With another country as attacker the player is the defender, for whom result 1 is a win. In
    // replay mode the sharer's side counts instead, and 999 is the attacker, so the same result
    // becomes a loss.
    report.setData(BattleKind::City, cityBattle(brief(BriefKind::FailedFeint, 1, 999)));
    EXPECT_TRUE(report.showBattleInfo);
    EXPECT_TRUE(report.brief->isWin());
    g_bBattleShareReplayMode = true;
    g_nSharerCountryID = 999;
    EXPECT_FALSE(report.brief->isWin());
}

TEST_F(Reports, DungeonLossesAddUpOverItsStages) {
    installTable(Table::BaseDungeonType, {{7, 4}});
    OM_Report& current = ensure(g_Country->report);
    const auto stage = [&](SFSDataWrapper equipment, bool first) {
        current.setDataForAttackDungeon_ForClientBattle(
            BattleKind::Dungeon,
            SFSArray{brief(BriefKind::Dungeon, 0), row(battleHero(1)), toRows({{1, 0, 3, 10, 1, 2}}), Null(),
                     toRows({{-1, 0, 3, 8, 0, 8}}), Int(250), std::move(equipment), Null()},
            nullptr, first);
    };
    stage(row({5, 100, -1}), true);
    EXPECT_EQ(current.equipment->id, 5);
    stage(Null(), false);
    // This replaces the second stage's own wounded count of 1 with 2. Together with the 1 from the
    // first stage that makes 3.
    current.setSoldierCountForDungeonBattle(0, 2, 0);

    EXPECT_FALSE(current.equipment);
    EXPECT_FALSE(current.defender->info);
    EXPECT_EQ(current.healingTroops->getTroop(0)->wounded, 3);
    EXPECT_EQ(current.brief->attackerName, "");
    EXPECT_FALSE(current.brief->isLastStage());
    // The brief's 7 and 3 are read here as dungeon type and stage. Type 7 has 4 stages, so stage 3
    // stands at 75 percent and is not the last.
    EXPECT_TRUE(current.brief->whereAreYouInTheDungeon(75));
    EXPECT_FALSE(current.brief->whereAreYouInTheDungeon(76));

    stage(Null(), true);
    EXPECT_EQ(current.healingTroops->getTroop(0)->wounded, 1) << "a new run starts afresh";
}

TEST_F(Reports, NewLandGoesByItsName) {
    OM_BattleBrief head;
    head.setData(brief(BriefKind::NewLand, 0));
    EXPECT_EQ(head.defenderName, "Keep");
    EXPECT_EQ(head.defenderCityName, "");
    EXPECT_EQ(head.getThreatString(), (ReportText{"50 ▶ 40", ReportText::kShown}));
    EXPECT_FALSE(head.getDefenderReputationString());
}

TEST_F(Reports, ScoutsSeeAsDeepAsTheyGot) {
    const auto scout = [&](int result) {
        report.setData(
            BattleKind::Scout,
            SFSArray{row({kCountryId, "Us", kCityId, "Home", 7, "Them", 3, "Keep", -1, 0, 50, result, "", 20, 6, 0}),
                     toRows({battleHero(2)}), toRows({skill(2, HeroSkillType::Command, 5)}), Null(),
                     toRows({{0, 100}})},
            ScoutReportForm::ScoutsOnly);
        // The pointer belongs to the report, which the next call fills again, so each result is
        // used up before another scout is sent.
        return report.brief.get();
    };
    EXPECT_EQ(scout(0)->getDefenderReputationString()->colour, ReportText::kHidden);
    EXPECT_EQ(scout(1)->getDefenderReputationString()->text, "50");
    EXPECT_EQ(scout(2)->getDefenseTowerString()->colour, ReportText::kHidden);
    EXPECT_EQ(scout(3)->getDefenseTowerString()->colour, ReportText::kShown);
    EXPECT_FALSE(scout(4)->getDefenseHeroStatString(nullptr));

    // The digits are separate values: 2 for resources blocked, 1 for troops blocked and 5 for how
    // far the scouts got.
    const OM_BattleBrief* head = scout(215);
    EXPECT_EQ(std::tuple(head->resourceScoutingBlocked, head->troopScoutingBlocked, head->result), std::tuple(2, 1, 5));
    EXPECT_EQ(head->scoutsLost, 6);
    EXPECT_TRUE(report.scoutsOnly);
    EXPECT_EQ(head->getDefenseHeroStatString(report.defender.get())->text,
              "ATK: 1     DEF: 2     MAG: 3     POL: 4     SPD: 5");
    EXPECT_EQ(head->getDefenseHeroSkillString(report.defender.get())->text, "tFormatHeroSkill 1: ") << "no description";
}

TEST_F(Reports, SoldierAttacksAreReadInEachOfTheirLengths) {
    // Ten fields are one too few. The eleventh, in the next entry, is the critical flag, and the 0
    // in its eighth field is what makes it an attack without damage.
    EXPECT_FALSE(log("0|1|2|30|2|3|20|0|20|4").getAttackBySoldierInfoForLast());

    const auto old = *log("0|1|2|30|2|3|20|0|16|4|1").getAttackBySoldierInfoForLast();
    EXPECT_EQ(std::tuple(old.byAttacker, old.attackLine, old.targetLine, old.remainCount, old.killPoints),
              std::tuple(true, 1, 2, 16, 20));
    EXPECT_TRUE(old.critical && old.noDamage);

    // The critical flag is set, but the two values after the full damage of 90 are both 55, and
    // the ForLast reading reports no critical hit. In the entry further down they are 55 and 80
    // and the hit stays critical. Researches follow as a count and five ids for each side, with -1
    // for unused places.
    const char* cancelled = "1|1|2|30|2|3|20|70|16|4|0|0|1|90|55|55|1|8|-1|-1|-1|-1|2|5|6|-1|-1|-1";
    const auto full = *log(cancelled).getAttackBySoldierInfoForLast();
    EXPECT_FALSE(full.critical);
    EXPECT_TRUE(log(cancelled).getAttackBySoldierInfo()->critical);
    EXPECT_EQ(full.fullDamage, 90);
    EXPECT_EQ(full.attackerResearches.ids[0], 8);
    EXPECT_EQ(full.defenderResearches.ids, (std::array{5, 6, -1, -1, -1}));

    const auto helped =
        *log("0|1|2|30|2|3|20|70|16|4|0|1000|4|51|9|1|-1|-1|0|0|7|6|0|1|95|55|80|0|-1|-1|-1|-1|-1|1|12|-1|-1|-1|-1")
             .getAttackBySoldierInfoWithMagicUnitForLast();
    EXPECT_EQ(std::tuple(helped.attackerMagicUnit, helped.targetMagicUnit, helped.attackerMagicUnitsLeft),
              std::tuple(4, -1, 7));
    EXPECT_EQ(std::tuple(helped.critical, helped.fullDamage, helped.criticalAttackValue), std::tuple(true, 95, 80));
    EXPECT_EQ(helped.defenderResearches.ids[0], 12);
}

TEST_F(Reports, OtherEntriesAreReadFromTheirOwnFields) {
    // 6 killed of type 3 at 5 points each give the 30 kill points.
    const auto byHero = *log("0|9|Aldric|31|40|2|3|20|70|14|6|0|88|1|4|-1|-1|-1|-1").getAttackSkillInfoForLast();
    EXPECT_EQ(std::tuple(byHero.skill, byHero.skillValue, byHero.killPoints, byHero.fullDamage),
              std::tuple(HeroSkillType{31}, 40, 30, 88));
    EXPECT_EQ(byHero.defenderResearches.ids[0], 4);
    EXPECT_EQ(log("1|104|40|0|0|2|3|20|70|14|6").getNewLandSkillInfoForLast()->skill, HeroSkillType{104});
    EXPECT_EQ(log("1|9|Aldric|107|1|3").getFreezingSkillInfo()->frozenLine, 3);
    EXPECT_EQ(log("9|2|11|300|700").getSeigeWeaponAttackInfo()->enduranceLeft, 700);
    EXPECT_EQ(log("SPD|15").getTrapInfo()->stat, TrapStat::SPD);
    // POL is a hero's stat but not one a trap can have, so it reads as unknown rather than as a
    // failure.
    EXPECT_EQ(log("POL|15").getTrapInfo()->stat, TrapStat::Unknown);
    EXPECT_FALSE(log("").getRoundInfo());
}

TEST_F(Reports, MagicBuffIsTheReadersAndPrecedesTheFirstRound) {
    using enum BattleLogType;
    // Side 0 is the attacker, who gets 20 and not the sum of 25. The defender's buff of 10 comes
    // after the round entry and so no longer counts.
    report.setBattleLog(
        toRows({entry(NewBuff, "0|13|5"), entry(NewBuff, "0|19|20"), entry(Round, "1"), entry(NewBuff, "1|15|10")}));
    EXPECT_EQ(report.getMagicBuffForMail(MailType::AttackWon), 20);
    EXPECT_EQ(report.getMagicBuffForMail(MailType::DefenseLost), 0);
}

TEST_F(Reports, AchievementsCountTheAttackersKills) {
    using enum BattleLogType;
    g_Country->setMissionValue(MissionType::KillPoints2, 3);
    // The attacker kills 4 of type 3 and 20 of type 8, so 24 in all. The mission follows type 3,
    // and 4 times 5 points makes 20. The last entry is the defender's; counting it would give 28
    // kills.
    report.setBattleLog(
        toRows({entry(TowerDestroyed, ""), entry(SoldierHit, "0|1|2|30|2|3|20|70|16|4|0"),
                entry(SoldierWipedOut, "0|1|2|30|2|8|20|70|0|20|0"), entry(SoldierHit, "1|1|2|30|2|3|20|70|16|4|0")}));
    const BattleAchievementData data = report.getAchievementDataFromBattleLog();
    EXPECT_EQ(data.trackedKillPoints, (std::array{0, 20, 0}));
    EXPECT_EQ(data.kills, 24);
    EXPECT_TRUE(data.towerDestroyed);
}

} // namespace
