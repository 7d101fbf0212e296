// Resources on the market: one page of other players' offers, and the player's own sale slots.
// Each answer builds a fresh list and hands it to the screen that shows it.
#pragma once

#include "model/market/SaleSlotList.h"

#include <string>

class OM_ResourceMarketForBuyer final : public OM_LinkedNode {
public:
    enum class Col { ListingId, ListingValue, ResourceType, Quantity, Price, SellerId, SellerName };

    void setData(Row row);

    std::int64_t listingId = -1;
    int listingValue = 0; // goes back to the server with the purchase
    int resourceType = 0;
    int quantity = 0;
    int price = 0; // gold, for the whole quantity
    std::int64_t sellerId = -1;
    std::string sellerName;
};

class OM_ResourceMarketHeader final : public OM_LinkedList<OM_ResourceMarketForBuyer> {
public:
    OM_ResourceMarketHeader(Rows rows, int pages, int page);
    void setData(Rows rows) { replaceAll(rows); }

    int pageCount = 0;
    int pageNumber = 0;
};

class OM_ResourceMarketForSeller final : public OM_LinkedNode {
public:
    enum class Col { SlotIndex, ResourceType, Quantity, Price, Sold, Enabled };
    static constexpr int kNoResource = 255;

    int key() const { return slotIndex; }
    void setData(Row row);
    bool isEmpty() const { return resourceType == kNoResource; }

    int slotIndex = 0;
    int resourceType = 0;
    int quantity = 0;
    int price = 0;
    bool sold = false; // the proceeds wait to be collected
    bool enabled = false;
};

class OM_ResourceMarketForSellerHeader final : public SaleSlotList<OM_ResourceMarketForSeller> {
public:
    explicit OM_ResourceMarketForSellerHeader(Rows rows) { setData(rows); }
    void setData(Rows rows);
};
