// Thousands of battles of random sides: what must hold of every battle and its log.
#include "BattleFixture.h"

#include "core/Strings.h"
#include "model/reports/OM_BattleLog.h"

#include <map>

namespace {

// Plays out battles built from a seed number and replays each log row by row, rebuilding the
// living soldiers, kill points and revivals from the text alone, then compares those sums with
// what the battle object holds at the end. The starting numbers of each line are snapshotted
// before the replay, because by then the fight has already changed the lines. One fixture loads
// and fights the sides directly, while its subclass goes through startBattle and the outcome step.
// The tests also run a battle twice with a different one in between, so state left over from an
// earlier battle shows up as a changed log.
constexpr int kBattles = 2000;

// The number of fields of each type's text.
const std::map<int, int> kFieldCounts{{10, 5},  {11, 5},  {20, 5},  {22, 8}, {23, 4},  {30, 19}, {31, 19}, {32, 19},
                                      {33, 19}, {34, 19}, {35, 19}, {36, 6}, {37, 1},  {40, 28}, {41, 28}, {50, 1},
                                      {51, 1},  {52, 1},  {60, 2},  {70, 4}, {80, 39}, {81, 39}, {82, 39}, {83, 39},
                                      {84, 39}, {85, 39}, {86, 22}, {71, 3}, {72, 3}};

class RandomBattles : public BattleTest {
protected:
    RandomBattles() { installRandomBattleRules(); }

    // Loads the sides of battle number seed; gives the number of sides that act.
    int load(int seed) {
        // Returned so that run can hand it on to fight.
        const int sides = loadRandomBattle(battle, seed);
        for (int s = 0; s < kBattleSides; ++s)
            for (int slot = 0; slot < kBattleSlots; ++slot) {
                const OM_HeroTroop* line = battle.lineAt(s, slot);
                // An empty slot counts as 0, so a logged hit on it with a nonzero count before the
                // blow fails in checkLog.
                living_[s][slot] = line ? line->living() : 0;
            }
        return sides;
    }

    void run(int seed) {
        const int sides = load(seed);
        // Seeding comes after loading, so the fight's draws start from the same point however many
        // numbers loading used up.
        seedRandom(seed);
        // City battles alone have this step. It stands after the seeding and before the fight, so
        // its effects belong to the repeatable part of the battle.
        if (battle.battleKind == BattleKind::City)
            battle.checkTrapExplosion();
        fight(sides);
    }

    std::string logOf(int seed) {
        run(seed);
        return battle.battleLog ? battle.battleLog->getDump() : "";
    }

    // Every row against its type's layout, its reader and the lines it tells of.
    void checkLog(int seed) {
        SCOPED_TRACE("battle " + std::to_string(seed));
        ASSERT_TRUE(battle.battleLog);
        // Working copy that the replay counts down. living_ keeps the starting numbers.
        std::array<std::array<int, kBattleSlots>, kBattleSides> living = living_;
        std::array<int, kBattleSides> killed{};
        std::array<int, kBattleSides> revived{};
        int winners = 0;
        int rounds = 0;
        int turns = 0;
        int sequence = 0;
        for (Row row : Rows(*battle.battleLog)) {
            ASSERT_TRUE(row.isNull(0));
            ASSERT_EQ(row.at(1).type(), SFSDataType::Long);
            // Sequence numbers start at 1 and rise by one, so a lost, doubled or reordered row
            // fails here.
            ASSERT_EQ(row.getInt(2), ++sequence);
            const int type = row.getInt(3);
            const std::string text = row.getUtfString(4);
            const std::vector<std::string> parts = split(text, "|");
            // The same fields as numbers, at the same indexes as in parts. A field that is not a
            // number becomes 0.
            std::vector<int> f;
            for (const std::string& part : parts)
                f.push_back(std::atoi(part.c_str()));
            // This type has two valid lengths, which is why it is missing from kFieldCounts and
            // tested apart.
            if (type == 21) { // a cancelled passive skill, or a cancelled freezing skill with its target
                ASSERT_TRUE(parts.size() == 5 || parts.size() == 6) << text;
            } else {
                ASSERT_TRUE(kFieldCounts.contains(type)) << type;
                ASSERT_EQ(std::ssize(parts), kFieldCounts.at(type)) << type << " " << text;
            }
            // Checked before the row is handled, so the result row passes and whatever follows it
            // fails.
            ASSERT_EQ(winners, 0) << "a row after the result";

            // A fresh reader for each row. The getters below parse this row's text, and their
            // values are compared with the raw fields.
            OM_BattleLog entry;
            entry.setData(row);
            // Replays one blow on a line: the count before it must match the replay so far, and
            // the loss must be the difference. With 10 before, 7 after and 3 dead at an LDS of 2,
            // the line drops to 7 and the other side gains 6 kill points. A failed ASSERT leaves
            // just this lambda, with the line's count unchanged.
            const auto hit = [&](int side, int slot, int before, int after, int dead) {
                ASSERT_EQ(before, living[side][slot]) << text;
                ASSERT_EQ(dead, before - after) << text;
                ASSERT_GE(after, 0) << text;
                living[side][slot] = after;
                killed[1 - side] += dead * battle.side[side].lines[slot].getSlotInfo(SlotInfo::LDS);
            };
            switch (type) {
            case 40:
            case 41: {
                const auto read = entry.getAttackBySoldierInfoForLast();
                ASSERT_TRUE(read);
                EXPECT_EQ(read->remainCount, f[8]);
                // Type 41 is used exactly when the blow leaves nobody in the line, and 40
                // otherwise.
                EXPECT_EQ(type == 41, f[8] == 0);
                // Field 0 is the striking side, so the struck line belongs to 1 - f[0].
                hit(1 - f[0], f[4], f[6], f[8], f[9]);
                break;
            }
            case 80:
            case 81:
            case 82:
            case 83:
            case 84:
            case 85: {
                const auto read = entry.getAttackBySoldierInfoWithMagicUnitForLast();
                ASSERT_TRUE(read);
                EXPECT_EQ(read->remainCount, f[8]);
                // Odd types, 81, 83 and 85, mark a blow that leaves nobody. The even ones leave
                // survivors.
                EXPECT_EQ(type % 2 == 1, f[8] == 0);
                hit(1 - f[0], f[4], f[6], f[8], f[9]);
                break;
            }
            case 30:
            case 31:
            case 32:
            case 33:
            case 34:
            case 35: {
                // Types 30 to 32 and 33 to 35 share one field layout but have separate readers.
                const auto read = type <= 32 ? entry.getAttackSkillInfoForLast() : entry.getNewLandSkillInfoForLast();
                ASSERT_TRUE(read);
                EXPECT_EQ(read->remainCount, f[9]);
                // The target's fields sit one place further on than in a soldier's attack: slot 5,
                // before 7, after 9, dead 10.
                hit(1 - f[0], f[5], f[7], f[9], f[10]);
                break;
            }
            case 10:
            case 11:
                ASSERT_TRUE(entry.getSeigeWeaponAttackInfo());
                EXPECT_EQ(entry.getSeigeWeaponAttackInfo()->enduranceLeft, f[4]);
                break;
            case 20: EXPECT_TRUE(entry.getPassiveSkillInfo()); break;
            case 36:
                ASSERT_TRUE(entry.getFreezingSkillInfo());
                EXPECT_EQ(entry.getFreezingSkillInfo()->frozenLine, f[5]);
                break;
            case 60:
                ASSERT_TRUE(entry.getTrapInfo());
                EXPECT_NE(entry.getTrapInfo()->stat, TrapStat::Unknown);
                break;
            case 70: EXPECT_TRUE(entry.getEarnedFlagInfo()); break;
            case 71: EXPECT_TRUE(entry.getEarnedItemInC6DungeonInfo()); break;
            case 72: EXPECT_TRUE(entry.getNewBuffInfo()); break;
            case 86:
                EXPECT_TRUE(entry.getAttackBySoldierInfoWithMagicUnitForLast());
                // A revival is valid just for a line that the replay has at zero. Field 15 names
                // the revived line's own side, so it is not flipped as in the attack rows.
                ASSERT_EQ(living[f[15]][f[4]], 0);
                living[f[15]][f[4]] = 1;
                // One soldier comes back, so his LDS is credited once. It is kept apart from the
                // kills because a revival does not take back the enemy's kill points.
                revived[f[15]] += battle.side[f[15]].lines[f[4]].getSlotInfo(SlotInfo::LDS);
                break;
            case 50:
                ASSERT_EQ(f[0], ++rounds);
                // Turn numbers begin again at 1 in each round.
                turns = 0;
                break;
            case 52:
                ASSERT_EQ(f[0], ++turns);
                ASSERT_LE(turns, 4);
                break;
            case 51:
                ASSERT_TRUE(entry.getWinnerInfo());
                // Makes the check at the top of the loop reject further rows, and the check after
                // the loop require that a result was logged at all.
                ++winners;
                EXPECT_EQ(f[0], battle.winner);
                break;
            default: break;
            }
        }
        EXPECT_EQ(winners, 1);
        EXPECT_LE(rounds, 3);

        for (int s = 0; s < kBattleSides; ++s) {
            for (int slot = 0; slot < kBattleSlots; ++slot) {
                const OM_HeroTroop* line = battle.lineAt(s, slot);
                if (!line)
                    continue;
                EXPECT_LE(line->dead + line->wounded, line->count);
                // Slots from kFightingSlots upwards are left out of the comparison with the
                // replay.
                if (slot < kFightingSlots)
                    EXPECT_EQ(line->living(), living[s][slot]) << "side " << s << " line " << slot;
            }
            EXPECT_EQ(battle.side[1 - s].killPoints, killed[1 - s]);
            // Losses are what the enemy was credited with. From a start of 100, with 30 killed and
            // 2 revived, 72 must be left.
            EXPECT_EQ(battle.side[s].totalLDS, battle.side[s].startTotalLDS - killed[1 - s] + revived[s]);
        }
        const BattleSide& attacker = battle.side[0];
        const BattleSide& defender = battle.side[1];
        // The order matters: if both sides are below 1, the defender wins because the attacker is
        // tested first. With both still standing the attacker needs strictly more kill points, so
        // 50 against 50 also goes to the defender.
        const int expected = attacker.totalLDS < 1                       ? 1
                             : defender.totalLDS < 1                     ? 0
                             : attacker.killPoints > defender.killPoints ? 0
                                                                         : 1;
        EXPECT_EQ(battle.winner, expected);
    }

    // Soldiers in each line at the start of the battle. Must be filled before checkLog runs.
    std::array<std::array<int, kBattleSlots>, kBattleSides> living_{};
};

// The same, through the whole battle: the stats from the design table, the outcome and the report.
class WholeRandomBattles : public RandomBattles {
protected:
    // Runs after the base constructor, so this soldier table is installed after the random battle
    // rules. The four fighters use their type number as LDS, so points counted for the wrong type
    // tend to change the sums.
    WholeRandomBattles() {
        const auto fighter = [](int type, int soldierClass, int hp, int atk, int def, int spd) {
            return sparse({{SoldierCol::Type, type},
                           {SoldierCol::HP, hp},
                           {SoldierCol::ATK, atk},
                           {SoldierCol::DEF, def},
                           {SoldierCol::SPD, spd},
                           {SoldierCol::CAP, 5},
                           {SoldierCol::LDS, type},
                           {SoldierCol::CRI, 25},
                           {SoldierCol::Class, soldierClass}});
        };
        installTable(Table::BaseSoldierType,
                     {fighter(kAssault, 1, 12, 9, 3, 5), fighter(kGuard, 2, 20, 6, 8, 3),
                      fighter(kArcher, 3, 8, 12, 2, 7), fighter(kDragon, 4, 40, 20, 6, 9),
                      battleSoldier(kWizardA, 51, 0, 200), battleSoldier(kWizardD, 52, 0, 0, 300),
                      battleSoldier(kWizardR, 53, 0), battleSoldier(kFlyerA, 61, 0, 100),
                      battleSoldier(kFlyerD, 62, 0, 0, 100), battleSoldier(kFlyerR, 63, 0)});
    }

    // The log and the report of battle number seed.
    std::string whole(int seed, bool check) {
        load(seed);
        // Wipes the loaded sides, so startBattle has to build them itself from the lines and the
        // design table.
        for (auto& side : battle.side)
            side = {};
        seedRandom(seed);
        const BattleKind kind = battle.battleKind;
        battle.startBattle(kind, BattleCompetitionSnapshot{});
        // The fight is over by now and living() would give the survivors, so the starting numbers
        // come from count instead, replacing what load stored.
        for (int s = 0; s < kBattleSides; ++s)
            for (int slot = 0; slot < kBattleSlots; ++slot)
                living_[s][slot] = battle.lineAt(s, slot) ? battle.lineAt(s, slot)->count : 0;
        // Checked before the outcome step, while the lines and sides are still as the fight left
        // them.
        if (check) {
            checkLog(seed);
            kills_ += battle.side[0].killPoints + battle.side[1].killPoints;
        }
        // Each kind has its own outcome step. The kinds not named here share the last one.
        switch (kind) {
        case BattleKind::City: battle.setBattleResult_AttackCity(); break;
        case BattleKind::Dungeon: battle.setBattleResult_AttackDungeon(); break;
        case BattleKind::NewLand: battle.setBattleResult_AttackNewLand(); break;
        default: battle.setBattleResult_AttackC6(); break;
        }
        return battle.battleLog->getDump() + (battle.report ? battle.report->getDump() : "");
    }

    // Kill points over the checked battles. A total of zero would mean that the books balanced
    // just because nobody died.
    int kills_ = 0;
};

TEST_F(WholeRandomBattles, KeepTheirBooksAndRepeatThemselves) {
    // Seeds 1 to 250. The battle in between uses seed + 2000, outside that range, so its sides and
    // draws come from another seed.
    for (int seed = 1; seed <= kBattles / 8; ++seed) {
        const std::string first = whole(seed, true);
        // An ASSERT in checkLog leaves that function alone, so the test has to ask for the failure
        // itself to stop at the first broken battle.
        if (HasFatalFailure())
            return;
        whole(seed + kBattles, false);
        EXPECT_EQ(whole(seed, false), first) << "battle " << seed;
    }
    EXPECT_GT(kills_, 0);
}

TEST_F(RandomBattles, EveryBattleKeepsItsBooks) {
    for (int seed = 1; seed <= kBattles; ++seed) {
        run(seed);
        checkLog(seed);
        if (HasFatalFailure())
            return;
    }
}

TEST_F(RandomBattles, EqualSidesAndSeedGiveAnEqualLogWhateverRanBefore) {
    // Seeds 1 to 200, each with battle seed + 2000 in between to leave different state behind.
    for (int seed = 1; seed <= kBattles / 10; ++seed) {
        const std::string first = logOf(seed);
        logOf(seed + kBattles);
        EXPECT_EQ(logOf(seed), first) << "battle " << seed;
    }
}

} // namespace
