// One troop line striking another: force against defence, the critical roll, the researches that act on a strike,
// the support lines that join it, and the soldier-attack entry of the log.
#include "battle/BattleResearch.h"
#include "battle/BattleText.h"
#include "battle/OM_ClientBattle.h"
#include "core/Assert.h"
#include "core/Numbers.h"
#include "model/OM_Country.h"
#include "model/city/OM_Research.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/items/OM_Equipment.h"
#include "tables/Catalogues.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "tables/columns/SoldierColumns.h"

#include <algorithm>
#include <cmath>

namespace {

// The soldier classes, as the rows give them.
constexpr int kAssault = static_cast<int>(SoldierClass::Assault);
constexpr int kVanguard = static_cast<int>(SoldierClass::Vanguard);
constexpr int kGuard = static_cast<int>(SoldierClass::Guard);
constexpr int kDragon = static_cast<int>(SoldierClass::Dragon);

// The damage ratio settings: for each value of mainBattle, one for each distance from the attacking line round
// to the target among the four fighting lines.
constexpr int kFightingLines = 4;
// The index is 48 + 4 * mainBattle + distance, so the first part uses 48 to 51 and the second 52
// to 55.
constexpr int kFirstDamageRatioSetting = 48;
// The ratios against the other lines in the second part, which the flank research raises for the back line.
constexpr int kFirstFlankRatioSetting = 53;
constexpr int kLastFlankRatioSetting = 55;
constexpr int kBackLine = 3;

// Saturates, as the conversions of the phones do.
int toInt(double x) {
    // Casting NaN or a value beyond 64 bits is undefined, so both are dealt with before the cast;
    // clampToInt then narrows the result to int. Fractions are cut off toward zero.
    return std::isnan(x) ? 0 : clampToInt(static_cast<std::int64_t>(std::clamp(x, -9.2e18, 9.2e18)));
}

int soldierClassOf(int soldierType) {
    return g_BaseTable ? g_BaseTable->getSoldierClass(soldierType) : 0;
}

// Damage passes through the percent helpers as an int.
double raised(double damage, double percent) {
    return increasePercentage(toInt(damage), percent);
}
double lowered(double damage, double percent) {
    return decreasePercentage(toInt(damage), percent);
}

HeroBattleType battleTypeOf(const OM_HeroOfCity* hero) {
    return hero ? hero->battleType : HeroBattleType::Normal;
}

} // namespace

void OM_ClientBattle::initAppliedResearchInfo() {
    attackerResearch = {};
    defenderResearch = {};
}

int OM_ClientBattle::addAppliedResearchInfo(AppliedResearches& list, int researchId) {
    // A full list drops further ids, so count never runs past the array.
    if (list.count < static_cast<int>(list.ids.size()))
        list.ids[list.count++] = researchId;
    return list.count;
}

// What the victim loses from totalLDS, the killer gains as kill points, which decide the battle in
// checkWinner if both sides last to the end. 50 fallen at 3 each move 150.
void OM_ClientBattle::resetLDS_And_KillPts(int fallen, int line, int killerSide, int victimSide) {
    const int points = clampToInt(std::int64_t{fallen} * lineOf(victimSide, line).getSlotInfo(SlotInfo::LDS));
    side[victimSide].totalLDS -= points;
    side[killerSide].killPoints += points;
}

// Only the side's own total is restored; the killer keeps the points for the earlier deaths.
void OM_ClientBattle::resetLDS_And_KillPts_ForRebirth(int revived, int line, int lineSide) {
    side[lineSide].totalLDS += revived * lineOf(lineSide, line).getSlotInfo(SlotInfo::LDS);
}

// Gives an empty line for a side or slot out of range, so callers can read from it without a
// check. The static object keeps the reference valid after the return.
const BattleLine& OM_ClientBattle::lineOf(int s, int slot) const {
    static const BattleLine none;
    return s >= 0 && s < kBattleSides && slot >= 0 && slot < kBattleSlots ? side[s].lines[slot] : none;
}

int OM_ClientBattle::statOf(int s, int slot, BattleStat which) const {
    return lineOf(s, slot).getStat(which);
}

// setting128 is the least share of the force, in per cent, that gets through whatever the defence
// and the cut. Force 1000, ratio 1, defence 400 and cut 10 give 600 * 0.9 = 540. With defence 980
// only 18 would be left, and a setting128 of 10 lifts that to 100.
double OM_ClientBattle::getDamage2(double force, double defence, double ratio, double cut) const {
    const double w = force < 0 ? 0 : force * ratio;
    const double e = defence < 0 ? 0 : defence;
    const double x = (w - e) * (100 - cut) / 100;
    const double y = setting128 * w / 100;
    return x < y ? std::floor(y) : std::floor(x);
}

double OM_ClientBattle::damageRatio(int atkSlot, int targetSlot, int mainBattle, int d) const {
    if (targetSlot < 0 || targetSlot >= kFightingLines || atkSlot >= kFightingLines)
        return 1.0;
    // A C++ remainder takes the sign of its left side, so the second step is needed: from slot 3
    // to slot 1, -2 becomes 2. With mainBattle 1 that picks setting 48 + 4 + 2 = 54.
    const int k = ((targetSlot - atkSlot) % kFightingLines + kFightingLines) % kFightingLines;
    const int index = kFirstDamageRatioSetting + mainBattle * kFightingLines + k;
    int v = setting(static_cast<Setting>(index));
    if (v < 0)
        return 1.0;
    if (atkSlot == kBackLine && index >= kFirstFlankRatioSetting && index <= kLastFlankRatioSetting)
        if (const auto flank = actingResearch(research[d], BattleResearch::FlankRatio))
            v = increasePercentage(v, flank->value);
    return static_cast<float>(v) / 100.0f;
}

// Returns the force in per cent and whether the roll succeeded. The two can disagree: a critical
// roll that the target's research cancels gives 100 and true, so the log can still tell that it
// happened.
std::pair<double, bool> OM_ClientBattle::criticalAttackBonus(int attackingSoldierType, int otherSlot,
                                                             int attackingClass, int targetClass, int a, int d,
                                                             int targetSoldierType) {
    const int multiplier = setting(Setting::CriticalMultiplier);
    // In a main battle turn, otherSlot is 1 when the strike goes to a line that does not face the
    // attacker. A chance of 15 with a multiplier of 2 then rolls as 30.
    const int m = otherSlot == 1 && multiplier >= 2 ? multiplier : 1;
    const Row soldier = g_BaseTable ? g_BaseTable->getSoldierTypeInfo(attackingSoldierType) : Row();
    if (!soldier)
        return {100.0, false};

    int chance = soldier.getInt(SoldierCol::CRI);
    if (research[a]) {
        if (attackingClass == kAssault)
            if (const auto raise = actingResearch(research[a], BattleResearch::CriticalChance))
                chance += raise->value;
        // Soldier research counts here only with a level row, and its id is noted so that the log
        // can list it.
        if (const auto own = actingSoldierResearch(research[a], attackingSoldierType, SoldierResearch::CriticalChance);
            own && own->hasLevelRow) {
            chance += own->value;
            addAppliedResearchInfo(attackerResearch, own->id);
        }
    }
    const int vsClass4 = side[a].critVsClass4SkillIdx;
    if (targetClass == kDragon && vsClass4 >= 0 && hero[a]) {
        int g = hero[a]->getMAGForClientBattle(equipment[a], country[a]);
        // The trap per cent lowers the MAG of side 0 alone: 200 with 25 per cent counts as 150.
        if (a == 0)
            g = toInt(static_cast<float>(g) *
                      (1 - static_cast<float>(trapPercent[static_cast<int>(TrapStat::MAG)]) / 100));
        chance += side[a].skillValueAt(vsClass4) + g_BaseTable->getBaseHeroStatFactor(g, StatFactor::DragonCritical);
    }

    if (randomBelow(100) >= m * chance)
        return {100.0, false};

    double bonus = setting127;
    if (attackingClass == kAssault)
        if (const auto extra = actingResearch(research[a], BattleResearch::CriticalBonus))
            bonus += extra->value;
    if (!research[d])
        return {bonus, true};
    if (targetClass == kVanguard) {
        // The cancel roll is separate from the critical roll and comes before the guards, which
        // only lower the bonus.
        if (const auto cancel = actingResearch(research[d], BattleResearch::CriticalCancel)) {
            const int r = randomBelow(100);
            if (r < cancel->value)
                return {100.0, true};
        }
        if (const auto guard = actingResearch(research[d], BattleResearch::CriticalGuard))
            bonus = std::max(bonus - guard->value, 100.0);
    }
    // This guard comes on top of the vanguard's, but the bonus never drops under 100: 150 less 30
    // is 120, and less another 40 it stays at 100, the force of a plain strike.
    if (const auto guard = actingSoldierResearch(research[d], targetSoldierType, SoldierResearch::CriticalGuard);
        guard && guard->hasLevelRow) {
        bonus = std::max(bonus - guard->value, 100.0);
        addAppliedResearchInfo(defenderResearch, guard->id);
    }
    return {bonus, true};
}

// The force that a partner line adds for a support: its living times the stat, with the unit's bonus.
std::int64_t OM_ClientBattle::supportForce(int s, BattleStat which) {
    // Also stores the partner's soldier type and number on the side, where writeSoldierAttackLog
    // reads them. 200 living with a stat of 50 and a bonus of 100 permille give 200 * 50 * 1.1 =
    // 11000.
    const OM_HeroTroop* partner = lineAt(s, side[s].magicUnitLine);
    if (!partner)
        return 0;
    side[s].magicUnitSoldierType = static_cast<int>(partner->soldierType);
    side[s].magicUnitSoldiers = partner->living();
    return toInt(static_cast<double>(partner->living()) * statOf(s, partner->line, which) *
                 (1 + side[s].magicUnitBonusPermille / 1000.0));
}

// The attacking line's force as the attacker's research changes it: a vanguard front line charges harder, and the
// hero's battle type raises or lowers it.
int OM_ClientBattle::researchedForce(const StrikeSetup& strike, int force) {
    const int a = strike.a;
    if (!research[a])
        return force;
    const int attackingType = static_cast<int>(strike.attacker->soldierType);
    if (strike.attackerClass == kVanguard && strike.attacker->line == 0)
        if (const auto charge = actingResearch(research[a], BattleResearch::FrontCharge))
            force = increasePercentage(force, charge->value);
    // A defensive hero's research lowers the force here and raises the hit points in
    // hpAfterBattleType; an offensive hero's does the reverse. With the setting off or no table,
    // one general research serves every soldier type. Otherwise it belongs to the attacker's
    // soldier type, and its id goes into the log.
    const HeroBattleType type = battleTypeOf(hero[a].get());
    if (setting(Setting::BattleTypes) <= 0 || !g_BaseTable) {
        if (type == HeroBattleType::Defensive) {
            if (const auto r = actingResearch(research[a], BattleResearch::Defensive))
                force = decreasePercentage(force, r->value);
        } else if (type == HeroBattleType::Offensive) {
            if (const auto r = actingResearch(research[a], BattleResearch::Offensive))
                force = increasePercentage(force, r->value);
        }
    } else if (type == HeroBattleType::Defensive) {
        if (const auto r = actingSoldierResearch(research[a], attackingType, SoldierResearch::Defensive);
            r && r->hasLevelRow) {
            force = decreasePercentage(force, r->value);
            addAppliedResearchInfo(attackerResearch, r->id);
        }
    } else if (type == HeroBattleType::Offensive) {
        if (const auto r = actingSoldierResearch(research[a], attackingType, SoldierResearch::Offensive);
            r && r->hasLevelRow) {
            force = increasePercentage(force, r->value);
            addAppliedResearchInfo(attackerResearch, r->id);
        }
    }
    return force;
}

// Whether the magic units of each side join the strike: each joins only where a trial strike shows that it changes
// the kills in its side's favour.
std::pair<bool, bool> OM_ClientBattle::supportsThatJoin(const StrikeSetup& strike, const StrikeEvaluation& first,
                                                        int livingBefore, std::int64_t x, std::int64_t y,
                                                        bool inRange) {
    if (first.avoided)
        return {false, false};
    const int k0 = first.killed;
    const int l = livingBefore;
    bool joinAttack = false;
    bool joinDefence = false;
    const bool offerAttack = side[strike.a].magicUnitKind == kAttackSupportKind;
    const bool offerDefence = inRange && side[strike.d].magicUnitKind == kDefenceSupportKind;
    // A trial changes nothing and rolls nothing, because dryRun is true and the avoid rolls are
    // off. It can therefore be repeated with other forces, and the kills can be compared.
    const auto kills = [&](std::int64_t withX, std::int64_t withY) {
        return simulateBattleLineVsLine(strike, true, false, withX, withY).killed;
    };
    if (offerAttack && !offerDefence) {
        // A line that the plain strike already wipes out needs no further force. If 40 of 100 fall
        // and 55 would with support, the unit joins.
        joinAttack = k0 < l && kills(x, 0) > k0;
    } else if (offerDefence && !offerAttack) {
        joinDefence = k0 > 0 && kills(0, y) < k0;
    } else if (offerAttack && offerDefence) {
        // Both sides offer support. If the plain strike kills nobody, the attack is tried first,
        // and the defence joins only to reduce the kills which that support brings.
        if (k0 == 0) {
            const int kx = kills(x, 0);
            if (kx > 0) {
                joinAttack = true;
                joinDefence = kills(x, y) < kx;
            }
        } else if (k0 < l) {
            // The defence is measured against the plain strike: with 40 kills plain, 60 with
            // attack support and 45 with both, the attack joins and the defence stays out.
            joinAttack = kills(x, 0) > k0;
            joinDefence = kills(joinAttack ? x : 0, y) < k0;
        } else {
            // The plain strike wipes the line out, so the defence is tried first. Of 100 soldiers,
            // it joins if only 70 would then fall, and the attack joins too if both together bring
            // the kills to 90.
            const int ky = kills(0, y);
            if (ky < l) {
                joinDefence = true;
                joinAttack = kills(x, y) > ky;
            }
        }
    }
    return {joinAttack, joinDefence};
}

// The competition rules that count the leadership a strike killed.
void OM_ClientBattle::checkLineKillRules(const OM_HeroTroop& attacker, int victimLine, int a, int d, int killed,
                                         int livingAfter) {
    // a2 is the line's leadership before the strike: 30 killed and 70 left at 2 each give 60 of
    // 200. Without a hero b2 is 0, and both checks for player battles return at once.
    const int lds = lineOf(d, victimLine).getSlotInfo(SlotInfo::LDS);
    const int a1 = clampToInt(std::int64_t{killed} * lds);
    const int a2 = clampToInt(std::int64_t{killed + livingAfter} * lds);
    if (battleKind == BattleKind::City) {
        const int b1 = lineOf(d, victimLine).startLineLDS;
        const int b2 = hero[d] ? hero[d]->getCMDForClientBattle(equipment[d]) : 0;
        checkCompetitionRuleType10(round, a, d, attacker.line, victimLine, a1, a2, b1, b2);
        checkCompetitionRuleType20(round, a, d, attacker.line, victimLine, lineOf(a, attacker.line).lineCityType,
                                   lineOf(d, victimLine).lineCityType, a1, a2, b1, b2);
    } else if (battleKind == BattleKind::C6Dungeon && a == 0 && c6Loot[2][0] != -1) {
        checkCompetitionRuleType50_C6Dungeon(attacker.line, victimLine, a1, a2, lineOf(d, victimLine).startLineLDS,
                                             attackerHeroStatSum);
    }
}

// The critical roll and the forces come first, then an evaluation with the avoid rolls, the choice
// of support, the real strike, the log and the kill rules. Each step relies on the results before
// it. An extra above 0 lowers the damage by that per cent.
void OM_ClientBattle::battleLineVsLine(OM_HeroTroop* attacker, OM_HeroTroop* target, int a, int d, int otherSlot,
                                       int mainBattle, int extra) {
    if (!attacker || !target)
        return;
    // Only a strike with an extra of -1 begins with empty research lists; others add to what is
    // already listed.
    if (extra == -1)
        initAppliedResearchInfo();
    checkMagicUnit_12(attacker, target, a, d, true, true, true);

    StrikeSetup strike{.attacker = attacker,
                       .target = target,
                       .a = a,
                       .d = d,
                       .otherSlot = otherSlot,
                       .mainBattle = mainBattle,
                       .extra = extra};
    const int attackingType = static_cast<int>(attacker->soldierType);
    const int targetType = static_cast<int>(target->soldierType);
    strike.attackerClass = soldierClassOf(attackingType);
    strike.targetClass = soldierClassOf(targetType);
    // Rolled once here, because the first evaluation, the trials and the real strike must share
    // one result.
    std::tie(strike.bonus, strike.criticalRolled) =
        criticalAttackBonus(attackingType, otherSlot, strike.attackerClass, strike.targetClass, a, d, targetType);
    strike.ratio = damageRatio(attacker->line, target->line, mainBattle, d);

    const int livingBefore = target->living();
    const int force = clampToInt(std::int64_t{attacker->living()} * statOf(a, attacker->line, BattleStat::ATK));
    lastForce = force;
    strike.force = researchedForce(strike, force);

    const std::int64_t x = side[a].magicUnitKind == kAttackSupportKind ? supportForce(a, BattleStat::ATK) : 0;
    const bool inRange = target->line >= 0 && target->line < kBattleSlots && d >= 0 && d < kBattleSides;
    std::int64_t defence =
        inRange ? clampToInt(std::int64_t{livingBefore} * statOf(d, target->line, BattleStat::DEF)) : 0;
    // A target in another slot than the attacker defends with less: if setting133 is 20, a defence
    // of 1000 counts as 800.
    if (mainBattle == 1 && attacker->line != target->line)
        defence = toInt(static_cast<float>(100 - setting133) * static_cast<float>(defence) / 100);
    strike.defence = defence;
    const std::int64_t y =
        inRange && side[d].magicUnitKind == kDefenceSupportKind ? supportForce(d, BattleStat::DEF) : 0;
    // The skill value counts hundredths of a per cent, so 3000 cuts 30 per cent; 7000 would cut 70
    // and is held at 50.
    if (const int barrier = inRange ? side[d].damageReductionSkillIdx : -1; barrier >= 0)
        strike.cut = std::min(static_cast<float>(side[d].skillValueAt(barrier)) / 100, 50.0f);

    // The one evaluation with avoid rolls. Its verdict holds for the whole strike, so the later
    // calls leave those rolls out.
    const StrikeEvaluation first = simulateBattleLineVsLine(strike, true, true, 0, 0);
    const auto [joinAttack, joinDefence] = supportsThatJoin(strike, first, livingBefore, x, y, inRange);
    if (joinAttack || joinDefence) {
        checkMagicUnit_12(attacker, target, a, d, false, joinAttack, joinDefence);
    } else {
        // writeSoldierAttackLog reads the kinds as the sign of a support, so they are cleared when
        // neither side's unit joins.
        side[a].magicUnitKind = -1;
        side[d].magicUnitKind = -1;
    }

    StrikeEvaluation applied = first;
    const std::int64_t joinedX = joinAttack ? x : 0;
    if (!first.avoided) {
        applied = simulateBattleLineVsLine(strike, false, false, joinedX, joinDefence ? y : 0);
    } else {
        // An avoided strike applies nothing; its forces are those of the first evaluation.
        lastCritForce = toInt((static_cast<double>(strike.force) * strike.bonus / 100) * strike.ratio);
        applied.baseDamage = first.damage;
        applied.bonusLowered = false;
    }
    // Until here lastForce held the plain product of soldiers and ATK. The log gets it with joined
    // support and ratio, but without research or critical bonus, which lastCritForce includes.
    lastForce = toInt(static_cast<double>(std::int64_t{lastForce} + joinedX) * strike.ratio);

    // Read before checkMagicUnit_3 runs, so that the kill rules count what the strike itself left.
    const int livingAfter = target->living();
    writeSoldierAttackLog(strike, applied, livingBefore);
    if (livingAfter <= 0)
        checkMagicUnit_3(target, a, d);

    if (inRange)
        checkLineKillRules(*attacker, target->line, a, d, applied.killed, livingAfter);
}

// Works out one strike from given forces; with dryRun it leaves the troops, the totals and the
// logged forces alone. The result of getDamage2 passes through the class counters, the target's
// evasion and guards, the dragon miss and extra, and is then turned into kills.
StrikeEvaluation OM_ClientBattle::simulateBattleLineVsLine(const StrikeSetup& strike, bool dryRun, bool withAvoidRolls,
                                                           std::int64_t x, std::int64_t y) {
    StrikeEvaluation out;
    const int a = strike.a;
    const int d = strike.d;
    const int atkSlot = strike.attacker->line;
    const int targetSlot = strike.target->line;
    const bool applying = !dryRun;
    const bool critical = isCritical(strike.bonus);
    const double fx = static_cast<double>(strike.force + x);
    const double attack = fx * strike.bonus / 100;
    const double defence = static_cast<double>(strike.defence + y);
    double damage = getDamage2(attack, defence, strike.ratio, strike.cut);

    if (applying) {
        lastCritForce = toInt(attack * strike.ratio);
        // baseDamage uses the full setting127, before research changes the bonus. If the bonus
        // ended lower, the log can show the damage that the strike would otherwise have started
        // from.
        if (strike.criticalRolled) {
            const float base = static_cast<float>(setting127) * static_cast<float>(fx) / 100;
            out.baseDamage = getDamage2(base, defence, strike.ratio, strike.cut);
            out.bonusLowered = setting127 > strike.bonus;
        } else {
            out.baseDamage = damage;
        }
    }

    // A counter of one class against another; in line 1, with the second-line research, twice.
    const auto counter = [&](int s, int lineSlot, BattleResearch id, bool raise) {
        // s is the side that owns the research, so lineSlot must be that side's line. In slot 1
        // with SecondLine, 10 per cent becomes 20.
        const auto effect = actingResearch(research[s], id);
        if (!effect)
            return;
        double percent = effect->value;
        if (lineSlot == 1 && actingResearch(research[s], BattleResearch::SecondLine))
            percent += effect->value;
        damage = raise ? raised(damage, percent) : lowered(damage, percent);
    };
    const int ac = strike.attackerClass;
    const int tc = strike.targetClass;
    // Assault has the edge on guard, guard on vanguard, and vanguard on assault. An attacker with
    // the edge raises the damage by its own research; a target with the edge lowers it by its own.
    // Other pairings have no counter.
    if (ac == kAssault && tc == kGuard)
        counter(a, atkSlot, BattleResearch::Counter13, true);
    else if (ac == kAssault && tc == kVanguard)
        counter(d, targetSlot, BattleResearch::Counter12, false);
    else if (ac == kVanguard && tc == kAssault)
        counter(a, atkSlot, BattleResearch::Counter12, true);
    else if (ac == kVanguard && tc == kGuard)
        counter(d, targetSlot, BattleResearch::Counter23, false);
    else if (ac == kGuard && tc == kVanguard)
        counter(a, atkSlot, BattleResearch::Counter23, true);
    else if (ac == kGuard && tc == kAssault)
        counter(d, targetSlot, BattleResearch::Counter13, false);
    if (ac == kGuard && !critical)
        if (const auto plain = actingResearch(research[a], BattleResearch::PlainStrike))
            damage = raised(damage, plain->value);

    const auto targetType = static_cast<int>(strike.target->soldierType);
    bool skipToExtra = false;
    bool skipToMiss = false;
    if (research[d]) {
        if (tc == kAssault && targetSlot == 0) {
            if (atkSlot != 2) {
                skipToExtra = true;
            } else if (withAvoidRolls) {
                if (const auto evade = actingResearch(research[d], BattleResearch::FrontEvade)) {
                    if (randomBelow(100) < evade->value) {
                        damage = 0;
                        out.avoided = true;
                    }
                }
            }
        } else if (tc == kGuard) {
            if (!critical)
                if (const auto guard = actingResearch(research[d], BattleResearch::PlainGuard))
                    damage = lowered(damage, guard->value);
            if (targetSlot == 0) {
                if (atkSlot != 2)
                    skipToExtra = true;
                else if (const auto guard = actingResearch(research[d], BattleResearch::FrontGuard))
                    damage = lowered(damage, guard->value);
            }
        }
        // These soldier researches act against attackers in slot 2 while mainBattle is 0. A strike
        // that was evaded above has no damage left and is not rolled again here.
        if (!skipToExtra && atkSlot == 2 && strike.mainBattle == 0 && damage > 0) {
            if (withAvoidRolls) {
                if (const auto evade =
                        actingSoldierResearch(research[d], targetType, SoldierResearch::FirstStrikeEvade);
                    evade && evade->hasLevelRow && randomBelow(100) < evade->value) {
                    out.avoided = true;
                    addAppliedResearchInfo(defenderResearch, evade->id);
                    damage = 0;
                    skipToMiss = true;
                }
            }
            if (!skipToMiss)
                if (const auto guard =
                        actingSoldierResearch(research[d], targetType, SoldierResearch::FirstStrikeGuard);
                    guard && guard->hasLevelRow) {
                    damage = lowered(damage, guard->value);
                    // The guard lowers the damage in trials too, so that their kills can be
                    // compared, but its id is noted on the real strike alone; otherwise it would
                    // be listed several times.
                    if (applying) {
                        out.bonusLowered = true;
                        addAppliedResearchInfo(defenderResearch, guard->id);
                    }
                }
        }
    }
    // The chance to miss comes from the table, by the target's SPD less the attacker's. Dragons do
    // not miss each other this way.
    if (!skipToExtra && tc == kDragon && ac != kDragon && withAvoidRolls) {
        const int miss = g_BaseTable ? g_BaseTable->getBaseDragonMissingRatio(statOf(d, targetSlot, BattleStat::SPD) -
                                                                              statOf(a, atkSlot, BattleStat::SPD))
                                     : 0;
        if (randomBelow(100) < miss) {
            damage = 0;
            out.avoided = true;
        }
    }

    if (strike.extra > 0 && damage > 0)
        damage = lowered(damage, strike.extra);
    if (damage <= 0)
        damage = 0;
    out.damage = damage;

    int living = strike.target->living();
    // Without a valid line there are no hit points to divide by, so the strike kills nobody.
    if (!expect(targetSlot >= 0 && targetSlot < kBattleSlots && d >= 0 && d < kBattleSides)) {
        out.livingAfter = living;
        return out;
    }
    int hp = statOf(d, targetSlot, BattleStat::HP);
    if (hp >= 1 && damage != 0) {
        // Research for an offensive hero lowers the hit points, so they are tested again before
        // the division.
        if (research[d])
            hp = hpAfterBattleType(d, targetType, hp, applying);
        // Only whole soldiers fall, and no more than are alive: 950 damage at 100 hit points kills
        // 9, and the remaining 50 is lost.
        if (hp >= 1)
            out.killed = std::min(toInt(std::floor(damage / hp)), std::max(living, 0));
    }
    if (applying && out.killed > 0) {
        living -= out.killed;
        // The totals and the dead have to change together, or totalLDS would no longer match the
        // soldiers still standing.
        resetLDS_And_KillPts(out.killed, targetSlot, a, d);
        strike.target->dead += out.killed;
    }
    out.livingAfter = living;
    return out;
}

int OM_ClientBattle::hpAfterBattleType(int d, int targetType, int hp, bool noteResearch) {
    const HeroBattleType type = battleTypeOf(hero[d].get());
    if (type == HeroBattleType::Normal)
        return hp;
    // Normal has already returned, so a type that is not defensive counts as offensive.
    const bool defensive = type == HeroBattleType::Defensive;
    if (setting(Setting::BattleTypes) <= 0 || !g_BaseTable) {
        const auto r = actingResearch(research[d], defensive ? BattleResearch::Defensive : BattleResearch::Offensive);
        if (!r)
            return hp;
        return defensive ? increasePercentage(hp, r->hpValue) : decreasePercentage(hp, r->hpValue);
    }
    const auto r = actingSoldierResearch(research[d], targetType,
                                         defensive ? SoldierResearch::Defensive : SoldierResearch::Offensive);
    if (!r)
        return hp;
    if (noteResearch)
        addAppliedResearchInfo(defenderResearch, r->id);
    return defensive ? increasePercentage(hp, r->hpValue) : decreasePercentage(hp, r->hpValue);
}

void OM_ClientBattle::writeSoldierAttackLog(const StrikeSetup& strike, const StrikeEvaluation& applied,
                                            int livingBefore) {
    const OM_HeroTroop& attacker = *strike.attacker;
    const OM_HeroTroop& target = *strike.target;
    const int damage = toInt(applied.damage);
    // The base figure is shown only when something lowered the bonus or the damage and it is
    // really higher; otherwise both figures are the same.
    const int baseDamage =
        applied.bonusLowered && applied.baseDamage > applied.damage ? toInt(applied.baseDamage) : damage;
    const bool wipedOut = target.living() <= 0;
    const BattleSide& striking = side[strike.a];
    const BattleSide& struck = side[strike.d];
    const bool attackJoins = striking.magicUnitKind == kAttackSupportKind;
    const bool defenceJoins = struck.magicUnitKind == kDefenceSupportKind;

    // The fields carry no names, so their order is their meaning. The support block appears only
    // in the support types, which tell a reader to expect it.
    BattleText text;
    text << strike.a << attacker.line << static_cast<int>(attacker.soldierType) << attacker.living() << target.line
         << static_cast<int>(target.soldierType) << livingBefore << damage << target.living() << applied.killed
         << (isCritical(strike.bonus) ? 1 : 0);
    BattleLogType type = BattleLogType::SoldierHit;
    if (attackJoins || defenceJoins) {
        type = attackJoins && defenceJoins ? BattleLogType::BothSupportHit
               : attackJoins               ? BattleLogType::AttackSupportHit
                                           : BattleLogType::DefenseSupportHit;
        text << striking.magicUnitKind << striking.magicUnitLine << striking.magicUnitSoldierType
             << striking.magicUnitSoldiers << strike.d << struck.magicUnitKind << struck.magicUnitLine
             << struck.magicUnitSoldierType << struck.magicUnitSoldiers << striking.attackSupportLeft
             << struck.defenceSupportLeft;
    }
    // The first flag marks a strike without damage, the second a critical roll, which stays set
    // even if research cancelled the bonus.
    text << (damage <= 0 ? 1 : 0) << (strike.criticalRolled ? 1 : 0) << baseDamage << lastForce << lastCritForce
         << attackerResearch.count;
    // The whole array is passed, unused places included, so the count before it tells how many ids
    // are real.
    text.all(attackerResearch.ids);
    text << defenderResearch.count;
    text.all(defenderResearch.ids);
    // Each hit type needs its wiped-out counterpart at the next number, since 1 is added when no
    // soldier of the target is left.
    insertBattleLog(static_cast<int>(type) + (wipedOut ? 1 : 0), text.str());
}
