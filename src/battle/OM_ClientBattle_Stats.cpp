// Before the first round: which skills and buffs take part and with what values, and what one soldier of each line
// is worth in battle. Research is not in these stats: it acts inside the line fight.
#include "battle/OM_ClientBattle.h"

#include "core/Format.h"
#include "core/Numbers.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuffOfCity.h"
#include "model/heroes/HeroSkillType.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/heroes/OM_HeroSkill.h"
#include "model/heroes/OM_HeroTroop.h"
#include "model/items/OM_Equipment.h"
#include "model/lands/OM_C6Dungeon.h"
#include "model/lands/OM_NewCity.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BattleColumns.h"
#include "tables/columns/BuildingColumns.h"
#include "tables/columns/HeroColumns.h"
#include "tables/columns/SoldierColumns.h"

#include <cmath>

namespace {

constexpr int kCityTypesThatTrain = 6;
constexpr int kAllBoostedSkills = 3;
constexpr int kTowerOfDoom = 11;
constexpr int kTowerOfLight = 12;
constexpr int kEveryChance = 100;

// The city buff types of each effect, by group.
constexpr int buffTypeOf(int group, BuffEffect effect) {
    // Relies on BuffType listing four types per group without gaps, from Attack1 on and in the
    // order of BuffEffect. An effect numbered 2 in group 1 gives Attack1 + 4 + 2.
    return static_cast<int>(BuffType::Attack1) + 4 * group + static_cast<int>(effect);
}

int truncated(float value) {
    // NaN has to be caught first: std::clamp lets it through, and converting it to an integer is
    // undefined.
    if (std::isnan(value))
        return 0;
    // The bounds lie just inside the 64-bit range, so the cast is defined even for infinities. The
    // fraction is dropped toward zero: -2.9 becomes -2.
    return clampToInt(static_cast<std::int64_t>(std::clamp(value, -9.0e18f, 9.0e18f)));
}

// value x (percent / 100 + 1), in single precision.
int withPercent(int value, int percent) {
    // 200 with 25 percent gives 200 x 1.25 = 250. A float holds integers exactly up to 16,777,216;
    // bigger values may lose their last digits.
    return truncated(static_cast<float>(value) * (static_cast<float>(percent) / 100.0f + 1.0f));
}

// A hero's stat as an exploded trap leaves it.
int lowered(int stat, int trapPercent) {
    return truncated(static_cast<float>(stat) * (1.0f - static_cast<float>(trapPercent) / 100.0f));
}

// The soldier stats and attack skills read the result as a percentage, while the field barrier in
// getSoldierDEFForBattle uses it as a plain multiplier.
int factorOf(int heroStat, StatFactor kind) {
    return baseTable().getBaseHeroStatFactor(heroStat, kind);
}

// The first group's entry that is above 0.
int firstBuff(const BattleSide& side, BuffEffect effect) {
    // Groups do not add up and the biggest does not win: 10 in group 0 and 30 in group 1 give 10.
    for (int group = 0; group < kBattleBuffGroups; ++group)
        if (side.getBuff(group, effect) > 0)
            return side.getBuff(group, effect);
    return 0;
}

// Adds a monster skill to the side's slots: a type already there grows, others take the next slot.
void mergeMonsterSkill(BattleSide& monsters, int slot, int type, int value) {
    if (!isNewLandSkill(type))
        return;
    // The slot is the row's own number, so a merge leaves a gap. Accepted types 5, 5, 7 with
    // values 10, 20, 30 end as type 5 with 30 in slot 0, nothing in slot 1 and type 7 with 30 in
    // slot 2.
    for (int earlier = 0; earlier < slot; ++earlier) {
        if (monsters.heroSkillType[earlier] == type) {
            monsters.heroSkillValue[earlier] += value;
            return;
        }
    }
    monsters.heroSkillType[slot] = type;
    monsters.heroSkillValue[slot] = value;
}

void emptySlots(BattleSide& side) {
    side.heroSkillType = {-1, -1, -1};
    side.heroSkillValue = {};
}

} // namespace

// Has to run before checkTotalLDS, which multiplies by the LDS stored here. A side without a hero
// keeps its lines untouched.
void OM_ClientBattle::checkSoldierBasicStat() {
    for (int s = 0; s < kBattleSides; ++s) {
        if (!hero[s])
            continue;
        for (int slot = 0; slot < kBattleSlots; ++slot) {
            BattleLine& line = side[s].lines[slot];
            const OM_HeroTroop* troop = lineAt(s, slot);
            const bool typed = troop && troop->soldierType != SoldierType::None;
            line.lineSoldierType = typed ? static_cast<int>(troop->soldierType) : -1;
            const Row row = typed && troop->count > 0 ? baseTable().getSoldierTypeInfo(troop->soldierType) : Row();
            line.lineCityType = 0;
            // Stores the lowest matching city type plus 1, which leaves 0 for no match: a mask
            // that allows types 2 and 4 gives 3.
            for (int cityType = 0; row && cityType < kCityTypesThatTrain; ++cityType) {
                if (baseTable().isAvailableOnTheCity(row.getInt(SoldierCol::CityTypeMask), cityType)) {
                    line.lineCityType = cityType + 1;
                    break;
                }
            }
            line.slotInfo = {row.getInt(SoldierCol::LDS), row.getInt(SoldierCol::EXP), row.getInt(SoldierCol::CAP)};
        }
    }
}

// Takes the totals before the fight. Each call adds to attackerHeroStatSum instead of setting it,
// so a second call would count the attacker's stats twice.
void OM_ClientBattle::checkTotalLDS() {
    for (int s = 0; s < kBattleSides; ++s) {
        const OM_HeroOfCity* leader = hero[s].get();
        if (!leader)
            continue;
        // This total, without siege weapons, is weighed in checkFakeAttack; startTotalLDS goes
        // into the city submit.
        side[s].totalLDS = leader->getSumOfTroopsCmdExceptSeigeWeapon();
        side[s].startTotalLDS = leader->getSumOfTroopsCmd();
        if (s == 0)
            attackerHeroStatSum +=
                leader->getATK() + leader->getDEF() + leader->getSPD() + leader->getMAG() + leader->getPOL();
    }
    for (int s = 0; s < kBattleSides; ++s) {
        for (int slot = 0; slot < kFightingSlots; ++slot) {
            BattleLine& line = side[s].lines[slot];
            const OM_HeroTroop* troop = lineAt(s, slot);
            // The product is formed in 64 bits because it can pass the int range: 3,000,000
            // soldiers of 1,000 LDS make 3,000,000,000.
            line.startLineLDS =
                isAlive(troop)
                    ? clampToInt(static_cast<std::int64_t>(troop->living()) * line.getSlotInfo(SlotInfo::LDS))
                    : 0;
        }
    }
}

void OM_ClientBattle::checkFakeAttack() {
    if (!hero[1])
        return;
    const int command = hero[1]->getCMDForClientBattle(equipment[1]);
    // Needs totalLDS from checkTotalLDS. The percentage is worked out in double to keep its
    // fraction: 500 against a command of 20,000 is 2.5, which is below a setting of 3. Testing the
    // command first avoids a division by zero.
    if (command > 0 && static_cast<double>(side[0].totalLDS) / command * 100 < setting131)
        fakeAttack = true;
}

// Each side is judged on its own, so both, one or neither may gain. getSoldierATKForBattle reads
// these fields, so this comes before checkSoldierStat.
void OM_ClientBattle::checkBaseCountry() {
    for (int s = 0; s < kBattleSides; ++s) {
        const OM_Country* own = country[s];
        const OM_Country* enemy = country[1 - s];
        if (!own || !enemy)
            continue;
        const Row row = baseTable().getBaseCountryTypeInfo(own->countryType);
        if (!row || row.getUnsignedByte(CountryTypeCol::FavouredEnemy) != enemy->countryType)
            continue;
        BattleSide& bonus = side[s];
        // This percentage goes to all soldiers of the side, and countrySoldierAtkBonus comes on
        // top for the two favoured types: with 5 and 10 those get 15.
        bonus.countryAtkBonus = row.getUnsignedByte(CountryTypeCol::AttackPercent);
        bonus.countryBonusSoldierType = {row.getUnsignedByte(CountryTypeCol::FavouredSoldier1),
                                         row.getUnsignedByte(CountryTypeCol::FavouredSoldier2)};
        bonus.countrySoldierAtkBonus = row.getUnsignedByte(CountryTypeCol::FavouredSoldierPercent);
    }
}

// --- Buffs and skills ---

void OM_ClientBattle::checkNewBattleBuff(int sides) {
    for (int s = 0; s < sides && s < kBattleSides; ++s) {
        const OM_BuffOfCityHeader* buffs = s == 0 ? attackerCityBuffs.get() : ownedTargetBuffs.get();
        if (!buffs)
            continue;
        // Stores and logs the running buffs of one effect, group by group. Cells of expired or
        // absent buffs are skipped, not cleared; firstBuff later picks the group that counts.
        const auto take = [&](BuffEffect effect) {
            for (int group = 0; group < kBattleBuffGroups; ++group) {
                const int type = buffTypeOf(group, effect);
                const OM_BuffOfCity* buff = buffs->getBuffOfCity(type);
                if (!buff || buff->getRemainTime() <= 0)
                    continue;
                side[s].buffTable[group][static_cast<int>(effect)] = buff->value;
                insertNewBuffLog(s, type, buff->value);
            }
        };
        for (const BuffEffect effect : {BuffEffect::ATK, BuffEffect::DEF, BuffEffect::SPD})
            take(effect);
        // This buff is used when attack skills are scaled, so a hero without an active skill
        // neither gets it nor has it logged.
        if (hero[s] && hero[s]->info.haveActiveSkill())
            take(BuffEffect::AttackSkill);
    }
}

// The order matters. Buffs come first because scaleAttackSkills reads the AttackSkill buff, and
// the leaders choose before either side can cancel the other's skills. Scaling multiplies the
// values in the slots, so it runs once after each choice; a second run would multiply them again.
void OM_ClientBattle::checkHeroSkill(int sides) {
    checkNewBattleBuff(sides);
    for (int s = 0; s < sides && s < kBattleSides; ++s)
        chooseHeroSkills(s);

    // Keeps the barrier's value from before the hero's defence raises it; getSoldierDEFForBattle
    // compares with it to see whether that has happened yet.
    for (BattleSide& each : side)
        if (each.damageReductionSkillIdx != -1)
            each.fieldBarrierBase = each.skillValueAt(each.damageReductionSkillIdx);

    if (battleKind == BattleKind::City)
        cancelEnemySkills();
    scaleAttackSkills();
}

// The leader's skills that take part, and which of them the equipment collection boosts: while more candidates
// remain than boosts, each is boosted at even odds.
void OM_ClientBattle::chooseHeroSkills(int s) {
    BattleSide& mine = side[s];
    mine.equipCollectionBoost = 0;
    mine.equipCollectionType = {-1, -1, -1};
    mine.equipCollectionValue = {};
    OM_HeroOfCity* leader = hero[s].get();
    if (!leader) {
        emptySlots(mine);
        return;
    }

    // Counts the collection skills still to come. The loop takes one off for each it passes, even
    // one that is left out, so the comparison with the free places stays right.
    int candidates = leader->getSkillCountForEquipCollection();
    const int collection = leader->resetCurrentEquipCollectionForClientBattle(equipment[s], country[s]);
    leader->setCurrentEquipCollection(collection);
    int capacity = 0;
    if (const Row row = collection != -1 ? baseTable().getBaseEquipCollection(collection) : Row()) {
        mine.equipCollectionBoost = row.getInt(EquipCollectionCol::BoostPercent);
        capacity = row.getInt(EquipCollectionCol::BoostedSkills);
        if (capacity == -1)
            capacity = kAllBoostedSkills;
    }

    int boosted = 0;
    // Slots are rewritten in order, so those after i may still hold old skills; the duplicate
    // search below therefore ends at i.
    for (int i = 0; i < kBattleSkillSlots; ++i) {
        mine.heroSkillType[i] = -1;
        mine.heroSkillValue[i] = 0;
        const OM_HeroSkill* skill = leader->getSkill(i);
        if (!skill)
            continue;
        const int type = static_cast<int>(skill->type);
        const int isColl = baseTable().isSkillTypeForEquipCollection(type) ? 1 : 0;
        if (isSkillLeftOut(s, *skill)) {
            candidates -= isColl;
            continue;
        }

        int value = skill->value;
        const int room = capacity - boosted;
        // A draw is made only while candidates outnumber the free places. With 2 places for 3
        // candidates, losing the first toss leaves 2 for 2 and both are sure; winning it leaves 2
        // for 1, so the next one tosses again.
        if (room > 0 && candidates > 0 && isColl == 1 && (candidates <= room || randomBelow(2) == 0)) {
            ++boosted;
            mine.equipCollectionType[i] = type;
            // The value before the boost is kept for spellEquipCollection to log.
            mine.equipCollectionValue[i] = value;
            value = increasePercentage(value, mine.equipCollectionBoost);
        }
        candidates -= isColl;

        // A repeated type is fused into its first slot: 10 in slot 0 and 15 in slot 2 become 25 in
        // slot 0, and slot 2 stays at -1. The first slot is already remembered.
        const auto earlier = std::find(mine.heroSkillType.begin(), mine.heroSkillType.begin() + i, type);
        if (earlier != mine.heroSkillType.begin() + i) {
            mine.heroSkillValue[earlier - mine.heroSkillType.begin()] += value;
            continue;
        }
        mine.heroSkillType[i] = type;
        mine.heroSkillValue[i] = value;
        rememberSkillSlot(s, i, *skill);
    }
}

// Skills of another kind of battle, or of the other side, and those the enemy's country or tower voids.
bool OM_ClientBattle::isSkillLeftOut(int s, const OM_HeroSkill& skill) const {
    const int type = static_cast<int>(skill.type);
    if (!skill.isBattleSkill())
        return true;
    // Outside city battles neither country nor tower matters: PvP-only skills drop out for both
    // sides, defence-only ones for the attacker.
    if (battleKind != BattleKind::City)
        return isOnlyPvPSkill(type) || (s == 0 && isOnlyDefenseSkill(type));
    const OM_Country* enemyCountry = country[1 - s];
    return (enemyCountry && isInvalidForTheEnemyCountry(enemyCountry->countryType, type)) ||
           (s == 1 && isInvalidForDefenseTower(towerType, type)) || (s == 0 && isOnlyDefenseSkill(type));
}

// The slots of the skills that act outside the plain attack and defence sums.
void OM_ClientBattle::rememberSkillSlot(int s, int slot, const OM_HeroSkill& skill) {
    // Slot numbers are kept instead of values, because merging, scaling and the barrier can still
    // change the value in the slot.
    BattleSide& mine = side[s];
    const HeroSkillType type = skill.type;
    switch (type) {
    case HeroSkillType::InvalidateEnemySkill: mine.cancelSkillIdx = slot; break;
    case HeroSkillType::DecreaseMagicAttack: mine.magicDecreaseSkillIdx = slot; break;
    case HeroSkillType::FieldBarrier: mine.damageReductionSkillIdx = slot; break;
    case HeroSkillType::BattleSupport: mine.critVsClass4SkillIdx = slot; break;
    default: break;
    }
    const int value = static_cast<int>(type);
    if (s == 1 && isDefenseTowerBuffSkill(value))
        towerAtkSkillIdx = slot;
    else if (s == 1 && isDefenseTowerEnduranceSkill(value))
        towerEnduranceSkillIdx = slot;
    else if (s == 0 && type == HeroSkillType::BattleBonus1)
        woundedSkillIdx = slot;
    else if (s == 0 && type == HeroSkillType::BattleBonus2)
        bonusResourceSkillIdx = slot;
    else if (s == 0 && type == HeroSkillType::BattleBonus3)
        loadSkillIdx = slot;
    else if (s == 0 && type == HeroSkillType::BattleBonus5)
        avoidTrapSkillIdx = slot;
}

// Each slot of the enemy draws, empty ones too; the defender's skill goes first.
void OM_ClientBattle::cancelEnemySkills() {
    for (const int s : {1, 0}) {
        if (side[s].cancelSkillIdx == -1)
            continue;
        // A value of 30 hits on draws 0 to 29 of 100, so in 30 percent of cases; from 100 on every
        // draw hits.
        const int chance = side[s].skillValueAt(side[s].cancelSkillIdx);
        BattleSide& enemy = side[1 - s];
        // The draw comes before the type test, so a BattleBonus5 slot uses one up although it
        // cannot be cancelled. A hit clears only skillActive; type and value stay, which lets
        // spellPassiveSkill log the skill as cancelled.
        for (int k = 0; k < kBattleSkillSlots; ++k)
            if (randomBelow(kEveryChance) < chance &&
                enemy.heroSkillType[k] != static_cast<int>(HeroSkillType::BattleBonus5))
                enemy.skillActive[k] = false;
    }
}

// Attack skills grow with the hero's magic and shrink by the enemy's magic-decrease skill and by a trap.
void OM_ClientBattle::scaleAttackSkills() {
    for (int s = 0; s < kBattleSides; ++s) {
        BattleSide& mine = side[s];
        const BattleSide& enemy = side[1 - s];
        const int decrease = enemy.magicDecreaseSkillIdx != -1 ? enemy.skillValueAt(enemy.magicDecreaseSkillIdx) : 0;
        for (int i = 0; i < kBattleSkillSlots; ++i) {
            if (!isAttackSkill(mine.heroSkillType[i]))
                continue;
            int mag = hero[s] ? hero[s]->getMAGForClientBattle(equipment[s], country[s]) : 0;
            if (s == 0)
                mag = lowered(mag, trapPercent[static_cast<int>(TrapStat::MAG)]);
            const int factor = factorOf(mag, StatFactor::ActiveSkill);
            // The factors are multiplied before a single truncation: 40 with a factor of 50 and a
            // decrease of 25 gives 40 x 1.5 x 0.75 = 45. An AttackSkill buff of 100 then makes it
            // 90.
            int value =
                truncated(static_cast<float>(mine.heroSkillValue[i]) * (static_cast<float>(factor) / 100.0f + 1.0f) *
                          (1.0f - static_cast<float>(decrease) / 100.0f));
            if (const int buff = firstBuff(mine, BuffEffect::AttackSkill); buff > 0)
                value = withPercent(value, buff);
            mine.heroSkillValue[i] = value;
        }
    }
}

// The monsters' skills overwrite side 1's slots without passing through chooseHeroSkills, so they
// get no collection boost and set none of the remembered slots. Rows beyond the slots are ignored.
void OM_ClientBattle::checkNewLandSkill() {
    if (!ownedNewCity)
        return;
    const RowList rows = baseTable().getBaseCityMonsterSkill(ownedNewCity->cityType, ownedNewCity->before.stage);
    BattleSide& monsters = side[1];
    emptySlots(monsters);
    for (int slot = 0; slot < std::min(rows.size(), kBattleSkillSlots); ++slot)
        mergeMonsterSkill(monsters, slot, rows[slot].getShort(CityMonsterSkillCol::Skill),
                          rows[slot].getInt(CityMonsterSkillCol::Value));
}

void OM_ClientBattle::checkC6DungeonSkill() {
    BattleSide& monsters = side[1];
    emptySlots(monsters);
    for (int slot = 0; slot < kBattleSkillSlots; ++slot)
        mergeMonsterSkill(monsters, slot, c6SkillType[slot], c6SkillValue[slot]);
}

void OM_ClientBattle::checkBuffByGuild(int sides) {
    constexpr int kMostWounded = 100;
    for (int s = 0; s < sides && s < kBattleSides; ++s) {
        const OM_Country* own = country[s];
        const int grade = !own || !own->hasAlliance() ? -1 : own->allianceGrade;
        BattleSide& mine = side[s];
        // The index is the distance from AllianceAttack, so these four types have to follow one
        // another in BuffType. The soldier stats read entries 0, 1 and 2 as attack, defence and
        // speed.
        for (const BuffType type :
             {BuffType::AllianceAttack, BuffType::AllianceDefense, BuffType::AllianceSpeed, BuffType::AllianceWounded})
            mine.guildBuff[static_cast<int>(type) - static_cast<int>(BuffType::AllianceAttack)] =
                baseTable().getBaseAllianceGradeBuffValue(grade, type);
        int& wounded = mine.guildBuff[3];
        wounded += setting126;
        // woundedSkillIdx is set while the attacker's skills are chosen, so checkHeroSkill has to
        // run before this.
        if (s == 0 && woundedSkillIdx != -1)
            wounded += mine.skillValueAt(woundedSkillIdx);
        // The parts add up before the cap: 30 + 40 + 50 = 120 becomes 100.
        wounded = std::min(wounded, kMostWounded);
    }
}

// --- Stats of one soldier ---

void OM_ClientBattle::checkSoldierStat(bool defenderAtkDefOnly) {
    // The getters read country bonuses, buffs, skills and alliance values, so all of those have to
    // be settled by now. With defenderAtkDefOnly, the attacker's stats and the defender's SPD and
    // HP stay as they are.
    for (int s = defenderAtkDefOnly ? 1 : 0; s < kBattleSides; ++s) {
        if (!hero[s])
            continue;
        for (int slot = 0; slot < kBattleSlots; ++slot) {
            BattleLine& line = side[s].lines[slot];
            const OM_HeroTroop* troop = lineAt(s, slot);
            const bool alive = isAlive(troop);
            const Row row = alive ? baseTable().getSoldierTypeInfo(troop->soldierType) : Row();
            const SoldierType type = alive ? troop->soldierType : SoldierType::None;
            line.refStat(BattleStat::ATK) = alive ? getSoldierATKForBattle(s, type, row) : 0;
            line.refStat(BattleStat::DEF) = alive ? getSoldierDEFForBattle(s, type, row) : 0;
            if (defenderAtkDefOnly)
                continue;
            line.refStat(BattleStat::SPD) = alive ? getSoldierSPDForBattle(s, type, row) : 0;
            line.refStat(BattleStat::HP) = alive ? getSoldierHPForBattle(s, type, row) : 0;
        }
    }
}

// What a stat gains from equipment: the hero's own, or that which a computer-run kingdom is given.
static int equipmentBonusOf(const OM_ClientBattle& battle, int s, IdOf<SoldierType> soldierType, SoldierStat stat) {
    const OM_HeroOfCity* leader = battle.hero[s].get();
    // Worn equipment wins outright; the computer-run figures are a fallback for a city's defender
    // with targetAIKingdomPower above 0.
    if (const OM_EquipmentHeader* worn = battle.equipment[s]; worn && leader)
        return worn->getEquipmentBonus_ForSoldierStat(leader, stat, soldierType);
    if (battle.battleKind != BattleKind::City || s != 1 || !leader || battle.targetAIKingdomPower <= 0)
        return 0;
    enum AIStatColumn { ATK = 2, DEF, SPD };
    const int column = stat == SoldierStat::Attack ? ATK : stat == SoldierStat::Defense ? DEF : SPD;
    const int count = baseTable().getEquipmentBonusStatCountForAI(leader->info.level, column);
    if (count <= 0)
        return 0;
    const int bonusType = baseTable().getEquipmentBonusTypeWithSoldierType(soldierType, stat);
    if (bonusType == kNoEquipmentBonusType)
        return 0;
    // Powers count from 1, the table's index from 0. A value of 12 with a count of 4 adds 48 to
    // the stat.
    const int bonus = baseTable().getEquipmentBonusValueForAI(bonusType, battle.targetAIKingdomPower - 1);
    return bonus > 0 ? clampToInt(static_cast<std::int64_t>(bonus) * count) : 0;
}

// The sum of the active skills of the side that raise the stat.
static int skillPercentOf(const BattleSide& side, bool (*raises)(IdOf<HeroSkillType>)) {
    // Percentages are added, not compounded: 10 and 15 make 25. Cancelled skills drop out here,
    // and empty slots are passed over before raises is called.
    int sum = 0;
    for (int i = 0; i < kBattleSkillSlots; ++i)
        if (side.skillActive[i] && side.heroSkillType[i] != -1 && raises(side.heroSkillType[i]))
            sum += side.heroSkillValue[i];
    return sum;
}

// A hero's stat for the factor look-up; the attacker's as the exploded trap leaves it.
static int heroStatOf(const OM_ClientBattle& battle, int s, TrapStat stat) {
    // Dereferences the hero, so callers test hero[s] first. MAG would give 0 here;
    // scaleAttackSkills fetches magic itself.
    const OM_HeroOfCity& leader = *battle.hero[s];
    const OM_EquipmentHeader* worn = battle.equipment[s];
    const OM_Country* country = battle.country[s];
    int value = 0;
    switch (stat) {
    case TrapStat::ATK: value = leader.getATKForClientBattle(worn, country); break;
    case TrapStat::DEF: value = leader.getDEFForClientBattle(worn, country); break;
    case TrapStat::SPD: value = leader.getSPDForClientBattle(worn, country); break;
    default: break;
    }
    return s == 0 ? lowered(value, battle.trapPercent[static_cast<int>(stat)]) : value;
}

// Monsters and other defenders outside city battles fight with the table's values: no equipment,
// skill, buff or hero changes them.
static bool keepsDesignValues(const OM_ClientBattle& battle, int s) {
    return s == 1 && battle.battleKind != BattleKind::City;
}

// Equipment is added flat, then the summed percentages are applied once, then the hero's factor as
// a second step. 100 plus 20 is 120, 50 percent makes 180, and a factor of 50 makes 270; adding
// both percentages first would give 240.
int OM_ClientBattle::getSoldierATKForBattle(int s, IdOf<SoldierType> soldierType, Row soldierRow) {
    int value = soldierRow.getInt(SoldierCol::ATK);
    if (keepsDesignValues(*this, s))
        return value;
    const BattleSide& mine = side[s];
    value += equipmentBonusOf(*this, s, soldierType, SoldierStat::Attack);
    int sum = skillPercentOf(mine, isIncreaseATK);
    if (s == 1 && towerType == kTowerOfDoom)
        sum += towerBonus;
    if (std::ranges::find(mine.countryBonusSoldierType, static_cast<int>(soldierType)) !=
        mine.countryBonusSoldierType.end())
        sum += mine.countrySoldierAtkBonus;
    sum += mine.countryAtkBonus + mine.guildBuff[0] + firstBuff(mine, BuffEffect::ATK);
    value = withPercent(value, sum);
    if (hero[s])
        value = withPercent(value, factorOf(heroStatOf(*this, s, TrapStat::ATK), StatFactor::SoldierAttack));
    return value;
}

// Follows the steps of the attack, without the country bonuses. It also changes the side: the
// first call may raise the stored field barrier.
int OM_ClientBattle::getSoldierDEFForBattle(int s, IdOf<SoldierType> soldierType, Row soldierRow) {
    int value = soldierRow.getInt(SoldierCol::DEF);
    if (keepsDesignValues(*this, s))
        return value;
    BattleSide& mine = side[s];
    value += equipmentBonusOf(*this, s, soldierType, SoldierStat::Defense);
    int sum = skillPercentOf(mine, isIncreaseDEF);
    if (s == 1 && towerType == kTowerOfLight)
        sum += towerBonus;
    sum += mine.guildBuff[1] + firstBuff(mine, BuffEffect::DEF);
    value = withPercent(value, sum);
    if (!hero[s])
        return value;
    // Used twice: as a percentage for the soldier and as a multiplier for the barrier. A factor of
    // 3 turns a barrier base of 20 into 60; the next line, or a later recalculation, finds 60
    // instead of 20 and leaves it alone.
    const int factor = factorOf(heroStatOf(*this, s, TrapStat::DEF), StatFactor::SoldierDefense);
    value = withPercent(value, factor);
    // The field barrier grows with the hero's defence, once.
    if (const int slot = mine.damageReductionSkillIdx; slot != -1 && mine.heroSkillValue[slot] == mine.fieldBarrierBase)
        mine.heroSkillValue[slot] = clampToInt(static_cast<std::int64_t>(factor) * mine.fieldBarrierBase);
    return value;
}

// Here the hero's factor joins the sum instead of forming a second step: 100 with 50 percent and a
// factor of 50 gives 200, not 225.
int OM_ClientBattle::getSoldierSPDForBattle(int s, IdOf<SoldierType> soldierType, Row soldierRow) {
    int value = soldierRow.getInt(SoldierCol::SPD);
    if (keepsDesignValues(*this, s))
        return value;
    const BattleSide& mine = side[s];
    value += equipmentBonusOf(*this, s, soldierType, SoldierStat::Speed);
    int sum = skillPercentOf(mine, isIncreaseSPD) + mine.guildBuff[2] + firstBuff(mine, BuffEffect::SPD);
    if (hero[s])
        sum += factorOf(heroStatOf(*this, s, TrapStat::SPD), StatFactor::SoldierSpeed);
    return withPercent(value, sum);
}

// Skills alone raise HP; equipment, alliance, city buffs and the hero's stats do not.
int OM_ClientBattle::getSoldierHPForBattle(int s, IdOf<SoldierType>, Row soldierRow) {
    const int value = soldierRow.getInt(SoldierCol::HP);
    if (keepsDesignValues(*this, s))
        return value;
    return truncated(static_cast<float>(value) *
                     (1.0f + static_cast<float>(skillPercentOf(side[s], isIncreaseHP)) / 100.0f));
}

// --- What the log announces before the first round ---

void OM_ClientBattle::spellHeroBattleType(int sides) {
    forEachLeader(sides, [&](int s, const OM_HeroOfCity& leader) {
        if (static_cast<int>(leader.battleType) > 0)
            insertBattleLog(BattleLogType::HeroBattleType, formatText("%d|%lld|%s|%d", s, leader.id, leader.getName(),
                                                                      static_cast<int>(leader.battleType)));
    });
}

// Each boosted skill is logged with its value before the boost and the slot's present value, so
// this has to follow checkHeroSkill.
void OM_ClientBattle::spellEquipCollection(int sides) {
    forEachLeader(sides, [&](int s, const OM_HeroOfCity& leader) {
        const BattleSide& mine = side[s];
        for (int i = 0; i < kBattleSkillSlots; ++i) {
            if (mine.equipCollectionType[i] == -1)
                continue;
            const int collection = leader.resetCurrentEquipCollectionForClientBattle(equipment[s], country[s]);
            insertBattleLog(BattleLogType::EquipCollection,
                            formatText("%d|%lld|%s|%d|%d|%d|%d|%d", s, leader.id, leader.getName(),
                                       mine.equipCollectionType[i], mine.equipCollectionValue[i], collection,
                                       mine.equipCollectionBoost, mine.heroSkillValue[i]));
        }
    });
}

// Has to follow the cancelling of skills, since skillActive decides which of the two log types is
// written.
void OM_ClientBattle::spellPassiveSkill(int sides) {
    forEachLeader(sides, [&](int s, const OM_HeroOfCity& leader) {
        const BattleSide& mine = side[s];
        for (int i = 0; i < kBattleSkillSlots; ++i) {
            if (mine.heroSkillType[i] == -1 || !isPassiveSkill(mine.heroSkillType[i]))
                continue;
            insertBattleLog(mine.skillActive[i] ? BattleLogType::PassiveSkill : BattleLogType::PassiveSkillCancelled,
                            formatText("%d|%lld|%s|%d|%d", s, leader.id, leader.getName(), mine.heroSkillType[i],
                                       mine.heroSkillValue[i]));
        }
    });
}

void OM_ClientBattle::checkC6ThreatOfMonster() {
    const OM_C6Dungeon* record = g_Country ? g_Country->getC6Dungeon(dungeonId) : nullptr;
    if (!record)
        return;
    side[0].c6Threat = static_cast<int>(record->getThreatOfMonster());
    // The defender's hero may be missing; a null pointer is passed on then.
    side[1].c6Threat = static_cast<int>(record->getThreatOfMonsterWithHero(hero[1].get()));
}
