/*
 * Holds a city's soldiers by type and the supply that the standing ones take up. Own-city rows
 * rebuild the supply as they are read, while transfer rows update the counts and return before it
 * is touched.
 */
#include "model/city/OM_SoldierOfCity.h"

#include "tables/OM_BaseTable.h"

void OM_SoldierOfCity::setData(Row row, IdOf<SoldierRowForm> form) {
    type = row ? keyOf(row) : SoldierType::None;
    standing = row.getCount(Col::Standing);
    wounded = row.getCount(Col::Wounded);

    // Own-city rows lack these three columns, so the counts are then read from an empty row.
    const Row transfer = form.is(SoldierRowForm::Transfer) ? row : Row();
    inTraining = transfer.getCount(Col::InTraining);
    beingHealed = transfer.getCount(Col::BeingHealed);
    deployed = transfer.getCount(Col::Deployed);
}

void OM_SoldierOfCityHeader::setData(Rows rows, IdOf<SoldierRowForm> form, bool refill) {
    if (!form.is(SoldierRowForm::OwnCity)) {
        updateByKey(rows, form);
        return;
    }
    if (refill)
        freeList();
    // Starts from nothing, as each soldier adds its share below; otherwise every load would add to
    // the last total.
    supply = {};
    for (Row row : rows)
        if (const OM_SoldierOfCity* soldier = checkExistAndAddNode(row, form))
            soldier->setSoldierSupplyCount(supply);
}

int OM_SoldierOfCityHeader::getStandingSoldierCount(IdOf<SoldierType> type) const {
    const OM_SoldierOfCity* soldier = getSoldier(type);
    return soldier ? soldier->standing : 0;
}

int OM_SoldierOfCityHeader::getWoundedSoldierCount(IdOf<SoldierType> type) const {
    const OM_SoldierOfCity* soldier = getSoldier(type);
    return soldier ? soldier->wounded : 0;
}

bool OM_SoldierOfCityHeader::haveDragonTypeSoldier() const {
    return findIf([](const OM_SoldierOfCity& soldier) {
        // None is ruled out before the table is asked for a class. Wounded dragons alone do not
        // count.
        return soldier.type != SoldierType::None && soldier.standing > 0 &&
               SoldierClass{baseTable().getSoldierClass(soldier.type)} == SoldierClass::Dragon;
    });
}
