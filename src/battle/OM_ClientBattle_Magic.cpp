// The heroes' attack skills, the freezing skill, the first strike of the third lines, and the magic units of the last
// line: supports that join a line fight and the rebirth of an emptied line.
#include "battle/BattleResearch.h"
#include "battle/BattleText.h"
#include "battle/OM_ClientBattle.h"
#include "core/Numbers.h"
#include "model/OM_Country.h"
#include "model/city/OM_Research.h"
#include "model/heroes/HeroSkillType.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/items/OM_Equipment.h"
#include "tables/Catalogues.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "tables/columns/SoldierColumns.h"

#include <cmath>
#include <vector>

namespace {

// The soldier classes, as the rows give them.
constexpr int kAssault = static_cast<int>(SoldierClass::Assault);
constexpr int kGuard = static_cast<int>(SoldierClass::Guard);

constexpr int kFirstStrikeSlot = 2;

int partnerForAttack(int slot) {
    switch (slot) {
    case 0: return 1;
    case 1: return 0;
    case 2: return 3;
    default: return -1;
    }
}

int partnerForDefence(int slot) {
    switch (slot) {
    case 0: return 1;
    case 1: return 0;
    case 3: return 2;
    default: return -1;
    }
}

} // namespace

// Gives 0 when the target side's cancel skill blocks the cast and 1 when the cast lands. The
// skill's value is a chance in percent: at 30, rolls 0 to 29 block and 30 to 99 let it through. A
// negative index means that the side has no such skill, and no roll is made.
int OM_ClientBattle::blockRoll(int targetSide) {
    const int cancel = side[targetSide].cancelSkillIdx;
    if (cancel < 0)
        return 1;
    return randomBelow(100) < side[targetSide].skillValueAt(cancel) ? 0 : 1;
}

void OM_ClientBattle::magicAttackByHero(int sides) {
    if (sides < 1)
        return;
    // d is the target side and c the caster. Starting at d = 1 lets side 0 cast first; side 1
    // casts only when sides is 2.
    for (int d = 1; d >= 0 && (d == 1 || sides == 2); --d) {
        const int c = 1 - d;
        for (int j = 0; j < kBattleSkillSlots; ++j) {
            const int t = side[c].heroSkillType[j];
            if (side[c].heroSkillValue[j] <= 0 || !isAttackSkill(t) || isSpecialAttackSkill(t))
                continue;
            // Only city battles allow a block. The roll is made once for each skill, so a skill
            // that strikes several lines is blocked or lands on all of them alike.
            const int hits = battleKind == BattleKind::City ? blockRoll(d) : 1;
            if (!isRandomMagicAttack(t)) {
                // Lines emptied by a skill that strikes them all are collected, and rebirth is
                // tried after the last hit. Magic units are therefore spent, and rebirths logged,
                // only once the whole cast is done.
                std::vector<OM_HeroTroop*> emptied;
                for (int k = 0; k < kFightingSlots; ++k) {
                    // Back order starts at slot 3 and works forward. A skill that is not for whole
                    // lines stops at the first slot that can act, so this order picks its target.
                    const int s = isAttackByBackOrder(t) ? 3 - k : k;
                    if (!canAct(d, s))
                        continue;
                    OM_HeroTroop* line = lineAt(d, s);
                    battleHeroVsLine(j, hits, line, c, d, 100);
                    if (!isAttackWholeLine(t)) {
                        if (line->living() <= 0)
                            checkMagicUnit_3(line, c, d);
                        break;
                    }
                    if (line->living() <= 0)
                        emptied.push_back(line);
                }
                for (OM_HeroTroop* line : emptied)
                    checkMagicUnit_3(line, c, d);
            } else {
                // Able lines are gathered first, so that the draw is among real targets only.
                std::vector<OM_HeroTroop*> candidates;
                for (int s = 0; s < kFightingSlots; ++s)
                    if (canAct(d, s))
                        candidates.push_back(lineAt(d, s));
                if (candidates.empty())
                    continue;
                OM_HeroTroop* line = candidates[randomBelow(static_cast<int>(candidates.size()))];
                // Random strikes pass this minimum percentage, which makes battleHeroVsLine roll
                // the skill's strength; the other strikes pass 100 and use the full value.
                const int floorPercent = setting(Setting::MagicAttackMinPercent);
                battleHeroVsLine(j, hits, line, c, d, floorPercent);
                if (line->living() <= 0)
                    checkMagicUnit_3(line, c, d);
            }
        }
    }
}

// Both sides cast, side 0 first, and each matching skill strikes every enemy line that can act at
// full value. Unlike magicAttackByHero, the block roll is made here whatever the battle kind.
void OM_ClientBattle::magicAttackWithSkillType(int type) {
    for (int d = 1; d >= 0; --d) {
        const int c = 1 - d;
        for (int j = 0; j < kBattleSkillSlots; ++j) {
            if (side[c].heroSkillValue[j] <= 0 || side[c].heroSkillType[j] != type)
                continue;
            const int hits = blockRoll(d);
            std::vector<OM_HeroTroop*> hit;
            for (int s = 0; s < kFightingSlots; ++s) {
                if (!canAct(d, s))
                    continue;
                OM_HeroTroop* line = lineAt(d, s);
                battleHeroVsLine(j, hits, line, c, d, 100);
                hit.push_back(line);
            }
            // Only the lines that this cast hit.
            for (OM_HeroTroop* line : hit)
                if (line->living() <= 0)
                    checkMagicUnit_3(line, c, d);
        }
    }
}

// A magic strike as the target line's research evades or softens it, with the damage before a magic guard cut it.
std::pair<double, int> OM_ClientBattle::magicDamageAfterResearch(int targetSide, int slot, int targetType,
                                                                 double damage) {
    // The second value returned is the damage before a magic guard cut it. If no such cut
    // happened, it equals the final damage as a whole number, so both are 0 after an evade.
    bool researchCut = false;
    int beforeResearch = 0;
    if (research[targetSide]) {
        const int targetClass = g_BaseTable ? g_BaseTable->getSoldierClass(targetType) : 0;
        bool evaded = false;
        // Front researches count only in slot 0 and depend on the class: assault soldiers may
        // evade the strike outright, guards take it reduced. Neither is added to the list of
        // applied researches that the log shows.
        if (targetClass == kAssault && slot == 0) {
            if (const auto evade = actingResearch(research[targetSide], BattleResearch::FrontEvade)) {
                if (randomBelow(100) < evade->value) {
                    damage = 0;
                    evaded = true;
                }
            }
        } else if (targetClass == kGuard && slot == 0) {
            if (const auto guard = actingResearch(research[targetSide], BattleResearch::FrontGuard))
                damage = decreasePercentage(clampToInt(static_cast<std::int64_t>(damage)), guard->value);
        }
        if (!evaded && damage > 0) {
            // The soldier type's own evade is rolled first, and its guard is looked at only if
            // that evade does not happen, so one strike never has both. Either one is recorded for
            // the log when it takes effect.
            const auto evade = actingSoldierResearch(research[targetSide], targetType, SoldierResearch::MagicEvade);
            if (evade && evade->hasLevelRow && randomBelow(100) < evade->value) {
                addAppliedResearchInfo(defenderResearch, evade->id);
                damage = 0;
            } else if (const auto guard =
                           actingSoldierResearch(research[targetSide], targetType, SoldierResearch::MagicGuard);
                       guard && guard->hasLevelRow) {
                // Taken after any front guard cut, so the logged figure lies between the two
                // reductions.
                beforeResearch = clampToInt(static_cast<std::int64_t>(damage));
                damage = decreasePercentage(beforeResearch, guard->value);
                researchCut = damage < beforeResearch;
                addAppliedResearchInfo(defenderResearch, guard->id);
            }
        }
    }
    if (!researchCut)
        beforeResearch = clampToInt(static_cast<std::int64_t>(damage));
    return {damage, beforeResearch};
}

// The skill's value is set against the line's total defence, the result passes through
// magicDamageAfterResearch, and what remains is divided by the health of one soldier to give the
// dead. With hits at 0 all of this is skipped, but the blocked cast is still logged with no damage
// and an unchanged line.
void OM_ClientBattle::battleHeroVsLine(int skillSlot, int hits, OM_HeroTroop* line, int casterSide, int targetSide,
                                       int percent) {
    if (!line)
        return;
    // The log text at the end lists the defender's applied researches, so those of an earlier
    // strike must be cleared first.
    initAppliedResearchInfo();
    int living = line->living();
    const int s = line->line;
    const OM_HeroOfCity* caster = hero[casterSide].get();
    // A hero with id -1, like a missing one, counts as no hero. This selects the log types for new
    // lands and a text without id and name.
    const bool withHero = caster && caster->id != -1;
    const int skillType = side[casterSide].heroSkillType[skillSlot];
    const int skillValue = side[casterSide].heroSkillValue[skillSlot];

    double damage = 0;
    int killed = 0;
    int beforeResearch = 0;
    BattleLogType type = withHero ? BattleLogType::SkillBlocked : BattleLogType::NewLandSkillBlocked;
    if (hits != 0) {
        int v = skillValue;
        // With 80 percent and a value of 50, lo is 40 and the roll gives 40 to 49, so the full
        // value itself is not reached. A percentage of 100 skips the roll. The inner test keeps
        // randomBelow from being called with an empty range.
        if (percent >= 1 && percent <= 99) {
            const int lo = static_cast<int>(static_cast<float>(percent) * static_cast<float>(v) / 100);
            if (v - lo > 0)
                v = lo + randomBelow(v - lo);
        }
        // Defence grows with the number still living before this strike.
        const float defence = static_cast<float>(static_cast<double>(statOf(targetSide, s, BattleStat::DEF)) * living);
        damage = getDamage2(static_cast<float>(v), defence, 1.0, 0);
        const int targetType = static_cast<int>(line->soldierType);
        std::tie(damage, beforeResearch) = magicDamageAfterResearch(targetSide, s, targetType, damage);

        int hp = statOf(targetSide, s, BattleStat::HP);
        if (research[targetSide])
            hp = hpAfterBattleType(targetSide, targetType, hp, damage > 0);
        // Health below 1 kills nobody, which also keeps the division from meeting zero.
        if (hp >= 1) {
            // Only whole soldiers die, and no more than are living: damage 950 against health 100
            // kills 9, but only 6 if 6 are left.
            killed = std::min(clampToInt(static_cast<std::int64_t>(std::floor(damage / hp))), std::max(living, 0));
            if (killed >= 1) {
                // The local count is lowered along with line->dead because the log needs the
                // number left after the strike.
                living -= killed;
                resetLDS_And_KillPts(killed, s, casterSide, targetSide);
                line->dead += killed;
            }
        }
        type = withHero ? BattleLogType::SkillHit : BattleLogType::NewLandSkillHit;
        if (living <= 0)
            type = withHero ? BattleLogType::SkillWipedOut : BattleLogType::NewLandSkillWipedOut;
    }

    const int shownDamage = clampToInt(static_cast<std::int64_t>(damage));
    // Both forms write five fields, the second padding with two zeros, so the fields that follow
    // keep their positions whether or not there is a hero.
    BattleText text;
    if (withHero)
        text << casterSide << caster->id << caster->getName() << skillType << skillValue;
    else
        text << casterSide << skillType << skillValue << 0 << 0;
    // living + killed gives back the count before the strike. The flag after killed is 1 when no
    // damage was done.
    text << s << static_cast<int>(line->soldierType) << living + killed << shownDamage << living << killed
         << (shownDamage <= 0 ? 1 : 0) << (hits != 0 ? beforeResearch : 0) << defenderResearch.count;
    text.all(defenderResearch.ids);
    insertBattleLog(type, text.str());
}

// Each freezing skill has one of three outcomes: an active one with a living enemy line freezes it
// and is logged, an active one without a target leaves no trace, and an inactive one is logged as
// cancelled with target -1.
void OM_ClientBattle::spellFreezingSkill(int sides) {
    for (int c = 0; c < sides && c < kBattleSides; ++c) {
        const OM_HeroOfCity* caster = hero[c].get();
        if (!caster)
            continue;
        const int enemy = 1 - c;
        for (int j = 0; j < kBattleSkillSlots; ++j) {
            if (!isFreezingSkill(side[c].heroSkillType[j]))
                continue;
            int target = -1;
            const bool active = side[c].skillActive[j];
            if (active && hero[enemy]) {
                std::vector<int> candidates;
                for (int s = 0; s < kFightingSlots; ++s)
                    if (isLineAlive(enemy, s))
                        candidates.push_back(s);
                if (!candidates.empty())
                    target = candidates[randomBelow(static_cast<int>(candidates.size()))];
            }
            std::string text = (BattleText() << c << caster->id << caster->getName() << side[c].heroSkillType[j]
                                             << side[c].heroSkillValue[j] << target)
                                   .str();
            if (active && target >= 0) {
                // A side has a single frozen slot, so a second freeze replaces the first. In
                // checkMagicUnit_12 a frozen line cannot act as a support.
                side[enemy].frozenSlot = target;
                insertBattleLog(BattleLogType::Freezing, std::move(text));
            } else if (!active) {
                insertBattleLog(BattleLogType::PassiveSkillCancelled, std::move(text));
            }
        }
    }
}

void OM_ClientBattle::attackBy3rd() {
    if (!hero[0] || !hero[1])
        return;
    // Side 1 strikes first only if its third line is strictly faster. Equal speeds leave side 0
    // first, and a dead line on side 0 counts as -1.
    const int s0 = isLineAlive(0, kFirstStrikeSlot) ? statOf(0, kFirstStrikeSlot, BattleStat::SPD) : -1;
    const bool defenderFirst = isLineAlive(1, kFirstStrikeSlot) && s0 < statOf(1, kFirstStrikeSlot, BattleStat::SPD);
    for (const int s : defenderFirst ? std::array{1, 0} : std::array{0, 1}) {
        const int o = 1 - s;
        // Looked up inside the loop, because the first side's strikes may have emptied the second
        // side's third line, which then does not strike back.
        OM_HeroTroop* striker = lineAt(s, kFirstStrikeSlot);
        if (!isAlive(striker))
            continue;
        // The plain strike goes to the front line, or to the second if the front is gone. With
        // neither alive it is skipped, but the follow-ups below can still happen.
        OM_HeroTroop* target = isLineAlive(o, 0) ? lineAt(o, 0) : isLineAlive(o, 1) ? lineAt(o, 1) : nullptr;
        if (target)
            battleLineVsLine(striker, target, s, o, 0, 0, -1);
        if (!research[s])
            continue;
        // Follow-ups aim at the enemy's third line and pass the research value where the plain
        // strike passes -1. Each checks again that the target lives, as the one before may have
        // emptied it.
        if (const auto followUp = actingResearch(research[s], BattleResearch::FollowUp);
            followUp && isLineAlive(o, kFirstStrikeSlot))
            battleLineVsLine(striker, lineAt(o, kFirstStrikeSlot), s, o, 0, 0, followUp->value);
        if (const auto own =
                actingSoldierResearch(research[s], static_cast<int>(striker->soldierType), SoldierResearch::FollowUp);
            own && isLineAlive(o, kFirstStrikeSlot) && own->hasLevelRow) {
            initAppliedResearchInfo();
            addAppliedResearchInfo(attackerResearch, own->id);
            battleLineVsLine(striker, lineAt(o, kFirstStrikeSlot), s, o, 0, 0, own->value);
        }
    }
}

// Picks the support lines for one line fight: an attack support for side a and a defence support
// for side d. A dry run finds the same supports without spending units or counting uses.
void OM_ClientBattle::checkMagicUnit_12(OM_HeroTroop* attacker, OM_HeroTroop* target, int a, int d, bool dryRun,
                                        bool tryAttack, bool tryDefence) {
    // Both sides are cleared before any return, so the supports of the previous fight cannot carry
    // over. Soldier type and number are cleared only in a dry run; a real run leaves them
    // standing.
    for (BattleSide& each : side) {
        each.magicUnitKind = -1;
        each.magicUnitLine = -1;
        each.attackSupportLeft = 0;
        each.defenceSupportLeft = 0;
        each.magicUnitBonusPermille = 0;
        if (dryRun) {
            each.magicUnitSoldierType = -1;
            each.magicUnitSoldiers = 0;
        }
    }
    if (battleKind != BattleKind::City && battleKind != BattleKind::C6Dungeon)
        return;
    if (a < 0 || a >= kBattleSides || d < 0 || d >= kBattleSides)
        return;

    // Attack support needs round 1, fewer than three uses so far, and opponents in lines of the
    // same number. Defence support below also works in round 0 and has no rule about matching
    // lines.
    if (tryAttack && round == 1 && side[a].getUses(MagicUse::AttackSupport) < 3 && attacker->line == target->line) {
        const int partner = partnerForAttack(attacker->line);
        const OM_HeroTroop* line = partner >= 0 ? lineAt(a, partner) : nullptr;
        // checkMagicUnitValid must stay last in this condition: in a real run it spends a magic
        // unit, which may happen only once all the other tests have passed.
        if (line && side[a].frozenSlot != partner && attacker->isValidLineForBattle() &&
            target->isValidLineForBattle() && line->isValidLineForBattle() &&
            checkMagicUnitValid(0, a, side[a].attackSupportLeft, &side[a].magicUnitBonusPermille, dryRun)) {
            side[a].magicUnitKind = kAttackSupportKind;
            side[a].magicUnitLine = partner;
            if (!dryRun)
                ++side[a].refUses(MagicUse::AttackSupport);
        }
    }
    if (tryDefence && (round == 0 || round == 1) && side[d].getUses(MagicUse::DefenceSupport) < 3) {
        const int partner = partnerForDefence(target->line);
        const OM_HeroTroop* line = partner >= 0 ? lineAt(d, partner) : nullptr;
        if (line && side[d].frozenSlot != partner && target->isValidLineForBattle() && line->isValidLineForBattle() &&
            checkMagicUnitValid(1, d, side[d].defenceSupportLeft, &side[d].magicUnitBonusPermille, dryRun)) {
            side[d].magicUnitKind = kDefenceSupportKind;
            side[d].magicUnitLine = partner;
            if (!dryRun)
                ++side[d].refUses(MagicUse::DefenceSupport);
        }
    }
}

// Finds a magic unit for a use, 0 for attack support, 1 for defence support and 2 for rebirth, and
// spends it unless this is a dry run. Side 0 and dungeon monsters take it from their siege line,
// where a spent unit counts as dead; a defending city takes it from the counts set by
// setDefenseMagicFly. On success left is what remains after the spending, or the untouched number
// in a dry run; on failure left and bonus are 0.
bool OM_ClientBattle::checkMagicUnitValid(int use, int s, int& left, int* bonus, bool dryRun) {
    left = 0;
    if (bonus)
        *bonus = 0;
    int unitType = static_cast<int>(SoldierType::None);
    if (s == 0) {
        OM_HeroTroop* unit = lineAt(0, kSiegeLine);
        if (!unit || !unit->isValidLineForMagicWizard(use))
            return false;
        if (!dryRun)
            ++unit->dead;
        left = unit->living();
        unitType = static_cast<int>(unit->soldierType);
    } else if (s == 1 && battleKind == BattleKind::City) {
        if (!OM_HeroTroop::isValidLineForMagicFly(defMagicFlyClass, defMagicFlyCount - defMagicFlyUsed, use))
            return false;
        if (!dryRun)
            ++defMagicFlyUsed;
        left = defMagicFlyCount - defMagicFlyUsed;
        unitType = defMagicFlyType;
    } else if (s == 1) {
        OM_HeroTroop* unit = lineAt(1, kSiegeLine);
        if (!unit || !unit->isValidLineForMagicFly(use))
            return false;
        if (!dryRun)
            ++unit->dead;
        left = unit->living();
        unitType = static_cast<int>(unit->soldierType);
    } else {
        return false;
    }
    // The bonus is the magic unit's own attack or defence from the soldier table, by use. Rebirth
    // has none and passes a null pointer.
    if (bonus && unitType != static_cast<int>(SoldierType::None) && unitType >= 0 && g_BaseTable) {
        if (const Row row = g_BaseTable->getSoldierTypeInfo(unitType); row && use <= 1)
            *bonus = row.getInt(use == 0 ? SoldierCol::ATK : SoldierCol::DEF);
    }
    return true;
}

// Spends one magic unit to bring back a soldier in a line that was just emptied, at most once for
// each line.
void OM_ClientBattle::checkMagicUnit_3(OM_HeroTroop* line, int attackerSide, int lineSide) {
    if (battleKind != BattleKind::City && battleKind != BattleKind::C6Dungeon)
        return;
    // The line is empty when all who are not dead are wounded: with count 100, dead 70 and wounded
    // 30, nobody is left to fight. A line with anyone still living is turned away here.
    if (!line || line->count - line->dead != line->wounded || lineSide < 0 || lineSide > 1 || line->line < 0 ||
        line->line > 3 || side[lineSide].lines[line->line].rebirthUsed)
        return;
    int left = 0;
    // Comes after the other tests because it spends the unit.
    if (!checkMagicUnitValid(2, lineSide, left, nullptr, false))
        return;
    // One dead soldier returns, so 70 dead become 69 and the line has one fighter again. The test
    // keeps the count from going below zero.
    if (line->dead > 0)
        --line->dead;
    resetLDS_And_KillPts_ForRebirth(1, line->line, lineSide);
    side[lineSide].lines[line->line].rebirthUsed = true;
    BattleText text;
    text << attackerSide << 0 << 0 << 0 << line->line << static_cast<int>(line->soldierType);
    // The zeros fill fields that a rebirth does not use, so that the side, the kind and the number
    // of units left stand at fixed positions.
    text.zeros(9) << lineSide << kRebirthKind;
    text.zeros(4) << left;
    insertBattleLog(BattleLogType::Rebirth, text.str());
}
