// The jewel shop's products.
#pragma once

#include "model/OM_LinkedList.h"

#include <string>

class OM_IAP final : public OM_LinkedNode {
public:
    // Positions of the columns in a row, so their order must match the row's. SecondDescription
    // comes before FirstDescription here, unlike in the fields below.
    enum class Col {
        ProductId,
        Price,
        Jewels,
        BonusJewels,
        ProductValue,
        SecondDescription,
        FirstDescription,
        StoreId,
        DisplayOrder,
        Ribbon,
        Shown
    };
    static constexpr int kIdsPerProductType = 10;

    int key() const { return productId; }
    void setData(Row row);
    // Equal display orders give false both ways, so this test does not settle the order of ties.
    bool compareNode(const OM_IAP& other) const { return displayOrder > other.displayOrder; }
    // Integer division drops the last digit: products 120 to 129 all give type 12.
    int productType() const { return productId / kIdsPerProductType; }

    int productId = -1;
    int price = 0; // hundredths of the currency unit
    int jewels = 0;
    int bonusJewels = 0;
    int productValue = -1;
    std::string firstDescription;
    std::string secondDescription;
    std::string storeId; // the store's own identifier of the product
    int displayOrder = 0;
    int ribbon = 0;
    bool shown = false;
};

class OM_IAPHeader final : public OM_LinkedList<OM_IAP> {
public:
    void setData(Rows rows);
    OM_IAP* getIAPInfo(int productId) const { return find(productId); }
};
