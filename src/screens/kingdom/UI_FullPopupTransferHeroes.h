// Moves a hero from one of the player's cities to another: the source's heroes, each with its own Transfer button.
#pragma once

#include "screens/kingdom/TransferPopup.h"

class UI_FullPopupTransferHeroes final : public TransferPopup {
public:
    static UI_FullPopupTransferHeroes* allocUI_FullPopupTransferHeroes(int backMode, MenuHandler back);

private:
    void initUI_FullPopupTransferHeroes(int backMode, MenuHandler back);
    void setPage(bool create) override;
    std::string countText(const OM_City& city) const override;
};
