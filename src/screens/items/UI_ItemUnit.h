// One row of the items popup: an item on sale with its price and a Buy button, or one the player owns with a Use
// button that waits out the cool time of its buff.
#pragma once

#include "screens/items/BuffCoolTimeRow.h"
#include "wire/Row.h"

#include <string>

class UI_Button;
class UI_ProductionCostResource;

enum class ItemCategory { Owned = 0, Shop = 1 };

class UI_ItemUnit final : public BuffCoolTimeRow {
public:
    static constexpr float kWidth = 640;

    // The lowest row of a list has no divider.
    static UI_ItemUnit* allocUI_ItemUnit(bool lowest, Row item, ItemCategory category);

    // The item's description with its durations, values and amounts filled in.
    static std::string makeItemDesc(int itemId, int kind, int value, int seconds);

    int itemId() const { return itemId_; }
    int price() const { return price_; }
    bool isDiscounted() const { return discounted_; }

    // Red while the player cannot pay.
    void refreshCostJewelColor();

private:
    void initUI_ItemUnit(bool lowest, Row item, ItemCategory category);
    Node* makeTexts(Row item, float width);
    static float columnWidth(float inner);
    Node* makeShopColumn(Row item);
    Node* makeUseColumn(Row item);
    std::int64_t coolTimeLeft();

    void selectorTimeOver() override;

    void selectorUse();
    void selectorBuy();
    void showConfirmBuyItem(int itemId, int price);
    void goAheadToBuy_CheckBuyNUse(Node* sender);
    void goAheadToBuy();
    void goAheadToBuyNUse();
    void hideConfirmToBuy();
    void hideNRefresh();

    Weak<UI_ProductionCostResource> priceWidget_;
    int price_ = 0;
    int itemId_ = -1;
    int group_ = -1;
    int buffType_ = -1;
    bool discounted_ = false;
    Weak<UI_Button> useButton_;
};
