// Moves a piece of equipment from one of the player's cities to another: the source's pieces, each with its own
// Transfer button.
#pragma once

#include "screens/kingdom/TransferPopup.h"

class UI_FullPopupTransferEquipment final : public TransferPopup {
public:
    static UI_FullPopupTransferEquipment* allocUI_FullPopupTransferEquipment(int backMode, MenuHandler back);

private:
    void initUI_FullPopupTransferEquipment(int backMode, MenuHandler back);
    void setPage(bool create) override;
    std::string countText(const OM_City& city) const override;
};
