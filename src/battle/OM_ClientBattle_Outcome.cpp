// Who won, and what follows from it before the report is made: wounded soldiers, the heroes' experience, war medals,
// loot and war items, and the rewards of the dungeons.
#include "battle/OM_ClientBattle.h"

#include "core/Numbers.h"
#include "core/Random.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_CityHeader.h"
#include "model/city/OM_ResourceOfCity.h"
#include "model/events/OM_EventDaily.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/heroes/OM_HeroTroop.h"
#include "model/lands/OM_C6Dungeon.h"
#include "model/lands/OM_NewCity.h"
#include "model/reports/OM_Report.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "tables/columns/BattleColumns.h"

#include <array>
#include <cmath>
#include <optional>

namespace {

// Passed to getWarItemWithTragetGroup when a won player battle picks its war item.
constexpr int kWarItemGroup = 0;
constexpr int kPvpItemCountedItem = 75;
// Only the last two decimal digits of a level code count as a level here: a code of 1234 gives 34.
constexpr int kLevelOffsetModulus = 100;

// Every value but 1 maps to side 0, negatives included, so standingOf turns negative winners away
// before it calls this.
int winnerOf(int winner) {
    return winner == 1 ? 1 : 0;
}

// The two kingdoms' standing after a battle between them, by side: none without both or without a winner.
struct Standing {
    int w = 0; // the winning side
    int l = 0;
    std::array<int, kBattleSides> worth{};
    std::array<int, kBattleSides> medals{};
};

// The arrays are indexed by side, not by outcome: index 0 is the attacker and 1 the defender, and
// callers pick with w and l. With winner 1, w is 1 and l is 0, so worth[w] is the defender's
// score.
std::optional<Standing> standingOf(const OM_ClientBattle& battle) {
    const OM_Country* attacker = battle.country[0];
    const OM_Country* defender = battle.country[1];
    if (!attacker || !defender || battle.winner < 0)
        return std::nullopt;
    const int w = winnerOf(battle.winner);
    return Standing{.w = w,
                    .l = 1 - w,
                    .worth = {attacker->score, defender->score},
                    .medals = {attacker->warMedals, defender->warMedals}};
}

// A figure that may not fit, kept as the nearest int.
int saturated(double value) {
    // NaN has to be caught first, since std::clamp would let it through and casting it to an
    // integer is undefined. The bounds of 9.0e18 lie inside the 64-bit range, which keeps the cast
    // defined for infinities too. The cast cuts towards zero, so callers that want rounding down
    // call std::floor themselves.
    if (std::isnan(value))
        return 0;
    return clampToInt(static_cast<std::int64_t>(std::clamp(value, -9.0e18, 9.0e18)));
}

} // namespace

// --- Results of each kind of battle ---

void OM_ClientBattle::setBattleResult_AttackCity() {
    // The order matters: checkWarMedal moves the battleScore computed here, and the report comes
    // last because it copies out the levels, medals, losses and loot that the steps before it
    // leave behind.
    checkBattleScore();
    checkSeigeWeaponDead();
    checkWounded(2);
    addHeroExp(2, 0);
    checkWarMedal();
    checkLootingNew();
    makeReportBattleCity();
}

void OM_ClientBattle::setBattleResult_AttackDungeon() {
    checkWounded(1);
    // Without a table row the offset is 0 and the percentage 100, which leaves the experience
    // unscaled.
    const Row dungeon = baseTable().getDungeonInfo(dungeonId);
    // The hero level of the dungeon's highest level code.
    const int offset = dungeon ? dungeon.getInt(DungeonCol::MaxLevelCode) % kLevelOffsetModulus : 0;
    const int percent = dungeon ? dungeon.getInt(DungeonCol::ExpPercent) : 100;
    if (hero[0]) {
        // A hero too far above the dungeon's level skips addHeroExp. With an offset of 20 and a
        // setting130 of 10, level 29 still goes through it and level 30 does not. The other branch
        // fills in the level and experience after the battle with the present ones, because the
        // report prints levelAfter either way.
        if (hero[0]->info.level - offset < setting130) {
            addHeroExp(1, percent);
        } else {
            side[0].levelAfter = hero[0]->info.level;
            side[0].expAfter = hero[0]->experience;
        }
    }
    // setDungeonLootingInfo leaves this count at 0, and the report drops rows with a count of 0,
    // so the item shows up only once this line has run.
    if (dungeonItemId != -1)
        dungeonItemCount = 1;
    // A count that came without an item id gets a random one here, before the report reads it. If
    // the tables are not loaded the id stays -1 and the report leaves the row out.
    if (dungeonItem2Count > 0 && dungeonItem2Id == -1)
        dungeonItem2Id = g_BaseTable ? g_BaseTable->getRandomIntensificationItemID() : -1;
    makeReportBattleMonster();
}

// The report reads c6BattleResult and the c6ReportItem arrays, which checkLootingForC6Dungeon
// sets, so that method has to have run before the report is made.
void OM_ClientBattle::setBattleResult_AttackC6() {
    checkWounded(1);
    addHeroExp(1, 0);
    checkC6ThreatOfMonster();
    makeReportBattleC6Monster();
}

// The land takes in the defending side after checkWounded has split its losses, and before the
// report reads the land's before and after values.
void OM_ClientBattle::setBattleResult_AttackNewLand() {
    checkWounded(1);
    if (ownedNewCity)
        ownedNewCity->setAfterNewCity(hero[1].get());
    addHeroExp(1, 0);
    makeReportBattleMonster_ForNewLand();
}

// --- Wounded and experience ---

void OM_ClientBattle::checkWounded(int sides) {
    // Splits the dead of each line into wounded and dead by the side's guild buff, rounding the
    // wounded down: at 25 percent, 10 dead become 2 wounded and 8 dead. Run it once per battle. A
    // second pass would take its share from the 8 and overwrite the 2, and those soldiers would
    // vanish from the totals.
    if (!g_Country)
        return;
    forEachLeader(sides, [&](int s, const OM_HeroOfCity&) {
        const float share = static_cast<float>(side[s].guildBuff[3]) / 100.0f;
        for (int line = 0; line < kBattleSlots; ++line) {
            OM_HeroTroop* troop = lineAt(s, line);
            if (!troop || troop->dead <= 0 || troop->isMagicUnit())
                continue;
            const int wounded = static_cast<int>(std::floor(static_cast<double>(share) * troop->dead));
            troop->wounded = wounded;
            troop->dead -= wounded;
            if (battleKind == BattleKind::Dungeon && g_Country->report)
                g_Country->report->setSoldierCountForDungeonBattle(line, troop->wounded, troop->dead);
        }
    });
}

void OM_ClientBattle::addHeroExp(int sides, int percent) {
    // Each hero earns from the losses of the other side. The method writes only the BattleSide
    // fields; the hero's own level and experience stay as they were, and the report relies on that
    // to show before and after.
    forEachLeader(sides, [&](int s, OM_HeroOfCity& own) {
        BattleSide& mine = side[s];
        const int enemy = 1 - s;
        // With no opposing hero there is nothing to earn from, so the present level and experience
        // become the result.
        if (!hero[enemy]) {
            mine.levelAfter = own.info.level;
            mine.expAfter = own.experience;
            return;
        }

        // The sum starts from what expGained already holds, so calling this twice for one battle
        // would count the first result again.
        std::int64_t gained = mine.expGained;
        for (int line = 0; line < kBattleSlots; ++line) {
            const OM_HeroTroop* troop = lineAt(enemy, line);
            // Wounded and dead are added together, so the split made by checkWounded does not
            // change the experience the enemy earns.
            if (troop && troop->hasSoldiers())
                gained += static_cast<std::int64_t>(troop->wounded + troop->dead) *
                          side[enemy].lines[line].getSlotInfo(SlotInfo::Exp);
        }
        // A tenth of the sum is kept, rounded down: 5 already gained plus 30 losses worth 4 each
        // make 125, which gives 12.
        mine.expGained = saturated(std::floor(static_cast<float>(clampToInt(gained)) / 10.0f));

        // percent is read only for a won dungeon battle, which is why other callers can pass 0
        // without wiping out the gain. The flat bonus is added before scaling: 100 gained plus 20
        // bonus at 150 percent is 180, and a daily event with a rate of 110 then makes it 198.
        if (battleKind == BattleKind::Dungeon && winner == 0) {
            const float bonused = static_cast<float>(mine.expGained + dungeonExpBonus) * percent;
            mine.expGained = saturated(std::floor(bonused / 100.0f));
            if (const OM_EventDaily* event =
                    g_Country ? g_Country->getActiveDailyEventWithType(DailyEventType::Dungeon) : nullptr)
                mine.expGained = saturated(std::floor(static_cast<double>(event->rate) * mine.expGained / 100));
        } else if (battleKind == BattleKind::City && g_BaseTable && mine.expGained > 0) {
            // A ratio under 100 is ignored, so this step can raise the gain but not lower it: 150
            // turns 40 into 60, while 80 leaves it at 40.
            const int ratio = g_BaseTable->getHeroExpRatio(own.info.level);
            if (ratio >= 100)
                mine.expGained = saturated(std::floor(static_cast<double>(ratio) * mine.expGained / 100));
        }
        checkHeroLevelup(&own, mine.expGained, s);
    });
}

void OM_ClientBattle::checkHeroLevelup(OM_HeroOfCity* levelled, int exp, int s) {
    if (!levelled || s < 0 || s >= kBattleSides)
        return;
    BattleSide& mine = side[s];
    // These values stand when the tables are missing or when no level in the search below
    // qualifies, for example when the hero is already above the cap.
    mine.levelAfter = levelled->info.level;
    mine.expAfter = levelled->experience;
    if (!g_BaseTable)
        return;
    const int cap = g_BaseTable->getBaseSettingValue(Setting::MaxHeroLevel);
    // A hero's experience counts from the start of the current level, so the accumulated figure of
    // that level is added to compare with the table. The sum is 64-bit because three ints may
    // overflow one.
    const std::int64_t total = static_cast<std::int64_t>(exp) + levelled->experience +
                               std::max(0, g_BaseTable->getAccumExp(levelled->info.level));
    // Searching downwards finds the highest level reached, so one battle can raise several. If
    // levels 5, 6 and 7 accumulate 1000, 1500 and 2200, a level 5 hero with 300 who gains 700 has
    // a total of 2000 and ends at level 6 with 500.
    for (int level = cap; level >= levelled->info.level; --level) {
        const int accumulated = g_BaseTable->getAccumExp(level);
        if (accumulated < 0 || accumulated > total)
            continue; // a level without a row never qualifies
        mine.levelAfter = level;
        // At the cap the surplus is discarded.
        mine.expAfter = level == cap ? 0 : clampToInt(total - accumulated);
        return;
    }
}

// --- War medals ---

void OM_ClientBattle::checkBattleScore() {
    // Cleared first, so a battle without a standing leaves no old score for checkWarMedal to
    // apply.
    battleScore = 0;
    const std::optional<Standing> standing = standingOf(*this);
    if (!standing)
        return;
    const auto& [w, l, worth, medals] = *standing;
    const int startLDS = side[w].startTotalLDS;

    int score = 0;
    if ((worth[0] != 0 || worth[1] != 0) && startLDS != 0) {
        const int cap = std::max(1, setting(Setting::BattleScoreDivisor));
        // A winner of no worth would mean dividing by zero. The outer condition ensures that the
        // loser's worth is not zero here, and the full cap is given.
        if (worth[w] == 0) {
            score = cap;
        } else {
            // Beating a stronger kingdom pays more. A loser worth 300 against a winner worth 200
            // gives 15, and 450 medals against 200 add 2, making 17 before the cap. The medal part
            // is floored too, so trailing by 50 medals costs 1.
            const double byWorth = std::floor(static_cast<double>(worth[l]) / worth[w] * 10);
            const float byMedals = std::floor(static_cast<float>(medals[l] - medals[w]) / 100.0f);
            score = saturated(byWorth + static_cast<double>(byMedals));
            // A win is worth at least 1, except when targetAIKingdomPower is set, where it may be
            // worth nothing.
            if (score < 1)
                score = targetAIKingdomPower != 0 ? 0 : 1;
            score = std::min(score, cap);
        }
    }

    // An empty defender that wins against an attacker without leadership has no ratio: nobody fought.
    const int ratio =
        startLDS == 0 ? 0 : saturated(std::floor(static_cast<double>(side[w].killPoints) / startLDS * 100));
    // The ratio belongs to the winner, but the medals are the defender's and the last argument the
    // attacker's, whoever won. Without a matching row both factors are 0, and so is the score.
    const auto factors = baseTable().getBaseWarMedalFactor(w == 1 ? 1 : 0, medals[1], ratio, side[0].startTotalLDS);
    const int f1 = factors ? factors->first : 0;
    const int f2 = factors ? factors->second : 0;
    // Both factors act as percentages, hence the 10000: a score of 15 with factors 120 and 50
    // gives 9.
    battleScore =
        saturated(std::floor(static_cast<float>(score) * static_cast<float>(f1) * static_cast<float>(f2) / 10000.0f));
}

void OM_ClientBattle::checkWarMedal() {
    const std::optional<Standing> standing = standingOf(*this);
    if (!standing)
        return;
    const auto& [w, l, worth, medals] = *standing;
    // The countries keep their medals from before the battle; only the side fields get the new
    // totals. The loser stops at 0, so the two changes need not match: with a score of 10, a loser
    // holding 3 medals loses 3 while the winner gains 10.
    side[w].warMedal = clampToInt(static_cast<std::int64_t>(medals[w]) + battleScore);
    side[l].warMedal = std::max(0, clampToInt(static_cast<std::int64_t>(medals[l]) - battleScore));
}

// --- Loot of a player battle ---

void OM_ClientBattle::checkLootingNew() {
    // Reset before the test of the winner, so that a battle the attacker did not win reports no
    // load, loot or war items.
    totalLoad = 0;
    survivingLoad = 0;
    lootedTotal = 0;
    warItemCount = 0;
    warItemId = -1;
    if (winner != 0)
        return;

    std::int64_t load = 0;
    std::int64_t surviving = 0;
    for (int line = 0; line < kBattleSlots; ++line) {
        const OM_HeroTroop* troop = lineAt(0, line);
        if (!troop || troop->soldierType == SoldierType::None)
            continue;
        const int perSoldier = side[0].lines[line].getSlotInfo(SlotInfo::Load);
        if (troop->count > 0)
            load += static_cast<std::int64_t>(troop->count) * perSoldier;
        if (troop->living() > 0)
            surviving += static_cast<std::int64_t>(troop->living()) * perSoldier;
    }
    totalLoad = clampToInt(load);
    survivingLoad = clampToInt(surviving);

    OM_ResourceOfCityHeader* stock = ownedTargetCity ? ownedTargetCity->resources.get() : nullptr;
    // Both must be non-zero: totalLoad is divided by further down, and survivors who can carry
    // nothing loot nothing.
    if (totalLoad != 0 && survivingLoad != 0) {
        // Only the surviving load is raised by the skill, so the percentage p below can exceed
        // 100.
        if (loadSkillIdx != -1)
            survivingLoad = increasePercentage(survivingLoad, side[0].skillValueAt(loadSkillIdx));
        const int total = stock ? stock->getTotalResourceQty() : 0;
        int lootable = 0;
        // Three limits apply in turn: a share of the stock, the cap of the row, and what the
        // survivors can carry. A stock of 10000 at 20 percent gives 2000, a cap of 1500 cuts it,
        // and a load of 1200 leaves 1200. Without a row nothing is lootable.
        if (const Row rule = baseTable().getPvpResource(total)) {
            const float share = static_cast<float>(total) * rule.getInt(PvpResourceCol::LootPercent) / 100.0f;
            lootable = saturated(std::min(share, static_cast<float>(rule.getInt(PvpResourceCol::LootCap))));
        }
        lootable = std::min(lootable, survivingLoad);
        lootedTotal = lootable;
        if (stock)
            stock->lootResourceNew(lootable, total);

        const int valueB = ownedTargetCountry ? ownedTargetCountry->maxHeroLevel : 0;
        // The bonus depends on the stock per hero level of the target country, in whole numbers;
        // the test for a positive level also prevents a division by zero.
        if (valueB > 0 && total / valueB >= setting(Setting::LootingLimit)) {
            const int p = saturated(static_cast<float>(survivingLoad) * 100.0f / static_cast<float>(totalLoad));
            if (const Row bonus = baseTable().getPvpBonus(p)) {
                const int lo = bonus.getInt(PvpBonusCol::MinBonus);
                const int hi = bonus.getInt(PvpBonusCol::MaxBonus);
                const int v = hi < lo ? hi : lo + randomBelow(hi - lo + 1);
                // Only the part of the drawn percentage above p is given: a draw of 90 with 60
                // percent of the load surviving adds 30, and a draw of 60 or less adds nothing.
                if (v - p > 0 && stock)
                    stock->bonusResourceNew(v - p, p, side[0].skillValueAt(bonusResourceSkillIdx));
            }
        }
    } else {
        lootedTotal = 0;
    }

    // War items come also with nothing looted.
    const Row item = baseTable().getPvpItem(pvpItemBasis);
    if (!item)
        return;
    // The rate is per thousand of pvpItemBasis. A rate of 20 raised by a second row of 150 percent
    // is 30, which on a basis of 2000 gives 60 items.
    int rate = item.getInt(PvpItemCol::Permill);
    if (const OM_Country* own = country[0]) {
        const int cities = own->cities ? own->cities->count() : 0;
        if (const Row second = baseTable().getPvpItem2(own->getItemCount(kPvpItemCountedItem), cities))
            rate = saturated(static_cast<double>(second.getInt(PvpItem2Col::RatePercent)) * rate / 100);
    }
    const float count = static_cast<float>(rate) * static_cast<float>(pvpItemBasis) / 1000.0f;
    // The minimum is applied after the maximum, so it wins if the two conflict.
    warItemCount = std::max(saturated(std::min(count, static_cast<float>(item.getInt(PvpItemCol::MaxCount)))),
                            item.getInt(PvpItemCol::MinCount));
    warItemId = baseTable().getWarItemWithTragetGroup(kWarItemGroup);
}

// --- Dungeons ---

void OM_ClientBattle::setDungeonLootingInfo(int expBonus, int rewardQty, int itemId, int item2Count,
                                            const SFSArray* arrayA, const SFSArray* arrayB, int item2Id) {
    dungeonExpBonus = expBonus;
    dungeonRewardQty = rewardQty;
    dungeonItemId = itemId;
    dungeonItemCount = 0;
    dungeonItem2Count = item2Count;
    dungeonItem2Id = item2Id;
    // Both arrays are replaced together and only when the first is given; otherwise those of an
    // earlier call remain.
    if (arrayA) {
        lootArrayA = *arrayA;
        lootArrayB = copyOf(arrayB);
    }
}

void OM_ClientBattle::setC6DungeonLootingInfo(int count, const std::array<int, 6>& values, const SFSArray* arrayA,
                                              const SFSArray* arrayB) {
    c6LootCount = count;
    // The six values are pairs of item id and count, the order in which checkLootingForC6Dungeon
    // unpacks them.
    for (std::size_t pair = 0; pair < c6Loot.size(); ++pair)
        c6Loot[pair] = {values[2 * pair], values[2 * pair + 1]};
    if (arrayA) {
        lootArrayA = *arrayA;
        lootArrayB = copyOf(arrayB);
    }
}

void OM_ClientBattle::checkC6BattleResult() {
    // The result is 0 while any defending line in the fighting slots is alive, 1 when the stage is
    // cleared, and 2 when the cleared stage is also the last. Lines beyond kFightingSlots do not
    // count.
    const int stages = baseTable().getC6DungeonTypeInfo(dungeonId).getInt(C6DungeonCol::StageCount);
    lastStage = dungeonStage >= stages;
    c6BattleResult = 1;
    for (int line = 0; line < kFightingSlots; ++line)
        if (isLineAlive(1, line))
            c6BattleResult = 0;
    if (c6BattleResult == 1 && lastStage)
        c6BattleResult = 2;
}

void OM_ClientBattle::checkLootingForC6Dungeon() {
    checkC6BattleResult();
    if (c6BattleResult != 1 && c6BattleResult != 2)
        return;
    const Row type = baseTable().getC6DungeonTypeInfo(dungeonId);
    const std::array<int, 2> bonus{type.getInt(C6DungeonCol::ItemBonus1), type.getInt(C6DungeonCol::ItemBonus2)};
    for (int j = 0; j < 2; ++j) {
        const auto [itemId, count] = c6Loot[j];
        if (itemId == -1)
            continue;
        c6ReportItemId[j] = itemId;
        // The bonus is a percentage and fractions are dropped: 3 items at 50 percent make 4.5, so
        // 4 are won.
        int won = saturated(static_cast<float>(count) * (1.0f + static_cast<float>(bonus[j]) / 100.0f));
        if (won > 0 && g_Country) {
            const int slots = g_Country->getItemSlotCount(itemId);
            // Winnings are cut to the free room: with 10 slots and 8 held, 4 won become 2. A
            // player already over the limit gets 0, and a slot count below 1 means no limit is
            // applied.
            if (slots >= 1)
                won = std::clamp(slots - g_Country->getItemCount(itemId), 0, won);
        }
        c6ReportItemCount[j] = won;
        if (won > 0)
            getC6Item(itemId, won);
    }
}

// --- What the submit's answer corrects ---

void OM_ClientBattle::resetWarBonus(int attackerMedals, int defenderMedals, const SFSArray* looted,
                                    const SFSArray* items, const SFSArray* bonus) {
    if (report)
        resetWarBonus(*report, attackerMedals, defenderMedals, looted, items, bonus);
}

void OM_ClientBattle::resetWarBonus(SFSArray& report, int attackerMedals, int defenderMedals, const SFSArray* looted,
                                    const SFSArray* items, const SFSArray* bonus) {
    // These positions mirror the order in which makeReportBattleCity adds its elements and header
    // columns. Adding or moving one there without changing these would overwrite the wrong value.
    enum ReportElement { Header = 0, Looted = 7, WarItems = 8, Bonus = 9 };
    enum HeaderCol { DefenderMedalsAfter = 11, AttackerMedalsAfter = 17 };
    SFSDataWrapper* headerValue = report.getWrappedElementAt(Header);
    if (SFSArray* header = headerValue ? headerValue->array() : nullptr) {
        header->set(AttackerMedalsAfter, Int(attackerMedals));
        header->set(DefenderMedalsAfter, Int(defenderMedals));
    }
    // A missing argument keeps the figure that was computed locally.
    if (looted)
        report.set(Looted, Nested(*looted));
    if (items)
        report.set(WarItems, Nested(*items));
    if (bonus)
        report.set(Bonus, Nested(*bonus));
}
