// The order of a battle's phases, rounds and turns, and its log.
#include "battle/BattleText.h"
#include "battle/OM_ClientBattle.h"
#include "core/Random.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuffOfCity.h"
#include "model/city/OM_Research.h"
#include "model/heroes/HeroSkillType.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/items/OM_Equipment.h"
#include "tables/OM_BaseTable.h"

#include <algorithm>

namespace {

// The index of a turn is also the slot that both sides fight with in it.
constexpr int kTurns = 4;
constexpr int kRounds = 3;
// The three skills that strike every line at fixed moments: before and after the first strike, and after each round.
constexpr int kSkillBeforeFirstStrike = static_cast<int>(HeroSkillType::FirstNewLandAttack);
// Holds only while the two skills have neighbouring numbers in HeroSkillType.
constexpr int kSkillAfterFirstStrike = kSkillBeforeFirstStrike + 1;
constexpr int kSkillAfterRound = static_cast<int>(HeroSkillType::LastNewLandAttack);

} // namespace

int OM_ClientBattle::randomBelow(int n) {
    return nextRandom() % n;
}

// A row holds the id of side 0's country, or 0 without one, then a running number, the type and
// the text if there is one. A Winner row without text gets the winning side as its text.
void OM_ClientBattle::insertBattleLog(IdOf<BattleLogType> type, std::optional<std::string> text) {
    if (!battleLog)
        battleLog.emplace();
    if (!text && type.is(BattleLogType::Winner))
        text = std::to_string(winner);
    BattleLogRow row{Null(), Long(country[0] ? country[0]->id : 0), Int(++logSequence), Int(static_cast<int>(type))};
    if (text)
        row.addUtfString(*text);
    battleLog->add(Nested(std::move(row)));
}

void OM_ClientBattle::insertNewBuffLog(int side, int buffType, int value) {
    insertBattleLog(BattleLogType::NewBuff, (BattleText() << side << buffType << value).str());
}

void OM_ClientBattle::startBattle(IdOf<BattleKind> kind, const BattleCompetitionSnapshot& snapshot) {
    if (const OM_City* current = g_Country ? g_Country->selectedCity.get() : nullptr)
        attackerCityBuffs = current->buffs.get();

    battleKind = kind.named();
    competition = snapshot;
    // loadCompetitionRules can return early, so what it fills is cleared first; otherwise the
    // rules of the last battle would stay in force.
    competitionDungeon.reset();
    ruleCount = 0;
    competitionTarget1Type = 0;
    competitionTarget2Type = 0;
    ruleArray.reset();
    loadCompetitionRules();

    initBattle();
    checkSoldierBasicStat();
    checkTotalLDS();
    const bool playerBattle = kind.is(BattleKind::City);
    if (playerBattle)
        checkFakeAttack();
    if (checkWinner(true))
        return;

    int sides = 1;
    if (playerBattle) {
        checkBaseCountry();
        checkAvoidTrapSkill();
        checkTrapExplosion();
        checkHeroSkill(2);
        sides = 2;
    } else {
        if (kind.is(BattleKind::NewLand))
            checkNewLandSkill();
        else if (kind.is(BattleKind::C6Dungeon))
            checkC6DungeonSkill();
        checkHeroSkill(1);
    }
    if (playerBattle)
        checkDefenseTower();
    checkBuffByGuild(sides);
    checkSoldierStat(false);
    if (playerBattle)
        checkSeigeWeapon();

    preBattle(sides);
    // The opening strikes can already finish a side. Every path through startBattle writes one
    // Winner row: the mid-battle checks end it once they decide, and the last call always decides.
    if (checkWinner(true))
        return;
    mainBattle(sides);
    checkWinner(false);
}

void OM_ClientBattle::preBattle(int sides) {
    if (battleKind == BattleKind::City)
        attackDefenseTower();
    spellHeroBattleType(sides);
    spellEquipCollection(sides);
    spellPassiveSkill(sides);
    magicAttackWithSkillType(kSkillBeforeFirstStrike);
    attackBy3rd();
    magicAttackWithSkillType(kSkillAfterFirstStrike);
}

// A frozenSlot of -1 matches no slot, so nothing is frozen then. The parameter hides the member of
// the same name, hence this->side.
bool OM_ClientBattle::canAct(int side, int slot) const {
    return isLineAlive(side, slot) && this->side[side].frozenSlot != slot;
}

// Searches from the next slot and wraps round: from slot 2 of four it tries 3, 0, 1 and last 2.
// Frozen lines are passed over like dead ones.
OM_HeroTroop* OM_ClientBattle::firstTargetFrom(int side, int slot) const {
    for (int step = 1; step <= kFightingSlots; ++step) {
        const int candidate = (slot + step) % kFightingSlots;
        if (canAct(side, candidate))
            return lineAt(side, candidate);
    }
    return nullptr;
}

// Both sides must have leadership left, not just one.
bool OM_ClientBattle::someoneStands() const {
    return side[0].totalLDS >= 1 && side[1].totalLDS >= 1;
}

void OM_ClientBattle::mainBattle(int sides) {
    spellFreezingSkill(sides);
    while (round < kRounds && someoneStands()) {
        ++round;
        insertBattleLog(BattleLogType::Round, std::to_string(round));
        for (int t = 0; t < kTurns && someoneStands(); ++t) {
            if (!fightTurn(t, sides))
                break;
        }
        magicAttackWithSkillType(kSkillAfterRound);
        // A freeze lasts through the first round and its closing skill.
        if (round == 1) {
            side[0].frozenSlot = -1;
            side[1].frozenSlot = -1;
        }
    }
}

// Returns false only when one side has a line ready, the other has none that can be struck, and no
// line is frozen. If neither line can act the result is true, so the next slot still gets its
// turn.
bool OM_ClientBattle::fightTurn(int t, int sides) {
    const int n = t + 1;
    insertBattleLog(BattleLogType::Turn, std::to_string(n));
    if (battleKind == BattleKind::City)
        attackDefenseTower();
    magicAttackByHero(sides);

    OM_HeroTroop* const a = lineAt(0, t);
    OM_HeroTroop* const d = lineAt(1, t);
    const bool aActs = canAct(0, t);
    const bool dActs = canAct(1, t);
    if (aActs && dActs) {
        // Equal speed lets side 0 go first. The answering strike needs a surviving line and counts
        // only the soldiers left in it.
        if (side[0].lines[t].getStat(BattleStat::SPD) >= side[1].lines[t].getStat(BattleStat::SPD)) {
            battleLineVsLine(a, d, 0, 1, 0, 1, -1);
            if (isAlive(d))
                battleLineVsLine(d, a, 1, 0, 0, 1, -1);
        } else {
            battleLineVsLine(d, a, 1, 0, 0, 1, -1);
            if (isAlive(a))
                battleLineVsLine(a, d, 0, 1, 0, 1, -1);
        }
        return true;
    }

    bool foundNoTarget = false;
    if (aActs || dActs) {
        const int striker = aActs ? 0 : 1;
        if (OM_HeroTroop* target = firstTargetFrom(1 - striker, t))
            battleLineVsLine(aActs ? a : d, target, striker, 1 - striker, 1, 1, -1);
        else
            foundNoTarget = true;
        if (!foundNoTarget)
            return true;
    }
    if (side[0].frozenSlot >= 0 || side[1].frozenSlot >= 0) {
        insertBattleLog(BattleLogType::FrozenTurn, std::to_string(n));
        return true;
    }
    return !foundNoTarget;
}

// Side 0 is tested first, so side 1 wins if both are down. When midBattle is false the kill points
// decide, and a tie also goes to side 1. The winner must be set before the competition check,
// which depends on it.
int OM_ClientBattle::checkWinner(bool midBattle) {
    if (side[0].totalLDS < 1) {
        winner = 1;
    } else if (side[1].totalLDS < 1) {
        winner = 0;
        fakeAttack = false;
    } else if (midBattle) {
        return 0;
    } else {
        fakeAttack = false;
        winner = side[0].killPoints > side[1].killPoints ? 0 : 1;
    }
    insertBattleLog(BattleLogType::Winner);
    checkCompetitionRuleAfterBattleEnd();
    return 1;
}
