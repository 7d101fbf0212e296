// The rows of the special offers: an offer in the merchant's list, and an item on an offer's page.
#pragma once

#include "engine/Node.h"
#include "wire/Row.h"

class UI_ProductionCostResource;
class UI_RemainTime_HHMMSS;

// A running offer: its first item, the item's price, the time left and the way to the offer's page.
class UI_ItemUnit_SpecialOfferList final : public Node {
public:
    static UI_ItemUnit_SpecialOfferList* allocUI_ItemUnit(int itemId, int offerIndex, float width);

    // Shows the time left and returns it; 0 once the offer is over.
    std::int64_t refreshRemainTime();
    void selectorShowSpecialOfferNode();

private:
    void initUI_ItemUnit(int itemId, int offerIndex, float width);

    Weak<UI_RemainTime_HHMMSS> remainTime_;
    int offerIndex_ = 0;
};

// One item of an offer, at the offer's price, bought, or bought and used at once when it opens on use.
class UI_ItemUnit_SpecialOffer final : public Node {
public:
    static UI_ItemUnit_SpecialOffer* allocUI_ItemUnit(int itemId, float width);

    int price() const { return price_; }
    bool isDiscounted() const { return discounted_; }

    void selectorBuy();
    void showConfirmBuyItem(int itemId, int price);
    void goAheadToBuyNUse();
    void hideConfirmToBuy();

    // The offer's price of an item row: its sale price where the row has one, else its price.
    static int offerPriceOf(Row item);

private:
    void initUI_ItemUnit(int itemId, float width);

    Weak<UI_ProductionCostResource> cost_;
    int price_ = 0;
    int itemId_ = -1;
    bool discounted_ = false;
};
