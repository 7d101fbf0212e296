// A stock of resources: a city's, or what a report says was taken. A battle books its loot in the target's copy.
#pragma once

#include "model/OM_LinkedList.h"
#include "model/city/RowForms.h"
#include "tables/Catalogues.h"

class OM_ResourceOfCity final : public OM_LinkedNode {
public:
    enum class Col { Type, Quantity };
    enum class SharedCol { CityId, Type, Quantity };

    void setData(Row row, IdOf<ResourceRowForm> form = ResourceRowForm::OwnCity);
    void setDataWithResourceOfCity(const OM_ResourceOfCity& other);
    static constexpr Col kKeyColumn = Col::Type;
    Resource key() const { return type; }
    static Resource keyOf(Row row) { return Resource{row.getUnsignedByte(Col::Type)}; }

    int lootable() const { return quantity - looted; }

    Resource type = Resource::None;
    int quantity = 0;
    int looted = 0;
    int lootedBonus = 0; // granted on top of the looted part
};

class OM_ResourceOfCityHeader final : public OM_LinkedList<OM_ResourceOfCity> {
public:
    void setData(Rows rows, bool refill = true);
    // Takes this city's rows out of those of several cities.
    void setData(std::int64_t cityId, Rows rows, IdOf<ResourceRowForm> form);
    void setDataWithResourceOfCityHeader(const OM_ResourceOfCityHeader& other);

    OM_ResourceOfCity* getResource(IdOf<Resource> type) const { return find(type.named()); }
    int getResourceQty(IdOf<Resource> type) const;
    // Only a resource that the list already has can change.
    OM_ResourceOfCity* addResourceQty(IdOf<Resource> type, int delta);
    int getTotalResourceQty() const;
    int getInitLootableTotalResourceQty() const { return getTotalResourceQty(); }

    int getLootedResourceQty(IdOf<Resource> type) const;
    int getLootedBonusResourceQty(IdOf<Resource> type) const;
    int getLootableResourceTypeCount() const;
    // One pass that takes up to `amount` of each resource. Gives how many of those it visited have more to take.
    int lootResource(int amount, int& remaining);
    // Spreads `total` over the resources by their shares of `base`.
    void lootResourceNew(int total, int base);
    void bonusResourceNew(int numerator, int denominator, int percent);
};
