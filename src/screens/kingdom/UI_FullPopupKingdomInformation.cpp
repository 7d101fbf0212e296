/*
 * Shows the player's own kingdom as a list under a title bar with two extra buttons, one to the
 * transfers and one to the options. The list is made anew by setPage, both at the start and on
 * each refresh without arguments, so nothing in it is updated in place.
 */
#include "screens/kingdom/UI_FullPopupKingdomInformation.h"

#include "core/Texts.h"
#include "scene/CallIf.h"
#include "scene/Script.h"
#include "screens/kingdom/KingdomDoor.h"
#include "screens/kingdom/UI_KingdomInformation.h"
#include "screens/options/OptionMode.h"
#include "screens/options/OptionsDoor.h"
#include "widgets/UI_Common.h"

namespace {

constexpr int kKingdomInformationGuide = 13;

} // namespace

UI_FullPopupKingdomInformation* UI_FullPopupKingdomInformation::allocUI_FullPopupKingdomInformation(MenuHandler back) {
    return makeInit(&UI_FullPopupKingdomInformation::initUI_FullPopupKingdomInformation, std::move(back));
}

void UI_FullPopupKingdomInformation::initUI_FullPopupKingdomInformation(MenuHandler back) {
    // The base has to be set up first: the title bar that takes the buttons is asked for straight
    // after.
    initUI_FullPopupSystemContentsBase(getStringForIPhone("tTitleTextKingdomInformation"), std::move(back));

    UI_FullPopupTitleBar* bar = titleBar();
    const UI_Button* transfer = UI_Common::addButtonForMainMenu(
        bar, "ui_2Dpop_topBtn_transfer", {this, &UI_FullPopupKingdomInformation::selectorGotoTransfer}, kAnchorTopRight,
        bar->nextButtonCorner());
    UI_Common::addButtonForMainMenu(bar, "ui_2Dpop_topBtn_options",
                                    {this, &UI_FullPopupKingdomInformation::selectorOption}, kAnchorTopLeft,
                                    {bar->getButtonX_LeftAlign(), bar->getButtonTY()});
    // The bar is told of the transfer button's width, which has to be measured after the button
    // exists.
    bar->addTitleBarContentWidth(widthOf(transfer));

    setPage();
    // The guide starts last, once the page it belongs to has its content.
    startFirstScreenGuide(kKingdomInformationGuide);
}

void UI_FullPopupKingdomInformation::setPage() {
    setListContent(UI_KingdomInformation::allocUI_KingdomInformation(*this));
}

void UI_FullPopupKingdomInformation::selectorGotoTransfer() {
    gotoTransfer(TransferOrigin::KingdomInformation, SystemScreen::LastUsed);
}

void UI_FullPopupKingdomInformation::selectorOption() {
    showFullPopupOption(OptionMode::FromKingdom);
}
