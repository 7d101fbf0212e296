// Operations of the battle that are still to come.
#include "battle/OM_ClientBattle.h"
#include "core/NotBuiltYet.h"

// The arguments are dropped: no pointer is kept and no row is read, so the call leaves the battle
// as it was. The same holds for the other attacker setters below.
void OM_ClientBattle::setAttacker(OM_Country*, OM_City*, std::int64_t, Row, Rows) {
    notBuiltYet();
}

// Takes three more Rows than setAttacker. The same difference separates the other two New variants
// from their plain forms, so a call cannot be switched from one to the other by name alone.
void OM_ClientBattle::setNewAttacker(OM_Country*, OM_City*, std::int64_t, Row, Rows, Rows, Rows, Rows) {
    notBuiltYet();
}

void OM_ClientBattle::setAttackerWithTroopAry(OM_Country*, OM_City*, std::int64_t, Row, Rows) {
    notBuiltYet();
}

void OM_ClientBattle::setNewAttackerWithTroopAry(OM_Country*, OM_City*, std::int64_t, Row, Rows, Rows, Rows, Rows) {
    notBuiltYet();
}

void OM_ClientBattle::setAttackerWithBattleTroopAry(OM_Country*, OM_City*, std::int64_t, Row, Rows) {
    notBuiltYet();
}

void OM_ClientBattle::setNewAttackerWithBattleTroopAry(OM_Country*, OM_City*, std::int64_t, Row, Rows, Rows, Rows,
                                                       Rows) {
    notBuiltYet();
}

void OM_ClientBattle::setDungeonMonsterInfo(Rows, int, int) {
    notBuiltYet();
}

// The target setters down to setTrapInfo store nothing, so calling them in another order, twice or
// not at all gives the same battle.
void OM_ClientBattle::setTargetCountry(Row, int, Rows) {
    notBuiltYet();
}

void OM_ClientBattle::setTargetCity(Row, int) {
    notBuiltYet();
}

void OM_ClientBattle::setTargetHero(Row, Rows, Rows) {
    notBuiltYet();
}

void OM_ClientBattle::setEqupipmentHeaderOfTheTargetHero(Rows, Rows) {
    notBuiltYet();
}

void OM_ClientBattle::setEnemyBuffArrayOfCity(Rows) {
    notBuiltYet();
}

void OM_ClientBattle::setDefenseMagicFly(Row) {
    notBuiltYet();
}

void OM_ClientBattle::setTargetDefenseTower(Row) {
    notBuiltYet();
}

void OM_ClientBattle::setTargetResource(Rows) {
    notBuiltYet();
}

void OM_ClientBattle::setTrapInfo(Row, Rows) {
    notBuiltYet();
}

void OM_ClientBattle::setNewLandInfo(int, Rows) {
    notBuiltYet();
}

void OM_ClientBattle::setC6DungeonSkillAry(Rows) {
    notBuiltYet();
}

void OM_ClientBattle::setC6DungeonStage() {
    notBuiltYet();
}

void OM_ClientBattle::setC6DungeonTroop() {
    notBuiltYet();
}

void OM_ClientBattle::setResearchHeader() {
    notBuiltYet();
}

// An optional keeps no string apart from an empty one, so callers should pass nullopt when there
// is none. Either is dropped here.
void OM_ClientBattle::setCertificationString(std::optional<std::string>) {
    notBuiltYet();
}

void OM_ClientBattle::setActionTime(std::optional<std::string>) {
    notBuiltYet();
}

// The check methods that follow take no data or a plain number or flag and return nothing. A
// caller learns nothing from them and must not take a return as a passed check.
void OM_ClientBattle::checkSoldierBasicStat() {
    notBuiltYet();
}

void OM_ClientBattle::checkTotalLDS() {
    notBuiltYet();
}

void OM_ClientBattle::checkFakeAttack() {
    notBuiltYet();
}

void OM_ClientBattle::checkBaseCountry() {
    notBuiltYet();
}

void OM_ClientBattle::checkNewBattleBuff(int) {
    notBuiltYet();
}

void OM_ClientBattle::checkHeroSkill(int) {
    notBuiltYet();
}

void OM_ClientBattle::checkNewLandSkill() {
    notBuiltYet();
}

void OM_ClientBattle::checkC6DungeonSkill() {
    notBuiltYet();
}

void OM_ClientBattle::checkBuffByGuild(int) {
    notBuiltYet();
}

void OM_ClientBattle::checkSoldierStat(bool) {
    notBuiltYet();
}

// Gives 0 for whatever line, soldier type and row is passed, as do the DEF, SPD and HP versions. A
// caller must not divide by these values or read an HP of 0 as a dead soldier.
int OM_ClientBattle::getSoldierATKForBattle(int, IdOf<SoldierType>, Row) {
    notBuiltYet();
    return {};
}

int OM_ClientBattle::getSoldierDEFForBattle(int, IdOf<SoldierType>, Row) {
    notBuiltYet();
    return {};
}

int OM_ClientBattle::getSoldierSPDForBattle(int, IdOf<SoldierType>, Row) {
    notBuiltYet();
    return {};
}

int OM_ClientBattle::getSoldierHPForBattle(int, IdOf<SoldierType>, Row) {
    notBuiltYet();
    return {};
}

void OM_ClientBattle::spellHeroBattleType(int) {
    notBuiltYet();
}

void OM_ClientBattle::spellEquipCollection(int) {
    notBuiltYet();
}

void OM_ClientBattle::spellPassiveSkill(int) {
    notBuiltYet();
}

void OM_ClientBattle::checkC6ThreatOfMonster() {
    notBuiltYet();
}

// Records no outcome, like the three methods after it, so code that runs afterwards cannot rely on
// a result having been set.
void OM_ClientBattle::setBattleResult_AttackCity() {
    notBuiltYet();
}

void OM_ClientBattle::setBattleResult_AttackDungeon() {
    notBuiltYet();
}

void OM_ClientBattle::setBattleResult_AttackC6() {
    notBuiltYet();
}

void OM_ClientBattle::setBattleResult_AttackNewLand() {
    notBuiltYet();
}

void OM_ClientBattle::checkWounded(int) {
    notBuiltYet();
}

void OM_ClientBattle::addHeroExp(int, int) {
    notBuiltYet();
}

// The hero is neither read nor kept, so its level stays as it was and a null pointer does no harm
// in this body.
void OM_ClientBattle::checkHeroLevelup(OM_HeroOfCity*, int, int) {
    notBuiltYet();
}

void OM_ClientBattle::checkBattleScore() {
    notBuiltYet();
}

void OM_ClientBattle::checkWarMedal() {
    notBuiltYet();
}

void OM_ClientBattle::checkLootingNew() {
    notBuiltYet();
}

// The arrays come as const pointers and stay with the caller. They are not followed here, so null
// is accepted and no loot is stored.
void OM_ClientBattle::setDungeonLootingInfo(int, int, int, int, const SFSArray*, const SFSArray*, int) {
    notBuiltYet();
}

// The array type fixes the count at exactly six ints, so a caller with fewer must fill the rest
// before the call.
void OM_ClientBattle::setC6DungeonLootingInfo(int, const std::array<int, 6>&, const SFSArray*, const SFSArray*) {
    notBuiltYet();
}

void OM_ClientBattle::checkC6BattleResult() {
    notBuiltYet();
}

void OM_ClientBattle::checkLootingForC6Dungeon() {
    notBuiltYet();
}

void OM_ClientBattle::resetWarBonus(int, int, const SFSArray*, const SFSArray*, const SFSArray*) {
    notBuiltYet();
}

// Makes no report, and neither do the other three makeReport methods. Code that follows must not
// assume that one exists after the call.
void OM_ClientBattle::makeReportBattleCity() {
    notBuiltYet();
}

void OM_ClientBattle::makeReportBattleMonster() {
    notBuiltYet();
}

void OM_ClientBattle::makeReportBattleC6Monster() {
    notBuiltYet();
}

void OM_ClientBattle::makeReportBattleMonster_ForNewLand() {
    notBuiltYet();
}

void OM_ClientBattle::setMailConfig(std::int64_t, int, int, int) {
    notBuiltYet();
}

// Returns an empty array whatever text is passed, as the other three makeSubmitBody methods do. A
// caller must check for this before it treats the result as a complete request.
SFSArray OM_ClientBattle::makeSubmitBody_AttackCity(std::string_view) const {
    notBuiltYet();
    return {};
}

SFSArray OM_ClientBattle::makeSubmitBody_AttackDungeon(std::string_view) const {
    notBuiltYet();
    return {};
}

SFSArray OM_ClientBattle::makeSubmitBody_AttackNewLand(std::string_view) const {
    notBuiltYet();
    return {};
}

SFSArray OM_ClientBattle::makeSubmitBody_AttackC6(std::string_view) const {
    notBuiltYet();
    return {};
}

// Const applies to the battle, not to the array: results would reach the caller through the
// reference. The array comes back as it was passed in.
void OM_ClientBattle::addCertificateSkillAndEquipmentInfo(SFSArray&) const {
    notBuiltYet();
}
