// The content of the confirmation that puts a piece of equipment on the market, or that buys one in the new market.
// The old market asks a gold price and shows the market building's commission; the new one asks a count of one of
// the cost items, between that item's least and most, and charges a fee in items.
#pragma once

#include "engine/Callback.h"
#include "engine/Node.h"
#include "widgets/dialogs/ConfirmContent.h"

#include <cstdint>

class ExLabelTTF;
class ExSlider;
class OM_Equipment;
class OM_EquipmentMarketForBuyer;
class Sprite;
class UI_Button;
class UI_EquipmentIcon;
class UI_ProductionCostResource;
class UI_TextField;
class UI_TextFieldBox;

class UI_MarketRegistEquipment final : public Node, public ConfirmContent {
public:
    static constexpr float kRegistrationWidth = 498;
    static constexpr float kPurchaseWidth = 610;

    static UI_MarketRegistEquipment* allocUI_MarketRegistEquipment(OM_Equipment* piece, const MenuHandler& onRegister);
    static UI_MarketRegistEquipment* allocUI_MarketBuyEquipment(OM_EquipmentMarketForBuyer* offer,
                                                                const MenuHandler& onBuy);
    // The piece's summary for the equipment help bubble.
    static Node* makeEquipmentInfoNode(OM_Equipment* piece, float width);

    std::int64_t getEquipmentID() const { return equipmentId_; }
    int getPrice() const { return price_; }
    int getPriceForNewMarket() const;
    // Reads the field first; reckoned in 64 bits, so that a price too dear for the server shows as such.
    std::int64_t getCommission();
    void getValue();
    OM_EquipmentMarketForBuyer* getEquipmentMarketForBuyer() const;
    int getMinimum() const { return minimum_; }
    int getMaximum() const { return maximum_; }
    int getCostItemId() const { return costItemId_; }
    bool isRegisterEnabled() const;

    // Takes the cost item of the slot, 0 to 5, as the chosen one.
    void refreshCostInfo(int slot);
    // The purchase form's jewel cost turns red when the jewels no longer suffice.
    void refreshCostJewel() override;

    void changedTextField(Node* sender);
    void applyTextFieldChange(UI_TextField* input);
    void observeValueForKeyPath(double value);
    void setViewControlTargetForTextField(Node* target);
    void resetTextFieldPosition();

    void onCleanUp() override;

private:
    void initUI_MarketRegistEquipment(OM_Equipment* piece, const MenuHandler& onRegister);
    void initUI_MarketBuyEquipment(OM_EquipmentMarketForBuyer* offer, const MenuHandler& onBuy);
    float addOldMarketRows();
    float addNewMarketRows(const MenuHandler& onRegister);
    float addPurchaseRows(const MenuHandler& onBuy, float width);
    // The divider, the bonus lines, the stats and the name above the rows, then the box behind it all.
    void addCommonParts(float y, float width, bool withDivider);
    UI_TextField* addNumberField(Node* box, int value, int largest);

    UI_TextField* field() const;

    Weak<UI_TextField> field_;
    int maximum_ = 0;
    int price_ = 0;
    int minimum_ = 0;
    Weak<OM_Equipment> piece_;
    std::int64_t equipmentId_ = -1;
    Weak<ExLabelTTF> commissionLabel_;
    int costItemId_ = -1;
    Weak<ExLabelTTF> itemNameLabel_;
    Weak<UI_EquipmentIcon> costItemIcon_;
    Weak<Sprite> focusFrame_;
    Weak<ExSlider> slider_;
    int sliderBase_ = 0;
    int sliderRange_ = 0;
    Weak<ExLabelTTF> minimumNumber_;
    Weak<ExLabelTTF> maximumNumber_;
    Weak<UI_TextFieldBox> inputBox_;
    Weak<UI_Button> registerButton_;
    bool feeShortForGood_ = false; // the fee can be neither paid nor bought: Register stays off
    Weak<OM_EquipmentMarketForBuyer> offer_;
    Weak<UI_ProductionCostResource> jewelCost_;
    bool newMarket_ = false;
};
