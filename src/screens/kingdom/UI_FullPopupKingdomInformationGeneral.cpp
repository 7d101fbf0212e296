/*
 * Shows a given kingdom's cities in the shared popup, remembering the mode it was opened with for
 * getMode.
 */
#include "screens/kingdom/UI_FullPopupKingdomInformationGeneral.h"

#include "core/Texts.h"
#include "screens/kingdom/UI_KingdomInformation.h"

UI_FullPopupKingdomInformationGeneral*
UI_FullPopupKingdomInformationGeneral::allocUI_FullPopupKingdomInformationGeneral(int mode, OM_Country* country,
                                                                                  MenuHandler back) {
    return makeInit(&UI_FullPopupKingdomInformationGeneral::initUI_FullPopupKingdomInformationGeneral, mode, country,
                    std::move(back));
}

void UI_FullPopupKingdomInformationGeneral::initUI_FullPopupKingdomInformationGeneral(int mode, OM_Country* country,
                                                                                      MenuHandler back) {
    initUI_FullPopupSystemContentsBase(getStringForIPhone("tTitleTextKingdomInformation"), std::move(back));
    mode_ = mode;
    refresh(country);
}

// Builds fresh content for the given country each time, so the same popup can pass from one
// kingdom to another. The country is not kept here; the title and the mode stay as they were.
void UI_FullPopupKingdomInformationGeneral::refresh(OM_Country* country) {
    setListContent(UI_KingdomInformation::allocUI_KingdomInformation(*this, country));
}
