// Another kingdom with its cities.
#pragma once

#include "screens/shared/popups/UI_FullPopupSystemContentsBase.h"

class OM_Country;

class UI_FullPopupKingdomInformationGeneral final : public UI_FullPopupSystemContentsBase {
public:
    // The mode tells Back where the player came from. Without a country the list is empty.
    static UI_FullPopupKingdomInformationGeneral*
    allocUI_FullPopupKingdomInformationGeneral(int mode, OM_Country* country, MenuHandler back);
    void initUI_FullPopupKingdomInformationGeneral(int mode, OM_Country* country, MenuHandler back);

    using UI_FullPopupSystemContentsBase::refresh;
    void refresh(OM_Country* country);
    int getMode() const override { return mode_; }

private:
    int mode_ = 0;
};
