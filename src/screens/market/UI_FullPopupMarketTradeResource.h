// Other kingdoms' lots of resources, by type and least quantity.
#pragma once

#include "screens/market/UI_FullPopupMarketTradeBase.h"

#include <memory>

class OM_ResourceMarketHeader;

class UI_FullPopupMarketTradeResource final : public UI_FullPopupMarketTradeBase {
public:
    static UI_FullPopupMarketTradeResource* allocUI_FullPopupMarketTradeResource();

    // Takes ownership of the page; null and an empty page both mean that there are no offers.
    void refresh(std::unique_ptr<OM_ResourceMarketHeader> offers);
    const OM_ResourceMarketHeader* offers() const { return offers_.get(); }

private:
    bool initUI_FullPopupMarketTradeResource();
    Node* makeRow(int index, bool bottom) override;
    int offerCount() const override;

    // Null before the first refresh and after an empty answer, so a caller of offers() has to test
    // for it.
    std::unique_ptr<OM_ResourceMarketHeader> offers_;
};
