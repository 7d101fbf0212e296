// The slots in which barracks and monster towers train soldiers and the hospital heals them.
#pragma once

#include "model/OM_LinkedList.h"
#include "model/TimeWindows.h"
#include "model/city/Supply.h"

class OM_BuildingOfCity;
class OM_City;

class OM_SoldierFactoryOfCity final : public OM_LinkedNode {
public:
    enum class Col {
        BuildingId,
        Slot,
        SoldierType,
        Count,
        JobStart,
        JobEnd,
        PermanentlyOpen,
        ActivationStart = 8,
        ActivationEnd,
    };
    static constexpr int kSupervisorSlot = 1; // open only while the building has a supervisor

    void setData(Row row, const OM_City* city);
    static constexpr Col kKeyColumn = Col::BuildingId;
    std::pair<int, int> key() const { return {buildingId, slot}; }
    static std::pair<int, int> keyOf(Row row) { return {row.getInt(Col::BuildingId), row.getInt(Col::Slot)}; }

    bool isEmpty() const { return soldierType == SoldierType::None; }
    bool isOpened() const;
    bool isAvailable() const { return isEmpty() && isOpened(); }
    int getTrainingCount(IdOf<SoldierType> type) const;
    int getHealingCount(IdOf<SoldierType> type) const;
    std::int64_t getRemainTime() const { return jobTime.getRemainTime(); }
    std::int64_t getActivatedSlotRemainTime() const { return activationTime.getRemainTime(); }

    int buildingId = -1;
    int slot = 0;
    SoldierType soldierType = SoldierType::None;
    int count = 0;
    OM_RemainTimeInfo jobTime;
    bool permanentlyOpen = false;
    OM_RemainTimeInfo activationTime; // of a slot that was opened with an item
    Weak<OM_BuildingOfCity> building;
};

class OM_SoldierFactoryOfCityHeader final : public OM_LinkedList<OM_SoldierFactoryOfCity> {
public:
    void setData(Rows rows, const OM_City* city, bool refill);
    void deleteSoldierFactory(int buildingId);
    void resetSoldierSupplyCount();

    OM_SoldierFactoryOfCity* getSoldierFactoryOfCity(int buildingId, int slot) const;
    int getTrainingCount(IdOf<SoldierType> type) const;
    int getHealingCount(IdOf<SoldierType> type) const;
    int getAvailableSlotCount(int buildingId) const;
    int getOpenedSlotCount(int buildingId) const;
    // -1 when none is free.
    int getAvailableSlotIndex(int buildingId) const;

    // Keeps the three buildings' animations, statuses and balloons in step with their slots.
    void monitoring(bool resetStatus);

    Supply supply;
};
