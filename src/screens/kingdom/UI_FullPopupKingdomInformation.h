// The player's own kingdom with its cities, and the way to the options and the transfers.
#pragma once

#include "screens/shared/popups/UI_FullPopupSystemContentsBase.h"

class UI_FullPopupKingdomInformation final : public UI_FullPopupSystemContentsBase {
public:
    static UI_FullPopupKingdomInformation* allocUI_FullPopupKingdomInformation(MenuHandler back = {});
    void initUI_FullPopupKingdomInformation(MenuHandler back);

    using UI_FullPopupSystemContentsBase::refresh;
    void refresh() { setPage(); }

private:
    void setPage();
    void selectorGotoTransfer();
    void selectorOption();
};
