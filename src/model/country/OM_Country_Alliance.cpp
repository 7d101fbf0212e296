/*
 * Keeps a kingdom's alliance data, its lists of alliances, members and applicants, and the
 * presents and traps that kingdoms give one another. Setters pass rows to child objects that come
 * into being when first filled, and the clean and clear methods drop them, so a null child means
 * that nothing is loaded. Getters lend pointers into those children, which die with them. The
 * checks for giving combine the lists with limits taken from the alliance office level, of which
 * there are two: this kingdom's own and the other one's.
 */
#include "model/OM_Country.h"

#include "model/OM_City.h"
#include "model/alliance/OM_Alliance.h"
#include "model/alliance/OM_AllianceMember.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/city/OM_Trap.h"
#include "model/country/OM_Present.h"
#include "tables/OM_BaseTable.h"

#include <algorithm>

namespace {

// Upper bound on the presents in one list, whatever the setting says.
constexpr int kMaxPresents = 5;

// Clamped at 0, so a negative table result cannot enter the sums and comparisons of the callers.
int officeAbility(int level, int ability) {
    return std::max(baseTable().getBuildingLevelAbility(BuildingType::AllianceOffice, level, ability), 0);
}

} // namespace

// Without setFlags the manager and owner flags keep their values, for callers whose row says
// nothing about them. A null row changes nothing at all.
void OM_Country::setAllianceInfo(Row allianceRow, bool setFlags, bool isManager, bool isOwner) {
    if (!allianceRow)
        return;
    if (setFlags) {
        allianceManager = isManager;
        allianceOwner = isOwner;
    }
    // A temporary alliance parses the row, so the column layout stays in that class.
    OM_Alliance alliance;
    alliance.setData(allianceRow);
    allianceId = alliance.id;
    // hasAlliance is asked after allianceId is set. Without an alliance, name, points and rank
    // fall back to empty and 0.
    allianceName = hasAlliance() ? alliance.name : "";
    alliancePoints = hasAlliance() ? alliance.points : 0;
    allianceRank = hasAlliance() ? alliance.rank : 0;
    allianceGrade = baseTable().getBaseAllianceGrade(allianceRank);
}

// Takes the values as given and leaves rank and grade alone; those come through setAllianceRank or
// takeAllianceRank.
void OM_Country::setAllianceInfo(std::int64_t newId, std::string_view newName, int points, bool isManager,
                                 bool isOwner) {
    allianceId = newId;
    allianceName = newName;
    alliancePoints = points;
    allianceManager = isManager;
    allianceOwner = isOwner;
}

void OM_Country::cleanAllianceID() {
    allianceId = -1;
    allianceName.clear();
}

void OM_Country::setAllianceRank(int newRank) {
    allianceRank = std::max(newRank, 0);
    allianceGrade = baseTable().getBaseAllianceGrade(allianceRank);
}

// Unlike setAllianceRank, this leaves an unranked alliance without a grade.
void OM_Country::takeAllianceRank(int newRank) {
    allianceRank = newRank;
    allianceGrade = newRank > 0 ? baseTable().getBaseAllianceGrade(newRank) : -1;
}

void OM_Country::setAllianceHeader(Rows rows, int total, int page) {
    ensure(alliances).setData(rows, total, page);
}

void OM_Country::clearAllianceHeader() {
    alliances.reset();
}

void OM_Country::setAllianceDetail(Row row, bool isManager) {
    ensure(allianceDetail).setData(row, isManager, true);
}

// Updates a detail that is already loaded and never creates one.
void OM_Country::refreshAlliance(Row row) {
    if (allianceDetail)
        allianceDetail->refreshData(row);
}

void OM_Country::clearAllianceDetail() {
    allianceDetail.reset();
}

void OM_Country::setAllianceMemberHeader(Rows rows) {
    ensure(allianceMembers).setData(rows);
}

OM_AllianceMember* OM_Country::getAllianceMember(std::int64_t countryId) const {
    return allianceMembers ? allianceMembers->findData(countryId) : nullptr;
}

void OM_Country::clearAllianceMemberHeader() {
    allianceMembers.reset();
}

void OM_Country::setApplicantList(Rows rows) {
    // The old list goes first, so null rows leave no applicants rather than outdated ones.
    applicants_.reset();
    if (rows)
        ensure(applicants_).setData(rows);
}

void OM_Country::setPresentInfo(Rows rows) {
    ensure(presents).setData(rows);
}

void OM_Country::cleanPresentInfo() {
    presents.reset();
}

OM_Present* OM_Country::getPresentWithIndex(int index) const {
    return presents ? presents->getPresentWithIndex(index) : nullptr;
}

// False also when no presents are loaded.
bool OM_Country::isExistNotOpenedGift() const {
    return presents && presents->findIf([](const OM_Present& present) { return !present.opened; });
}

bool OM_Country::isPossibleToGiveAPresent() const {
    if (presentCount <= 0)
        return false;
    if (!presents)
        return true;
    // One present per giver, and the list must have room. With a setting of 8 the limit is min(8,
    // 5) = 5, so a fifth present may still be given but not a sixth; with a setting of 3 the limit
    // is 3.
    const bool alreadyGiven = presents->findIf([this](const OM_Present& present) { return present.giverId == id; });
    return !alreadyGiven && presents->count() < std::min(setting(Setting::PresentCount), kMaxPresents);
}

void OM_Country::setTrapInfo(Rows rows) {
    ensure(traps).setData(rows);
}

void OM_Country::setOtherCountryTrapInfo(Rows rows) {
    ensure(otherCountryTraps).setData(rows);
}

void OM_Country::cleanTrapInfo() {
    traps.reset();
}

void OM_Country::cleanOtherCountryTrapInfo() {
    otherCountryTraps.reset();
}

OM_Trap* OM_Country::getTrapWithIndex(int index) const {
    return traps ? traps->getTrapWithIndex(index) : nullptr;
}

OM_Trap* OM_Country::getOtherCountryTrapWithIndex(int index) const {
    return otherCountryTraps ? otherCountryTraps->getTrapWithIndex(index) : nullptr;
}

int OM_Country::getMaxReceiveTrapCount() const {
    return officeAbility(allianceOfficeLevel, Ability::OfficeTrapsToReceive);
}

int OM_Country::getOtherCountryMaxReceiveTrapCount() const {
    return officeAbility(otherAllianceOfficeLevel, Ability::OfficeTrapsToReceive);
}

int OM_Country::getProvidableTrapGrade() const {
    return officeAbility(allianceOfficeLevel, Ability::OfficeTrapGrade);
}

int OM_Country::getProvidableTrapCount() const {
    // What the office allows less what was already sent: 4 allowed and 1 sent leave 3. If more
    // were sent than the level allows, the result is 0, not negative.
    return std::max(officeAbility(allianceOfficeLevel, Ability::OfficeTrapsToGive) - sentTrapCount, 0);
}

// The giver's own office decides what can be sent, the receiver's office how much it can hold.
// Both must be above 0 before the receiver's list matters.
bool OM_Country::isPossibleToGiveATrap() const {
    const int room = getOtherCountryMaxReceiveTrapCount();
    if (getProvidableTrapCount() <= 0 || room <= 0)
        return false;
    // No list loaded for the receiver counts as no traps there.
    if (!otherCountryTraps)
        return true;
    const bool alreadyGiven = otherCountryTraps->findIf([this](const OM_Trap& trap) { return trap.giverId == id; });
    return !alreadyGiven && otherCountryTraps->count() < room;
}

bool OM_Country::isExistReceivedTrap() const {
    return hasAlliance() && traps && !traps->empty();
}

// Not a plain getter: each call also rewrites hasDefenseTower, to 0 when no city is selected or
// its buildings are not loaded. The result belongs to the city's building list.
OM_BuildingOfCity* OM_Country::getDefenseTower() {
    OM_BuildingOfCity* tower = nullptr;
    if (selectedCity && selectedCity->buildings)
        tower = selectedCity->buildings->findIf(
            [](const OM_BuildingOfCity& building) { return OM_BaseTable::isDefenseTower(building.type); });
    hasDefenseTower = tower ? 1 : 0;
    return tower;
}

// A null tower means the one in the selected city, and looking it up updates hasDefenseTower as
// well. With no tower there are 0 slots.
int OM_Country::getDefenseTowerTrapSlot(const OM_BuildingOfCity* tower) {
    if (!tower)
        tower = getDefenseTower();
    if (!tower)
        return 0;
    return std::max(baseTable().getBuildingLevelAbility(tower->type, tower->level, Ability::TowerTrapSlots), 0);
}
