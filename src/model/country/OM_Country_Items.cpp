/*
 * Keeps a kingdom's items, item slots, equipment rental and shop products, and works out the time
 * left on a special offer. Each setter fills a child list, and the getters fall back to 0, null or
 * an empty value when that child is missing. Setting the items also reaches beyond this object: it
 * refreshes the buff mark and rechecks the item quests once a game scene exists.
 */
#include "model/OM_Country.h"

#include "core/GameTime.h"
#include "model/ModelListener.h"
#include "model/city/OM_CityHeader.h"
#include "model/country/OM_ItemSlot.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/items/OM_EquipmentRental.h"
#include "model/items/OM_Item.h"
#include "model/market/OM_IAP.h"
#include "tables/OM_BaseTable.h"

#include <algorithm>
#include <limits>

namespace {

// An offer is only announced when the shop lists this product of its type.
constexpr int kSpecialProductNumber = 3;

} // namespace

void OM_Country::setItem(Rows rows) {
    setItem(rows.array(), this);
}

// Null rows remove the whole list, after which every item count is 0.
void OM_Country::setItem(const SFSArray* rows, OM_Country* owner) {
    if (rows)
        ensure(items).setData(rows, owner);
    else
        items.reset();

    // Without a game scene the items are stored but neither mark nor quests are updated.
    if (!modelListener().hasGameScene())
        return;
    modelListener().refreshBuffItemMark();
    // The quests checked are those of g_Country, even when the items were set on another country.
    if (g_Country)
        g_Country->checkQuestRecord(MissionType::ItemCount);
}

int OM_Country::getItemCount(IdOf<ItemId> item) const {
    return items ? items->getCountByID(item) : 0;
}

// Without an item list the change is dropped, not kept for later.
void OM_Country::addItemCount(IdOf<ItemId> item, int delta) {
    if (items)
        items->addItemCount(item, delta);
}

void OM_Country::setItemSlotArray(Rows rows) {
    ensure(itemSlots).setData(rows);
}

void OM_Country::setItemSlotOne(Row row) {
    ensure(itemSlots).setItemSlotOne(row);
}

int OM_Country::getItemSlotCount(IdOf<ItemId> slotType) const {
    return itemSlots ? itemSlots->getItemSlotCount(slotType) : 0;
}

void OM_Country::setEquipmentRental(Row row) {
    ensure(equipmentRental).setData(row);
}

std::int64_t OM_Country::getRemainTimeForEquipExperience() const {
    return equipmentRental ? equipmentRental->getRemainTime() : 0;
}

RentalStatus OM_Country::getEquipmentRentalStatus() const {
    return equipmentRental ? equipmentRental->getEquipmentRentalStatus() : RentalStatus::None;
}

// The rental's city is looked up among the cities of g_Country, not of this object. No value comes
// back when the rental, the list or the city is missing.
std::optional<std::string> OM_Country::getEquipmentRentalCityName() const {
    if (!equipmentRental || !g_Country || !g_Country->cities)
        return std::nullopt;
    const OM_City* city = g_Country->getCityByID(equipmentRental->cityId);
    return city ? std::optional(city->name) : std::nullopt;
}

// Gives -1 when the collections are switched off; the frame index below is derived from that same
// value.
int OM_Country::getEquipCollectionForEquipExperience(int set) const {
    return isOn(Setting::EquipCollections) ? baseTable().getCurrentEquipCollectionForRentalSet(set) : -1;
}

int OM_Country::getEquipCollectionFrameIndexForEquipExperience(int set) const {
    return OM_HeroOfCity::getCurrentEquipCollectionFrameIndex(getEquipCollectionForEquipExperience(set));
}

bool OM_Country::isValidEquipmentRental() const {
    return baseTable().isValidEquipmentRental();
}

void OM_Country::setIAPInfoArray(Rows rows) {
    ensure(products).setData(rows);
}

void OM_Country::clearIAPInfo() {
    products.reset();
}

OM_IAP* OM_Country::getIAPInfo(int productId) const {
    return products ? products->getIAPInfo(productId) : nullptr;
}

int OM_Country::getIapSpecailRemainTime() const {
    // Clamped in 64 bits before the cast, so an offer that has ended gives 0 and a very distant
    // end gives the largest int instead of wrapping.
    return static_cast<int>(
        std::clamp<std::int64_t>(specialOfferEnd - serverNow(), 0, std::numeric_limits<int>::max()));
}

int OM_Country::getIapSpecailProductType() const {
    // Product ids are grouped by type. If a type had 100 ids, type 2 would give 2 * 100 + 3 = 203.
    const int productId = specialProductType * OM_IAP::kIdsPerProductType + kSpecialProductNumber;
    // The type is given only while time remains and the shop lists the product; 0 means no offer
    // to announce.
    return getIapSpecailRemainTime() > 0 && getIAPInfo(productId) ? specialProductType : 0;
}
