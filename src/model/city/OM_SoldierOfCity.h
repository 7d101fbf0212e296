// A city's soldiers, counted by type.
#pragma once

#include "model/OM_LinkedList.h"
#include "model/city/RowForms.h"
#include "model/city/Supply.h"

class OM_SoldierOfCity final : public OM_LinkedNode {
public:
    enum class Col { Type, Standing, Wounded, InTraining, BeingHealed, Deployed };

    void setData(Row row, IdOf<SoldierRowForm> form);
    static constexpr Col kKeyColumn = Col::Type;
    SoldierType key() const { return type; }
    static SoldierType keyOf(Row row) { return SoldierType{row.getUnsignedByte(Col::Type)}; }

    // The wounded take up no supply.
    void setSoldierSupplyCount(Supply& total) const { total += Supply::of(type, standing); }

    SoldierType type = SoldierType::None;
    int standing = 0;
    int wounded = 0;
    // Known only from transfer rows.
    int inTraining = 0;
    int beingHealed = 0;
    int deployed = 0;
};

class OM_SoldierOfCityHeader final : public OM_LinkedList<OM_SoldierOfCity> {
public:
    // Transfer rows only add to what is known: they neither empty the list nor change the supply.
    void setData(Rows rows, IdOf<SoldierRowForm> form, bool refill);

    OM_SoldierOfCity* getSoldier(IdOf<SoldierType> type) const { return find(type.named()); }
    int getStandingSoldierCount(IdOf<SoldierType> type) const;
    int getWoundedSoldierCount(IdOf<SoldierType> type) const;
    bool haveDragonTypeSoldier() const;

    Supply supply;
};
