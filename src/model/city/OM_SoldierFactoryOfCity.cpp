/*
 * Tracks the slots that train or heal soldiers and shows their state on the buildings.
 * monitoring() first surveys the slots into one summary for each kind of building, then runs the
 * animations, and last offers finished soldiers or withdraws an old offer. A slot's state follows
 * from its soldier type and the time left of its job, so monitoring() has to be called again for
 * the buildings to follow the clock. The supply total is a cached sum, worked out again whenever
 * the list is loaded or loses a building's slots.
 */
#include "model/city/OM_SoldierFactoryOfCity.h"

#include "model/ModelListener.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"

#include <algorithm>
#include <array>

namespace {

// What the slots of one kind of building are doing.
struct Workshop {
    BuildingType type = BuildingType::None;
    OM_BuildingOfCity* building = nullptr;
    bool working = false;
    // The first finished slot in list order; the others wait until it has been emptied.
    OM_SoldierFactoryOfCity* finished = nullptr;
};

// Each kind can be working and finished at once, when one slot still trains while another is done.
// The pointers lead into the list, so the result must not outlive a change to it.
std::array<Workshop, 3> surveyWorkshops(const OM_SoldierFactoryOfCityHeader& slots) {
    std::array<Workshop, 3> workshops{
        {{BuildingType::Barrack}, {BuildingType::MonsterTower}, {BuildingType::Hospital}}};
    for (OM_SoldierFactoryOfCity& slot : slots) {
        // A slot whose building was not found cannot be placed with any kind.
        if (!slot.building)
            continue;
        // The hospital, last, also stands for any other type.
        Workshop& workshop = *std::find_if(workshops.begin(), workshops.end() - 1,
                                           [&](const Workshop& each) { return each.type == slot.building->type; });
        // The first building met stands for its kind, and the animation is run on that one. It is
        // noted before the empty check, so that a building with idle slots can have its animation
        // stopped.
        if (!workshop.building)
            workshop.building = slot.building;
        if (slot.isEmpty())
            continue;
        if (slot.getRemainTime() > 0)
            workshop.working = true;
        else if (!workshop.finished)
            workshop.finished = &slot;
    }
    return workshops;
}

// True when the animation starts now.
bool animate(const Workshop& workshop) {
    if (!workshop.building)
        return false;
    if (!workshop.working) {
        workshop.building->stopAnimationForTraining();
        return false;
    }
    // Has to be read before the next call starts the animation; afterwards a fresh start could not
    // be told from one already running.
    const bool starts = !workshop.building->trainingAnimationRuns;
    workshop.building->animatingForTraining();
    return starts;
}

void offerSoldiers(OM_SoldierFactoryOfCity& slot) {
    OM_BuildingOfCity* building = slot.building;
    building->finishedFactory = &slot;
    // Collecting and Finished must not be overwritten by the offer, and SoldiersReady need not be
    // set twice. The balloon is refreshed in each case.
    if (!IdOf(building->status)
             .isOneOf(BuildingStatus::SoldiersReady, BuildingStatus::Collecting, BuildingStatus::Finished))
        building->setStatus(BuildingStatus::SoldiersReady);
    modelListener().refreshGetResourceUI_ForTrainingBuilding(building);
}

void withdrawOffer(BuildingType type, bool resetStatus) {
    const OM_City* city = currentCity();
    // Looked up in the city and not taken from the survey, which has no building for a kind
    // without slots.
    OM_BuildingOfCity* building = city ? city->getBuilding(type) : nullptr;
    if (!building)
        return;
    // Cleared before the early return, so that a building with a finished upgrade also forgets the
    // slot.
    building->finishedFactory.reset();
    if (building->status == BuildingStatus::Finished)
        return; // the balloon is that of its upgrade

    if (!building->inMonsterArea) {
        // A hospital still has the wounded to point out.
        if (type == BuildingType::Hospital)
            modelListener().refreshGetResourceUI_ForTrainingBuilding(building);
        else
            modelListener().removeGetResourceUI(building->id);
    }
    if (resetStatus)
        building->setStatus(BuildingStatus::Standby);
}

} // namespace

void OM_SoldierFactoryOfCity::setData(Row row, const OM_City* city) {
    // A missing row leaves the slot as it was.
    if (!row)
        return;
    buildingId = row.getInt(Col::BuildingId);
    slot = row.getInt(Col::Slot);
    soldierType = SoldierType{row.getUnsignedByte(Col::SoldierType)};
    count = row.getCount(Col::Count);
    jobTime.setData(row.getUtfString(Col::JobStart), row.getUtfString(Col::JobEnd));
    permanentlyOpen = row.getBool(Col::PermanentlyOpen);
    activationTime.setData(row.getUtfString(Col::ActivationStart), row.getUtfString(Col::ActivationEnd));
    // Without a building the slot counts as neither training nor healing, yet its soldiers still
    // take up supply.
    building = city ? city->getBuildingOfCity(buildingId) : nullptr;
}

bool OM_SoldierFactoryOfCity::isOpened() const {
    // A slot opened for a time depends on its activation window alone. The supervisor's slot needs
    // a hero only when it is permanently open.
    if (!permanentlyOpen)
        return activationTime.getRemainTime(0, false) > 0;
    return slot != kSupervisorSlot || (building && building->getManagedHero(0));
}

int OM_SoldierFactoryOfCity::getTrainingCount(IdOf<SoldierType> type) const {
    // The building's type decides what count means: 50 soldiers in a hospital slot are 50 healing
    // and 0 training.
    return type.is(soldierType) && building && building->type != BuildingType::Hospital ? count : 0;
}

int OM_SoldierFactoryOfCity::getHealingCount(IdOf<SoldierType> type) const {
    return type.is(soldierType) && building && building->type == BuildingType::Hospital ? count : 0;
}

using Slot = const OM_SoldierFactoryOfCity&;

void OM_SoldierFactoryOfCityHeader::setData(Rows rows, const OM_City* city, bool refill) {
    if (refill)
        freeList();
    updateByKey(rows, city);
    resetSoldierSupplyCount();
}

void OM_SoldierFactoryOfCityHeader::deleteSoldierFactory(int buildingId) {
    deleteIf([buildingId](Slot slot) { return slot.buildingId == buildingId; });
    resetSoldierSupplyCount();
}

void OM_SoldierFactoryOfCityHeader::resetSoldierSupplyCount() {
    // Hospital slots are included, so soldiers count towards supply while they are being healed.
    supply = sumOf([](Slot slot) { return Supply::of(slot.soldierType, slot.count); });
}

OM_SoldierFactoryOfCity* OM_SoldierFactoryOfCityHeader::getSoldierFactoryOfCity(int buildingId, int slot) const {
    // Slot numbers repeat from building to building, so the key needs both parts.
    return find(std::pair(buildingId, slot));
}

int OM_SoldierFactoryOfCityHeader::getTrainingCount(IdOf<SoldierType> type) const {
    return sumOf([type](Slot slot) { return slot.getTrainingCount(type); });
}

int OM_SoldierFactoryOfCityHeader::getHealingCount(IdOf<SoldierType> type) const {
    return sumOf([type](Slot slot) { return slot.getHealingCount(type); });
}

int OM_SoldierFactoryOfCityHeader::getAvailableSlotCount(int buildingId) const {
    return countIf([buildingId](Slot slot) { return slot.buildingId == buildingId && slot.isAvailable(); });
}

int OM_SoldierFactoryOfCityHeader::getOpenedSlotCount(int buildingId) const {
    return countIf([buildingId](Slot slot) { return slot.buildingId == buildingId && slot.isOpened(); });
}

int OM_SoldierFactoryOfCityHeader::getAvailableSlotIndex(int buildingId) const {
    const auto* free = findIf([buildingId](Slot slot) { return slot.buildingId == buildingId && slot.isAvailable(); });
    // This is the slot's own number, not its position in the list.
    return free ? free->slot : -1;
}

void OM_SoldierFactoryOfCityHeader::monitoring(bool resetStatus) {
    const auto workshops = surveyWorkshops(*this);

    bool redraw = false;
    for (const Workshop& workshop : workshops)
        redraw |= animate(workshop) || workshop.finished;
    if (redraw)
        modelListener().refreshBuildings();

    // An offer is made with or without a game scene, but it is withdrawn only while there is one.
    // resetStatus decides whether a withdrawal also puts the building back on standby.
    for (const Workshop& workshop : workshops) {
        if (workshop.finished)
            offerSoldiers(*workshop.finished);
        else if (modelListener().hasGameScene())
            withdrawOffer(workshop.type, resetStatus);
    }
}
