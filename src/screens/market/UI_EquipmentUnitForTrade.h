// One piece on offer: the equipment row with the price, the seller and a Buy button. In the new market the
// purchase goes through a confirmation that shows the cost items, and costs jewels once the day's free trades are
// used up.
#pragma once

#include "screens/shared/gear/UI_EquipmentUnitForLocal.h"

class OM_EquipmentMarketForBuyer;
class UI_Button;
class UI_ConfirmWithTitle;
class UI_MarketRegistEquipment;

class UI_EquipmentUnitForTrade final : public UI_EquipmentUnitForLocal {
public:
    static UI_EquipmentUnitForTrade* allocUI_EquipmentUnitForTrade(bool bottom, OM_EquipmentMarketForBuyer* offer);

    OM_EquipmentMarketForBuyer* getOffer() const;
    void refreshBuyButtonStatus(int mode);
    bool checkInventory() const;
    static int checkMissingResource(const OM_EquipmentMarketForBuyer* offer);

    void selectorButtonAction(Node* sender);
    void selectorButtonActionForNewMarket(Node* sender);
    void showEquipBuyConfirm();
    void selectorBuyEquipForNewMarket(Node* sender);
    void selectorCloseConfirm();
    void hideAlertForRemainTradeCount();

    void onExit() override;

protected:
    void addPriceInfoForMarket(Point upperRight) override;

private:
    Weak<OM_EquipmentMarketForBuyer> offer_;
    Weak<UI_ConfirmWithTitle> confirm_;
    Weak<UI_MarketRegistEquipment> purchaseView_;
    Weak<UI_Button> buyButton_;
};
