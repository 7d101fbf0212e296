/*
 * Builds the options popup from a version label in the title bar and a stack of pages chosen by
 * the mode. The stack is made anew each time setPage runs, so refresh picks up texts in the
 * current language by running it again and then setting the title and the version. The popup keeps
 * hold of the game-services page so that a change of sign-in state can reach its button.
 */
#include "screens/options/UI_FullPopupOption.h"

#include "core/Globals.h"
#include "core/Texts.h"
#include "core/UIDevice.h"
#include "scene/CallIf.h"
#include "screens/options/pages/UI_OptionUnitCredits.h"
#include "screens/options/pages/UI_OptionUnitGoogleService.h"
#include "screens/options/pages/UI_OptionUnitLanguage.h"
#include "screens/options/pages/UI_OptionUnitMail.h"
#include "screens/options/pages/UI_OptionUnitNotifications.h"
#include "screens/options/pages/UI_OptionUnitSocial.h"
#include "screens/options/pages/UI_OptionUnitSound.h"
#include "screens/options/pages/UI_OptionUnitWorld.h"
#include "widgets/UI_Common.h"
#include "widgets/layout/RowStack.h"

namespace {

constexpr auto kTitleKey = "tTitleTextOption";
constexpr auto kBuildTag = "B.3538";

} // namespace

UI_FullPopupOption* UI_FullPopupOption::allocUI_FullPopupOption(bool showHelp, MenuHandler back, int mode) {
    return makeInit(&UI_FullPopupOption::initUI_FullPopupOption, showHelp, std::move(back), mode);
}

void UI_FullPopupOption::initUI_FullPopupOption(bool showHelp, MenuHandler back, int mode) {
    // The base is set up first, with the title bar that the label is placed in. The mode must be
    // stored before setPage, which reads it.
    initUI_FullPopupSystemContentsBase(getStringForIPhone(kTitleKey), std::move(back), showHelp);
    mode_ = mode;
    // The label starts empty and showVersion fills it, so that opening and refreshing share one
    // way of writing the text.
    versionLabel_ =
        UI_Common::addLabel(titleBar(), "", kAnchorLeft,
                            {titleBar()->getButtonX_LeftAlign(), titleBar()->getButtonCY()}, {.colour = kLightGrey});
    showVersion();
    setPage();
}

void UI_FullPopupOption::showVersion() {
    versionLabel_->setText(
        formatText("%s: %s (%s)", getStringForIPhone("tString_Version"), getAppVersionName(), kBuildTag));
}

void UI_FullPopupOption::setPage() {
    const auto text = getStringForIPhone;
    const bool inGame = OptionMode::isInGame(mode_);

    RowStack* pages = RowStack::create(UI_OptionUnitBase::kPageWidth);
    pages->addCentred(UI_OptionUnitSound::allocUI_OptionUnitSound(text("tOption_Sound"), true));
    if (inGame) {
        pages->addCentred(UI_OptionUnitMail::allocUI_OptionUnitMail(text("tOption_Mail"), true));
        pages->addCentred(
            UI_OptionUnitNotifications::allocUI_OptionUnitNotifications(text("tOption_Notifications"), true));
        pages->addCentred(UI_OptionUnitWorld::allocUI_OptionUnitWorld(text("tOption_World"), true));
    }
    // The flag asks for a divider at the bottom of the page. Over the login this page is the last
    // and goes without; in the game others follow it.
    pages->addCentred(UI_OptionUnitLanguage::allocUI_OptionUnitLanguage(text("tOption_Language"), inGame, mode_));
    if (inGame && g_bFacebookAllowed)
        pages->addCentred(UI_OptionUnitSocial::allocUI_OptionUnitSocial(text("tOption_Social"), true));
    if (inGame) {
        // Over the login this reference stays empty, hence the callIf in changeLoginButtonString.
        // A rebuild points it at the new page.
        gameServicePage_ = pages->addCentred(
            UI_OptionUnitGoogleService::allocUI_OptionUnitGoogleService(text("tOption_GoogleService"), true));
        pages->addCentred(UI_OptionUnitCredits::allocUI_OptionUnitCredits(text("tOption_Credits"), false));
    }
    setListContent(pages);
}

// The mode and the changed flag are left as they are, so a rebuild does not forget that a switch
// was turned.
void UI_FullPopupOption::refresh() {
    setPage();
    setTitleBarText(getStringForIPhone(kTitleKey));
    showVersion();
}

void UI_FullPopupOption::changeLoginButtonString() {
    callIf(gameServicePage_, &UI_OptionUnitGoogleService::changeLoginButtonString);
}
