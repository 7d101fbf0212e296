// Equipment on the market: one page of other players' offers, and the player's own sale slots.
// Each answer builds a fresh list and hands it to the screen that shows it. Stats are shown as the server sent them.
#pragma once

#include "model/items/OM_Equipment.h"
#include "model/market/SaleSlotList.h"

#include <string>

class OM_EquipmentOnMarket : public OM_Equipment {
public:
    int price = 0; // in the cost item, or in gold when there is none
    int costItemId = -1;

protected:
    void setPrice(int packedPrice);
};

class OM_EquipmentMarketForBuyer final : public OM_EquipmentOnMarket {
public:
    enum class ListingCol {
        ListingId,
        ListingValue,
        EquipmentId,
        Price,
        Type,
        Grade,
        Stats,
        Step = 11,
        SellerId,
        SellerName,
        Blessing
    };

    void setData(Row row, Rows bonusRows);

    std::int64_t listingId = -1;
    int listingValue = 0; // goes back to the server with the purchase
    std::int64_t sellerId = -1;
    std::string sellerName;
};

class OM_EquipmentMarketHeader final : public OM_LinkedList<OM_EquipmentMarketForBuyer> {
public:
    OM_EquipmentMarketHeader(Rows rows, Rows bonusRows, int pages, int page);
    void setData(Rows rows, Rows bonusRows) { replaceAll(rows, bonusRows); }

    int pageCount = 0;
    int pageNumber = 0;
};

class OM_EquipmentMarketForSeller final : public OM_EquipmentOnMarket {
public:
    enum class SlotCol { SlotIndex, EquipmentId, Price, Sold, Enabled };

    int key() const { return slotIndex; }
    void setData(Row slotRow, Rows equipmentRows, Rows bonusRows, IdOf<EquipmentRowForm> form);
    bool isEmpty() const { return id == -1; }

    int slotIndex = 0;
    bool sold = false; // the proceeds wait to be collected
    bool enabled = false;
};

class OM_EquipmentMarketForSellerHeader final : public SaleSlotList<OM_EquipmentMarketForSeller> {
public:
    OM_EquipmentMarketForSellerHeader(Rows slotRows, Rows equipmentRows, Rows bonusRows, IdOf<EquipmentRowForm> form) {
        setData(slotRows, equipmentRows, bonusRows, form);
    }
    void setData(Rows slotRows, Rows equipmentRows, Rows bonusRows, IdOf<EquipmentRowForm> form);
};
