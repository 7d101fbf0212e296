// The equipment that other kingdoms offer on the market: by category, level, grade and step in the old market, and
// by ranges, within the opening hours, in the new one.
#pragma once

#include "screens/market/UI_FullPopupMarketTradeBase.h"

#include <memory>

class OM_EquipmentMarketHeader;

class UI_FullPopupMarketTradeEquipment final : public UI_FullPopupMarketTradeBase {
public:
    static UI_FullPopupMarketTradeEquipment* allocUI_FullPopupMarketTradeEquipment();

    void refresh(std::unique_ptr<OM_EquipmentMarketHeader> offers);
    const OM_EquipmentMarketHeader* offers() const { return offers_.get(); }
    // The buy buttons follow the market's hours.
    void refreshBuyButtonStatus(int mode);

private:
    bool initUI_FullPopupMarketTradeEquipment();
    Node* makeRow(int index, bool bottom) override;
    int offerCount() const override;
    void refreshBuyButtons(int mode) override;

    std::unique_ptr<OM_EquipmentMarketHeader> offers_;
};
