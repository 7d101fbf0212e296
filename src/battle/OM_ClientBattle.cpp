/*
 * Resets and queries the battle object. A full reset clears the loaded sides and then runs
 * initBattle, while initBattle alone clears the run's numbers, log and report and leaves the sides
 * loaded. Both read the settings afresh, and the line queries treat a missing hero or troop as not
 * alive.
 */
#include "battle/OM_ClientBattle.h"

#include "core/GlobalReset.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuffOfCity.h"
#include "model/city/OM_Research.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/items/OM_Equipment.h"
#include "model/lands/OM_NewCity.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"

#include <algorithm>

std::unique_ptr<OM_ClientBattle> g_ClientBattle;

static const GlobalReset reset([] { g_ClientBattle.reset(); });

// With no current competition the flags stay false and the parts keep their defaults, yet both
// progress counters are still copied.
BattleCompetitionSnapshot BattleCompetitionSnapshot::take() {
    BattleCompetitionSnapshot snapshot;
    if (const OM_Competition* running = currentCompetition()) {
        snapshot.current = true;
        snapshot.on = running->isCompetitionOn();
        snapshot.parts = running->parts;
    }
    snapshot.personalProgress = g_nCompetitionProgress[kPersonalCompetition];
    snapshot.progressForLimit = g_nCompetitionProgressForLimit;
    return snapshot;
}

// The member defaults leave the settings at 0, so a new object needs init to read them.
OM_ClientBattle::OM_ClientBattle() {
    init();
}

// Defined here because the header only forward-declares types that its unique_ptr members must
// destroy.
OM_ClientBattle::~OM_ClientBattle() = default;

void OM_ClientBattle::init() {
    c6LootCount = 0;
    c6Loot = {{{-1, -1}, {-1, -1}, {-1, -1}}};
    c6SkillType = {-1, -1, -1};
    c6SkillValue = {};
    missingResourceJewels = 0;
    defMagicFlyType = -1;
    defMagicFlyCount = 0;
    defMagicFlyClass = -1;
    defMagicFlyUsed = 0;
    actionTime.reset();
    targetAIKingdomPower = 0;
    ownedTargetCountry.reset();
    ownedTargetCity.reset();
    towerType = -1;
    towerLevel = -1;
    ownedTargetEquipment.reset();
    installedTrapId = -1;
    installedTrapItem = -1;
    ownedTargetResearch.reset();
    for (auto& each : hero)
        each.reset();
    mailTargetId = -1;
    mailFolder = 0;
    mailPreference = 0;
    msgSwitch = -1;
    for (int s = 0; s < kBattleSides; ++s) {
        country[s].reset();
        city[s].reset();
        equipment[s].reset();
        research[s].reset();
    }
    attackerCityBuffs.reset();
    ownedTargetBuffs.reset();
    dungeonId = -1;
    dungeonStage = 0;
    dungeonStep = 0;
    dungeonExpBonus = 0;
    dungeonRewardQty = 0;
    dungeonItemId = -1;
    dungeonItemCount = 0;
    dungeonItem2Id = -1;
    dungeonItem2Count = 0;
    lootArrayA.reset();
    lootArrayB.reset();
    certificationString.reset();
    ownedNewCity.reset();
    newLandId = -1;
    pvpItemBasis = 0;
    battleKind = BattleKind::None;
    competition = {};
    competitionTarget1Type = 0;
    competitionTarget2Type = 0;
    ruleArray.reset();
    ruleCount = 0;
    competitionDungeon.reset();
    initBattle();
}

// Assigning through the base class replaces only the BattleRun part, so heroes, cities and loot
// stay. It also sets settings 126 to 133 to 0, so they must be read after it.
void OM_ClientBattle::initBattle() {
    // The applied-research lists and the strike scratch go too, so that no strike logs an earlier battle's values.
    static_cast<BattleRun&>(*this) = BattleRun{};
    battleLog.reset();
    report.reset();

    const auto notNegative = [](Setting id) { return std::max(setting(id), 0); };
    setting126 = notNegative(Setting::WoundedPercent);
    const int critical = setting(Setting::CriticalDamagePercent);
    // 150 stays 150, but 100 or less becomes 101, so that this percentage stays above the 100 that
    // isCritical tests against.
    setting127 = critical > 100 ? critical : 101;
    setting128 = notNegative(Setting::MinDamagePercent);
    setting129 = notNegative(Setting::TrapLeadershipPercent);
    setting130 = notNegative(Setting::DungeonLevelGap);
    setting131 = notNegative(Setting::FakeAttackThreshold);
    setting132 = notNegative(Setting::SiegeLossPercent);
    setting133 = notNegative(Setting::CrossLineDefenseCut);
}

void OM_ClientBattle::clean() {
    init();
}

// A side out of range or without a hero gives null, which isAlive accepts, so isLineAlive needs no
// check of its own.
OM_HeroTroop* OM_ClientBattle::lineAt(int side, int slot) const {
    if (side < 0 || side >= kBattleSides || !hero[side])
        return nullptr;
    return hero[side]->getTroop(slot);
}

bool OM_ClientBattle::isAlive(const OM_HeroTroop* line) {
    return line && line->soldierType != SoldierType::None && line->living() > 0;
}
