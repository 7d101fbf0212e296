// The items in which the price of a piece of equipment can be asked: a row of boxes over the registration, from
// which the player picks one and confirms it.
#pragma once

#include "widgets/layers/ExLayer.h"

class ExLabelTTF;
class Sprite;
class UI_Button;

class UI_NewMarketSelectItem final : public ExLayer {
public:
    static UI_NewMarketSelectItem* allocUI_NewMarketSelectItem();

    void selectCostItem(Node* sender);
    void decideCostItem();
    int chosenSlot() const { return chosenSlot_; }

private:
    void initUI_NewMarketSelectItem();
    void showCostItemList();

    Weak<UI_Button> okButton_;
    Weak<Sprite> selectionFrame_;
    int chosenSlot_ = -1;
    Weak<ExLabelTTF> itemNameLabel_;
};
