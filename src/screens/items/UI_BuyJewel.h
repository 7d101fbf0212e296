// The jewel shop: the player's jewels and the packages on sale, and during a jewel event only the event's packages,
// each with its bonus, under a banner that counts the event down.
#pragma once

#include "widgets/layers/ExLayer.h"

class AtlasLabel;
class ExClippingScrollLayer;
class OM_IAP;
class UI_RemainTime;

class UI_BuyJewel : public ExLayer {
public:
    static UI_BuyJewel* allocUI_BuyJewel();

    Node* getBGBoxNode() const { return box_.get(); }

    // The bonus in per cent on its banner.
    static Node* addMoreJewelFlag(int percent, Node* parent, Point anchor, Point position);

private:
    void initUI_BuyJewel();
    void addJewelCounter();
    void addEventBanner(int productType);
    void setupPage();
    void registActionForJewelEvent();
    void refreshRemainTimeForJewelEvent();
    void selectorClose();

    Weak<ExClippingScrollLayer> list_;
    Rect listArea_{};
    Weak<AtlasLabel> jewelCounter_;
    std::int64_t shownJewels_ = 0;
    bool eventOver_ = false;
    Weak<UI_RemainTime> eventTime_;
    Weak<Node> box_;
};

// One package of the jewel shop.
class UI_BuyJewelUnit final : public Node {
public:
    static UI_BuyJewelUnit* allocUI_BuyJewelUnit(bool lowest, const OM_IAP& product);

    // The price as the store states it: cents as dollars, or the local currency's own format.
    static std::string priceText(int price, int languageType);

private:
    void initUI_BuyJewelUnit(bool lowest, const OM_IAP& product);
    void selectorBuy(Node* sender);
};
