/*
 * Keeps stocks of resources by type and books loot against them. Looting leaves quantity as it is
 * and raises looted, so lootable() shrinks while the totals still show the stock before the
 * battle. lootResource takes loot in passes and lootResourceNew by shares; bonusResourceNew then
 * works from the looted amounts, so it has to run after them. Loading a row sets both loot fields
 * back to zero.
 */
#include "model/city/OM_ResourceOfCity.h"

#include "core/Numbers.h"

#include <algorithm>

void OM_ResourceOfCity::setData(Row row, IdOf<ResourceRowForm> form) {
    // The two layouts hold type and quantity in different columns, as rows of several cities begin
    // with the city's id.
    const bool shared = form.is(ResourceRowForm::SeveralCities);
    type = row ? Resource{row.getUnsignedByte(shared ? Column(SharedCol::Type) : Column(Col::Type))} : Resource::None;
    quantity = row.getInt(shared ? Column(SharedCol::Quantity) : Column(Col::Quantity));
    looted = 0;
    lootedBonus = 0;
}

void OM_ResourceOfCity::setDataWithResourceOfCity(const OM_ResourceOfCity& other) {
    type = other.type;
    quantity = other.quantity;
    looted = other.looted;
    lootedBonus = other.lootedBonus;
}

void OM_ResourceOfCityHeader::setData(Rows rows, bool refill) {
    if (refill)
        freeList();
    updateByKey(rows);
}

void OM_ResourceOfCityHeader::setData(std::int64_t cityId, Rows rows, IdOf<ResourceRowForm> form) {
    freeList();
    appendMatching(rows, OM_ResourceOfCity::SharedCol::CityId, cityId, form);
}

void OM_ResourceOfCityHeader::setDataWithResourceOfCityHeader(const OM_ResourceOfCityHeader& other) {
    // Copies are appended with their loot fields. The list is neither emptied nor searched by type
    // first, so a list that already has stocks keeps them beside the copies.
    for (const OM_ResourceOfCity& resource : other)
        addNew().setDataWithResourceOfCity(resource);
}

int OM_ResourceOfCityHeader::getResourceQty(IdOf<Resource> type) const {
    const OM_ResourceOfCity* resource = getResource(type);
    return resource ? resource->quantity : 0;
}

OM_ResourceOfCity* OM_ResourceOfCityHeader::addResourceQty(IdOf<Resource> type, int delta) {
    OM_ResourceOfCity* resource = getResource(type);
    // The sum is made in 64 bits, so it cannot overflow before it is clamped.
    if (resource)
        resource->quantity = clampToInt(std::int64_t{resource->quantity} + delta);
    return resource;
}

int OM_ResourceOfCityHeader::getTotalResourceQty() const {
    return clampToInt(sumOf([](const OM_ResourceOfCity& resource) { return std::int64_t{resource.quantity}; }));
}

int OM_ResourceOfCityHeader::getLootedResourceQty(IdOf<Resource> type) const {
    const OM_ResourceOfCity* resource = getResource(type);
    return resource ? resource->looted : 0;
}

int OM_ResourceOfCityHeader::getLootedBonusResourceQty(IdOf<Resource> type) const {
    const OM_ResourceOfCity* resource = getResource(type);
    return resource ? resource->lootedBonus : 0;
}

int OM_ResourceOfCityHeader::getLootableResourceTypeCount() const {
    return countIf([](const OM_ResourceOfCity& resource) { return resource.lootable() > 0; });
}

// Example: with an amount of 100, 250 remaining and lootable stocks of 300, 50 and 200, the pass
// takes 100, 50 and 100. Nothing remains, and the result is 2, for the first and third stocks.
int OM_ResourceOfCityHeader::lootResource(int amount, int& remaining) {
    int withMore = 0;
    for (OM_ResourceOfCity& resource : *this) {
        // remaining is compared only before each resource: with 30 left and an amount of 100, a
        // stock of 500 still gives 100 and remaining ends at -70.
        if (remaining <= 0)
            break;
        if (resource.lootable() <= 0)
            continue;
        const int taken = std::min(amount, resource.lootable());
        resource.looted += taken;
        remaining -= taken;
        withMore += resource.lootable() > 0 ? 1 : 0;
    }
    return withMore;
}

void OM_ResourceOfCityHeader::lootResourceNew(int total, int base) {
    if (total < 1 || base < 1)
        return;
    for (OM_ResourceOfCity& resource : *this) {
        if (resource.quantity <= 0)
            continue;
        // With a total of 1000 and a base of 4000, a stock of 1000 gives 250; fractions are
        // dropped. The share is reckoned from the full quantity, not from what is still lootable,
        // so the next line caps it: 900 already looted plus 250 becomes 1000.
        const auto share = static_cast<std::int64_t>(total * (static_cast<double>(resource.quantity) / base));
        resource.looted = static_cast<int>(std::min<std::int64_t>(resource.looted + share, resource.quantity));
    }
}

void OM_ResourceOfCityHeader::bonusResourceNew(int numerator, int denominator, int percent) {
    if (numerator < 1 || denominator < 1)
        return;
    // The bonus is set, not added to, so a repeated call does not pile it up. With 3 over 4, a
    // looted 10 gives 7 before the percentage is applied.
    for (OM_ResourceOfCity& resource : *this)
        if (resource.looted > 0)
            resource.lootedBonus =
                increasePercentage(clampToInt(std::int64_t{numerator} * resource.looted / denominator), percent);
}
