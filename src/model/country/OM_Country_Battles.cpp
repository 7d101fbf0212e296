/*
 * Holds up to three battle reports for a kingdom: the live one, a backup, and one prepared for a
 * dungeon refresh. The setters fill the live or the refresh report from rows, and logs and troops
 * are then added to a report that already exists. Backup and restore work on copies, so a later
 * change to the live report does not reach the backup. The file also passes calls on to the list
 * of C6 dungeons and the dungeon equipment bonuses.
 */
#include "model/OM_Country.h"

#include "model/lands/OM_C6Dungeon.h"
#include "model/lands/OM_DungeonEquipBonus.h"
#include "model/reports/OM_Report.h"

namespace {

// Copies into a new object, so the two reports have separate owners. Null in gives null out, which
// lets backup and restore carry over the absence of a report too.
std::unique_ptr<OM_Report> copyOfReport(const std::unique_ptr<OM_Report>& report) {
    if (!report)
        return nullptr;
    auto copy = std::make_unique<OM_Report>();
    copy->setDataWithReport(*report);
    return copy;
}

} // namespace

void OM_Country::setReport(IdOf<BattleKind> kind, Row row, IdOf<ScoutReportForm> scoutForm) {
    ensure(report).setData(kind, row, scoutForm);
}

void OM_Country::setReportForAttackDungeon(IdOf<BattleKind> kind, Row row, Rows totalTroopRows, Rows bonusRows) {
    ensure(report).setDataForAttackDungeon(kind, row, totalTroopRows, bonusRows);
}

// Adds the troop totals to a report set earlier; without one the rows are dropped.
void OM_Country::setReportForAttackDungeon(Rows totalAttackTroopRows) {
    if (report)
        report->setTotalAttackTroop(totalAttackTroopRows);
}

void OM_Country::setReportForAttackDungeonForRefresh(IdOf<BattleKind> kind, Row row, Rows totalTroopRows,
                                                     Rows bonusRows) {
    // Starts from a new report each time, so nothing of an earlier refresh remains. The live
    // report stays as it is until restoreReportFromDungeonRefresh.
    refreshReport = std::make_unique<OM_Report>();
    refreshReport->setDataForAttackDungeon(kind, row, totalTroopRows, bonusRows);
}

void OM_Country::setReportForAttackDungeon_ForClientBattle(IdOf<BattleKind> kind, Row row, Rows bonusRows,
                                                           bool startHealing) {
    ensure(report).setDataForAttackDungeon_ForClientBattle(kind, row, bonusRows, startHealing);
}

void OM_Country::setReportForAttackC6_ForClientBattle(IdOf<BattleKind> kind, Row row, Rows bonusRows) {
    ensure(report).setDataForAttackC6_ForClientBattle(kind, row, bonusRows);
}

void OM_Country::setBattleLog(Rows rows) {
    if (report)
        report->setBattleLog(rows);
}

void OM_Country::setBattleLogForRefresh(Rows rows) {
    if (refreshReport)
        refreshReport->setBattleLog(rows);
}

// Points into the live report, so it must not be kept across a clear or restore.
OM_BattleTroopHeader* OM_Country::getHealingTroopHeader() const {
    return report ? report->healingTroops.get() : nullptr;
}

void OM_Country::setHealingTroopHeader(const OM_BattleTroopHeader* troops) {
    if (report)
        report->setHealingTroopHeader(troops);
}

void OM_Country::backupReport() {
    backupReport_ = copyOfReport(report);
}

// The backup stays and can be restored again. With no backup, the live report is cleared.
void OM_Country::restoreReport() {
    report = copyOfReport(backupReport_);
}

// Unlike restoreReport, this keeps the live report when there is nothing to take over. The refresh
// report is used up, so a second call does nothing.
void OM_Country::restoreReportFromDungeonRefresh() {
    if (!refreshReport)
        return;
    report = copyOfReport(refreshReport);
    refreshReport.reset();
}

// The refresh report is not touched, whatever the flag.
void OM_Country::clearReport(bool alsoBackup) {
    report.reset();
    if (alsoBackup)
        clearBackupReport();
}

void OM_Country::clearBackupReport() {
    backupReport_.reset();
}

void OM_Country::setC6DungeonArray(Rows rows, bool clear) {
    ensure(c6Dungeons).setData(rows, clear);
}

void OM_Country::setC6DungeonOne(Row row) {
    ensure(c6Dungeons).setC6DungeonOne(row);
}

OM_C6Dungeon* OM_Country::getC6Dungeon(int dungeonType) const {
    return c6Dungeons ? c6Dungeons->getC6Dungeon(dungeonType) : nullptr;
}

// Counts as locked as long as no dungeon data is loaded.
bool OM_Country::is6thDungeonLock(int landGroup) const {
    return !c6Dungeons || c6Dungeons->is6thDungeonLock(landGroup);
}

void OM_Country::checkRegen6thDungeon() {
    if (c6Dungeons)
        c6Dungeons->checkRegen6thDungeon();
}

void OM_Country::setDungeonEquipBonus(Rows rows) {
    ensure(dungeonEquipBonuses).setData(rows);
}
