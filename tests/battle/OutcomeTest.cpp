// What follows from a battle: wounded, experience, war medals and loot; the report and the submits' bodies.
#include "BattleFixture.h"

#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_ResourceOfCity.h"
#include "model/lands/OM_NewCity.h"
#include "tables/columns/BattleColumns.h"

#include <climits>
#include <random>

namespace {

constexpr int kHuge = 1'000'000'000;

// Loads two countries and lets a test set the dead, the wounded and the target city's stock by
// hand, so that the steps after a fight run without one being fought.
class BattleOutcome : public BattleTest {
protected:
    BattleOutcome() {
        ensure(g_Country);
        attacker.id = 11;
        defender.id = 22;
        battle.country[0] = &attacker;
        battle.country[1] = &defender;
    }

    // Sets the dead and wounded of a side's line.
    void fallen(int side, int slot, int dead, int wounded = 0) {
        // The line must have been loaded with setSide first, as the pointer is used at once. A new
        // setSide brings a new hero and drops these numbers.
        OM_HeroTroop* line = battle.lineAt(side, slot);
        line->dead = dead;
        line->wounded = wounded;
    }

    // Gives the defender's city resources that can be looted.
    void targetCityWith(int gold) {
        // The battle owns the city through ownedTargetCity, and city[1] only points to it, so the
        // two are set together; replacing the first frees the city the second pointed to.
        battle.ownedTargetCity = std::make_unique<OM_City>();
        battle.city[1] = battle.ownedTargetCity.get();
        battle.ownedTargetCity->setResourceArrayOfCity(SFSArray{Nested(SFSArray{Byte(0), Int(gold)})},
                                                       ResourceRowForm::OwnCity, false, true);
    }

    OM_Country attacker;
    OM_Country defender;
};

// The wounded come out of the dead instead of adding to them: of 7 fallen, 3 are wounded and 4
// stay dead. The wizards in slot 4 keep all 4 dead.
TEST_F(BattleOutcome, TheWoundedAreAShareOfTheDeadExceptForMagicUnits) {
    setSide(0, 1,
            {{.slot = 0, .soldierType = kAssault, .count = 10}, {.slot = 4, .soldierType = kWizardA, .count = 5}});
    fallen(0, 0, 7);
    fallen(0, 4, 4);
    battle.side[0].guildBuff[3] = 50;
    battle.checkWounded(1);
    EXPECT_EQ(battle.lineAt(0, 0)->wounded, 3); // floor(0.5 x 7)
    EXPECT_EQ(battle.lineAt(0, 0)->dead, 4);
    EXPECT_EQ(battle.lineAt(0, 4)->wounded, 0);
    EXPECT_EQ(battle.lineAt(0, 4)->dead, 4);
}

TEST_F(BattleOutcome, ExperienceIsATenthOfTheFallenEnemysWorthScaledByTheLevel) {
    // A row holds the first and last level and the percentage: level 3 finds 80, level 8 finds
    // 150. The fraction is dropped before scaling, since 11 x 1.5 = 16.5 gives 16 where 11.5 x 1.5
    // would give 17.
    installTable(Table::BaseHeroExpRatio, {{1, 5, 80}, {6, 10, 150}});
    for (const auto& [level, expected] : {std::pair{3, 11}, std::pair{8, 16}}) {
        SCOPED_TRACE(level);
        battle.initBattle();
        battle.battleKind = BattleKind::City;
        setSide(0, 1, {{.slot = 0, .soldierType = kAssault, .count = 10}}).info.level = level;
        setSide(1, 2,
                {{.slot = 0, .soldierType = kGuard, .count = 50}, {.slot = 1, .soldierType = kGuard, .count = 9}});
        // The second number is a soldier's worth, 3 and 5 here. It is set after setSide, which
        // writes 1 into it.
        battle.side[1].lines[0].slotInfo = {1, 3, 1};
        battle.side[1].lines[1].slotInfo = {1, 5, 1};
        // Wounded enemies count like dead ones, which makes 30 + 5 = 35 on this line.
        fallen(1, 0, 30, 5);
        fallen(1, 1, 2);
        battle.addHeroExp(1, 0);
        // (35 x 3 + 2 x 5) / 10 = 11.5, so 11; at 80 per cent unchanged, at 150 per cent 16.
        EXPECT_EQ(battle.side[0].expGained, expected);
    }
}

// Score = floor(Pl / Pw x 10) + floor((Ml - Mw) / 100), at least 1 (0 against a computer) and at most the cap.
TEST_F(BattleOutcome, TheWarMedalScoreWeighsTheLoserAgainstTheWinner) {
    setSetting(Setting::BattleScoreDivisor, 40);
    constexpr int kAny = kHuge;
    // The two rows differ in the first column only, and their factor of 100 leaves the score as it
    // is, so the winner's medals below grow by exactly the score.
    installTable(Table::BaseWarMedalFactor,
                 {{0, 0, kAny, 100, 0, kAny, 0, kAny, 100}, {1, 0, kAny, 100, 0, kAny, 0, kAny, 100}});
    // Worked through: 300 / 100 x 10 = 30 for the richer loser; 10 + 1000 / 100 = 20 for the
    // famous one; 0 - 10 = -10 for the weak one, raised to 1, or to 0 against a computer. 1000 /
    // 10 x 10 = 1000 is cut to the cap of 40, the setting above. A winner worth 0 would mean a
    // division by zero and gets the cap instead.
    const struct {
        const char* why;
        int worth0, worth1, medals0, medals1, winner, ai, startLDS, score;
    } cases[] = {
        {"a winner without worth gets the cap", 0, 50, 0, 0, 0, 0, 10, 40},
        {"a richer loser", 100, 300, 0, 0, 0, 0, 10, 30},
        {"a weak winner against a famous loser", 100, 100, 0, 1000, 0, 0, 10, 20},
        {"a strong winner against a weak loser", 1000, 10, 1000, 0, 0, 0, 10, 1},
        {"the same against a computer", 1000, 10, 1000, 0, 0, 2, 10, 0},
        {"above the cap", 10, 1000, 0, 0, 0, 0, 10, 40},
        {"the defender wins", 100, 100, 0, 0, 1, 0, 10, 10},
        // An empty defender that wins against an attacker without leadership: nobody fought, and nothing divides.
        {"nobody fought", 100, 100, 0, 0, 1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        battle.initBattle();
        attacker.score = c.worth0;
        defender.score = c.worth1;
        attacker.warMedals = c.medals0;
        defender.warMedals = c.medals1;
        battle.winner = c.winner;
        battle.targetAIKingdomPower = c.ai;
        // The last case puts 0 in both fields, and its score is 0 although the formula would give
        // 10.
        battle.side[c.winner].startTotalLDS = c.startLDS;
        battle.side[c.winner].killPoints = c.startLDS;
        battle.checkBattleScore();
        EXPECT_EQ(battle.battleScore, c.score);
        // Runs after checkBattleScore, whose battleScore it adds to the winner's medals. The loser
        // may have none to begin with and must not fall below 0.
        battle.checkWarMedal();
        EXPECT_EQ(battle.side[c.winner].warMedal, (c.winner == 0 ? c.medals0 : c.medals1) + c.score);
        EXPECT_GE(battle.side[1 - c.winner].warMedal, 0);
    }
}

TEST_F(BattleOutcome, LootIsTheTablesShareOfTheStockUpToTheSurvivingLoad) {
    installTable(Table::BasePvpResource, {{0, kHuge, 50, 400}});
    installTable(Table::BasePvpItem, {{0, kHuge, 100, 5, 50}});
    setSide(0, 1, {{.slot = 0, .soldierType = kAssault, .count = 10}, {.slot = 1, .soldierType = kGuard, .count = 8}});
    // The third number is the load of one soldier: 10 x 5 + 8 x 2 = 66 in all, and once 4 assaults
    // have fallen, 6 x 5 + 8 x 2 = 46.
    battle.side[0].lines[0].slotInfo = {1, 1, 5};
    battle.side[0].lines[1].slotInfo = {1, 1, 2};
    fallen(0, 0, 4);
    targetCityWith(1000);
    battle.winner = 0;
    battle.pvpItemBasis = 20;
    battle.checkLootingNew();
    EXPECT_EQ(battle.totalLoad, 66);
    EXPECT_EQ(battle.survivingLoad, 46);
    EXPECT_EQ(battle.lootedTotal, 46) << "the share, 400, is more than the soldiers carry";
    EXPECT_EQ(battle.warItemCount, 5) << "100 x 20 / 1000 is 2, below the least count";

    // Called again without initBattle, so the step itself has to take back the loot and the item
    // of the first call.
    battle.winner = 1;
    battle.checkLootingNew();
    EXPECT_EQ(battle.lootedTotal, 0);
    EXPECT_EQ(battle.warItemId, -1);
}

// Whatever the lines, the stock and the table: loot never exceeds what stands in the city or what the survivors carry.
TEST_F(BattleOutcome, LootNeverExceedsTheStockOrTheSurvivingLoad) {
    // A fixed seed, so with the same standard library a failing battle comes up again under the
    // same number.
    std::mt19937 pick(7);
    int withLoot = 0;
    const auto in = [&](int lo, int hi) { return std::uniform_int_distribution(lo, hi)(pick); };
    for (int battleNumber = 0; battleNumber < 500; ++battleNumber) {
        SCOPED_TRACE(battleNumber);
        // The share is drawn up to 120 per cent, so in some battles the stock itself has to bound
        // the loot.
        installTable(Table::BasePvpResource, {{0, kHuge, in(0, 120), in(0, 5000)}});
        std::vector<LineSetup> lines;
        for (int slot = 0; slot < kBattleSlots; ++slot)
            lines.push_back({.slot = slot, .soldierType = kAssault, .count = in(0, 200)});
        setSide(0, 1, lines);
        for (int slot = 0; slot < kBattleSlots; ++slot) {
            battle.side[0].lines[slot].slotInfo = {1, 1, in(0, 30)};
            // The dead are drawn up to the line's count, so no line ends with fewer than 0
            // survivors.
            const int count = battle.lineAt(0, slot)->count;
            fallen(0, slot, in(0, count), 0);
        }
        SFSArray stock;
        int total = 0;
        for (int type = 0; type < 4; ++type) {
            const int quantity = in(0, 3000);
            stock.add(Nested(SFSArray{Byte(type), Int(quantity)}));
            total += quantity;
        }
        battle.ownedTargetCity = std::make_unique<OM_City>();
        battle.city[1] = battle.ownedTargetCity.get();
        battle.ownedTargetCity->setResourceArrayOfCity(stock, ResourceRowForm::OwnCity, false, true);
        battle.winner = 0;
        battle.checkLootingNew();

        EXPECT_LE(battle.lootedTotal, battle.survivingLoad);
        EXPECT_LE(battle.lootedTotal, total);
        EXPECT_LE(battle.survivingLoad, battle.totalLoad);
        int looted = 0;
        for (int type = 0; type < 4; ++type) {
            const int taken = battle.ownedTargetCity->resources->getLootedResourceQty(type);
            EXPECT_LE(taken, Rows(stock)[type].getInt(1));
            looted += taken;
        }
        // At most, not equal: the parts by type may add up to less than the total.
        EXPECT_LE(looted, battle.lootedTotal);
        withLoot += looted > 0;
    }
    // The checks above would also hold if nothing were ever looted, so more than 100 of the 500
    // battles must bring some.
    EXPECT_GT(withLoot, 100);
}

TEST_F(BattleOutcome, LoadsTooBigForAnIntStayAtItsLargest) {
    // 2,000,000,000 soldiers fit an int, but at 10 each their load is 20,000,000,000, far above
    // the largest int, 2,147,483,647. The load has to be cut to that number instead of wrapping
    // round.
    setSide(0, 1, {{.slot = 0, .soldierType = kAssault, .count = 2'000'000'000}});
    battle.side[0].lines[0].slotInfo = {1, 1, 10};
    targetCityWith(0);
    battle.winner = 0;
    battle.checkLootingNew();
    EXPECT_EQ(battle.totalLoad, INT_MAX);
    EXPECT_EQ(battle.survivingLoad, INT_MAX);
}

TEST_F(BattleOutcome, ALevelUpWalksDownFromTheCap) {
    setSetting(Setting::MaxHeroLevel, 4);
    // The columns are the level, the experience to the next one and the sum needed to reach it.
    // The hero starts at 100 + 50 = 150. Gaining 10 makes 160, level 2 with 60; 260 makes 410,
    // level 3 with 110; 500 makes 650, past the 600 of level 4, the cap, where the surplus is
    // dropped.
    installTable(Table::BaseHeroExp, {{1, 100, 0}, {2, 200, 100}, {3, 300, 300}, {4, 0, 600}});
    OM_HeroOfCity& hero = setSide(0, 1, {{.slot = 0, .soldierType = kAssault, .count = 1}});
    hero.info.level = 2;
    hero.experience = 50;
    const struct {
        int gained, level, exp;
    } cases[] = {{10, 2, 60}, {150, 3, 0}, {260, 3, 110}, {500, 4, 0}};
    for (const auto& c : cases) {
        battle.checkHeroLevelup(&hero, c.gained, 0);
        EXPECT_EQ(battle.side[0].levelAfter, c.level) << c.gained;
        EXPECT_EQ(battle.side[0].expAfter, c.exp) << c.gained;
    }
    EXPECT_EQ(hero.info.level, 2) << "the submit's answer levels the hero";
}

TEST_F(BattleOutcome, SixthLandItemsAreWonUpToTheirSlots) {
    constexpr int kStone = 120;
    constexpr int kScroll = 121;
    installTable(Table::BaseC6DungeonType, {{7, 3, 0, 0, 0, 0, 0, 0, 0, 50, 10, 0, 1}});
    // Ten slots with nine stones held leave room for one, while the scroll has no row here.
    g_Country->setItemSlotArray(SFSArray{Nested(SFSArray{Int(kStone), Int(10)})});
    g_Country->setItem(SFSArray{Nested(SFSArray{Int(kStone), Int(9)})});
    setSide(0, 1, {{.slot = 0, .soldierType = kAssault, .count = 10}});
    setSide(1, -1, {{.slot = 0, .soldierType = kGuard, .count = 4}});
    fallen(1, 0, 4);
    battle.dungeonId = 7;
    battle.dungeonStage = 2;
    battle.c6Loot = {{{kStone, 4}, {kScroll, 5}, {-1, -1}}};
    battle.checkLootingForC6Dungeon();

    EXPECT_EQ(battle.c6BattleResult, 1) << "the monsters fell on a stage before the last";
    EXPECT_EQ(battle.c6ReportItemId[0], kStone);
    EXPECT_EQ(battle.c6ReportItemCount[0], 1) << "4 x 1.5 is 6, but one slot is left";
    EXPECT_EQ(battle.c6ReportItemCount[1], 5) << "an item without slots is given in full, 5 x 1.1 truncated";
    EXPECT_EQ(rows(), (std::vector<std::string>{"71 0|120|1", "71 0|121|5"}));

    // Clears the results and the log but keeps the loot, the dungeon and the fallen, so the second
    // run starts from the same victory, now on stage 3 of 3.
    battle.initBattle();
    battle.dungeonStage = 3;
    g_Country->setItem(SFSArray{Nested(SFSArray{Int(kStone), Int(10)})});
    battle.checkLootingForC6Dungeon();
    EXPECT_EQ(battle.c6BattleResult, 2);
    EXPECT_EQ(battle.c6ReportItemCount[0], 0) << "held up to its slots";
    EXPECT_EQ(rows(), (std::vector<std::string>{"71 0|121|5"}));
}

// --- The report ---

TEST_F(BattleOutcome, APlayerBattleThatTheDefenderWonLootsNothing) {
    setSide(0, 1, {{.slot = 0, .soldierType = kAssault, .count = 10}});
    setSide(1, 2, {{.slot = 0, .soldierType = kGuard, .count = 10}});
    battle.battleKind = BattleKind::City;
    battle.winner = 1;
    battle.makeReportBattleCity();
    const SFSArray& report = *battle.report;
    // ASSERT ends the test here on a wrong size, since the lines below read by index up to 11.
    ASSERT_EQ(report.size(), 12);
    EXPECT_TRUE(report.isNull(7));
    EXPECT_TRUE(report.isNull(8));
    EXPECT_EQ(report.getSFSArray(9)->size(), 8);
    EXPECT_TRUE(report.isNull(10));
    EXPECT_EQ(report.getInt(11), -1);
    const Row header = report.getSFSArray(0);
    EXPECT_EQ(header.size(), 21);
    EXPECT_EQ(header.getInt(12), 2);
    EXPECT_EQ(header.getInt(8), -1) << "no tower";
    EXPECT_EQ(Rows(report.getSFSArray(2))[0].size(), 6);

    battle.fakeAttack = true;
    battle.makeReportBattleCity();
    EXPECT_EQ(battle.report->getSFSArray(0)->getInt(12), 92);
}

TEST_F(BattleOutcome, ANewLandWithoutItsRecordReportsMinusOnes) {
    installTable(Table::TextCityType, {{3, "Ashen Steppe"}});
    setSide(0, 1, {{.slot = 0, .soldierType = kAssault, .count = 10}});
    setSide(1, -1, {{.slot = 0, .soldierType = kGuard, .count = 10}});
    // Only the id is given; the name is found in the text table by that id, and the columns
    // checked in the loop below read -1 without the land's record.
    battle.newLandId = 3;
    battle.makeReportBattleMonster_ForNewLand();
    const Row header = battle.report->getSFSArray(0);
    for (const int column : {6, 8, 10, 11, 16, 17})
        EXPECT_EQ(header.getLong(column), -1) << column;
    EXPECT_EQ(header.getUtfString(7), "Ashen Steppe");
    EXPECT_EQ(header.getInt(12), 1);
    EXPECT_EQ(battle.report->size(), 8);
}

TEST_F(BattleOutcome, ADungeonWithoutItemsHasNoItemRows) {
    setSide(0, 1, {{.slot = 0, .soldierType = kAssault, .count = 10}});
    setSide(1, -1, {{.slot = 0, .soldierType = kGuard, .count = 10}});
    battle.makeReportBattleMonster();
    EXPECT_TRUE(battle.report->isNull(7));
    battle.dungeonItemId = 40;
    battle.dungeonItemCount = 1;
    battle.makeReportBattleMonster();
    EXPECT_EQ(battle.report->getSFSArray(7)->size(), 1);
}

// --- The submits ---

TEST_F(BattleOutcome, EachSubmitHasItsVersionsElements) {
    setSide(0, 1, {{.slot = 0, .soldierType = kAssault, .count = 10}});
    setSide(1, 2, {{.slot = 0, .soldierType = kGuard, .count = 10}});
    battle.makeReportBattleCity();
    // The command's name picks the layout, so an element added to one version changes its count
    // here; s3 and s4 of a city share the same 48.
    const struct {
        const char* command;
        int elements;
    } cities[] = {{"attack.city.s", 25}, {"attack.city.s2", 36}, {"attack.city.s3", 48}, {"attack.city.s4", 48}};
    for (const auto& c : cities)
        EXPECT_EQ(battle.makeSubmitBody_AttackCity(c.command).size(), c.elements) << c.command;

    battle.makeReportBattleMonster();
    const struct {
        const char* command;
        int elements;
    } dungeons[] = {{"attack.dungeon.e.s", 18}, {"attack.dungeon.e.s2", 19}, {"attack.dungeon.e.s3", 26},
                    {"attack.dungeon.n.s", 19}, {"attack.dungeon.n.s2", 20}, {"attack.dungeon.n.s3", 28}};
    for (const auto& c : dungeons)
        EXPECT_EQ(battle.makeSubmitBody_AttackDungeon(c.command).size(), c.elements) << c.command;
    EXPECT_EQ(battle.makeSubmitBody_AttackNewLand("city.new.attack.s").size(), 17);
    EXPECT_EQ(battle.makeSubmitBody_AttackNewLand("city.new.attack.s3").size(), 22);
    EXPECT_EQ(battle.makeSubmitBody_AttackC6("attack.c6.s").size(), 29);
}

TEST_F(BattleOutcome, ANextLevelSubmitCarriesTheStageBeforeAndAnEntryNone) {
    setSide(0, 1, {{.slot = 0, .soldierType = kAssault, .count = 10}});
    setSide(1, -1, {{.slot = 0, .soldierType = kGuard, .count = 10}});
    // The battle stands at stage 3, so the next-level body names stage 2, the one before. That
    // element pushes the step back: 77 sits at index 5 there and at index 4 in the entry body,
    // which has no stage.
    battle.dungeonId = 4;
    battle.dungeonStage = 3;
    battle.dungeonStep = 77;
    battle.makeReportBattleMonster();
    const SFSArray next = battle.makeSubmitBody_AttackDungeon("attack.dungeon.n.s3", {.competitionId = 9});
    EXPECT_EQ(next.getInt(3), 4);
    EXPECT_EQ(next.getInt(4), 2);
    EXPECT_EQ(next.getInt(5), 77);
    EXPECT_EQ(next.getInt(25), 9);
    const SFSArray entry = battle.makeSubmitBody_AttackDungeon("attack.dungeon.e.s");
    EXPECT_EQ(entry.getInt(4), 77);
}

TEST_F(BattleOutcome, APlayerSubmitCarriesTheRevengeTheFliesAndTheMissingCertification) {
    setSide(0, 1, {{.slot = 0, .soldierType = kAssault, .count = 10}});
    setSide(1, 2, {{.slot = 0, .soldierType = kGuard, .count = 10}});
    battle.makeReportBattleCity();
    // Without a mail set, the medals passed in are ignored: index 5 is -1 and index 36 is 0, not
    // 55.
    SFSArray body = battle.makeSubmitBody_AttackCity("attack.city.s3", {.revengeMedals = 55});
    EXPECT_EQ(body.getLong(5), -1);
    EXPECT_EQ(body.getInt(36), 0) << "no revenge, no medals";
    EXPECT_TRUE(body.isNull(25));
    EXPECT_EQ(*body.getSFSArray(44), (SFSArray{Int(-1), Int(0)}));

    battle.setMailConfig(900, 2, 1, 5);
    battle.setCertificationString("opaque");
    battle.defMagicFlyType = 61;
    battle.defMagicFlyCount = 6;
    // The body carries the flyers that are left, 6 - 2 = 4.
    battle.defMagicFlyUsed = 2;
    body = battle.makeSubmitBody_AttackCity("attack.city.s3", {.revengeMedals = 55});
    EXPECT_EQ(body.getLong(5), 900);
    EXPECT_EQ(body.getInt(6), 2);
    EXPECT_EQ(body.getInt(36), 55);
    EXPECT_EQ(body.getUtfString(25), "opaque");
    EXPECT_EQ(*body.getSFSArray(44), (SFSArray{Int(61), Int(4)}));
}

} // namespace
